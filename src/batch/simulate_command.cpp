/*
 * Runs one batch from the command line: the words are parsed, the data folder is checked, the two
 * teams are loaded, and the plan made from them goes to runSimulation, whose report is printed as
 * text or JSON. A fault found before the batch starts gives one message and status 2; a batch that
 * throws, or that leaves matches unwritten, gives 1. The export folder object is owned here and
 * shared with the simulation through a pointer in the plan, and its count of unwritten files is
 * read once the batch is over.
 */
#include "batch/simulate_command.h"

#include <exception>
#include <optional>
#include <thread>

#include "base/clock.h"
#include "batch/batch_teams.h"
#include "batch/export_folder.h"
#include "batch/printed_output.h"
#include "batch/progress_bar.h"
#include "batch/report_json.h"
#include "batch/report_text.h"
#include "batch/simulate_options.h"
#include "batch/simulation.h"
#include "store/data_dir.h"

namespace longroom {
namespace {

int fail(std::FILE* err, const std::string& message) {
  std::fprintf(err, "%s\n", message.c_str());
  return 2;
}

}  // namespace

int runSimulateCommand(const std::vector<std::string>& words, const std::string& dataDir,
                       std::optional<std::uint64_t> seed, Clock& clock, std::FILE* out,
                       std::FILE* err, bool errIsTerminal) {
  std::string error;
  std::optional<SimulateOptions> options = parseSimulateOptions(words, error);
  if (!options) return fail(err, error);
  const std::string folder = options->dataDir.value_or(dataDir);
  if (auto problem = dataFolderProblem(folder)) return fail(err, "longroom: " + *problem);
  DataDir dir(folder);
  std::optional<BatchTeams> teams = loadBatchTeams(dir, options->code1, options->code2, error);
  if (!teams) return fail(err, error);

  SimulationPlan plan;
  plan.matches = options->matches;
  plan.overs = options->overs;
  plan.pitchChoice = options->pitchChoice;
  // The seed given after "simulate" wins over the command line's, and entropy is drawn only when
  // neither is there. The report carries the number chosen, so the batch can be repeated.
  plan.seed = options->seed ? *options->seed : seed ? *seed : clock.entropy();
  // hardware_concurrency may return 0 when the count is unknown; the lower bound keeps one thread.
  plan.threads = options->threads > 0
                     ? options->threads
                     : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  // Declared outside the block that fills it, because the plan keeps a plain pointer to it for the
  // whole batch.
  std::optional<ExportFolder> exportTo;
  if (options->exportFolder) {
    if (auto problem = exportFolderProblem(*options->exportFolder, plan.matches)) {
      return fail(err, "longroom: " + *problem);
    }
    exportTo.emplace();
    exportTo->folder = *options->exportFolder;
    exportTo->date = clock.today();
    plan.exportTo = &*exportTo;
  }

  BatchReport report;
  try {
    if (errIsTerminal) {
      ProgressBar bar(err, plan.matches);
      report = runSimulation(*teams, plan, [&bar](long done) { bar.show(done); });
    } else {
      report = runSimulation(*teams, plan);
    }
  } catch (const std::exception& e) {
    std::fprintf(err, "longroom: simulate stopped: %s\n", e.what());
    return 1;
  }
  const std::string text = options->json ? reportJson(report) + "\n" : reportText(report);
  // Printed before the export is judged, so the report still comes out when some files could not
  // be written.
  const int status = printOutput(out, err, text);
  if (exportTo && exportTo->unwritten > 0) {
    if (plan.matches == 1) {
      std::fprintf(err, "longroom: the match could not be written to %s\n",
                   exportTo->folder.c_str());
    } else {
      std::fprintf(err, "longroom: %ld of the %ld matches could not be written to %s\n",
                   exportTo->unwritten.load(), plan.matches, exportTo->folder.c_str());
    }
    return 1;
  }
  return status;
}

}  // namespace longroom
