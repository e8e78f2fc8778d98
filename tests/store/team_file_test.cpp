#include "store/team_file.h"

#include <gtest/gtest.h>

#include "store/data_dir.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

TeamRecord samplePlayer() {
  TeamRecord r;
  r.position = 3;
  r.name = TeamRecord::field("Arlo Penhaligon", 20);
  r.batStyle = TeamRecord::field("Left Handed Batsman", 20);
  r.battingAverage = 41;
  r.bowlStyle = TeamRecord::field("Right Arm Off Spin", 22);
  r.bowlingAverage = 33;
  r.matches = 12;
  r.runs = 70000;
  r.ballsFaced = -2;
  r.highestScore = 131;
  r.bestWickets = 4;
  r.bestRuns = 22;
  r.ballsBowled = 100000;
  return r;
}

TEST(TeamRecord, EncodesFieldsAtTheirOffsetsLittleEndian) {
  std::string b = encodeRecord(samplePlayer());
  ASSERT_EQ(b.size(), 116u);
  EXPECT_EQ(b.substr(0, 2), std::string("\x03\x00", 2));
  EXPECT_EQ(b.substr(2, 20), "Arlo Penhaligon     ");
  EXPECT_EQ(b.substr(22, 20), "Left Handed Batsman ");
  EXPECT_EQ(static_cast<unsigned char>(b[42]), 41);
  EXPECT_EQ(b.substr(44, 22), "Right Arm Off Spin    ");
  EXPECT_EQ(static_cast<unsigned char>(b[66]), 33);
  EXPECT_EQ(static_cast<unsigned char>(b[70]), 12);
  EXPECT_EQ(b.substr(76, 4), std::string("\x70\x11\x01\x00", 4));  // 70000
  EXPECT_EQ(b.substr(80, 4), std::string("\xFE\xFF\xFF\xFF", 4));  // -2
  EXPECT_EQ(static_cast<unsigned char>(b[84]), 131);
  EXPECT_EQ(b.substr(98, 4), std::string("\xA0\x86\x01\x00", 4));  // 100000
  EXPECT_EQ(static_cast<unsigned char>(b[112]), 4);
  EXPECT_EQ(static_cast<unsigned char>(b[114]), 22);
  EXPECT_EQ(decodeRecord(b), samplePlayer());
}

TEST(TeamRecord, LongTextsAreCutAndShortOnesPadded) {
  EXPECT_EQ(TeamRecord::field("A name far longer than twenty", 20), "A name far longer th");
  EXPECT_EQ(TeamRecord::field("Ab", 5), "Ab   ");
  EXPECT_EQ(text("Ab   "), "Ab");
  EXPECT_EQ(text(std::string(20, '\0')), "");
}

TEST(TeamFile, RecordsPastTheEndReadAsZerosAndWritesExtend) {
  TeamFile f;
  EXPECT_EQ(f.record(1), TeamRecord{});
  f.setRecord(3, samplePlayer());
  EXPECT_EQ(f.bytes().size(), 3u * 128);
  EXPECT_EQ(f.record(3), samplePlayer());
  EXPECT_EQ(f.record(2), TeamRecord{});
  EXPECT_EQ(f.record(21), TeamRecord{});
  // A file cut inside a record reads the rest as zeros.
  TeamFile cut(f.bytes().substr(0, 2 * 128 + 30));
  TeamRecord partial = cut.record(3);
  EXPECT_EQ(partial.position, 3);
  EXPECT_EQ(partial.battingAverage, 0);
}

TEST(TeamFile, SignatureTestNeitherCreatesNorAcceptsOtherFiles) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  EXPECT_FALSE(isTeamFile(dir, "ABC.src"));
  EXPECT_FALSE(scratch.has("ABC.src"));

  TeamFile f;
  TeamRecord sig;
  sig.name = TeamRecord::field(kSignatureName, 20);
  sig.batStyle = TeamRecord::field(kSignatureStyle, 20);
  f.setRecord(kSignatureRecord, sig);
  ASSERT_TRUE(f.save(dir, "ABC.src"));
  EXPECT_TRUE(isTeamFile(dir, "ABC.src"));
  EXPECT_TRUE(isTeamFile(dir, "abc.src"));
  EXPECT_EQ(scratch.read("ABC.src").size(), 19u * 128);
  EXPECT_EQ(scratch.read("ABC.src").substr(18 * 128 + 2, 20), "Marlowevantis's     ");

  TeamFile other;
  TeamRecord wrong = sig;
  wrong.name = TeamRecord::field("Somebody else", 20);
  other.setRecord(kSignatureRecord, wrong);
  other.save(dir, "XYZ.src");
  EXPECT_FALSE(isTeamFile(dir, "XYZ.src"));
  EXPECT_FALSE(isTeamFile(dir, ".src"));
}

TeamFile signedTeam() {
  TeamFile f;
  TeamRecord sig;
  sig.name = TeamRecord::field(kSignatureName, 20);
  sig.batStyle = TeamRecord::field(kSignatureStyle, 20);
  f.setRecord(kSignatureRecord, sig);
  return f;
}

void addAMatch(TeamFile& file) {
  TeamRecord r = file.record(1);
  r.matches += 1;
  file.setRecord(1, r);
}

TEST(TeamFile, UpdateReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  TeamFile f = signedTeam();
  f.setRecord(1, samplePlayer());
  f.save(dir, "T1.src");
  ASSERT_TRUE(updateTeamFile(dir, "t1.SRC", addAMatch));
  EXPECT_EQ(TeamFile::read(dir, "T1.src").record(1).matches, 13);
  EXPECT_TRUE(isTeamFile(dir, "T1.src"));
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(scratch.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

// A name checked as a team file by its caller may have stopped being one, or gone, before it is
// read for the update: it is then left as it is, never replaced by a file holding the change alone.
TEST(TeamFile, UpdateWritesNothingUnlessTheFileItReadsIsATeam) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  scratch.write("TXT.src", "some notes, not a team");
  TeamFile unsigned_;
  unsigned_.setRecord(1, samplePlayer());
  unsigned_.save(dir, "UNS.src");
  const std::string unsignedBytes = scratch.read("UNS.src");
  std::filesystem::create_directory(scratch.path() / "DIR.src");

  EXPECT_FALSE(updateTeamFile(dir, "GON.src", addAMatch));
  EXPECT_FALSE(scratch.has("GON.src"));
  EXPECT_FALSE(updateTeamFile(dir, "TXT.src", addAMatch));
  EXPECT_EQ(scratch.read("TXT.src"), "some notes, not a team");
  EXPECT_FALSE(updateTeamFile(dir, "UNS.src", addAMatch));
  EXPECT_EQ(scratch.read("UNS.src"), unsignedBytes);
  EXPECT_FALSE(updateTeamFile(dir, "DIR.src", addAMatch));
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path() / "DIR.src"));
}

}  // namespace
}  // namespace longroom
