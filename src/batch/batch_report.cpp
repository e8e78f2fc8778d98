#include "batch/batch_report.h"

#include <algorithm>
#include <cmath>

namespace longroom {

void Spread::add(int value) {
  min = count == 0 ? value : std::min(min, value);
  max = count == 0 ? value : std::max(max, value);
  ++count;
  sum += value;
  sumOfSquares += static_cast<long long>(value) * value;
}

void Spread::merge(const Spread& other) {
  if (other.count == 0) return;
  min = count == 0 ? other.min : std::min(min, other.min);
  max = count == 0 ? other.max : std::max(max, other.max);
  count += other.count;
  sum += other.sum;
  sumOfSquares += other.sumOfSquares;
}

double Spread::mean() const { return count == 0 ? 0 : static_cast<double>(sum) / count; }

double Spread::deviation() const {
  if (count == 0) return 0;
  double m = mean();
  double variance = static_cast<double>(sumOfSquares) / count - m * m;
  return variance > 0 ? std::sqrt(variance) : 0;
}

void BatchReport::add(const MatchFigures& f) {
  ++matches;
  const int first = f.innings[0].side, second = f.innings[1].side;
  sides[first].battedFirst += 1;
  sides[second].chased += 1;
  if (f.winner == 0) {
    ++ties;
    sides[1].ties += 1;
    sides[2].ties += 1;
  } else {
    sides[f.winner].wins += 1;
    sides[3 - f.winner].losses += 1;
    if (f.winner == first) {
      ++battingFirstWins;
      sides[first].winsBattingFirst += 1;
    } else {
      ++chasingWins;
      sides[second].winsChasing += 1;
    }
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const InningsFigures& in = f.innings[i];
    InningsSpreads& s = innings[i];
    s.total.add(in.total);
    s.wickets.add(in.wickets);
    s.extras.add(in.extras);
    s.fours.add(in.fours);
    s.sixes.add(in.sixes);
    s.runs += in.total;
    s.legalBalls += in.legalBalls;
  }
  if (betterScore(f.topScore, topScore)) topScore = f.topScore;
  if (betterBowling(f.bestBowling, bestBowling)) bestBowling = f.bestBowling;
  for (std::size_t i = 0; i < outcomes.size(); ++i) outcomes[i] += f.outcomes[i];
}

void BatchReport::merge(const BatchReport& o) {
  matches += o.matches;
  for (int s = 1; s <= 2; ++s) {
    SideResults& a = sides[s];
    const SideResults& b = o.sides[s];
    a.wins += b.wins;
    a.ties += b.ties;
    a.losses += b.losses;
    a.battedFirst += b.battedFirst;
    a.winsBattingFirst += b.winsBattingFirst;
    a.chased += b.chased;
    a.winsChasing += b.winsChasing;
  }
  ties += o.ties;
  battingFirstWins += o.battingFirstWins;
  chasingWins += o.chasingWins;
  for (std::size_t i = 0; i < 2; ++i) {
    InningsSpreads& a = innings[i];
    const InningsSpreads& b = o.innings[i];
    a.total.merge(b.total);
    a.wickets.merge(b.wickets);
    a.extras.merge(b.extras);
    a.fours.merge(b.fours);
    a.sixes.merge(b.sixes);
    a.runs += b.runs;
    a.legalBalls += b.legalBalls;
  }
  if (betterScore(o.topScore, topScore)) topScore = o.topScore;
  if (betterBowling(o.bestBowling, bestBowling)) bestBowling = o.bestBowling;
  for (std::size_t i = 0; i < outcomes.size(); ++i) outcomes[i] += o.outcomes[i];
}

long long BatchReport::deliveries() const {
  long long n = 0;
  for (long long c : outcomes) n += c;
  return n;
}

double BatchReport::winPercent(int side) const {
  return matches == 0 ? 0 : 100.0 * static_cast<double>(sides[side].wins) / matches;
}

double BatchReport::runRate(int which) const {
  long long runs = 0, balls = 0;
  for (int i = 0; i < 2; ++i) {
    if (which >= 0 && which != i) continue;
    runs += innings[i].runs;
    balls += innings[i].legalBalls;
  }
  return balls == 0 ? 0 : 6.0 * static_cast<double>(runs) / balls;
}

}  // namespace longroom
