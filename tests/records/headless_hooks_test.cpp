#include "records/headless_hooks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/random.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "records/score_file.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

// Headless hooks that keep the word stream as the match's last call of the commentary left it
// (the result's records draw words of their own after it) and count what the commentary was
// told.
class WordsOfTheMatch : public HeadlessHooks {
 public:
  WordsOfTheMatch(Random& words, const DataDir* records)
      : HeadlessHooks(words, records), words_(words) {}

  void commentate(int code, MatchState& m) override {
    if (code == Commentary::kClearRows) return;  // a watched match's only, and it draws nothing
    ++calls[code];
    if (code == 0 && m.ballCode == "D") ++calls[kWide];
    if (code == 0 && m.ballCode == "N") ++calls[kNoBall];
    if (code >= 1 && code <= 6 && m.striker().runs == 0) ++calls[kDuck];
    HeadlessHooks::commentate(code, m);
  }
  void recordResult(MatchState& m, const std::string& manOfTheMatch) override {
    atTheEnd = words_;
    HeadlessHooks::recordResult(m, manOfTheMatch);
  }

  static constexpr int kWide = 1000, kNoBall = 1001, kDuck = 1002;
  std::map<int, int> calls;
  std::optional<Random> atTheEnd;

 private:
  Random& words_;
};

struct PlayedMatch {
  MatchState m;
  Random random;
  Random words;
  std::map<int, int> calls;
};

PlayedMatch play(std::uint64_t seed, int overs, bool writeFiles) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  PlayedMatch p{testing::setUpMatch(overs), Random(seed), Random(wordsSeed(seed)), {}};
  if (writeFiles) {
    testing::writeSquadFile(dir, "ENG.src", "England", "ENG", 1);
    testing::writeSquadFile(dir, "WIN.src", "West Indies", "WIN", 2);
    writeScoreFileHeader(dir, p.m, CalendarDate{6, 15, 2026});
  }
  loadInningsSlots(p.m, p.m.battingSide());
  WordsOfTheMatch hooks(p.words, writeFiles ? &dir : nullptr);
  // As simulate and the bench play it: nobody watches a match that writes nothing.
  if (!writeFiles) hooks.setUnwatched();
  MatchEngine(p.m, p.random, hooks).play();
  EXPECT_TRUE(hooks.atTheEnd.has_value());
  if (hooks.atTheEnd) p.words = *hooks.atTheEnd;
  p.calls = hooks.calls;
  if (writeFiles) {
    EXPECT_FALSE(scratch.read("comm.txt").empty());
  }
  return p;
}

TEST(HeadlessHooks, AMatchWithNoFileDrawsTheWordsOfTheSameMatchWritingItsFiles) {
  struct Case {
    std::uint64_t seed;
    int overs;
  };
  const Case cases[] = {{1, 50}, {2, 50}, {3, 50},  {4, 50},  {5, 50},  {6, 50}, {7, 50},
                        {8, 40}, {9, 30}, {10, 25}, {11, 20}, {12, 10}, {13, 5}, {14, 1}};
  std::map<int, int> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", " + std::to_string(c.overs) + " overs");
    const PlayedMatch written = play(c.seed, c.overs, true);
    const PlayedMatch unwritten = play(c.seed, c.overs, false);
    EXPECT_TRUE(unwritten.words.sameStateAs(written.words));
    EXPECT_TRUE(unwritten.random.sameStateAs(written.random));
    EXPECT_EQ(unwritten.m.matchWinner, written.m.matchWinner);
    EXPECT_EQ(unwritten.m.overTotals, written.m.overTotals);
    EXPECT_EQ(unwritten.calls, written.calls);
    for (const auto& [code, count] : written.calls) seen[code] += count;
  }
  // The matches between them call every kind of event whose words are drawn.
  for (int code : {0, -1, 1, 2, 3, 4, 5, 6, 50, 100, WordsOfTheMatch::kWide,
                   WordsOfTheMatch::kNoBall, WordsOfTheMatch::kDuck}) {
    EXPECT_GT(seen[code], 0) << "code " << code;
  }
}

}  // namespace
}  // namespace longroom
