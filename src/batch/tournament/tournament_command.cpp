#include "batch/tournament/tournament_command.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

#include "base/clock.h"
#include "batch/printed_output.h"
#include "batch/progress_bar.h"
#include "batch/tournament/record_journal.h"
#include "batch/tournament/record_name.h"
#include "batch/tournament/recording_start.h"
#include "batch/tournament/tournament_heading.h"
#include "batch/tournament/tournament_json.h"
#include "batch/tournament/tournament_options.h"
#include "batch/tournament/tournament_recorder.h"
#include "batch/tournament/tournament_runs.h"
#include "batch/tournament/tournament_sides.h"
#include "batch/tournament/tournament_text.h"
#include "store/data_dir.h"
#include "store/folder_lock.h"
#include "store/sample_teams.h"

namespace longroom {
namespace {

int fail(std::FILE* err, const std::string& message) {
  std::fprintf(err, "%s\n", message.c_str());
  return 2;
}

}  // namespace

int runTournamentCommand(const std::vector<std::string>& words, const std::string& dataDir,
                         std::optional<std::uint64_t> seed, Clock& clock, std::FILE* out,
                         std::FILE* err, bool errIsTerminal) {
  std::string error;
  std::optional<TournamentOptions> options = parseTournamentOptions(words, error);
  if (!options) return fail(err, error);
  const std::string folder = options->dataDir.value_or(dataDir);
  if (auto problem = dataFolderProblem(folder)) return fail(err, "longroom: " + *problem);
  DataDir dir(folder);
  if (options->recordName && !holdsATeamFile(dir)) {
    return fail(err, "longroom: --record writes into the teams' files, and the data folder '" +
                         folder + "' holds none");
  }
  const std::optional<std::uint64_t> givenSeed = options->seed ? options->seed : seed;
  // A recording that stopped is finished from the teams its journal keeps.
  std::optional<RecordJournal> stopped;
  if (options->resume) {
    stopped = journalToResume(dir, *options, givenSeed, error);
    if (!stopped) return fail(err, error);
  }
  std::optional<std::vector<BatchSide>> sides =
      stopped ? sidesOfJournal(*stopped) : loadTournamentSides(dir, options->codes, error);
  if (!sides) return fail(err, error);

  TournamentRunsPlan plan;
  plan.shape = {options->format, static_cast<int>(sides->size()), options->rounds.value_or(1),
                options->overs};
  plan.pitchChoice = options->pitchChoice;
  plan.seed = givenSeed ? *givenSeed : stopped ? stopped->seed() : clock.entropy();
  plan.runs = options->runs;
  plan.threads = options->threads > 0
                     ? options->threads
                     : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (options->recordName &&
      !recordNameAllowed(dir, *options->recordName, plannedFixtures(plan.shape),
                         options->force || options->resume, error)) {
    return fail(err, error);
  }
  const TournamentHeading heading{&*sides, plan.shape, plan.pitchChoice, plan.seed, plan.runs};

  try {
    if (plan.runs > 1) {
      TournamentTally tally;
      if (errIsTerminal) {
        ProgressBar bar(err, plan.runs);
        tally = runTournaments(*sides, plan, [&bar](long done) { bar.show(done); });
      } else {
        tally = runTournaments(*sides, plan);
      }
      return printOutput(
          out, err, options->json ? tallyJson(heading, tally) + "\n" : tallyText(heading, tally));
    }
    if (!options->recordName) {
      const PlayedTournament played = playTournamentOnce(*sides, plan);
      return printOutput(
          out, err,
          options->json ? tournamentJson(heading, played) + "\n" : tournamentText(heading, played));
    }
    // Held while the tournament is recorded: the game and other recorders keep off the folder.
    std::optional<FolderLock> lock = FolderLock::take(dir, error);
    if (!lock) return fail(err, "longroom: " + error);
    dir.removeStaleTemporaries();
    if (stopped) {
      // Read again under the lock: no recording may have changed it since.
      stopped = journalToResume(dir, *options, givenSeed, error);
      if (!stopped) return fail(err, error);
    }
    RecordJournal journal =
        stopped ? std::move(*stopped)
                : RecordJournal(dir, *options->recordName, recordingSettings(*options), plan.seed,
                                teamsToKeep(dir, *sides));
    // Every match plays from the teams the journal keeps, as they were when the recording began.
    const std::vector<BatchSide> kept = sidesOfJournal(journal);
    std::optional<TournamentRecorder> recorder;
    try {
      recorder.emplace(dir, *options->recordName, kept, clock, journal);
    } catch (const std::exception&) {
      // Nothing was played: a recording that could not begin leaves no journal to resume. Why
      // it could not begin is what is said, whether or not the journal goes.
      if (!stopped) {
        try {
          journal.finish();
        } catch (const std::exception&) {
        }
      }
      throw;
    }
    const PlayedTournament played = playTournamentOnce(kept, plan, &*recorder);
    const std::string text = tournamentText(heading, played);
    recorder->writeStandings(text);
    // Over an earlier tournament of the same name, its matches past this one's are no part of it.
    const int fixtures = static_cast<int>(played.outcome.matches.size());
    for (const std::string& file : matchFilesNotRecorded(dir, *options->recordName, fixtures)) {
      if (!dir.remove(file)) throw std::runtime_error("could not remove " + file);
    }
    journal.finish();
    return printOutput(out, err, options->json ? tournamentJson(heading, played) + "\n" : text);
  } catch (const std::exception& e) {
    std::fprintf(err, "longroom: the tournament stopped: %s\n", e.what());
    return 1;
  }
}

}  // namespace longroom
