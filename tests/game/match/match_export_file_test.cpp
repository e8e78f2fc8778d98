#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/unwind.h"
#include "console/virtual_terminal.h"
#include "engine/match_fixture.h"
#include "game/match/play_match.h"
#include "records/cricsheet_schema.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using Json = nlohmann::json;
using testing::VirtualSession;
using testing::writeSquadFile;

struct GameMatch {
  VirtualSession v{5};
  GameMatch() {
    writeSquadFile(v.dir, "ENG.src", "England", "ENG", 1);
    writeSquadFile(v.dir, "WIN.src", "West Indies", "WIN", 2);
    v.type("25\rn");
    v.type("eng\rwin\r");
    v.type("yLord's\r2");  // fast, a venue, a normal pitch
  }
  // Plays to the result screen's wait for a key, every file written.
  void playToTheResult() { EXPECT_THROW(playOneDayMatch(v.session), ScriptExhausted); }
};

TEST(MatchExportFile, AMatchWritesMatchJsonBesideItsScoreFile) {
  GameMatch g;
  g.v.scratch.write("match.json", "the last match's export");
  g.playToTheResult();
  ASSERT_NE(g.v.scratch.read("score.txt").find(" won by "), std::string::npos);
  const Json doc = Json::parse(g.v.scratch.read("match.json"));
  EXPECT_EQ(testing::CricsheetSchema().faults(doc), std::vector<std::string>{});
  EXPECT_EQ(doc["info"].value("venue", ""), "Lord's");
  EXPECT_EQ(doc["info"]["dates"], Json::array({"2026-06-15"}));
  EXPECT_EQ(doc["info"]["overs"], 25);
  EXPECT_EQ(doc["innings"].size(), 2u);
  EXPECT_TRUE(doc["info"]["outcome"].contains("winner"));
}

TEST(MatchExportFile, AnAbandonedMatchHasNoResultAndTheOldExportIsGone) {
  GameMatch g;
  g.v.scratch.write("match.json", "the last match's export");
  g.v.type("\x1by");  // Escape during the first ball, and Y to the quit question
  EXPECT_THROW(playOneDayMatch(g.v.session), ProgramEnd);
  const Json doc = Json::parse(g.v.scratch.read("match.json"));
  EXPECT_EQ(testing::CricsheetSchema().faults(doc), std::vector<std::string>{});
  EXPECT_EQ(doc["info"]["outcome"], (Json{{"result", "no result"}}));
  EXPECT_FALSE(doc["info"].contains("player_of_match"));
  // Nothing of the ball in progress is counted: the innings has no delivery.
  ASSERT_EQ(doc["innings"].size(), 1u);
  EXPECT_TRUE(doc["innings"][0]["overs"].empty());
}

TEST(MatchExportFile, AMatchJsonThatCannotBeWrittenDoesNotStopTheMatch) {
  GameMatch g;
  // A folder of that name: the export cannot replace it.
  std::filesystem::create_directory(g.v.scratch.path() / "match.json");
  g.playToTheResult();
  EXPECT_NE(g.v.scratch.read("score.txt").find("Man of the match: "), std::string::npos);
  EXPECT_NE(g.v.row(18).find("Man of the match: "), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(g.v.scratch.path() / "match.json"));
}

}  // namespace
}  // namespace longroom
