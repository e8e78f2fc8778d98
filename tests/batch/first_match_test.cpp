#include <gtest/gtest.h>

#include "base/random.h"
#include "batch/batch_fixture.h"
#include "batch/batch_match.h"
#include "batch/simulation.h"
#include "console/virtual_terminal.h"
#include "engine/match_engine.h"
#include "game/match/play_match.h"
#include "records/headless_hooks.h"
#include "records/score_file.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::loadBothSquads;
using testing::ScratchDir;
using testing::VirtualSession;
using testing::writeBothSquads;

// Match 1 of a seeded batch is the match the game plays on the screen with the same seed: an
// uncontrolled fast match of the same teams, overs and pitch, with no venue.
TEST(FirstBatchMatch, IsTheMatchTheScreenPlaysWithTheSameSeed) {
  for (std::uint64_t seed : {6u, 31u}) {
    SCOPED_TRACE(seed);
    VirtualSession v(seed);
    writeBothSquads(v.dir);
    v.type("25\rn");
    v.type("eng\rwin\r");
    v.type("y\r4");  // fast, no venue, a random pitch
    // The run stops at the result screen's wait for a key, both files written.
    EXPECT_THROW(playOneDayMatch(v.session), ScriptExhausted);
    const std::string screenScore = v.scratch.read("score.txt");
    ASSERT_NE(screenScore.find(" won by "), std::string::npos);

    ScratchDir batchFolder;
    DataDir dir(batchFolder.path());
    writeBothSquads(dir);
    BatchTeams teams = loadBothSquads(dir);
    Random random(seed), words(wordsSeed(seed));
    MatchState m = startBatchMatch(teams, 25, 4, random);
    loadInningsSlots(m, m.battingSide());
    writeScoreFileHeader(dir, m, VirtualClock().today());
    HeadlessHooks hooks(words, &dir);
    MatchEngine(m, random, hooks).play();
    EXPECT_EQ(batchFolder.read("score.txt"), screenScore);
    EXPECT_EQ(batchFolder.read("comm.txt"), v.scratch.read("comm.txt"));

    std::vector<MatchFigures> each;
    runSimulation(teams, SimulationPlan{1, 25, 4, seed, 1}, {}, &each);
    ASSERT_EQ(each.size(), 1u);
    const MatchFigures& f = each[0];
    EXPECT_EQ(f.battingFirst, m.battingFirst);
    EXPECT_EQ(f.innings[0].total, m.firstInningsTotal);
    EXPECT_EQ(f.innings[1].total, m.inningsTotal());
    EXPECT_EQ(f.innings[1].wickets, m.wicketsDown);
    EXPECT_EQ(f.innings[1].legalBalls, m.completedBalls());
    const std::string winner = f.winner == 1 ? "England" : f.winner == 2 ? "West Indies" : "tied";
    EXPECT_EQ(winner, m.matchWinner);
  }
}

}  // namespace
}  // namespace longroom
