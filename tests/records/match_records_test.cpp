/*
 * Plays seeded matches to the end, or to a forced quit, and checks what they leave on disk. Both
 * tests follow one path: squad files are written, a match state is set up, the score header goes
 * out, the batting side's slots are loaded and the engine plays. The results are then read back
 * from score.txt, comm.txt and the two squad files and compared with each other, so a run total
 * has to agree in every place it is recorded. Commentary wording draws on a random stream of its
 * own, apart from the one that drives play.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "records/headless_hooks.h"
#include "records/score_file.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

const std::string kMark = std::string(37, ' ') + "-X-";

// A mark line closes one page and opens the next without being kept itself. There is at least one
// page even for no input, and seven marks make eight pages.
std::vector<std::vector<std::string>> pagesOf(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> pages(1);
  for (const auto& l : lines) {
    if (l == kMark) {
      pages.emplace_back();
    } else {
      pages.back().push_back(l);
    }
  }
  return pages;
}

// The label must occur in the line. Searching from the right matters for "Byes:", which also
// matches the tail of "Leg Byes:"; the plain figure is found only because it stands later in the
// line.
int numberAfter(const std::string& line, const std::string& label) {
  return std::stoi(line.substr(line.rfind(label) + label.size()));
}

// Headless hooks that press Escape at one ball of the second innings and confirm the quit.
class QuittingHooks : public HeadlessHooks {
 public:
  QuittingHooks(Random& words, const DataDir& dir, int ball)
      : HeadlessHooks(words, &dir), ball_(ball) {}
  void drawCreaseRows(const MatchState& m) override { m_ = &m; }
  std::optional<Key> pollBallKey() override {
    if (m_ && m_->inningsNumber == 2 && m_->inningsBalls == ball_) return kEscape;
    return std::nullopt;
  }
  bool confirmQuit() override { return true; }

 private:
  // Null until the first drawCreaseRows call, so no key is pressed before then. It borrows the
  // engine's state, which must outlive the polling.
  const MatchState* m_ = nullptr;
  int ball_;
};

struct MatchRecords : ::testing::Test {
  MatchRecords() : dir(scratch.path()) {
    testing::writeSquadFile(dir, "ENG.src", "England", "ENG", 1);
    testing::writeSquadFile(dir, "WIN.src", "West Indies", "WIN", 2);
  }
  void play(MatchHooks& hooks) {
    writeScoreFileHeader(dir, m, CalendarDate{6, 15, 2026});
    loadInningsSlots(m, m.battingSide());
    MatchEngine(m, random, hooks).play();
  }
  // Declared before dir, which is built from its path.
  ScratchDir scratch;
  DataDir dir;
  MatchState m = testing::setUpMatch(50, 1);
  Random random{7}, words{1007};
};

void checkWholeMatch(std::uint64_t seed, int overs, int battingFirst) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  testing::writeSquadFile(dir, "ENG.src", "England", "ENG", 1);
  testing::writeSquadFile(dir, "WIN.src", "West Indies", "WIN", 2);
  MatchState m = testing::setUpMatch(overs, battingFirst);
  Random random(seed), words(seed + 1000);
  writeScoreFileHeader(dir, m, CalendarDate{6, 15, 2026});
  loadInningsSlots(m, m.battingSide());
  HeadlessHooks hooks(words, &dir);
  MatchEngine(m, random, hooks).play();
  const std::string first = battingFirst == 1 ? "ENGLAND" : "WEST INDIES";
  const std::string second = battingFirst == 1 ? "WEST INDIES" : "ENGLAND";
  auto score = dir.readLines("score.txt");
  auto pages = pagesOf(score);
  // Page 0 is the header, pages 1 to 3 and 4 to 6 are batting, bowling and partnerships for each
  // innings, and page 7 is the result. A wrong count has to stop here because the lines below
  // index the pages.
  ASSERT_EQ(pages.size(), 8u);
  EXPECT_EQ(pages[0][0], "Date: 06-15-2026");
  EXPECT_EQ(pages[1][1], first + " innings");
  EXPECT_EQ(pages[2][1], second + " Bowling");
  EXPECT_EQ(pages[3][2], first + " Partnerships");
  EXPECT_EQ(pages[4][1], second + " innings");
  EXPECT_EQ(pages[5][1], first + " Bowling");
  EXPECT_EQ(pages[6][2], second + " Partnerships");
  EXPECT_EQ(pages[7][1].substr(0, first.size()), first);
  EXPECT_EQ(pages[7].back().substr(0, 18), "Man of the match: ");

  // Each batting card's runs and extras make its total, and so do its bowlers' runs.
  for (int innings = 0; innings < 2; ++innings) {
    SCOPED_TRACE(innings);
    const auto& batting = pages[1 + 3 * innings];
    const auto& bowling = pages[2 + 3 * innings];
    int runs = 0;
    for (int i = 4; i <= 14; ++i) {
      // Rows too short to reach the runs column are skipped, since stoi would throw on them.
      if (batting[i].size() > 50) runs += std::stoi(batting[i].substr(50, 3));
    }
    const std::string& totals = batting[16];
    int total = numberAfter(totals, "Total:");
    EXPECT_EQ(runs + numberAfter(totals, "Extras:"), total);
    int conceded = 0;
    std::size_t i = 4;
    for (; !bowling[i].empty() && bowling[i] != " "; ++i)
      conceded += std::stoi(bowling[i].substr(37, 3));
    const std::string& extras = bowling[i + 2];
    // Byes and leg byes are added because they are not charged to a bowler; other extras must
    // already be in the bowlers' figures.
    EXPECT_EQ(conceded + numberAfter(extras, "Leg Byes:") + numberAfter(extras, "Byes:"), total);
    int batted = 0;  // the career runs of the side's eleven
    std::string file = scratch.read((innings == 0) == (battingFirst == 1) ? "ENG.src" : "WIN.src");
    // Records are numbered from 1 and lie 128 bytes apart, so record 2 starts at byte 128. The sum
    // can equal this innings' runs only if the squads start with no career runs.
    for (int r = 1; r <= kSlots; ++r) batted += decodeRecord(file.substr((r - 1) * 128, 116)).runs;
    EXPECT_EQ(batted, runs);
  }

  auto comm = dir.readLines("comm.txt");
  ASSERT_GT(comm.size(), 11u);
  EXPECT_TRUE(std::equal(score.begin(), score.begin() + 11, comm.begin()));
  int blocks = 0;
  for (const auto& l : comm) blocks += l.find("End of innings (") == 9;
  EXPECT_EQ(blocks, 2);
  EXPECT_EQ(comm.back(), pages[7].back());
  EXPECT_NE(dir.readAll("comm.txt")->find(resultText(m)), std::string::npos);

  TeamRecord eng = TeamFile::read(dir, "ENG.src").record(kHeaderRecord);
  TeamRecord win = TeamFile::read(dir, "WIN.src").record(kHeaderRecord);
  EXPECT_EQ(eng.won() + eng.lost() + eng.tied(), 1);
  EXPECT_EQ(eng.won(), win.lost());
  EXPECT_EQ(eng.tied(), win.tied());
}

TEST(MatchRecordsOfWholeMatches, LeaveEightScorePagesAndTheWholeCommentary) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // Odd seeds play 50 overs and multiples of 3 let team 2 bat first, so seeds 1, 2, 3 and 6
    // cover all four combinations.
    checkWholeMatch(seed, seed % 2 ? 50 : 25, seed % 3 ? 1 : 2);
  }
}

TEST_F(MatchRecords, AnAbandonedMatchRecordsTheInterruptedInnings) {
  QuittingHooks hooks(words, dir, 60);
  play(hooks);
  auto score = dir.readLines("score.txt");
  auto pages = pagesOf(score);
  // One page fewer than a finished match, as no result page follows the second partnerships.
  ASSERT_EQ(pages.size(), 7u);
  EXPECT_EQ(pages[4][1], "WEST INDIES innings");
  EXPECT_EQ(pages[6][2], "WEST INDIES Partnerships");
  EXPECT_EQ(score.back(), "");
  EXPECT_EQ(score[score.size() - 2], std::string(31, ' ') + "MATCH ABANDONED");
  // The ball in progress at the quit is not counted.
  EXPECT_NE(pages[4][16].find("Overs:  9.5"), std::string::npos) << pages[4][16];
  auto comm = dir.readLines("comm.txt");
  ASSERT_GE(comm.size(), 3u);
  EXPECT_EQ(comm[comm.size() - 2], "MATCH ABANDONED");
  EXPECT_EQ(comm[comm.size() - 11], "         End of innings (9.5 overs)");
  for (const char* file : {"ENG.src", "WIN.src"}) {
    TeamRecord header = TeamFile::read(dir, file).record(kHeaderRecord);
    EXPECT_EQ(header.abandonedMatches(), 1) << file;
    EXPECT_EQ(header.won() + header.lost() + header.tied(), 0) << file;
  }
}

}  // namespace
}  // namespace longroom
