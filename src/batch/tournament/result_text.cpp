/*
 * Words a match in one line: resultText picks the sentence by `noResult` and `winner`, and
 * inningsText gives each side's code, score and overs, using the innings' `side` as its index into
 * `sides`.
 */
#include "batch/tournament/result_text.h"

namespace longroom {
namespace {

std::string inningsText(const InningsScore& in, const std::vector<BatchSide>& sides) {
  return sides[static_cast<std::size_t>(in.side)].code + " " + scoreText(in) + " (" +
         oversText(in.balls) + ")";
}

std::string plural(int n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

std::string scoreText(const InningsScore& in) {
  return in.wickets >= 10 ? std::to_string(in.runs)
                          : std::to_string(in.runs) + "/" + std::to_string(in.wickets);
}

std::string oversText(long long balls) {
  // The digit after the point is the balls left over, not tenths: 267 balls are 44 overs and 3
  // balls, "44.3".
  return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

std::string resultText(const FixtureResult& r, const std::vector<BatchSide>& sides) {
  const InningsScore& first = r.innings[0];
  const InningsScore& second = r.innings[1];
  // Tested before `winner`, so that a match without a result is not worded as a tie or a win.
  if (r.noResult) {
    return inningsText(first, sides) + " v " + inningsText(second, sides) + ": no result";
  }
  if (r.winner < 0) return inningsText(first, sides) + " tied with " + inningsText(second, sides);
  if (r.winner == first.side) {
    return inningsText(first, sides) + " beat " + inningsText(second, sides) + " by " +
           plural(first.runs - second.runs, "run");
  }
  // A second side 4 wickets down wins by 10 - 4 = 6 wickets.
  return inningsText(second, sides) + " beat " + inningsText(first, sides) + " by " +
         plural(10 - second.wickets, "wicket");
}

}  // namespace longroom
