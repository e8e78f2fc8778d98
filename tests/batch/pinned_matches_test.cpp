#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/random.h"
#include "batch/batch_match.h"
#include "batch/batch_teams.h"
#include "console/virtual_terminal.h"
#include "engine/match_engine.h"
#include "game/match/play_match.h"
#include "records/headless_hooks.h"
#include "records/score_file.h"
#include "store/sample_teams.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::VirtualSession;

// FNV-1a: a hash that is the same on every machine and in every build.
std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t filesHash(const ScratchDir& folder) {
  return fnv1a(folder.read("score.txt") + '\0' + folder.read("comm.txt"));
}

struct PinnedMatch {
  const char* team1;
  const char* team2;
  int overs;
  int pitch;  // 1 excellent, 2 normal, 3 poor, 4 random
  std::uint64_t seed;
  std::uint64_t hash;
};

// A seed is a promise: the same seed replays the same match, ball for ball and word for word, in
// every later version. These matches' score and commentary files are pinned; a change to the
// generator, its seeding or the order of any draw fails here.
constexpr PinnedMatch kPinned[] = {
    {"BRM", "KES", 50, 2, 1, 0x7171b86e233f805dull},
    {"THR", "DUS", 25, 4, 103, 0xd3a349308bff0037ull},
    {"MIL", "PUD", 25, 2, 17, 0xeb7a05802abb5127ull},
    {"SEA", "CLO", 50, 1, 7, 0xf77f15e1410589ecull},
    {"KES", "BRM", 50, 3, 902896, 0x6a241a2f92e71f2dull},
    {"PUD", "THR", 40, 4, 42, 0x6f3847b1ad49e010ull},
    // 30 overs: 126 balls of 180 are not more than 70 per cent of the innings, so the bowler of
    // the 22nd over is not taken for his economy.
    {"KES", "BRM", 30, 2, 902896, 0x4b453e302f685069ull},
    {"MIL", "CLO", 30, 4, 490760, 0x21d0aad5d49fff6cull},
};

// A pinned match played headless into a folder of its own: its files' hash and both streams.
struct HeadlessPlay {
  std::uint64_t hash;
  Random random, words;
};

HeadlessPlay playPinned(const PinnedMatch& p, bool watched) {
  ScratchDir folder;
  DataDir dir(folder.path());
  installSampleTeamsIfEmpty(dir);
  std::string error;
  BatchTeams teams = *loadBatchTeams(dir, p.team1, p.team2, error);
  Random random(p.seed), words(wordsSeed(p.seed));
  MatchState m = startBatchMatch(teams, p.overs, p.pitch, random);
  loadInningsSlots(m, m.battingSide());
  writeScoreFileHeader(dir, m, VirtualClock().today());
  HeadlessHooks hooks(words, &dir);
  if (!watched) hooks.setUnwatched();
  MatchEngine(m, random, hooks).play();
  return {filesHash(folder), random, words};
}

TEST(PinnedSeeds, HeadlessMatchesWriteTheSameFilesAsEver) {
  for (const PinnedMatch& p : kPinned) {
    SCOPED_TRACE(std::string(p.team1) + " v " + p.team2 + " seed " + std::to_string(p.seed));
    const std::uint64_t hash = playPinned(p, true).hash;
    EXPECT_EQ(hash, p.hash) << "0x" << std::hex << hash;
  }
}

// With nobody watching the engine skips the calls that only show or wait: the same match, the
// same files, every draw of both streams made.
TEST(PinnedSeeds, AMatchNobodyWatchesIsTheMatchAWatcherSees) {
  for (const PinnedMatch& p : kPinned) {
    SCOPED_TRACE(std::string(p.team1) + " v " + p.team2 + " seed " + std::to_string(p.seed));
    const HeadlessPlay watched = playPinned(p, true), unwatched = playPinned(p, false);
    EXPECT_EQ(unwatched.hash, watched.hash);
    EXPECT_TRUE(unwatched.random.sameStateAs(watched.random));
    EXPECT_TRUE(unwatched.words.sameStateAs(watched.words));
  }
}

TEST(PinnedSeeds, TheGameOnTheScreenWritesTheSameFilesAsEver) {
  struct ScreenMatch {
    std::uint64_t seed;
    const char* keys;
    std::uint64_t hash;
  };
  // Fast and at normal speed, with and without a controlled side.
  const ScreenMatch matches[] = {
      {5, "25\rnbrm\rthr\rn\r2", 0x236a5fd2eff2737aull},
      {61, "25\rnbrm\rclo\ry\r4", 0x16bcd0131e447f74ull},
  };
  for (const ScreenMatch& s : matches) {
    SCOPED_TRACE(s.seed);
    VirtualSession v(s.seed);
    installSampleTeamsIfEmpty(v.dir);
    v.type(s.keys);
    EXPECT_THROW(playOneDayMatch(v.session), ScriptExhausted);
    const std::string score = v.scratch.read("score.txt");
    EXPECT_TRUE(score.find(" won by ") != std::string::npos ||
                score.find("tied") != std::string::npos);
    EXPECT_EQ(filesHash(v.scratch), s.hash) << "0x" << std::hex << filesHash(v.scratch);
  }
}

}  // namespace
}  // namespace longroom
