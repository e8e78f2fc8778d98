#include "batch/simulation.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "batch/background_files.h"
#include "batch/batch_match.h"
#include "batch/batch_teams.h"
#include "batch/option_values.h"

namespace longroom {

BatchReport runSimulation(const BatchTeams& teams, const SimulationPlan& plan,
                          const std::function<void(long)>& progress,
                          std::vector<MatchFigures>* each) {
  const long matches = plan.matches;
  const int threads = static_cast<int>(std::clamp<long>(plan.threads, 1, std::max(1L, matches)));
  if (each) each->assign(static_cast<std::size_t>(matches), MatchFigures{});
  std::vector<BatchReport> parts(static_cast<std::size_t>(threads));
  // The two counters are taken by every thread at every match: each has a cache line of its own.
  alignas(64) std::atomic<long> next{1};
  alignas(64) std::atomic<long> done{0};
  // One match at a time: a match is long beside taking the counter, and the last threads to
  // finish wait for no more than one match.
  constexpr long kChunk = 1;

  auto playShare = [&](int t, bool reports) {
    // Added to on the thread's own stack and handed over at the end: the parts lie side by side,
    // and a report added to at every match beside another thread's would share its cache lines.
    BatchReport part;
    for (;;) {
      const long first = next.fetch_add(kChunk);
      if (first > matches) {
        parts[static_cast<std::size_t>(t)] = std::move(part);
        return;
      }
      const long last = std::min(matches, first + kChunk - 1);
      for (long n = first; n <= last; ++n) {
        MatchFigures f =
            playBatchMatch(teams, plan.overs, plan.pitchChoice, plan.seed, n, plan.exportTo);
        part.add(f);
        if (each) (*each)[static_cast<std::size_t>(n - 1)] = std::move(f);
        long finished = done.fetch_add(1) + 1;
        if (reports && progress) progress(finished);
      }
    }
  };

  std::mutex failure;
  std::exception_ptr error;
  auto work = [&](int t, bool reports) {
    try {
      playShare(t, reports);
    } catch (...) {
      // The first fault ends the batch; it is raised again on the calling thread.
      std::lock_guard<std::mutex> lock(failure);
      if (!error) error = std::current_exception();
      next.store(matches + 1);
    }
  };
  // Made before the threads and ended after them: every file is written before the report.
  // Where the system gives no thread for it, the match threads write their own files.
  std::optional<BackgroundFiles> files;
  if (plan.exportTo) {
    try {
      files.emplace(*plan.exportTo);
    } catch (const std::system_error&) {
      // files stays empty: ExportFolder::write writes each file at once.
    }
  }
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) {
    try {
      pool.emplace_back(work, t, false);
    } catch (const std::system_error&) {
      // The system gives no more threads: those made share the matches, with the same report.
      break;
    }
  }
  work(0, true);
  for (std::thread& th : pool) th.join();
  if (error) std::rethrow_exception(error);
  if (progress) progress(done.load());

  BatchReport report;
  report.team1Name = teams.team1.loaded.name;
  report.team1Code = teams.team1.code;
  report.team2Name = teams.team2.loaded.name;
  report.team2Code = teams.team2.code;
  report.overs = plan.overs;
  report.pitch = pitchWord(plan.pitchChoice);
  report.seed = plan.seed;
  for (const BatchReport& part : parts) report.merge(part);
  return report;
}

}  // namespace longroom
