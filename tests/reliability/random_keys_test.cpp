#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen_model.h"
#include "console/virtual_terminal.h"
#include "game/menu/program.h"
#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "store/team_file.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

// Texts that show a screen is on view: every menu, editor, viewer and stage of a match.
const std::vector<std::string> kLandmarks = {
    "MAIN OPTIONS MENU",
    "1. View Stats",
    "1. View stats of a team",
    "Mch  In  Runs",
    "Batting",
    "W%M",
    "BEST INDIVIDUAL PERFORMANCES",
    "Clear all stats from",
    "1. Create Team",
    "Enter 3 Letter Code: ",
    "Bat Avge:",
    "FILE ALREADY EXISTS",
    " Team Editing",
    "Enter player number to edit",
    " Line Up",
    "TEAM DELETION",
    "1. Display Recentmost Score",
    "For those familiar",
    "Do you want to control a team",
    "SELECT TEAM 1",
    "SELECT YOUR TEAM",
    "SELECT OPPONENTS",
    "Do you want to change the team/batting order",
    "FAST mode",
    "PITCH CONDITION",
    "Opening Batsmen",
    "Opening Bowler",
    "Pick Next Bowler No: ",
    "Fall of Wickets",
    "Run Rate:",
    "END OF INNINGS",
    "Man of the match: ",
    "SCORE FILES",
    "Press Any key to continue",
    "Do you want to make a save a copy of the scores ",
    "File saved as ",
    "Are you sure you want to delete ",
    "FILE DELETED",
    "1. Recentmost Comm file",
    "Do you want to make a save a copy of this file ",
};

// A score or commentary file of a past match, two pages long.
const std::string kOldScore = "Date: 12-22-2026\r\n\r\nOLD v NEW\r\n" + std::string(37, ' ') +
                              "-X-\r\nEnd of over 1\r\nOLD won by 3 runs\r\n";

// Main menu entries and the submenu choices behind them.
const std::vector<std::string> kOpenings = {"1\r",  "1\r",  "2\r1", "2\r11", "2\r12",
                                            "2\r2", "3\r1", "3\r2", "3\r3",  "4\r1",
                                            "4\r2", "4\r3", "4\r4", "5\r",   "4\r3OLD\r"};

// The virtual terminal, noting which landmarks were on the screen whenever the program waited for
// the user (a key or a pause; the polls between balls are passed over).
class WatchingTerminal : public VirtualTerminal {
 public:
  WatchingTerminal(VirtualClock& clock, std::map<std::string, int>& seen)
      : VirtualTerminal(clock), clock_(clock), seen_(seen) {}
  void render(const ScreenModel& screen) override {
    VirtualTerminal::render(screen);
    screen_ = &screen;
  }
  std::optional<Key> readKey(std::optional<double> deadline) override {
    if (screen_ && (!deadline || *deadline > clock_.now() + 0.2)) note(*screen_);
    return VirtualTerminal::readKey(deadline);
  }

 private:
  void note(const ScreenModel& screen) {
    std::string text;
    for (int r = 1; r <= 25; ++r) text += screen.rowText(r) + "\n";
    if (text == last_) return;
    last_ = text;
    for (const auto& mark : kLandmarks)
      if (text.find(mark) != std::string::npos) ++seen_[mark];
  }
  VirtualClock& clock_;
  std::map<std::string, int>& seen_;
  const ScreenModel* screen_ = nullptr;
  std::string last_;
};

struct Walk {
  Walk(std::map<std::string, int>& seen) : terminal(clock, seen), dir(scratch.path()) {}
  ScratchDir scratch;
  VirtualClock clock;
  WatchingTerminal terminal;
  Console con{terminal, clock};
  DataDir dir;
};

// Seeded random typing through the whole program: whatever is typed, the program neither
// crashes nor hangs, and every team file left behind is whole and consistent.
class RandomKeys : public ::testing::Test {
 protected:
  static int runs() { return std::getenv("LONGROOM_SOAK") ? 3000 : 200; }

  using Keys = std::vector<Key>;
  static Keys keysOf(const std::string& text) {
    Keys k;
    for (char c : text) k.push_back(static_cast<Key>(static_cast<unsigned char>(c)));
    return k;
  }

  // Keys and short phrases a user types; the phrases let the walk get past the prompts, the
  // menu digits come often so that the walk goes deep.
  static std::vector<Keys> alphabet(const std::vector<std::string>& codes) {
    std::vector<Keys> a;
    for (const char* t :
         {"1",    "1",     "1",     "2",      "2",     "2",         "3",    "3",   "4",    "5",
          "6",    "7",     "9",     "0",      "\r",    "\r",        "\r",   "\r",  "\x1b", "\t",
          "\b",   "y",     "y",     "n",      "n",     "Y",         "N",    "s",   "S",    "q",
          "t",    "l",     "h",     "c",      "C",     "d",         "D",    "T",   "p",    "P",
          " ",    " ",     "x",     "\x17",   "25\r",  "50\r",      "30\r", "r\r", "k\r",  "os\r",
          "40\r", "Lee\r", "OLD\r", "../x\r", "a/b\r", "\xe9\x01\r"})
      a.push_back(keysOf(t));
    a.push_back({kUp});
    a.push_back({kDown});
    for (const auto& c : codes) a.push_back(keysOf(c + "\r"));
    return a;
  }

  static void checkTeamFiles(const DataDir& dir, int run) {
    for (const auto& name : dir.list(".src")) {
      SCOPED_TRACE("run " + std::to_string(run) + ", " + name);
      ASSERT_TRUE(isTeamFile(dir, name));
      TeamFile file = TeamFile::read(dir, name);
      EXPECT_GE(file.bytes().size(), 20u * kRecordSize);
      for (int n = 1; n <= 18; ++n) {
        TeamRecord r = file.record(n);
        EXPECT_GE(r.innings, r.notOuts);
        EXPECT_LE(r.hundreds + r.fifties, r.innings);
        EXPECT_LE(r.innings, r.matches);
        EXPECT_LE(r.highestScore, r.runs);
        EXPECT_LE(r.fiveWickets + r.fourWickets, r.matches);
        EXPECT_LE(r.bestWickets, r.wickets);
        EXPECT_GE(r.runs, 0);
        EXPECT_GE(r.ballsBowled, 0);
      }
      TeamRecord header = file.record(kHeaderRecord);
      EXPECT_LE(header.won() + header.lost() + header.tied() + header.abandonedMatches(),
                header.played());
    }
  }
};

TEST_F(RandomKeys, EveryScreenIsReachedNoCrashNoHangAndTeamFilesStayWhole) {
  std::map<std::string, int> seen;
  for (int run = 0; run < runs(); ++run) {
    Walk w(seen);
    installSampleTeamsIfEmpty(w.dir);
    for (const char* name : {"score.txt", "comm.txt", "OLD.sct", "OLD.scc"})
      w.dir.replaceAtomically(name, kOldScore);
    std::vector<std::string> codes;
    for (const auto& name : w.dir.list(".src")) codes.push_back(name.substr(0, name.size() - 4));
    auto keys = alphabet(codes);
    std::mt19937 gen(static_cast<unsigned>(run));
    std::uniform_int_distribution<std::size_t> choose(0, keys.size() - 1);
    // Each walk opens one of the menus in turn, then types at random.
    w.terminal.type(kOpenings[static_cast<std::size_t>(run) % kOpenings.size()]);
    for (int i = 0; i < 300; ++i)
      for (Key k : keys[choose(gen)]) w.terminal.type(k);
    w.terminal.setWaitLimit(20000);
    try {
      runProgram(w.con, w.clock, w.dir, static_cast<std::uint64_t>(run));
    } catch (const ScriptExhausted&) {
      // The script ran out or the step bound was reached: the program was still answering.
    }
    checkTeamFiles(w.dir, run);
    if (HasFailure()) break;
  }
  for (const auto& mark : kLandmarks) EXPECT_GT(seen[mark], 0) << "never shown: " << mark;
  if (std::getenv("LONGROOM_WALK_REPORT"))
    for (const auto& [mark, count] : seen) std::printf("%6d  %s\n", count, mark.c_str());
}

}  // namespace
}  // namespace longroom
