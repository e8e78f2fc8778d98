#include "game/stats/best_performances.h"

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "console/wrap_print.h"
#include "engine/name_forms.h"
#include "game/stats/career_figures.h"

namespace longroom {
namespace {

enum class Verdict { Better, Tie, Neither };

void apply(Verdict verdict, double value, const std::string& holder, double& recordValue,
           std::string& holders) {
  if (verdict == Verdict::Better) {
    recordValue = value;
    holders = holder;
  } else if (verdict == Verdict::Tie) {
    // A tie with a start value that nobody held yet names this player alone.
    holders = holders.empty() ? holder : holders + ", " + holder;
  }
}

Verdict greatest(double value, double record, bool tieNeedsValue) {
  if (value > record) return Verdict::Better;
  if (value == record && (!tieNeedsValue || value > 0)) return Verdict::Tie;
  return Verdict::Neither;
}

Verdict greatestAboveZero(double value, double record) {
  if (value > record && value > 0) return Verdict::Better;
  if (value == record && value > 0) return Verdict::Tie;
  return Verdict::Neither;
}

Verdict lowest(double value, double record) {
  if (value < record) return Verdict::Better;
  if (value == record) return Verdict::Tie;
  return Verdict::Neither;
}

}  // namespace

void BestPerformances::offer(const TeamRecord& p, std::string_view teamCode) {
  const std::string holder = trimRight(text(p.name)) + " " + trim(teamCode);

  apply(greatest(p.runs, mostRuns_.value, true), p.runs, holder, mostRuns_.value,
        mostRuns_.holders);
  if (auto average = battingAverage(p)) {
    apply(greatest(*average, battingAverage_.value, false), *average, holder, battingAverage_.value,
          battingAverage_.holders);
  }
  if (p.ballsFaced > 0) {
    double perBall = static_cast<double>(p.runs) / p.ballsFaced;
    apply(greatest(perBall, strikeRatePerBall_.value, false), perBall, holder,
          strikeRatePerBall_.value, strikeRatePerBall_.holders);
  }

  const bool notOut = p.highestNotOut == 1;
  const double score = p.highestScore;
  if (score > highestScore_.value ||
      (score == highestScore_.value && score > 0 && notOut && !highestNotOut_)) {
    highestScore_ = {score, holder};
    highestNotOut_ = notOut;
  } else if (score == highestScore_.value && score > 0 && notOut == highestNotOut_) {
    apply(Verdict::Tie, score, holder, highestScore_.value, highestScore_.holders);
  }

  apply(greatestAboveZero(p.hundreds, centuries_.value), p.hundreds, holder, centuries_.value,
        centuries_.holders);
  apply(greatest(p.wickets, wickets_.value, true), p.wickets, holder, wickets_.value,
        wickets_.holders);
  if (p.ballsBowled > 0) {
    double perBall = static_cast<double>(p.runsConceded) / p.ballsBowled;
    apply(lowest(perBall, economyPerBall_.value), perBall, holder, economyPerBall_.value,
          economyPerBall_.holders);
  }
  if (auto average = bowlingAverage(p)) {
    apply(lowest(*average, bowlingAverage_.value), *average, holder, bowlingAverage_.value,
          bowlingAverage_.holders);
  }

  if (p.bestWickets > 0) {
    if (p.bestWickets > bestBowlingWickets_.value ||
        (p.bestWickets == bestBowlingWickets_.value && p.bestRuns < bestBowlingRuns_)) {
      bestBowlingWickets_ = {static_cast<double>(p.bestWickets), holder};
      bestBowlingRuns_ = p.bestRuns;
    } else if (p.bestWickets == bestBowlingWickets_.value && p.bestRuns == bestBowlingRuns_) {
      apply(Verdict::Tie, p.bestWickets, holder, bestBowlingWickets_.value,
            bestBowlingWickets_.holders);
    }
  }

  apply(greatestAboveZero(p.fiveWickets, fiveWicketHauls_.value), p.fiveWickets, holder,
        fiveWicketHauls_.value, fiveWicketHauls_.holders);
}

void BestPerformances::show(Console& con) const {
  con.cls();
  con.printAt(2, 1, "BEST INDIVIDUAL PERFORMANCES");
  con.locate(4, 1);
  auto row = [&con](const char* label, const std::string& value, const std::string& holders) {
    con.print(label);
    con.print(value);
    con.tabTo(40);
    con.print(holders, true);
  };
  auto wrappedRow = [&con](const char* label, const std::string& value,
                           const std::string& holders) {
    con.print(label);
    con.print(value);
    con.tabTo(40);
    wrapPrint(con, holders, 0);
  };
  row("Highest no of runs scored   ", formatPicture("####", mostRuns_.value), mostRuns_.holders);
  row("Highest batting average     ", formatPicture("####.##", battingAverage_.value),
      battingAverage_.holders);
  row("Highest batting strike rate ", formatPicture("####.##", strikeRatePerBall_.value * 100),
      strikeRatePerBall_.holders);
  row("Highest individual score    ",
      formatPicture("####", highestScore_.value) + (highestNotOut_ ? "*" : ""),
      highestScore_.holders);
  wrappedRow("Most centuries scored       ", formatPicture("####", centuries_.value),
             centuries_.holders);
  con.lineBreak();
  row("Highest number of wickets   ", formatPicture("####", wickets_.value), wickets_.holders);
  row("Lowest Economy Rate         ", formatPicture("####.##", economyPerBall_.value * 6),
      economyPerBall_.holders);
  row("Lowest Bowling Average      ", formatPicture("####.##", bowlingAverage_.value),
      bowlingAverage_.holders);
  row("Best Bowling Effort           ",
      bestBowlingText(static_cast<int>(bestBowlingWickets_.value), bestBowlingRuns_),
      bestBowlingWickets_.holders);
  wrappedRow("Most five wicket hauls      ", formatPicture("####", fiveWicketHauls_.value),
             fiveWicketHauls_.holders);
  con.waitKey();
}

}  // namespace longroom
