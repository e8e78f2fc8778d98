#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "batch/tournament/record_journal.h"
#include "batch/tournament/recording_start.h"
#include "batch/tournament/tournament_fixture.h"
#include "batch/tournament/tournament_options.h"
#include "batch/tournament/tournament_recorder.h"
#include "batch/tournament/tournament_runs.h"
#include "batch/tournament/tournament_sides.h"

namespace longroom {
namespace {

using testing::folderContent;
using testing::installTeams;
using testing::runTournament;
using testing::ScratchDir;
using testing::TournamentRun;

const std::vector<std::string> kWords = {"BRM",     "KES", "THR",    "DUS", "--format", "league",
                                         "--overs", "25",  "--seed", "31",  "--record", "lg"};

std::vector<std::string> with(std::vector<std::string> words, const std::string& more) {
  words.push_back(more);
  return words;
}

struct Stopped {};

// The files a recording leaves, without the folder's lock, which only says who held it last.
std::map<std::string, std::string> recordingFiles(const ScratchDir& scratch) {
  std::map<std::string, std::string> files = folderContent(scratch);
  files.erase(".longroom.lock");
  return files;
}

// Where in match `stopAfter` the recording stops: once its journal says it is done, between its
// two team files (team 1's updated, team 2's not), or after both before the journal says so.
enum class StopAt { kAfterTheMatch, kBetweenTheFiles, kBeforeTheJournalSaysSo };

const char* nameOf(StopAt at) {
  switch (at) {
    case StopAt::kAfterTheMatch:
      return "after the match";
    case StopAt::kBetweenTheFiles:
      return "between the files";
    case StopAt::kBeforeTheJournalSaysSo:
      return "before the journal says so";
  }
  return "";
}

// The command's recording, stopped by an exception in match `stopAfter`, leaving the folder and
// the journal as a kill at that point leaves them.
class StoppingFollower : public MatchFollower {
 public:
  StoppingFollower(TournamentRecorder& recorder, RecordJournal& journal, const DataDir& dir,
                   const std::vector<BatchSide>& sides, int stopAfter, StopAt at)
      : recorder_(recorder),
        journal_(journal),
        dir_(dir),
        sides_(sides),
        stopAfter_(stopAfter),
        at_(at) {}

  void matchStarts(int number, int team1, int team2, MatchWatch& watch) override {
    file1_ = sides_[static_cast<std::size_t>(team1)].file;
    file2_ = sides_[static_cast<std::size_t>(team2)].file;
    before1_ = TeamFile::read(dir_, file1_).bytes();
    before2_ = TeamFile::read(dir_, file2_).bytes();
    recorder_.matchStarts(number, team1, team2, watch);
  }
  void inningsEnded(const MatchState& m) override { recorder_.inningsEnded(m); }
  void matchEnded(const MatchState& m, const FixtureResult& result) override {
    recorder_.matchEnded(m, result);
    if (++played_ < stopAfter_) return;
    if (at_ != StopAt::kAfterTheMatch) {
      const std::string after1 = TeamFile::read(dir_, file1_).bytes();
      const std::string after2 = TeamFile::read(dir_, file2_).bytes();
      journal_.beginUpdates(played_, {{file1_, true, contentHash(before1_), contentHash(after1)},
                                      {file2_, true, contentHash(before2_), contentHash(after2)}});
    }
    if (at_ == StopAt::kBetweenTheFiles) TeamFile(before2_).save(dir_, file2_);
    throw Stopped{};
  }

 private:
  TournamentRecorder& recorder_;
  RecordJournal& journal_;
  const DataDir& dir_;
  const std::vector<BatchSide>& sides_;
  int stopAfter_;
  StopAt at_;
  int played_ = 0;
  std::string file1_, file2_, before1_, before2_;
};

// The recording of kWords into a folder, begun as the command begins it: its plan, its journal
// and the sides it plays from that journal.
struct RecordingOfTheWords {
  explicit RecordingOfTheWords(const ScratchDir& scratch)
      : dir(scratch.path()),
        options(*parseTournamentOptions(kWords, error)),
        loaded(*loadTournamentSides(dir, options.codes, error)),
        journal(dir, "lg", recordingSettings(options), *options.seed, teamsToKeep(dir, loaded)),
        sides(sidesOfJournal(journal)) {
    plan.shape = {options.format, static_cast<int>(loaded.size()), 1, options.overs};
    plan.seed = *options.seed;
  }

  std::string error;
  const DataDir dir;
  const TournamentOptions options;
  const std::vector<BatchSide> loaded;
  RecordJournal journal;
  const std::vector<BatchSide> sides;
  TournamentRunsPlan plan;
  VirtualClock clock;
};

// Records kWords into `scratch` as the command does, and stops as StoppingFollower does.
void recordAndStop(const ScratchDir& scratch, int stopAfter, StopAt at) {
  RecordingOfTheWords r(scratch);
  TournamentRecorder recorder(r.dir, "lg", r.sides, r.clock, r.journal);
  StoppingFollower stopping(recorder, r.journal, r.dir, r.sides, stopAfter, at);
  EXPECT_THROW(playTournamentOnce(r.sides, r.plan, &stopping), Stopped);
}

// The recorder, but the first team file of match `unreadableIn` cannot be read as the match
// begins (it is elsewhere for that moment) and is back, unchanged, by the time the match ends.
class UnreadableAtStart : public MatchFollower {
 public:
  UnreadableAtStart(TournamentRecorder& recorder, const ScratchDir& scratch,
                    const std::vector<BatchSide>& sides, int unreadableIn)
      : recorder_(recorder), scratch_(scratch), sides_(sides), unreadableIn_(unreadableIn) {}

  void matchStarts(int number, int team1, int team2, MatchWatch& watch) override {
    if (number != unreadableIn_) return recorder_.matchStarts(number, team1, team2, watch);
    file = sides_[static_cast<std::size_t>(team1)].file;
    const std::filesystem::path path = scratch_.path() / file, away = scratch_.path() / "away";
    std::filesystem::rename(path, away);
    try {
      recorder_.matchStarts(number, team1, team2, watch);
    } catch (...) {
      std::filesystem::rename(away, path);
      throw;
    }
    std::filesystem::rename(away, path);
  }
  void inningsEnded(const MatchState& m) override { recorder_.inningsEnded(m); }
  void matchEnded(const MatchState& m, const FixtureResult& result) override {
    recorder_.matchEnded(m, result);
  }

  std::string file;

 private:
  TournamentRecorder& recorder_;
  const ScratchDir& scratch_;
  const std::vector<BatchSide>& sides_;
  int unreadableIn_;
};

class ResumedRecording : public ::testing::Test {
 protected:
  void SetUp() override {
    installTeams(DataDir(reference_.path()), 4);
    installTeams(DataDir(scratch_.path()), 4);
    uninterrupted_ = runTournament(reference_.path(), kWords);
    ASSERT_EQ(uninterrupted_.status, 0) << uninterrupted_.err;
  }

  ScratchDir reference_, scratch_;
  TournamentRun uninterrupted_;
};

// Stopped after a match, or between the team files of one, a recording finished with --resume
// leaves the folder exactly as one that was never stopped: no match counted twice or missed.
TEST_F(ResumedRecording, EndsAsARecordingThatNeverStopped) {
  for (const StopAt at :
       {StopAt::kAfterTheMatch, StopAt::kBetweenTheFiles, StopAt::kBeforeTheJournalSaysSo}) {
    for (const int stopAfter : {1, 4, 6}) {
      SCOPED_TRACE("match " + std::to_string(stopAfter) + ", " + nameOf(at));
      ScratchDir scratch;
      installTeams(DataDir(scratch.path()), 4);
      recordAndStop(scratch, stopAfter, at);
      ASSERT_TRUE(scratch.has("lg.journal"));
      EXPECT_NE(recordingFiles(scratch), recordingFiles(reference_));
      const TournamentRun resumed = runTournament(scratch.path(), with(kWords, "--resume"));
      ASSERT_EQ(resumed.status, 0) << resumed.err;
      EXPECT_EQ(resumed.out, uninterrupted_.out);
      EXPECT_EQ(recordingFiles(scratch), recordingFiles(reference_));
    }
  }
}

// A team file that cannot be read as a match begins stops the recording there: the match is not
// counted into a team of nothing and saved over the file, and the stopped recording resumes.
TEST_F(ResumedRecording, StopsAtATeamFileThatCannotBeReadAsAMatchBegins) {
  {
    RecordingOfTheWords r(scratch_);
    TournamentRecorder recorder(r.dir, "lg", r.sides, r.clock, r.journal);
    UnreadableAtStart unreadable(recorder, scratch_, r.sides, 3);
    EXPECT_THROW(playTournamentOnce(r.sides, r.plan, &unreadable), std::runtime_error);
    ASSERT_FALSE(unreadable.file.empty());
    EXPECT_TRUE(isTeamFile(r.dir, unreadable.file)) << unreadable.file << " was written over";
  }
  const TournamentRun resumed = runTournament(scratch_.path(), with(kWords, "--resume"));
  ASSERT_EQ(resumed.status, 0) << resumed.err;
  EXPECT_EQ(recordingFiles(scratch_), recordingFiles(reference_));
}

TEST_F(ResumedRecording, IsOfferedWhenTheSameRecordingIsAskedForAgain) {
  recordAndStop(scratch_, 2, StopAt::kAfterTheMatch);
  const TournamentRun again = runTournament(scratch_.path(), kWords);
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(again.err,
            "longroom: the recording of lg stopped part way; give --resume to finish it, or "
            "--force to begin it again\n");
}

// Begun again with --force, the recording starts from the teams as they are now, as before; its
// fresh journal then finishes like any other.
TEST_F(ResumedRecording, BegunAgainWithForceKeepsNoJournalOfTheStoppedOne) {
  recordAndStop(scratch_, 2, StopAt::kAfterTheMatch);
  const TournamentRun again = runTournament(scratch_.path(), with(kWords, "--force"));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_FALSE(scratch_.has("lg.journal"));
}

TEST_F(ResumedRecording, RefusesATeamFileChangedWhereTheStopLeftItUndecided) {
  recordAndStop(scratch_, 3, StopAt::kBetweenTheFiles);
  const DataDir dir(scratch_.path());
  // Another match counted in one of the two files since: whether match 3 reached it is unknown.
  std::string error;
  const std::optional<RecordJournal> journal = RecordJournal::read(dir, "lg", error);
  ASSERT_TRUE(journal.has_value()) << error;
  const std::string file = journal->updates()[1].file;
  TeamFile changed = TeamFile::read(dir, file);
  TeamRecord header = changed.record(kHeaderRecord);
  header.name = TeamRecord::field("Renamed Meanwhile", 20);
  changed.setRecord(kHeaderRecord, header);
  changed.save(dir, file);
  const auto before = recordingFiles(scratch_);

  const TournamentRun resumed = runTournament(scratch_.path(), with(kWords, "--resume"));
  EXPECT_EQ(resumed.status, 1);
  EXPECT_EQ(resumed.err, "longroom: the tournament stopped: " + file +
                             " has changed since the recording stopped, so whether match 3 was "
                             "counted in it cannot be told\n");
  EXPECT_EQ(recordingFiles(scratch_), before);
}

// A kill after both team files of a match and before the journal said so, and team 1's file
// changed since (a match of the game, say): team 2's file holds the match, so team 1's did first.
TEST_F(ResumedRecording, TakesTeamOnesFileAsUpdatedOnceTeamTwosIs) {
  recordAndStop(scratch_, 3, StopAt::kBeforeTheJournalSaysSo);
  const DataDir dir(scratch_.path());
  std::string error;
  const std::string file = RecordJournal::read(dir, "lg", error)->updates()[0].file;
  TeamFile changed = TeamFile::read(dir, file);
  TeamRecord header = changed.record(kHeaderRecord);
  header.name = TeamRecord::field("Renamed Meanwhile", 20);
  changed.setRecord(kHeaderRecord, header);
  changed.save(dir, file);

  const TournamentRun resumed = runTournament(scratch_.path(), with(kWords, "--resume"));
  ASSERT_EQ(resumed.status, 0) << resumed.err;
  EXPECT_EQ(resumed.out, uninterrupted_.out);
  EXPECT_EQ(text(TeamFile::read(dir, file).record(kHeaderRecord).name), "Renamed Meanwhile");
  auto files = recordingFiles(scratch_), reference = recordingFiles(reference_);
  files.erase(file);
  reference.erase(file);
  EXPECT_EQ(files, reference);
}

// Players moved in an eleven since the stop (the batting order changed at a match on the
// screen, say): the resumed matches play the eleven as it was, so their figures would be
// credited place by place to other players. The resume is refused until they are back.
TEST_F(ResumedRecording, RefusesAnElevenWhosePlayersHaveMovedSinceItBegan) {
  recordAndStop(scratch_, 2, StopAt::kAfterTheMatch);
  const DataDir dir(scratch_.path());
  const std::string file = "BRM.src";
  const TeamFile kept = TeamFile::read(dir, file);
  auto swapPlaces = [&](int a, int b) {
    TeamFile team = TeamFile::read(dir, file);
    TeamRecord first = team.record(a), second = team.record(b);
    std::swap(first.position, second.position);
    team.setRecord(a, second);
    team.setRecord(b, first);
    ASSERT_TRUE(team.save(dir, file));
  };
  const std::string opener = text(kept.record(1).name);
  swapPlaces(1, 12);
  const auto before = recordingFiles(scratch_);

  const TournamentRun refused = runTournament(scratch_.path(), with(kWords, "--resume"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "longroom: the eleven of BRM.src has changed since the recording began (" +
                             opener +
                             " was in place 1); put its players back in their places to resume "
                             "it, or give --force to begin it again\n");
  EXPECT_EQ(recordingFiles(scratch_), before);

  swapPlaces(1, 12);
  ASSERT_EQ(TeamFile::read(dir, file).bytes(), kept.bytes());
  const TournamentRun resumed = runTournament(scratch_.path(), with(kWords, "--resume"));
  ASSERT_EQ(resumed.status, 0) << resumed.err;
  EXPECT_EQ(recordingFiles(scratch_), recordingFiles(reference_));
}

// The same player stored again with his name padded otherwise still stands in his place.
TEST_F(ResumedRecording, TakesANameStoredWithOtherPaddingAsTheSamePlayer) {
  recordAndStop(scratch_, 2, StopAt::kAfterTheMatch);
  const DataDir dir(scratch_.path());
  TeamFile team = TeamFile::read(dir, "BRM.src");
  TeamRecord opener = team.record(1);
  const std::string name = text(opener.name);
  opener.name = name + std::string(20 - name.size(), '\0');
  team.setRecord(1, opener);
  ASSERT_TRUE(team.save(dir, "BRM.src"));
  const TournamentRun resumed = runTournament(scratch_.path(), with(kWords, "--resume"));
  EXPECT_EQ(resumed.status, 0) << resumed.err;
  EXPECT_EQ(resumed.out, uninterrupted_.out);
}

// A team file deleted since the stop: its careers of the matches still to come could not be
// written, so the resume is refused rather than recording them without.
TEST_F(ResumedRecording, RefusesATeamFileThatIsGone) {
  recordAndStop(scratch_, 2, StopAt::kAfterTheMatch);
  ASSERT_TRUE(DataDir(scratch_.path()).remove("KES.src"));
  const auto before = recordingFiles(scratch_);
  const TournamentRun refused = runTournament(scratch_.path(), with(kWords, "--resume"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            "longroom: KES.src is no longer a team file, so the matches still to be recorded could "
            "not be counted in it; put it back to resume the recording, or give --force to begin "
            "it again\n");
  EXPECT_EQ(recordingFiles(scratch_), before);
}

struct RefusedResume {
  const char* what;
  std::vector<std::string> words;
  std::string err;
};

TEST_F(ResumedRecording, IsRefusedWhereThereIsNothingToFinishOrTheSettingsDiffer) {
  const std::vector<RefusedResume> cases = {
      {"another seed",
       {"BRM", "KES", "THR", "DUS", "--format", "league", "--overs", "25", "--seed", "32",
        "--record", "lg", "--resume"},
       "longroom: lg was begun with other teams or settings (format=league rounds=1 overs=25 "
       "pitch=normal teams=BRM,KES,THR,DUS seed=31); give the same ones to resume it\n"},
      {"other overs",
       {"BRM", "KES", "THR", "DUS", "--format", "league", "--overs", "30", "--record", "lg",
        "--resume"},
       "longroom: lg was begun with other teams or settings (format=league rounds=1 overs=25 "
       "pitch=normal teams=BRM,KES,THR,DUS seed=31); give the same ones to resume it\n"},
      {"another pitch, told in the words of --pitch",
       {"BRM", "KES", "THR", "DUS", "--format", "league", "--overs", "25", "--pitch", "poor",
        "--record", "lg", "--resume"},
       "longroom: lg was begun with other teams or settings (format=league rounds=1 overs=25 "
       "pitch=normal teams=BRM,KES,THR,DUS seed=31); give the same ones to resume it\n"},
      {"teams in another order",
       {"KES", "BRM", "THR", "DUS", "--format", "league", "--overs", "25", "--record", "lg",
        "--resume"},
       "longroom: lg was begun with other teams or settings (format=league rounds=1 overs=25 "
       "pitch=normal teams=BRM,KES,THR,DUS seed=31); give the same ones to resume it\n"},
      {"another name",
       {"BRM", "KES", "THR", "DUS", "--format", "league", "--overs", "25", "--record", "lh",
        "--resume"},
       "longroom: there is no stopped recording of lh to resume (no lh.journal in the data "
       "folder)\n"},
      {"with --force",
       {"BRM", "KES", "--record", "lg", "--resume", "--force"},
       "longroom: --resume finishes a recording that stopped and --force begins it again: give "
       "one of them\n"},
      {"without --record", {"BRM", "KES", "--resume"}, "longroom: --resume is for --record\n"},
  };
  recordAndStop(scratch_, 2, StopAt::kAfterTheMatch);
  const auto before = recordingFiles(scratch_);
  for (const RefusedResume& c : cases) {
    SCOPED_TRACE(c.what);
    const TournamentRun run = runTournament(scratch_.path(), c.words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(recordingFiles(scratch_), before);
  }
  // Without a seed the journal's is taken: the same settings resume.
  std::vector<std::string> seedless = kWords;
  seedless.erase(seedless.begin() + 8, seedless.begin() + 10);
  const TournamentRun resumed = runTournament(scratch_.path(), with(seedless, "--resume"));
  ASSERT_EQ(resumed.status, 0) << resumed.err;
  EXPECT_EQ(recordingFiles(scratch_), recordingFiles(reference_));
}

// A team whose file cannot be read as the recording begins is not kept as a team of nothing, to
// play every match with blank players and have those matches counted in the other teams' careers.
TEST(RecordingStart, ATeamFileThatCannotBeReadIsNotKept) {
  ScratchDir scratch;
  const DataDir dir(scratch.path());
  installTeams(dir, 4);
  std::string error;
  const TournamentOptions options = *parseTournamentOptions(kWords, error);
  const std::vector<BatchSide> loaded = *loadTournamentSides(dir, options.codes, error);
  ASSERT_EQ(teamsToKeep(dir, loaded).size(), loaded.size());
  std::filesystem::rename(scratch.path() / loaded[2].file, scratch.path() / "away");
  EXPECT_THROW(teamsToKeep(dir, loaded), std::runtime_error);
}

TEST(RecordJournal, KeepsWhatItIsToldAndRefusesWhatItDidNotWrite) {
  ScratchDir scratch;
  const DataDir dir(scratch.path());
  RecordJournal journal(dir, "cup", "format=cup teams=A,B", 7,
                        {{"A", "A.src", std::string("\0\x01\xff", 3)}, {"B", "b.src", "bee"}});
  journal.beginUpdates(3, {{"A.src", true, 1, 0xffffffffffffffffULL}, {"b.src", false, 0, 0}});
  std::string error;
  std::optional<RecordJournal> read = RecordJournal::read(dir, "cup", error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->settings(), "format=cup teams=A,B");
  EXPECT_EQ(read->seed(), 7u);
  ASSERT_EQ(read->teams().size(), 2u);
  EXPECT_EQ(read->teams()[0].bytes, std::string("\0\x01\xff", 3));
  EXPECT_EQ(read->teams()[1].file, "b.src");
  EXPECT_EQ(read->lastDone(), 2);
  EXPECT_EQ(read->updating(), 3);
  ASSERT_EQ(read->updates().size(), 2u);
  EXPECT_EQ(read->updates()[0].after, 0xffffffffffffffffULL);
  EXPECT_FALSE(read->updates()[1].made);

  journal.updatesDone(3);
  read = RecordJournal::read(dir, "cup", error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->lastDone(), 3);
  EXPECT_EQ(read->updating(), 0);
  EXPECT_TRUE(read->updates().empty());

  const std::string whole = scratch.read("cup.journal");
  for (const std::string& spoilt :
       {whole.substr(0, whole.size() - 4), whole + "extra line\n",
        whole.substr(0, whole.size() - 4) + "updating 4 0\nend\n",
        whole.substr(0, whole.size() - 4) + "updating 9 1\nupdate A.src 1 " + std::string(16, '0') +
            " " + std::string(16, '0') + "\nend\n",
        whole.substr(0, whole.size() - 4) + "done 2147483647\nupdating 1 2\nend\n",
        std::string("longroom tournament journal 2\n") + whole.substr(whole.find('\n') + 1)}) {
    scratch.write("cup.journal", spoilt);
    error.clear();
    EXPECT_FALSE(RecordJournal::read(dir, "cup", error).has_value());
    EXPECT_EQ(error,
              "longroom: cup.journal cannot be read as the journal of a recorded tournament");
  }

  journal.finish();
  error.clear();
  EXPECT_FALSE(RecordJournal::read(dir, "cup", error).has_value());
  EXPECT_EQ(error, "");
}

// A journal that cannot be removed at the end is a failure, not a finished recording: it would
// stay beside the standings as a recording still to resume.
TEST(RecordJournal, OneThatCannotBeRemovedAtTheEndIsAFailure) {
  ScratchDir scratch;
  const DataDir dir(scratch.path());
  RecordJournal journal(dir, "cup", "format=cup teams=A,B", 7,
                        {{"A", "A.src", "a"}, {"B", "B.src", "b"}});
  const pid_t child = ::fork();
  if (child == 0) {
    ::chmod(scratch.path().c_str(), 0555);
    // Root removes from any folder: the recording runs as an unprivileged user.
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    try {
      journal.finish();
    } catch (const std::runtime_error& e) {
      ::_exit(std::string(e.what()) == "could not remove cup.journal" ? 0 : 4);
    }
    ::_exit(5);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(scratch.path().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "5: finished without a word; 4: another message";
  EXPECT_TRUE(scratch.has("cup.journal"));
}

}  // namespace
}  // namespace longroom
