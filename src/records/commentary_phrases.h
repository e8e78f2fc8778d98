#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/random.h"
#include "engine/ball_code.h"
#include "engine/draws.h"

namespace longroom {

struct FieldingSlot;
struct MatchState;

// A stored name with its trailing blanks (and NUL bytes) removed.
std::string nameText(std::string_view stored);
// A stored name as a fixed-width field of blanks: 20 for a name, 15 for a short name.
std::string paddedName(std::string_view stored);
std::string paddedShort(std::string_view stored);

// The word draws the phrases of one call depend on, made at every call whether or not it uses
// them; only the phrase chosen is ever put together.
struct PhraseTables {
  int misfielder = 0;  // fielding slots named in the phrases
  int dropRoll = 0;
  int dropper = 0;  // drawn only when dropRoll is 1
  int overthrower = 0;
  int saver = 0;
  int appealRoll = 0;
};

// The draws below are made at every call: defined here, where the call inlines them.
inline PhraseTables buildPhraseTables(Random& words) {
  PhraseTables t;
  t.misfielder = pick(words, 11);
  t.dropRoll = roll(words, 6);
  if (t.dropRoll == 1) t.dropper = pick(words, 11);
  t.overthrower = pick(words, 11);
  t.saver = pick(words, 11);
  t.appealRoll = roll(words, 1);
  return t;
}

// The same draws as buildPhraseTables when no phrase is wanted: only the drop's roll is worked
// out, for it decides whether the dropping fielder is drawn.
[[gnu::always_inline]] inline void skipPhraseTables(Random& words) {
  words.skip();
  if (rollsOn<6, 1>(words)) words.skip();
  words.skip();
  words.skip();
  words.skip();
}

// The word draws of a delivery's comment, made whether or not the comment is wanted.
struct DeliveryWords {
  int phrase = -1;                            // which phrase of a code that starts with its runs
  bool wayward = false, rough = false;        // a wide's
  bool overstepping = false, inches = false;  // a no ball's
};

// The number a ball code starts with: "4B" gives 4, "W" gives 0.
constexpr int leadingRuns(std::string_view ballCode) {
  return !ballCode.empty() && ballCode[0] >= '0' && ballCode[0] <= '9' ? ballCode[0] - '0' : 0;
}

// How many phrases a delivery that starts with `runs` has to choose from; 0 for a number no
// delivery scores.
inline constexpr int kPhrasesOfRuns[] = {8, 5, 4, 4, 5, 0, 5};
constexpr int phrasesOfRuns(int runs) { return runs <= 6 ? kPhrasesOfRuns[runs] : 0; }

// Draws into d the words of the delivery in ballCode.
inline void drawDeliveryWords(const BallCode& ballCode, Random& words, DeliveryWords& d) {
  const int kind = leadingRuns(ballCode);
  const bool wide = ballCode == "D", noBall = ballCode == "N";
  // The phrase is drawn for every code, a wicket and the extras included.
  if (phrasesOfRuns(kind) > 0) d.phrase = pick(words, phrasesOfRuns(kind)) - 1;
  if (wide) {
    words.reseed();
    d.wayward = roll(words, 1) == 1;
    d.rough = roll(words, 3) == 1;
  } else if (noBall) {
    d.overstepping = roll(words, 1) == 1;
    d.inches = roll(words, 2) == 1;
  }
}

// How many draws drawDeliveryWords makes for a code, none of whose values decides what is drawn
// after it: the phrase (for every code but one that starts with a number no stroke scores), and
// a wide's or a no ball's two more.
constexpr int countDeliveryWordDraws(std::string_view ballCode) {
  return (phrasesOfRuns(leadingRuns(ballCode)) > 0 ? 1 : 0) +
         (ballCode == "D" || ballCode == "N" ? 2 : 0);
}

namespace delivery_draws_detail {
// countDeliveryWordDraws of every code by its first character: [0] for a code of one
// character, [1] for any other (an empty code is looked up by the character 0).
constexpr std::array<std::array<unsigned char, 256>, 2> byFirstCharacter() {
  std::array<std::array<unsigned char, 256>, 2> table{};
  for (int c = 0; c < 256; ++c) {
    const char code[2] = {static_cast<char>(c), 'B'};
    table[0][c] = static_cast<unsigned char>(countDeliveryWordDraws(std::string_view(code, 1)));
    table[1][c] = static_cast<unsigned char>(countDeliveryWordDraws(std::string_view(code, 2)));
  }
  return table;
}
inline constexpr auto kByFirstCharacter = byFirstCharacter();
}  // namespace delivery_draws_detail

// countDeliveryWordDraws with one look-up and no comparison of texts. The bytes of a ball code
// past its length are zero, so an empty one is looked up by the character 0.
constexpr int deliveryWordDraws(const BallCode& ballCode) {
  const std::string_view code = ballCode;
  const auto first = static_cast<unsigned char>(code.data()[0]);
  return delivery_draws_detail::kByFirstCharacter[code.size() != 1][first];
}
static_assert(deliveryWordDraws("D") == 3 && deliveryWordDraws("N") == 3 &&
                  deliveryWordDraws("W") == 1 && deliveryWordDraws("4B") == 1 &&
                  deliveryWordDraws("5") == 0 && deliveryWordDraws(BallCode()) == 1,
              "a wide and a no ball draw three words, a number no stroke scores none");

// The words after the batsman's name in a ball line (", FOUR"); empty for any other code.
std::string resultWord(std::string_view ballCode);

// The comment on the delivery in ballCode; empty for a wicket, whose words come with the
// dismissal.
std::string deliveryLine(const MatchState& m, const PhraseTables& phrases,
                         const DeliveryWords& drawn);
// The comment on a catch (1), lbw (2), bowled (3), stumping (5) or keeper's catch (6): the
// first of its two or the other, as drawn.
std::string dismissalLine(int code, const MatchState& m, bool first);
// A run out through a mix-up, or else the fielding and the third umpire's verdict.
std::string runOutMixUpLine(const MatchState& m);
std::string fieldingBrillianceLine(const MatchState& m);
std::string runOutVerdictLine(const MatchState& m, bool first);
// The striker's milestone of 50, 100, 150, 194 or 200 runs; k the comment drawn for a 50 (1 to
// 4) or a 100 (1 or 2).
std::string milestoneLine(int code, const MatchState& m, int k);

inline constexpr const char* kThirdUmpireCalled = "Third Umpire Called";

}  // namespace longroom
