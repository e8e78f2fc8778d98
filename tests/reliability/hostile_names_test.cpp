#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen_model.h"
#include "console/virtual_terminal.h"
#include "game/menu/program.h"
#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "store/team_record.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Every file under a folder with its content, so that any change shows.
std::map<std::string, std::string> contentsUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    std::string name = fs::relative(e.path(), root).string();
    if (e.is_regular_file()) {
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream out;
      out << in.rdbuf();
      files[name] = out.str();
    } else {
      files[name] = "<dir>";
    }
  }
  return files;
}

constexpr const char* kSecret = "OUTSIDE SECRET";

// The virtual terminal, watching for the marked text of the files outside the data folder.
class SecretWatch : public VirtualTerminal {
 public:
  using VirtualTerminal::VirtualTerminal;
  void render(const ScreenModel& screen) override {
    VirtualTerminal::render(screen);
    for (int r = 1; r <= 25; ++r)
      if (screen.rowText(r).find(kSecret) != std::string::npos) sawSecret = true;
  }
  bool sawSecret = false;
};

// Names typed at the prompts: three-letter codes and eight-letter file names that try to leave
// the data folder or carry control characters or non-ASCII text.
const std::vector<std::string> kCodes = {"../", "..",       "/",        "\\",
                                         "a/b", "\x01\x02", "\xc3\xa9", "\x7f"};
const std::vector<std::string> kFileNames = {
    "../x", "..\\x", "/tmp/x", "../sibli", "\x01x", "\xc3\xa9t\xc3\xa9", "..", "."};

// Each prompt that names a file: the keys that reach it (with "@" where the name is typed) and
// the keys that answer what follows.
struct Prompt {
  const char* what;
  std::string keys;
  bool code;
};
const std::vector<Prompt> kPrompts = {
    {"match team pick", "1\r25\rn@\r", true},
    {"controlled team pick", "1\r25\ry@\r", true},
    {"profile team pick", "2\r11@\r", true},
    {"statistics eraser", "2\r2@\r", true},
    {"team creation", "3\r1@\rHostile XI\rA Player\r", true},
    {"team editor", "3\r2@\r", true},
    {"team deletion", "3\r3@\ryy", true},
    {"saved score viewer", "4\r2@\r", false},
    {"saved score copy", "4\r2OLD\r                    y@\r", false},
    {"last score copy", "4\r1                    y@\r", false},
    {"score deletion", "4\r3@\ry", false},
    {"saved commentary viewer", "4\r42@\r", false},
    {"commentary copy", "4\r41                                        y@\r", false},
};

TEST(HostileNames, NoFileOutsideTheDataFolderIsReadWrittenOrDeleted) {
  ScratchDir parent;
  const fs::path data = parent.path() / "data";
  const fs::path sibling = parent.path() / "sibling";
  fs::create_directories(data);
  fs::create_directories(sibling);
  fs::create_directories(parent.path() / "tmp");
  DataDir sampleDir(sibling);
  installSampleTeamsIfEmpty(sampleDir);
  // Team and score files that a name escaping the folder would reach, marked so that any sight
  // of them on the screen shows they were read.
  std::string secret = sampleDir.readAll("BRM.src").value();
  secret.replace(2, 20, TeamRecord::field(kSecret, 20));
  secret.replace(19 * kRecordSize + 2, 20, TeamRecord::field(kSecret, 20));
  for (const char* name : {".src", "sibling/.src"}) writeFile(parent.path() / name, secret);
  for (const char* name : {"x.sct", "x.scc", "sibling/x.sct", "sibling/x.scc", "tmp/x.sct"})
    writeFile(parent.path() / name, std::string(kSecret) + "\r\n");
  const auto outside = contentsUnder(parent.path());

  for (const auto& prompt : kPrompts) {
    for (const auto& name : prompt.code ? kCodes : kFileNames) {
      SCOPED_TRACE(std::string(prompt.what) + ", name '" + name + "'");
      fs::remove_all(data);
      fs::create_directories(data);
      DataDir dir(data);
      installSampleTeamsIfEmpty(dir);
      for (const char* f : {"score.txt", "comm.txt", "OLD.sct", "OLD.scc"})
        fs::copy_file(sibling / "BRM.src", data / f);
      VirtualClock clock;
      SecretWatch terminal(clock);
      Console con(terminal, clock);
      std::string keys = prompt.keys;
      keys.replace(keys.find('@'), 1, name);
      terminal.type(keys + std::string(6, '\x1b'));
      terminal.setWaitLimit(3000);
      try {
        runProgram(con, clock, dir, 1);
      } catch (const ScriptExhausted&) {
      }
      auto now = contentsUnder(parent.path());
      for (auto it = now.begin(); it != now.end();) {
        if (it->first.rfind("data", 0) == 0) {
          std::string inside = it->first.size() > 5 ? it->first.substr(5) : "";
          EXPECT_TRUE(inside.empty() || DataDir::isSafeName(inside)) << inside;
          it = now.erase(it);
        } else {
          ++it;
        }
      }
      auto expected = outside;
      for (auto it = expected.begin(); it != expected.end();)
        it = it->first.rfind("data", 0) == 0 ? expected.erase(it) : std::next(it);
      ASSERT_EQ(now, expected) << "a file outside the data folder changed";
      ASSERT_FALSE(terminal.sawSecret) << "a file outside the data folder was shown";
    }
  }
}

// The virtual terminal, noting when the end of a match was on the screen.
class ResultWatch : public VirtualTerminal {
 public:
  using VirtualTerminal::VirtualTerminal;
  void render(const ScreenModel& screen) override {
    VirtualTerminal::render(screen);
    if (screen.rowText(18).find("Man of the match: ") != std::string::npos) matchEnded = true;
  }
  bool matchEnded = false;
};

// The score or commentary file as a link out of the folder, a dangling link or a named pipe with
// a reader that never reads: a whole match is played, nothing is written through the link or
// into the pipe, and the name stays what it was.
TEST(HostileNames, ALinkOrAPipeAsTheScoreOrCommentaryFileIsNeverWrittenThrough) {
  enum Kind { kLink, kDanglingLink, kPipe };
  const struct {
    const char* name;
    Kind kind;
  } cases[] = {{"comm.txt", kLink},
               {"comm.txt", kDanglingLink},
               {"comm.txt", kPipe},
               {"score.txt", kLink},
               {"score.txt", kPipe}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " as kind " + std::to_string(c.kind));
    ScratchDir parent;
    const fs::path data = parent.path() / "data";
    fs::create_directories(data);
    writeFile(parent.path() / "outside.txt", kSecret);
    DataDir dir(data);
    installSampleTeamsIfEmpty(dir);
    int reader = -1;
    if (c.kind == kLink) fs::create_symlink(parent.path() / "outside.txt", data / c.name);
    if (c.kind == kDanglingLink) fs::create_symlink(parent.path() / "made.txt", data / c.name);
    if (c.kind == kPipe) {
      ASSERT_EQ(::mkfifo((data / c.name).c_str(), 0644), 0);
      reader = ::open((data / c.name).c_str(), O_RDONLY | O_NONBLOCK);
      ASSERT_GE(reader, 0);
    }
    pid_t child = ::fork();
    if (child == 0) {
      ::alarm(120);  // a match that blocks on the pipe ends the child instead of the test run
      VirtualClock clock;
      ResultWatch terminal(clock);
      Console con(terminal, clock);
      terminal.type("1\r25\rnbrm\rdus\ryHeadingley\r2" + std::string(400, 'n'));
      terminal.setWaitLimit(100000);
      try {
        runProgram(con, clock, dir, 3);
      } catch (const ScriptExhausted&) {
        ::_exit(2);
      }
      ::_exit(terminal.matchEnded ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the match did not reach its end";
    std::ifstream outside(parent.path() / "outside.txt", std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(outside)), {});
    EXPECT_EQ(kept, kSecret) << "written through the link";
    EXPECT_FALSE(fs::exists(parent.path() / "made.txt")) << "a file made through the link";
    if (c.kind == kPipe) {
      char byte;
      EXPECT_LE(::read(reader, &byte, 1), 0) << "a line went into the pipe";
      ::close(reader);
      EXPECT_TRUE(fs::is_fifo(data / c.name));
    } else {
      EXPECT_TRUE(fs::is_symlink(data / c.name));
    }
  }
}

}  // namespace
}  // namespace longroom
