/*
 * Feeds cut, garbled, unreadable and oversized team and score files to the loading code and to the
 * screens that use them. Keys are queued on a virtual session, a screen runs until it returns or
 * the keys run out, and the test then looks at the screen text and the files. A bad team file must
 * be refused with a message and left as it was, with the program still able to go on. Unreadable
 * files are tried in a forked child that reports through its exit status.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/number_format.h"
#include "base/unwind.h"
#include "console/prompts.h"
#include "game/archive/commentary_viewer.h"
#include "game/archive/last_score_viewer.h"
#include "game/archive/score_file_deletion.h"
#include "game/archive/score_file_viewer.h"
#include "game/editor/team_creation.h"
#include "game/stats/team_page.h"
#include "game/teams/team_selection.h"
#include "store/sample_teams.h"
#include "store/team_file.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;

// The trailing blanks bring the text to 33 characters, the width read back from row 22.
constexpr const char* kInvalid = "INVALID OR CORRUPTED TEAM FILE   ";
// The signature's name field ends here: a file cut shorter is no team file.
constexpr std::size_t kSignatureEnd = 18 * kRecordSize + 2 + 15;

std::string sampleBytes() {
  VirtualSession v;
  installSampleTeamsIfEmpty(v.dir);
  return v.scratch.read("BRM.src");
}

// Runs a screen until it returns or its keys run out; keys it left are dropped.
void runToEnd(VirtualSession& v, const std::function<void()>& screen) {
  v.terminal.setWaitLimit(2000);
  // Running out of keys and unwinding to the main menu both count as normal ends. Any other
  // exception passes through and fails the test.
  try {
    screen();
  } catch (const ScriptExhausted&) {
  } catch (const ReturnToMainMenu&) {
  }
  while (v.terminal.keysLeft() > 0) v.terminal.readKey(std::nullopt);
  v.terminal.setWaitLimit(-1);
}

// The pick refuses a bad file with the message and then takes a good one: the program goes on.
void expectRefusedThenGoesOn(VirtualSession& v, const std::string& code) {
  installSampleTeamsIfEmpty(v.dir);
  // Both codes are queued at once, so the second is read just after the first has been refused.
  v.type(code + "\rdus\r");
  pickFromWideListing(v.session);
  EXPECT_EQ(v.text(22, 24, 33), kInvalid);
  EXPECT_EQ(v.session.pickedCode, "dus");
}

TEST(BadTeamFiles, ACutFileReadsZerosPastItsEndAndIsRefusedWithoutItsSignature) {
  const std::string whole = sampleBytes();
  ASSERT_EQ(whole.size(), 20 * kRecordSize);
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE("length " + std::to_string(length));
    VirtualSession v;
    v.scratch.write("CUT.src", whole.substr(0, length));
    std::string padded = whole.substr(0, length) + std::string(whole.size() - length, '\0');
    ASSERT_EQ(isTeamFile(v.dir, "CUT.src"), length >= kSignatureEnd);
    TeamFile file = TeamFile::read(v.dir, "CUT.src");
    // Record n starts at (n - 1) * kRecordSize. Record 21 lies past even the whole file and must
    // read as zeros.
    for (int n = 1; n <= 21; ++n) {
      std::string data = n <= 20 ? padded.substr((n - 1) * kRecordSize, 116) : std::string(116, 0);
      ASSERT_EQ(file.record(n), decodeRecord(data)) << "record " << n;
    }
    LoadedSide side = loadSide(v.dir, "CUT.src");
    EXPECT_EQ(side.name, text(file.record(kHeaderRecord).name));
    // The screens run for one length in 97 and for the last length that must be refused, one byte
    // short of the signature's end.
    if (length % 97 == 0 || length == kSignatureEnd - 1) {
      v.type(std::string(40, ' ') + "\x1b");
      runToEnd(v, [&] { showOneTeam(v.session, "CUT.src"); });
      if (length < kSignatureEnd) expectRefusedThenGoesOn(v, "cut");
    }
    // One bad length is enough; the later ones would mostly repeat the failure.
    if (HasFailure()) break;
  }
}

TEST(BadTeamFiles, OddContentIsReadOrRefusedAndTheProgramGoesOn) {
  const std::string whole = sampleBytes();
  std::string withNuls = whole;
  // The explicit lengths keep the NULs, which would otherwise end the literals early.
  withNuls.replace(2, 6, std::string("Ab\0\0cd", 6));                   // player 1's name
  withNuls.replace(19 * kRecordSize + 2, 4, std::string("\0Br\0", 4));  // the team name
  struct Case {
    const char* what;
    std::string bytes;
    // Acceptance rests on the signature, so garbage in the first 18 records or after the last one
    // does not make a file refused.
    bool teamFile;
  } cases[] = {
      {"100 kB", whole + std::string(100 * 1024 - whole.size(), 'z'), true},
      {"all 0xFF", std::string(whole.size(), '\xff'), false},
      {"records of 0xFF after a good signature",
       std::string(18 * kRecordSize, '\xff') + whole.substr(18 * kRecordSize), true},
      {"NUL bytes in names", withNuls, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualSession v;
    v.scratch.write("ODD.src", c.bytes);
    EXPECT_EQ(isTeamFile(v.dir, "ODD.src"), c.teamFile);
    // The result is dropped: the call just has to return on such content.
    loadSide(v.dir, "ODD.src");
    v.type(std::string(40, ' ') + "\x1b");
    runToEnd(v, [&] { showOneTeam(v.session, "ODD.src"); });
    v.con.cls();
    v.con.locate(1, 1);
    showTeamTable(v.session);
    if (!c.teamFile) expectRefusedThenGoesOn(v, "odd");
    EXPECT_EQ(v.scratch.read("ODD.src"), c.bytes) << "reading changed the file";
  }
  // The team name now begins with a NUL, so it reads as empty despite the letters after it.
  EXPECT_EQ(text(decodeRecord(withNuls.substr(19 * kRecordSize, 116)).name), "");
}

TEST(BadTeamFiles, ADirectoryOrAnUnreadableFileIsNoTeamFile) {
  VirtualSession v;
  std::filesystem::create_directory(v.scratch.path() / "DIR.src");
  EXPECT_FALSE(isTeamFile(v.dir, "DIR.src"));
  EXPECT_TRUE(TeamFile::read(v.dir, "DIR.src").bytes().empty());
  expectRefusedThenGoesOn(v, "dir");

  // Unreadable: checked as an unprivileged user, since root reads any file.
  v.scratch.write("LOK.src", sampleBytes());
  ::chmod((v.scratch.path() / "LOK.src").c_str(), 0);
  // Giving up root cannot be undone, so a child process does it and the test process keeps its
  // rights.
  pid_t child = ::fork();
  if (child == 0) {
    // The group must change first, since setgid would fail once root is gone. Status 3 tells a
    // failed switch from a failed check.
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    VirtualSession w;
    DataDir dir(v.scratch.path());
    // Failures recorded in the child would not reach the parent, so the verdict travels as the
    // exit status. _exit also skips the destructors of objects copied from the parent.
    bool refused = !isTeamFile(dir, "LOK.src") && TeamFile::read(dir, "LOK.src").bytes().empty();
    loadSide(dir, "LOK.src");
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // WEXITSTATUS means something just for a child that exited by itself, so this is asserted first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "an unreadable team file was taken";
}

// An unreadable team file may hold a squad and its careers: team creation under its code says it
// cannot be read and leaves it whole. Checked as an unprivileged user, since root reads any file.
TEST(BadTeamFiles, CreationNeverReplacesATeamFileItCannotRead) {
  VirtualSession v;
  const std::string team = sampleBytes();
  v.scratch.write("KES.src", team);
  ::chmod((v.scratch.path() / "KES.src").c_str(), 0);
  pid_t child = ::fork();
  if (child == 0) {
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    VirtualSession w;
    // Screen and keys belong to the child's own session, but the folder is the parent's, where the
    // locked file lies.
    Session session{w.con, w.random, w.words, w.clock, v.dir, {}, -1};
    w.type("New Kes\rkes\r");
    try {
      teamCreation(session, 1);
    } catch (const ScriptExhausted&) {
    }
    const std::string said = "A FILE OF THIS NAME EXISTS BUT CANNOT BE READ: IT IS KEPT";
    bool told = w.text(20, centredColumn(static_cast<int>(said.size())), said.size()) == said;
    // Twenty dots are the empty entry field, drawn again after the refusal.
    bool askedAgain = w.text(1, 10, 20) == std::string(20, '.');
    ::_exit(told && askedAgain ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the screen did not say the file cannot be read";
  ::chmod((v.scratch.path() / "KES.src").c_str(), 0644);
  // The mode is put back before this read, which would otherwise fail for a user other than root.
  EXPECT_EQ(v.scratch.read("KES.src"), team) << "the unreadable team file was replaced";
}

TEST(BadScoreFiles, VeryLongLinesAndNoLineEndsArePagedThrough) {
  const std::string mark = std::string(37, ' ') + "-X-";
  const std::string cases[] = {
      std::string(200000, 'a'),
      std::string(5000, 'w') + "\r\n" + mark + "\r\n" + std::string(3000, ' ') + "end",
      std::string(3000, '\r') + std::string(3000, '\n'),
  };
  for (const auto& content : cases) {
    VirtualSession v;
    // The same content serves as the latest score and commentary and as the saved pair named OLD.
    for (const char* name : {"score.txt", "comm.txt", "OLD.sct", "OLD.scc"})
      v.scratch.write(name, content);
    const std::string pages(80, ' ');
    v.type(pages + "n");
    runToEnd(v, [&] { showLastScore(v.session); });
    v.type("OLD\r" + pages + "n");
    runToEnd(v, [&] { scoreFileViewer(v.session); });
    // The n declines the deletion, so OLD.sct must still be there at the end.
    v.type("OLD\rn");
    runToEnd(v, [&] { scoreFileDeletion(v.session); });
    v.type("1" + pages + "n" + pages);
    runToEnd(v, [&] { commentaryViewer(v.session); });
    v.type("2OLD\r" + pages + "n" + pages);
    runToEnd(v, [&] { commentaryViewer(v.session); });
    EXPECT_EQ(v.dir.readLines("OLD.sct").size(), v.dir.readLines("score.txt").size());
    EXPECT_TRUE(v.scratch.has("OLD.sct")) << "declining the deletion deleted the file";
  }
  // A file without line ends is one line; a lone CR also ends a line.
  VirtualSession v;
  v.scratch.write("a.txt", std::string(100000, 'q'));
  v.scratch.write("b.txt", "x\ry\r\nz");
  EXPECT_EQ(v.dir.readLines("a.txt"), std::vector<std::string>{std::string(100000, 'q')});
  // CR LF counts as one line end, or a blank line would stand between y and z.
  EXPECT_EQ(v.dir.readLines("b.txt"), (std::vector<std::string>{"x", "y", "z"}));
}

}  // namespace
}  // namespace longroom
