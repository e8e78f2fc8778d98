// Arbitrary bytes as the journal of a stopped tournament recording: the resume must refuse it or
// finish the recording, without a crash, a hang or a read outside a buffer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/clock.h"
#include "batch/tournament/tournament_command.h"
#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "support/virtual_session.h"

using namespace longroom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  testing::ScratchDir scratch;
  installSampleTeamsIfEmpty(DataDir(scratch.path()));
  scratch.write("fz.journal", std::string(reinterpret_cast<const char*>(data), size));
  VirtualClock clock;
  const std::vector<std::string> words = {"BRM", "DUS",      "--format", "knockout", "--overs",
                                          "25",  "--record", "fz",       "--resume"};
  runTournamentCommand(words, scratch.path().string(), std::nullopt, clock, sink, sink, false);
  return 0;
}
