#include "store/data_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/common/folder_screens.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::VirtualSession;

TEST(DataDir, RefusesNamesThatCouldLeaveTheFolder) {
  for (const char* bad :
       {"../x.src", "a/b.src", "a\\b", "..", ".", "", "ab\x01.src", "\x7f", "caf\xc3\xa9.src"}) {
    EXPECT_FALSE(DataDir::isSafeName(bad)) << bad;
  }
  for (const char* good : {"ABC.src", "my score.sct", "..src", "a-b_c.scc"}) {
    EXPECT_TRUE(DataDir::isSafeName(good)) << good;
  }
  ScratchDir outer;
  std::filesystem::create_directories(outer.path() / "data");
  outer.write("SECRET.src", "x");
  DataDir dir(outer.path() / "data");
  EXPECT_FALSE(dir.exists("../SECRET.src"));
  EXPECT_FALSE(dir.readAll("../SECRET.src"));
  EXPECT_FALSE(dir.replaceAtomically("../SECRET.src", "y"));
  dir.remove("../SECRET.src");
  dir.copyReplacing("../SECRET.src", "copy.sct");
  EXPECT_EQ(outer.read("SECRET.src"), "x");
  EXPECT_FALSE(dir.exists("copy.sct"));
}

TEST(DataDir, ResolvesCaseBlindAndPrefersTheExactName) {
  ScratchDir s;
  s.write("abc.SRC", "1");
  s.write("ABC.src", "2");
  DataDir dir(s.path());
  EXPECT_EQ(dir.resolve("ABC.src"), "ABC.src");
  EXPECT_EQ(dir.resolve("Abc.Src"), "ABC.src");  // first in byte order
  EXPECT_FALSE(dir.resolve("abd.src"));
  std::filesystem::create_directories(s.path() / "DIR.src");
  EXPECT_FALSE(dir.exists("DIR.src"));
}

TEST(DataDir, ReadsLinesEndedByLfCrLfOrLoneCr) {
  ScratchDir s;
  s.write("t.txt", "one\r\ntwo\nthree\rfour");
  DataDir dir(s.path());
  EXPECT_EQ(dir.readLines("t.txt"), (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_TRUE(dir.readLines("missing.txt").empty());
  EXPECT_FALSE(s.has("missing.txt"));
}

TEST(DataDir, CopiesReplaceOrConfirmAndNeverDestroyTheSource) {
  VirtualSession v;
  v.scratch.write("a.sct", "AAA");
  v.scratch.write("b.sct", "BBB");
  v.dir.copyReplacing("a.sct", "c.sct");
  EXPECT_EQ(v.scratch.read("c.sct"), "AAA");
  v.dir.copyReplacing("A.SCT", "a.sct");
  EXPECT_EQ(v.scratch.read("a.sct"), "AAA");
  v.dir.copyReplacing("missing.sct", "b.sct");
  EXPECT_EQ(v.scratch.read("b.sct"), "BBB");

  v.type("n");
  copyConfirming(v.con, v.dir, "a.sct", "b.sct");
  EXPECT_EQ(v.scratch.read("b.sct"), "BBB");
  v.type("y");
  copyConfirming(v.con, v.dir, "a.sct", "b.sct");
  EXPECT_EQ(v.scratch.read("b.sct"), "AAA");
  copyConfirming(v.con, v.dir, "a.sct", "new.sct");  // no question for a new target
  EXPECT_EQ(v.scratch.read("new.sct"), "AAA");
}

TEST(DataDir, RemovesOnlyTheTemporariesOfProcessesThatAreGone) {
  ScratchDir s;
  std::string mine = ".longroom-" + std::to_string(::getpid()) + "-1.tmp";
  s.write(".longroom-2147483646-7.tmp", "left by a killed run");
  s.write(mine, "being written");
  s.write("ABC.src", "team");
  DataDir(s.path()).removeStaleTemporaries();
  EXPECT_FALSE(s.has(".longroom-2147483646-7.tmp"));
  EXPECT_TRUE(s.has(mine));
  EXPECT_TRUE(s.has("ABC.src"));
}

TEST(DataDir, WideListingFiveToARowInUpperCase) {
  VirtualSession v;
  for (const char* n : {"ffa.src", "BBB.src", "aaa.SRC", "c.src", "ddd.src", "eee.src", "other.sct",
                        "averyveryverylongname.src"}) {
    v.scratch.write(n, "");
  }
  v.con.locate(8, 30);
  wideListing(v.con, v.dir, ".src");
  EXPECT_EQ(v.row(8),
            "AAA.SRC         AVERYVERYVERYLO BBB.SRC         C.SRC           DDD.SRC         ");
  EXPECT_EQ(v.text(9, 1, 32), "EEE.SRC         FFA.SRC         ");
  EXPECT_EQ(v.con.cursorRow(), 10);
  EXPECT_EQ(v.con.cursorCol(), 1);

  v.dir.bareListing(".src");
  EXPECT_EQ(v.scratch.read("flssrc.txt"),
            "aaa.SRC\r\naveryveryverylongname.src\r\nBBB.src\r\nc.src\r\nddd.src\r\neee.src\r\n"
            "ffa.src\r\n");
}

}  // namespace
}  // namespace longroom
