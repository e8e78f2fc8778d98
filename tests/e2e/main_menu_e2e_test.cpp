#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/shell_command.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::TmuxTerminal;

constexpr int kAnsiBlack = 0, kAnsiWhite = 7;

TEST(EndToEnd, MainMenuInARealTerminalAndExitRestoresIt) {
  ScratchDir data;
  std::string probe = data.path().string() + "/ended";
  TmuxTerminal t(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() +
                     " --no-sample-teams; echo \"status=$?\" > " + probe + "; stty -a >> " + probe,
                 data.path().string());
  ASSERT_TRUE(t.available()) << "tmux could not start";
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU"));

  auto screen = t.cells();
  auto rowText = [&](int r, int c, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += screen[r - 1][c - 1 + i].glyph;
    return s;
  };
  EXPECT_EQ(rowText(6, 28, 19), "  MARLOWEVANTIS'S  ");
  EXPECT_EQ(screen[5][27].fg, kAnsiBlack);
  EXPECT_EQ(screen[5][27].bg, kAnsiWhite);
  EXPECT_EQ(screen[8][18].glyph, "\u250C");
  EXPECT_EQ(screen[8][19].glyph, "\u2500");
  EXPECT_EQ(screen[8][57].glyph, "\u2510");
  EXPECT_EQ(screen[12][18].glyph, "\u2502");
  EXPECT_EQ(screen[19][18].glyph, "\u2514");
  EXPECT_EQ(screen[19][57].glyph, "\u2518");
  EXPECT_EQ(rowText(13, 22, 22), " 1. Play One Day Match");
  EXPECT_EQ(screen[12][22].bg, kAnsiWhite);  // the highlight
  EXPECT_NE(screen[13][22].bg, kAnsiWhite);

  t.send("Down");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  screen = t.cells();
  EXPECT_EQ(screen[13][22].bg, kAnsiWhite);

  t.send("6");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("Marlowevantis's Longroomspectacle"));
  t.send("x");  // a key ends the ten-second wait
  for (int i = 0; i < 50 && !data.has("ended"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::string ended = data.read("ended");
  EXPECT_NE(ended.find("status=0"), std::string::npos) << ended;
  // The terminal is back in its line mode with echo.
  EXPECT_NE(ended.find(" icanon"), std::string::npos) << ended;
  EXPECT_NE(ended.find(" echo"), std::string::npos) << ended;
  EXPECT_EQ(t.plainRow(6).find("MARLOWEVANTIS"), std::string::npos);
}

std::string runCaptured(const std::string& cmd) { return testing::shellOutput(cmd); }

TEST(EndToEnd, RefusesBadStartsWithOneLineAndStatus2) {
  ScratchDir data;
  data.write("plain.txt", "an ordinary file");
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"--dir /nonexistent/folder", "does not exist"},
      {"--dir " + (data.path() / "plain.txt").string(), "is not a folder"},
      {"--bogus", "unknown option"},
      {"--seed x12", "--seed"},
      {"--dir " + data.path().string() + " < /dev/null", "must be a terminal"},
  };
  for (const auto& c : cases) {
    std::string out =
        runCaptured(std::string(LONGROOM_BINARY) + " " + c.args + " 2>&1; echo rc=$?");
    EXPECT_NE(out.find(c.message), std::string::npos) << c.args << ": " << out;
    EXPECT_NE(out.find("rc=2"), std::string::npos) << c.args << ": " << out;
  }
  EXPECT_FALSE(data.has("ABC.src"));
}

TEST(EndToEnd, TerminatingSignalRestoresTheTerminal) {
  ScratchDir data;
  std::string probe = data.path().string() + "/ended";
  TmuxTerminal t(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() +
                     " --no-sample-teams; echo \"status=$?\" > " + probe + "; stty -a >> " + probe,
                 data.path().string());
  ASSERT_TRUE(t.available());
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
  runCaptured("pkill -TERM -f '^" + std::string(LONGROOM_BINARY) + " --dir " +
              data.path().string() + "'");
  for (int i = 0; i < 50 && !data.has("ended"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::string ended = data.read("ended");
  EXPECT_NE(ended.find("status=143"), std::string::npos) << ended;
  EXPECT_NE(ended.find(" icanon"), std::string::npos) << ended;
  EXPECT_NE(ended.find(" echo"), std::string::npos) << ended;
}

TEST(EndToEnd, AFatalSignalStillRestoresTheTerminal) {
  for (const char* signal : {"SEGV", "ABRT"}) {
    SCOPED_TRACE(signal);
    ScratchDir data;
    std::string dir = data.path().string();
    TmuxTerminal t("sh -c 'echo $$ > " + dir + "/pid; exec " + std::string(LONGROOM_BINARY) +
                       " --dir " + dir + " --no-sample-teams'; stty -a > " + dir + "/ended",
                   dir);
    ASSERT_TRUE(t.available());
    ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
    runCaptured(std::string("kill -") + signal + " " + data.read("pid"));
    for (int i = 0; i < 50 && !data.has("ended"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string ended = data.read("ended");
    EXPECT_NE(ended.find(" icanon"), std::string::npos) << ended;
    EXPECT_NE(ended.find(" echo"), std::string::npos) << ended;
  }
}

TEST(EndToEnd, ASmallWindowShowsTheSizeItNeedsUntilItGrows) {
  ScratchDir data;
  TmuxTerminal t(
      std::string(LONGROOM_BINARY) + " --dir " + data.path().string() + " --no-sample-teams",
      data.path().string());
  ASSERT_TRUE(t.available());
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
  t.resize(60, 20);
  EXPECT_TRUE(t.waitFor("needs a window of 80x25; this one is 60x20"));
  t.send("Down");  // a key typed meanwhile is not lost
  t.resize(80, 25);
  EXPECT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  auto screen = t.cells();
  EXPECT_EQ(screen[13][22].bg, kAnsiWhite);
}

}  // namespace
}  // namespace longroom
