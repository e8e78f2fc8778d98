/*
 * Plays a whole tournament by calling the given player for one fixture after another. A league or
 * cup plays its round robin first and ranks it in a table, from which a cup takes its finalists; a
 * knockout works through a seeded bracket round by round. Both ways fill one outcome and share one
 * running fixture number, and the finals of a cup rely on the places and table the round robin has
 * left.
 */
#include "batch/tournament/tournament_play.h"

#include <algorithm>

#include "batch/tournament/knockout_bracket.h"
#include "batch/tournament/round_robin.h"

namespace longroom {
namespace {

std::size_t at(int side) { return static_cast<std::size_t>(side); }

class TournamentRun {
 public:
  TournamentRun(const TournamentShape& shape, const FixturePlayer& play)
      : shape_(shape), play_(play) {
    out_.places.assign(at(shape.sides), 0);
    out_.points.assign(at(shape.sides), 0);
  }

  TournamentOutcome play() {
    if (shape_.format == TournamentFormat::Knockout) {
      playBracket();
    } else {
      playRoundRobin();
      if (shape_.format == TournamentFormat::Cup) playCupFinals();
    }
    // As a member, out_ would be copied unless moved; a run is therefore good for one call.
    return std::move(out_);
  }

 private:
  FixtureResult playFixture(int team1, int team2) {
    FixtureResult r = play_(next_, team1, team2);
    // Replays draw their number here too, so they shift the numbers of later fixtures.
    r.number = next_++;
    r.team1 = team1;
    r.team2 = team2;
    return r;
  }

  // `better` is team 1; gives the winner, after as many replays as it takes.
  int playKnockoutMatch(int better, int other, const std::string& stage) {
    for (bool replay = false;; replay = true) {
      FixtureResult r = playFixture(better, other);
      out_.matches.push_back({r, stage, replay});
      // A cup's finals add nothing: its points stay those of the table.
      if (shape_.format == TournamentFormat::Knockout) addPoints(r);
      if (r.winner >= 0) return r.winner;
    }
  }

  void addPoints(const FixtureResult& r) {
    if (r.winner >= 0) {
      out_.points[at(r.winner)] += 2;
    } else {
      out_.points[at(r.team1)] += 1;
      out_.points[at(r.team2)] += 1;
    }
  }

  void playRoundRobin() {
    std::vector<FixtureResult> results;
    for (const Pairing& p : roundRobinFixtures(shape_.sides, shape_.rounds)) {
      FixtureResult r = playFixture(p.team1, p.team2);
      out_.matches.push_back({r, "League", false});
      results.push_back(r);
    }
    out_.table = leagueTable(shape_.sides, shape_.overs, results);
    for (std::size_t i = 0; i < out_.table.size(); ++i) {
      const TableRow& row = out_.table[i];
      out_.places[at(row.side)] = static_cast<int>(i) + 1;
      out_.points[at(row.side)] = row.points;
    }
    if (shape_.format == TournamentFormat::League) out_.winner = out_.table.front().side;
  }

  void playCupFinals() {
    const std::vector<TableRow>& t = out_.table;
    auto placed = [&](int side) { return out_.places[at(side)]; };
    int one = t[0].side, two = t[1].side;
    if (shape_.sides >= 4) {
      const int first = playKnockoutMatch(t[0].side, t[3].side, "Semi-final");
      const int second = playKnockoutMatch(t[1].side, t[2].side, "Semi-final");
      // The losing semi-finalists are third and fourth in the order of the table.
      int third = 3;
      // If the first and third of the table win, the second gets place 3 and the fourth place 4.
      for (int side : {t[0].side, t[1].side, t[2].side, t[3].side}) {
        if (side != first && side != second) out_.places[at(side)] = third++;
      }
      // The finalists still hold their table places, as only the losers' were rewritten, so the
      // higher one becomes team 1. This must come before the final sets places 1 and 2.
      one = placed(first) < placed(second) ? first : second;
      two = one == first ? second : first;
    }
    const int winner = playKnockoutMatch(one, two, "Final");
    out_.places[at(winner)] = 1;
    out_.places[at(winner == one ? two : one)] = 2;
    out_.winner = winner;
  }

  void playBracket() {
    std::vector<int> places = seededBracket(shape_.sides);
    for (std::size_t i = 0; i + 1 < places.size(); i += 2) {
      if (places[i] == kBye) out_.byes.push_back(places[i + 1]);
      if (places[i + 1] == kBye) out_.byes.push_back(places[i]);
    }
    // Sorted by seed, best first, whatever order the bracket lists them in.
    std::sort(out_.byes.begin(), out_.byes.end());
    while (places.size() > 1) {
      const int width = static_cast<int>(places.size());
      const std::string stage = knockoutRoundName(width);
      std::vector<int> through;
      for (std::size_t i = 0; i + 1 < places.size(); i += 2) {
        const int a = places[i], b = places[i + 1];
        // A bye goes through without a fixture, so it takes no number and earns no points.
        if (a == kBye || b == kBye) {
          through.push_back(a == kBye ? b : a);
          continue;
        }
        // Seeds are numbered from the top, so the smaller number is the better seed.
        const int winner = playKnockoutMatch(std::min(a, b), std::max(a, b), stage);
        // Losers share the best place of their round: 8 / 2 + 1 = 5 in a round of width 8, then 3,
        // then 2 for the lost final.
        out_.places[at(winner == a ? b : a)] = width / 2 + 1;
        through.push_back(winner);
      }
      places = std::move(through);
    }
    out_.winner = places.front();
    out_.places[at(out_.winner)] = 1;
  }

  const TournamentShape& shape_;
  const FixturePlayer& play_;
  TournamentOutcome out_;
  int next_ = 1;
};

}  // namespace

TournamentOutcome playTournament(const TournamentShape& shape, const FixturePlayer& play) {
  return TournamentRun(shape, play).play();
}

}  // namespace longroom
