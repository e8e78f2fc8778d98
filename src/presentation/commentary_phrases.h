#pragma once

#include <array>
#include <string>
#include <string_view>

namespace longroom {

class Random;
struct FieldingSlot;
struct MatchState;

// A stored name with its trailing blanks (and NUL bytes) removed.
std::string nameText(std::string_view stored);
// A stored name as a fixed-width field of blanks: 20 for a name, 15 for a short name.
std::string paddedName(std::string_view stored);
std::string paddedShort(std::string_view stored);

// The phrases of one call, built from the match as it stands; their random parts are drawn when
// they are built, whether or not the call uses them.
// The word draws the phrases of a delivery depend on, made before the phrase is chosen; only the
// phrase chosen is ever put together.
struct PhraseTables {
  int misfielder = 0;  // fielding slots named in the phrases
  int dropRoll = 0;
  int dropper = 0;  // drawn only when dropRoll is 1
  int overthrower = 0;
  int saver = 0;
  int appealRoll = 0;
};

PhraseTables buildPhraseTables(const MatchState& m, Random& words);

// The words after the batsman's name in a ball line (", FOUR"); empty for any other code.
std::string resultWord(std::string_view ballCode);

// The comment on the delivery in ballCode; empty for a wicket, whose words come with the
// dismissal.
// Unless the line is wanted, only its draws are made and it comes back empty.
std::string deliveryLine(const MatchState& m, const PhraseTables& phrases, Random& words,
                         bool wanted = true);
// The comment on a catch (1), lbw (2), bowled (3), stumping (5) or keeper's catch (6).
std::string dismissalLine(int code, const MatchState& m, Random& words);
// A run out through a mix-up, or else the fielding and the third umpire's verdict.
std::string runOutMixUpLine(const MatchState& m);
std::string fieldingBrillianceLine(const MatchState& m);
std::string runOutVerdictLine(const MatchState& m, Random& words);
// The striker's milestone of 50, 100, 150, 194 or 200 runs.
std::string milestoneLine(int code, const MatchState& m, const PhraseTables& phrases,
                          Random& words);

inline constexpr const char* kThirdUmpireCalled = "Third Umpire Called";

}  // namespace longroom
