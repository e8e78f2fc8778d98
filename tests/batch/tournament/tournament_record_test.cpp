#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "batch/batch_match.h"
#include "batch/tournament/record_journal.h"
#include "batch/tournament/recording_start.h"
#include "batch/tournament/tournament_fixture.h"
#include "batch/tournament/tournament_match.h"
#include "batch/tournament/tournament_recorder.h"
#include "batch/tournament/tournament_runs.h"
#include "batch/tournament/tournament_sides.h"
#include "engine/match_engine.h"
#include "game/archive/score_file_viewer.h"
#include "game/archive/score_pager.h"
#include "game/archive/viewer_session.h"
#include "game/match/match_setup.h"
#include "records/cricsheet_schema.h"
#include "records/headless_hooks.h"
#include "records/match_export.h"
#include "records/score_file.h"
#include "store/folder_lock.h"

namespace longroom {
namespace {

using testing::folderContent;
using testing::installTeams;
using testing::runTournament;
using testing::ScratchDir;
using testing::TournamentRun;
using testing::VirtualSession;

TeamRecord header(const ScratchDir& scratch, const std::string& file) {
  return TeamFile::read(DataDir(scratch.path()), file).record(kHeaderRecord);
}

TEST(RecordedTournament, PlaysTheSameFixturesAsOneRunAndWritesEveryMatchAndTheStandings) {
  ScratchDir plain, recorded;
  installTeams(DataDir(plain.path()), 4);
  installTeams(DataDir(recorded.path()), 4);
  recorded.write("score.txt", "the last match's score\r\n");
  const std::vector<std::string> words = {"brm",    "kes", "thr",     "dus",
                                          "--seed", "77",  "--overs", "25"};
  const TournamentRun once = runTournament(plain.path(), words);
  std::vector<std::string> recording = words;
  recording.insert(recording.end(), {"--record", "Cup7"});
  const TournamentRun record = runTournament(recorded.path(), recording);
  ASSERT_EQ(once.status, 0) << once.err;
  ASSERT_EQ(record.status, 0) << record.err;
  EXPECT_EQ(record.out, once.out);
  EXPECT_EQ(recorded.read("Cup7.txt"), once.out);
  // A cup of four: six league matches, two semi-finals and the final, unless a tie was replayed.
  const std::size_t fixtures = once.out.find("(replay)") == std::string::npos ? 9 : 10;
  for (std::size_t n = 1; n <= fixtures; ++n) {
    const std::string name = "Cup7-" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_EQ(recorded.read(name + ".sct").rfind("Date: 06-15-2026\r\n", 0), 0u) << name;
    EXPECT_NE(recorded.read(name + ".scc").find(" won by "), std::string::npos) << name;
    const auto doc = nlohmann::json::parse(recorded.read(name + ".json"));
    EXPECT_EQ(testing::CricsheetSchema().faults(doc), std::vector<std::string>{}) << name;
    EXPECT_EQ(doc["info"]["event"]["name"], "Cup7") << name;
    EXPECT_EQ(doc["info"]["event"]["match_number"], n) << name;
  }
  EXPECT_FALSE(recorded.has("Cup7-" + std::to_string(fixtures + 1) + ".sct"));
  EXPECT_EQ(recorded.read("score.txt"), "the last match's score\r\n");
  EXPECT_FALSE(recorded.has("comm.txt"));
  EXPECT_EQ(folderContent(plain).size(), 8u) << "a tournament played once writes nothing";
}

TEST(RecordedTournament, TheCareersAddUpAcrossTheSidesOfALeague) {
  ScratchDir scratch;
  const DataDir dir(scratch.path());
  const std::vector<std::string> codes = installTeams(dir, 4);
  std::vector<TeamFile> before;
  for (const std::string& code : codes) before.push_back(TeamFile::read(dir, code + ".src"));
  std::vector<std::string> words = codes;
  words.insert(words.end(), {"--format", "league", "--rounds", "2", "--overs", "25", "--seed", "5",
                             "--record", "lg"});
  const TournamentRun r = runTournament(scratch.path(), words);
  ASSERT_EQ(r.status, 0) << r.err;
  int ties = 0;
  for (std::size_t at = r.out.find(" tied with "); at != std::string::npos;
       at = r.out.find(" tied with ", at + 1)) {
    ++ties;
  }
  // Four sides meeting twice: twelve matches, six for each side.
  const int fixtures = 12;
  int played = 0, won = 0, lost = 0, tied = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    SCOPED_TRACE(codes[i]);
    const TeamFile after = TeamFile::read(dir, codes[i] + ".src");
    TeamRecord h = after.record(kHeaderRecord), was = before[i].record(kHeaderRecord);
    EXPECT_EQ(h.played() - was.played(), 6);
    played += h.played() - was.played();
    won += h.won() - was.won();
    lost += h.lost() - was.lost();
    tied += h.tied() - was.tied();
    EXPECT_EQ(h.played() - was.played(),
              h.won() - was.won() + h.lost() - was.lost() + h.tied() - was.tied());
    for (int slot = 1; slot <= kSlots; ++slot) {
      EXPECT_EQ(after.record(slot).matches - before[i].record(slot).matches, 6) << slot;
    }
  }
  EXPECT_EQ(played, 2 * fixtures);
  EXPECT_EQ(won, fixtures - ties);
  EXPECT_EQ(lost, fixtures - ties);
  EXPECT_EQ(tied, 2 * ties);
}

// The first fixture of a recorded tournament plays from the seed itself: its files and both
// careers come out as when the game records that match on the screen's path.
TEST(RecordedTournament, AMatchIsRecordedExactlyAsTheGameRecordsIt) {
  const std::uint64_t seed = 902896;
  ScratchDir recorded;
  installTeams(DataDir(recorded.path()), 8);
  const std::string untouched = recorded.read("BRM.src");
  const TournamentRun r = runTournament(
      recorded.path(),
      {"KES", "BRM", "--format", "league", "--seed", std::to_string(seed), "--record", "one"});
  ASSERT_EQ(r.status, 0) << r.err;

  VirtualSession game(seed);
  installTeams(game.dir, 8);
  std::string error;
  BatchTeams teams = *loadBatchTeams(game.dir, "KES", "BRM", error);
  Random random(seed), words(wordsSeed(seed));
  MatchState m = startBatchMatch(teams, 50, 2, random);
  loadInningsSlots(m, m.battingSide());
  countMatchInTeamFiles(game.session, m);
  writeScoreFileHeader(game.dir, m, game.clock.today());
  HeadlessHooks hooks(words, &game.dir);
  MatchExport deliveries;
  hooks.exportTo(&deliveries);
  MatchEngine(m, random, hooks).play();

  EXPECT_EQ(recorded.read("one-01.sct"), game.scratch.read("score.txt"));
  EXPECT_EQ(recorded.read("one-01.scc"), game.scratch.read("comm.txt"));
  EXPECT_EQ(recorded.read("one-01.json"),
            deliveries.json(m, game.clock.today(), MatchEvent{"one", 1}));
  EXPECT_EQ(recorded.read("KES.src"), game.scratch.read("KES.src"));
  EXPECT_EQ(recorded.read("BRM.src"), game.scratch.read("BRM.src"));
  EXPECT_NE(recorded.read("BRM.src"), untouched);
}

TEST(RecordedTournament, EveryScoreFileOpensInTheScoreViewer) {
  testing::ViewerSession v;
  installTeams(v.dir, 3);
  const TournamentRun r = runTournament(
      v.scratch.path(),
      {"BRM", "CLO", "DUS", "--format", "league", "--overs", "25", "--seed", "9", "--record", "v"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"v-01", "v-02", "v-03"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = v.dir.readLines(std::string(name) + ".sct");
    ASSERT_FALSE(lines.empty());
    int pages = 0;
    for (const std::string& line : lines) pages += isPageMark(line) ? 1 : 0;
    EXPECT_GE(pages, 3);
    v.terminal.shots.clear();
    v.type(std::string(name) + "\r" + std::string(static_cast<std::size_t>(pages), ' ') + "n");
    scoreFileViewer(v.session);
    EXPECT_EQ(v.terminal.keysLeft(), 0u);
    EXPECT_EQ(v.pagePrompts(), pages);
    // The first page of the file from row 7, as the viewer shows it at its first page prompt.
    std::size_t page = 0;
    while (v.shot(page).rowText(24).find("Press Any key") == std::string::npos) ++page;
    const ScreenModel& first = v.shot(page);
    EXPECT_EQ(first.rowText(7).substr(0, 16), lines[0]);
    EXPECT_EQ(first.rowText(10).substr(0, lines[3].size()), lines[3]);
  }
}

TEST(RecordedTournament, AnExistingNameIsRefusedUnlessForced) {
  ScratchDir scratch;
  installTeams(DataDir(scratch.path()), 2);
  const std::vector<std::string> words = {"BRM", "KES",    "--format", "league",   "--overs",
                                          "25",  "--seed", "3",        "--record", "wc"};
  for (const char* existing : {"WC.txt", "wc-01.SCT", "Wc-7.scc", "wc-01.json"}) {
    SCOPED_TRACE(existing);
    ScratchDir folder;
    installTeams(DataDir(folder.path()), 2);
    folder.write(existing, "kept");
    const auto before = folderContent(folder);
    const TournamentRun r = runTournament(folder.path(), words);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(std::string(existing) + " is already in the data folder"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(folderContent(folder), before);
  }
  ASSERT_EQ(runTournament(scratch.path(), words).status, 0);
  EXPECT_EQ(runTournament(scratch.path(), words).status, 2);
  std::vector<std::string> forced = words;
  forced.push_back("--force");
  const TournamentRun again = runTournament(scratch.path(), forced);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(scratch.read("wc.txt"), again.out);
  EXPECT_EQ(header(scratch, "BRM.src").matches, 2);
}

TEST(RecordedTournament, ForcedOverALongerOneKeepsNoMatchOfTheEarlier) {
  ScratchDir scratch;
  const std::vector<std::string> codes = installTeams(DataDir(scratch.path()), 3);
  const std::vector<std::string> common = {"--format", "league", "--overs",  "25",
                                           "--seed",   "3",      "--record", "wc"};
  std::vector<std::string> longer = {codes[0], codes[1], codes[2], "--rounds", "2"};
  longer.insert(longer.end(), common.begin(), common.end());
  ASSERT_EQ(runTournament(scratch.path(), longer).status, 0);
  ASSERT_TRUE(scratch.has("wc-06.sct"));
  scratch.write("WC-7.scc", "another spelling of a match of tournament wc");
  scratch.write("wc-001.json", "another spelling of match 1");
  scratch.write("wcx-02.sct", "a match of another tournament");
  scratch.write("wc-02.txt", "no match file");

  std::vector<std::string> shorter = {codes[0], codes[1]};
  shorter.insert(shorter.end(), common.begin(), common.end());
  shorter.push_back("--force");
  const TournamentRun forced = runTournament(scratch.path(), shorter);
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(scratch.read("wc.txt"), forced.out);
  for (const char* extension : {".sct", ".scc", ".json"}) {
    EXPECT_TRUE(scratch.has(std::string("wc-01") + extension));
    for (int n = 2; n <= 6; ++n) {
      const std::string file = "wc-0" + std::to_string(n) + extension;
      EXPECT_FALSE(scratch.has(file)) << file << " is a match of the earlier tournament";
    }
  }
  EXPECT_FALSE(scratch.has("WC-7.scc"));
  EXPECT_FALSE(scratch.has("wc-001.json"));
  EXPECT_EQ(scratch.read("wcx-02.sct"), "a match of another tournament");
  EXPECT_EQ(scratch.read("wc-02.txt"), "no match file");
}

// A file named by no code, such as one copied in by hand as "K S.src", would be written into the
// journal as two words, and a recording stopped part way could then never be resumed.
TEST(RecordedTournament, ATeamFileNamedByNoCodeIsRefusedBeforeAnythingIsRecorded) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  installTeams(dir, 3);
  TeamFile spaced = TeamFile::read(dir, "KES.src");
  TeamRecord top = spaced.record(kHeaderRecord);
  top.name = TeamRecord::field("Kestrel Spaced", 20);
  top.batStyle = TeamRecord::field("K S", 20);
  spaced.setRecord(kHeaderRecord, top);
  spaced.save(dir, "K S.src");
  ASSERT_TRUE(dir.remove("KES.src"));
  const auto before = folderContent(scratch);
  const TournamentRun r = runTournament(scratch.path(), {"all", "--record", "ks", "--seed", "2"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("'K S' is not a team code"), std::string::npos) << r.err;
  EXPECT_EQ(folderContent(scratch), before);
}

// The recorder, with the commentary of one match failing to be written after its first innings,
// as on a full temporary folder.
class CommentaryLostInMatch : public MatchFollower {
 public:
  CommentaryLostInMatch(TournamentRecorder& recorder, int lostIn)
      : recorder_(recorder), lostIn_(lostIn) {}
  void matchStarts(int number, int team1, int team2, MatchWatch& watch) override {
    number_ = number;
    recorder_.matchStarts(number, team1, team2, watch);
    records_ = watch.records;
  }
  void inningsEnded(const MatchState& m) override {
    recorder_.inningsEnded(m);
    if (number_ == lostIn_) records_->markUnwritten("comm.txt");
  }
  void matchEnded(const MatchState& m, const FixtureResult& result) override {
    recorder_.matchEnded(m, result);
  }

 private:
  TournamentRecorder& recorder_;
  int lostIn_;
  int number_ = 0;
  const DataDir* records_ = nullptr;
};

// A league of three of 25 overs, seed 6, about to be recorded as `name`: its folder and teams,
// its plan and its journal.
struct LeagueOfThreeRecorded {
  explicit LeagueOfThreeRecorded(const std::string& name)
      : dir(scratch.path()),
        codes(installTeams(dir, 3)),
        sides(sidesOf(dir, codes)),
        journal(dir, name, "settings", 6, teamsToKeep(dir, sides)) {
    plan.shape = {TournamentFormat::League, 3, 1, 25};
    plan.seed = 6;
  }
  static std::vector<BatchSide> sidesOf(const DataDir& dir, const std::vector<std::string>& codes) {
    std::string error;
    return *loadTournamentSides(dir, codes, error);
  }

  ScratchDir scratch;
  const DataDir dir;
  const std::vector<std::string> codes;
  const std::vector<BatchSide> sides;
  TournamentRunsPlan plan;
  VirtualClock clock;
  RecordJournal journal;
};

// A match whose score or commentary file could not be written in full stops the tournament and
// leaves nothing of itself, rather than being recorded cut short.
TEST(RecordedTournament, AMatchFileWrittenOnlyInPartStopsItAndTheMatchLeavesNothing) {
  LeagueOfThreeRecorded league("cut");
  ScratchDir& scratch = league.scratch;
  const std::vector<std::string>& codes = league.codes;
  const std::vector<BatchSide>& sides = league.sides;
  RecordJournal& journal = league.journal;
  {
    TournamentRecorder recorder(league.dir, "cut", sides, league.clock, journal);
    CommentaryLostInMatch follower(recorder, 2);
    EXPECT_THROW(playTournamentOnce(sides, league.plan, &follower), std::runtime_error);
  }
  EXPECT_EQ(journal.lastDone(), 1);
  EXPECT_TRUE(scratch.has("cut-01.scc"));
  double played = 0;
  for (const std::string& code : codes) played += header(scratch, code + ".src").played();
  EXPECT_EQ(played, 2) << "the careers count the first match only";
  for (const char* file : {"cut-02.sct", "cut-02.scc", "cut-02.json"}) {
    EXPECT_FALSE(scratch.has(file)) << file;
  }
}

// The recorder, with team 1's file of one match deleted while that match is played.
class TeamFileGoneInMatch : public MatchFollower {
 public:
  TeamFileGoneInMatch(TournamentRecorder& recorder, const DataDir& dir,
                      const std::vector<BatchSide>& sides, int goneIn)
      : recorder_(recorder), dir_(dir), sides_(sides), goneIn_(goneIn) {}
  void matchStarts(int number, int team1, int team2, MatchWatch& watch) override {
    recorder_.matchStarts(number, team1, team2, watch);
    if (number == goneIn_) {
      gone_ = sides_[static_cast<std::size_t>(team1)].file;
      other_ = sides_[static_cast<std::size_t>(team2)].file;
      otherBefore_ = TeamFile::read(dir_, other_).bytes();
      dir_.remove(gone_);
    }
  }
  void inningsEnded(const MatchState& m) override { recorder_.inningsEnded(m); }
  void matchEnded(const MatchState& m, const FixtureResult& result) override {
    recorder_.matchEnded(m, result);
  }

  std::string gone_, other_, otherBefore_;

 private:
  TournamentRecorder& recorder_;
  const DataDir& dir_;
  const std::vector<BatchSide>& sides_;
  int goneIn_;
};

// A team file deleted during a recording is never made anew, and the match is not recorded
// without its careers: the tournament stops, and that match leaves no file and no career.
TEST(RecordedTournament, ATeamFileGoneStopsItAndTheMatchLeavesNothing) {
  LeagueOfThreeRecorded league("gone");
  ScratchDir& scratch = league.scratch;
  const DataDir& dir = league.dir;
  const std::vector<BatchSide>& sides = league.sides;
  RecordJournal& journal = league.journal;
  TournamentRecorder recorder(dir, "gone", sides, league.clock, journal);
  TeamFileGoneInMatch follower(recorder, dir, sides, 2);
  try {
    playTournamentOnce(sides, league.plan, &follower);
    ADD_FAILURE() << "the tournament went on without " << follower.gone_;
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              follower.gone_ + " is no longer a team file, so match 2 could not be counted in it");
  }
  EXPECT_EQ(journal.lastDone(), 1);
  EXPECT_FALSE(scratch.has(follower.gone_)) << "made anew";
  EXPECT_EQ(TeamFile::read(dir, follower.other_).bytes(), follower.otherBefore_);
  EXPECT_TRUE(scratch.has("gone-01.sct"));
  for (const char* file : {"gone-02.sct", "gone-02.scc", "gone-02.json"}) {
    EXPECT_FALSE(scratch.has(file)) << file;
  }
}

// Runs the tournament in a child process, after `prepare` has changed what the child may do
// (its temporary folder, its limits): whether it stopped with status 1 and one line on its
// standard error that begins with `firstWords`.
template <typename Prepare>
bool stopsWithOneLineInAChild(const std::filesystem::path& folder,
                              const std::vector<std::string>& words, const std::string& firstWords,
                              Prepare prepare) {
  const pid_t child = ::fork();
  if (child == 0) {
    prepare();
    const TournamentRun r = runTournament(folder, words);
    const bool oneLine = r.err.rfind(firstWords, 0) == 0 && r.err.find('\n') == r.err.size() - 1;
    ::_exit(r.status == 1 && oneLine ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// With no temporary folder for its match files the recording cannot begin, and leaves nothing
// behind that would ask for it to be resumed.
TEST(RecordedTournament, ARecordingThatCannotBeginLeavesNoJournal) {
  ScratchDir scratch;
  installTeams(DataDir(scratch.path()), 2);
  const auto before = folderContent(scratch);
  // The line names the folder the user set, where the library's own words named none.
  const std::string missing = (scratch.path() / "no-such-folder").string();
  EXPECT_TRUE(stopsWithOneLineInAChild(scratch.path(),
                                       {"BRM", "CLO", "--seed", "3", "--record", "none"},
                                       "longroom: the tournament stopped: the temporary folder '" +
                                           missing + "' (TMPDIR) cannot be used: ",
                                       [&] { ::setenv("TMPDIR", missing.c_str(), 1); }))
      << "not status 1 with one line";
  auto after = folderContent(scratch);
  after.erase(FolderLock::kFileName);
  EXPECT_EQ(after, before);
}

TEST(RecordedTournament, AFolderInUseIsRefusedBeforeAnythingIsPlayed) {
  ScratchDir scratch;
  const DataDir dir(scratch.path());
  installTeams(dir, 2);
  std::string why;
  std::optional<FolderLock> game = FolderLock::take(dir, why);
  ASSERT_TRUE(game) << why;
  const auto before = folderContent(scratch);
  const std::vector<std::string> words = {"BRM",     "CLO", "--format", "league",
                                          "--overs", "25",  "--seed",   "3"};
  std::vector<std::string> recording = words;
  recording.insert(recording.end(), {"--record", "busy"});
  const TournamentRun refused = runTournament(scratch.path(), recording);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("is in use"), std::string::npos) << refused.err;
  EXPECT_EQ(folderContent(scratch), before);
  // Played once, a tournament writes nothing and needs no lock.
  EXPECT_EQ(runTournament(scratch.path(), words).status, 0);
  game.reset();
  EXPECT_EQ(runTournament(scratch.path(), recording).status, 0);
  EXPECT_TRUE(scratch.has("busy-01.sct"));
}

// A file of the data folder that cannot be written whole (here past a limit on a file's size)
// stops the tournament with status 1; the match it stopped leaves no file and no career.
TEST(RecordedTournament, AFileThatCannotBeWrittenStopsItAndTheMatchLeavesNothing) {
  ScratchDir scratch;
  installTeams(DataDir(scratch.path()), 2);
  const auto before = folderContent(scratch);
  EXPECT_TRUE(stopsWithOneLineInAChild(
      scratch.path(),
      {"BRM", "CLO", "--format", "league", "--overs", "25", "--seed", "3", "--record", "full"},
      "longroom: the tournament stopped: could not write ",
      [] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Team files (2,560 bytes) can be written; a match's commentary and export cannot.
        const struct rlimit limit = {20'000, 20'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }))
      << "not status 1 with one line";
  auto after = folderContent(scratch);
  after.erase(FolderLock::kFileName);
  // Its journal stays, so that the recording can be finished once the files can be written.
  EXPECT_EQ(after["full.journal"].rfind("longroom tournament journal 1\n", 0), 0u);
  EXPECT_NE(after["full.journal"].find("\ndone 0\nend\n"), std::string::npos);
  after.erase("full.journal");
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace longroom
