#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// `--peak-of FILE PROGRAM ARGS...`: runs the program and writes its peak memory in kB to FILE.
int peakOf(char** argv) {
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (std::FILE* f = std::fopen(argv[0], "w")) {
    std::fprintf(f, "%ld\n", usage.ru_maxrss);
    std::fclose(f);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The console's report, keeping each benchmark's times a run so the match can be set against its
// floor once every benchmark has run.
class MatchAgainstFloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // Each run, or only the median when the runs are reported as aggregates.
      const std::string& name = run.run_name.function_name;
      if (name == "MatchAgainstItsFloor" && run.run_type == Run::RT_Iteration) {
        for (const char* counter : {"match_us", "floor_us", "ratio"}) {
          if (auto c = run.counters.find(counter); c != run.counters.end())
            turns_[counter].push_back(c->second.value);
        }
      }
      if (run.run_type == Run::RT_Iteration) {
        times_[name].push_back(run.GetAdjustedRealTime());
        cpuTimes_[name].push_back(run.GetAdjustedCPUTime());
      } else if (run.aggregate_name == "median") {
        medians_[name] = run.GetAdjustedRealTime();
        cpuMedians_[name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median of the match's runs over the median of its floor's, when both ran, in CPU time:
  // both run on one thread, and on a shared machine the time the thread waits for a core is no
  // part of either. Then, where it ran, the same taken in turn round by round, the median of the
  // rounds' ratios: the two sides of each meet the same load.
  void printRatio() {
    const double match = cpuMedian("HeadlessMatch"), floor = cpuMedian("FloorOfAHeadlessMatch");
    if (match > 0 && floor > 0) {
      std::printf(
          "\nHeadless 50-over match %.1f us, its floor %.1f us (CPU time): %.2f x its floor (at "
          "most 2)\n",
          match / 1000, floor / 1000, match / floor);
    }
    if (!turns_["ratio"].empty()) {
      std::printf(
          "Taken in turn, round by round: match %.1f us, floor %.1f us, %.2f x its floor (at "
          "most 2)\n",
          medianOf(turns_["match_us"], 0), medianOf(turns_["floor_us"], 0),
          medianOf(turns_["ratio"], 0));
    }
  }

  // The tournament against the matches it plays, when both ran (both timed in seconds).
  void printTournamentRatio() {
    const double cup = median("TournamentCup"), matches = median("MatchesOfTheCup");
    if (cup <= 0 || matches <= 0) return;
    std::printf(
        "10-team cup run 10,000 times %.2f s, its matches alone %.2f s: %.3f x (at most "
        "1.10)\n",
        cup, matches, cup / matches);
  }

 private:
  double median(const std::string& name) { return medianOf(times_[name], medians_[name]); }
  double cpuMedian(const std::string& name) { return medianOf(cpuTimes_[name], cpuMedians_[name]); }
  static double medianOf(std::vector<double>& t, double aggregate) {
    if (t.empty()) return aggregate;
    std::sort(t.begin(), t.end());
    return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
  }

  std::map<std::string, std::vector<double>> times_, cpuTimes_, turns_;
  std::map<std::string, double> medians_, cpuMedians_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--peak-of") == 0) return peakOf(argv + 2);
  // The console report ends with the match against its floor; another format is left as it is.
  bool console = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0)
      console = std::strcmp(argv[i] + 19, "console") == 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (console) {
    MatchAgainstFloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    reporter.printTournamentRatio();
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
