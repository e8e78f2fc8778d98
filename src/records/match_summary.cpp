#include "records/match_summary.h"

#include <string>

#include "base/number_format.h"
#include "base/random.h"
#include "engine/match_state.h"
#include "records/commentary_file.h"
#include "store/data_dir.h"

namespace longroom {
namespace {

const std::string kCR = "\r";

struct Summary {
  std::string opener, main, second, farewell;
};

// Both a won chase and a defended total: the later rule that applies replaces the earlier.
void chaseWon(Summary& s, const std::string& S, const std::string& F, int W, int L,
              double firstRate, int T1, Random& words) {
  if (W < 4) {
    if (pick(words, 2) == 1) {
      s.main = W > 0 ? "So, " + S + " comprehensively beat " + F + " with" + numberText(10 - W) +
                           " wickets to spare"
                     : "Crushing victory for " + S + " over " + F;
    } else {
      s.main = "A comprehensive victory for " + S +
               (W > 0 ? ", losing just" + numberText(W) + (W > 1 ? " wickets" : " wicket")
                      : " with all wickets in tact");
    }
  }
  if (W >= 4) s.main = S + " win easily in the end";
  if (W >= 6)
    s.main = "Thats was a close one, but in the end the " + S + " tail batted quite responsibly";
  if (firstRate >= 5.5) s.second = S + " played very well chasing such a big total";
  if (firstRate <= 4) s.second = numberTextBare(T1) + " was never a large enough total to defend";
  if (L < 25) s.second += kCR + "They made it with just" + numberText(L) + " balls to spare" + kCR;
  if (L < 20) {
    s.main = "A very close match indeed but in the end the " + S +
             " batsmen managed to overtake the total";
  }
  if (L <= 8) {
    s.main = "One of the most thrilling games ever. The " + S +
             " batsmen just managing to overtake the total";
  }
}

void totalDefended(Summary& s, const std::string& S, const std::string& F, int M, double firstRate,
                   int T1) {
  if (M < 35) {
    s.main = "A very close match indeed, but in the end the " + F + " bowlers contained the " + S +
             " batsman, to grasp victory";
  }
  if (M >= 35) s.main = F + " were in control most of the time and deserved this victory";
  if (M >= 90) s.main = F + " dominated throughout the match and deserved this memorable victory";
  if (M <= 10) {
    s.main = "What a thriller between two evenly balanced teams!" + kCR + "But, in the end " + F +
             "'s bowling led them to victory";
  }
  if (firstRate <= 4.1) {
    s.second =
        "The " + F + " bowlers were outstanding in defending a total of just" + numberText(T1);
  }
  if (firstRate >= 6) s.second = S + " didnt have a chance chasing this total";
}

std::string farewell(const std::string& venue, Random& words) {
  const std::string from = venue.empty() ? "" : " from " + venue;
  switch (pick(words, 3)) {
    case 1:
      return "Thank you every one for being with us thoughout this one, good bye " + from;
    case 2:
      return "We hope you will be joining us in the coming matches";
    default:
      return "Thats all the cricket" + from + " for now";
  }
}

}  // namespace

void writeEndOfMatchSummary(const DataDir& dir, const MatchState& m, Random& words) {
  const std::string& S = m.battingTeamName;
  const std::string& F = S == m.team1Name ? m.team2Name : m.team1Name;
  const int T1 = m.firstInningsTotal, T2 = m.inningsTotal(), W = m.wicketsDown;
  const int L = m.inningsBallLimit - m.completedBalls();
  const double firstRate = static_cast<double>(T1) / m.oversPerInnings;

  words.reseed();
  Summary s;
  if (T2 == T1) {
    s.main = pick(words, 2) == 1
                 ? "Thats was an exciting one! One of the few ties to have actually taken place"
                 : "What a match between two evenly balanced sides and a tie is probably the "
                   "fairest result";
  } else {
    s.opener = pick(words, 2) == 1 ? "Thats the end of the match" : "That will be the match";
    if (T2 > T1) {
      chaseWon(s, S, F, W, L, firstRate, T1, words);
    } else {
      totalDefended(s, S, F, T1 - T2, firstRate, T1);
    }
  }
  s.farewell = farewell(m.venue, words);

  CommentaryFile file(dir);
  file.open();
  file.endLine();
  file.writeLine(s.opener);
  file.writeLine(s.main);
  file.writeLine(s.second);
  file.writeLine(s.farewell);
  file.endLine();
  file.close();
}

}  // namespace longroom
