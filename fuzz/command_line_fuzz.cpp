// Arbitrary words on the command line (NUL bytes part them): the game's, simulate's and
// tournament's readers must take them or refuse them, without a crash or a read outside a buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "batch/simulate_options.h"
#include "batch/tournament/tournament_options.h"

using namespace longroom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  std::string error;
  const std::optional<CommandLine> line = parseCommandLine(args, error);
  if (!line) return 0;
  if (line->simulate) parseSimulateOptions(*line->simulate, error);
  if (line->tournament) parseTournamentOptions(*line->tournament, error);
  return 0;
}
