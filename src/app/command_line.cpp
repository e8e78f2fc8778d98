#include "app/command_line.h"

#include <charconv>

namespace longroom {

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* option) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = std::string("longroom: ") + option + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--dir") {
      const std::string* v = value("--dir");
      if (!v) return std::nullopt;
      cl.dataDir = *v;
    } else if (a == "--seed") {
      const std::string* v = value("--seed");
      if (!v) return std::nullopt;
      std::uint64_t seed = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      if (ec != std::errc() || end != v->data() + v->size() || v->empty()) {
        error = "longroom: --seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      cl.seed = seed;
    } else if (a == "--no-sample-teams") {
      cl.sampleTeams = false;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "simulate" && !cl.simulate) {
      cl.simulate = std::vector<std::string>(args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else if (a == "tournament") {
      cl.tournament = std::vector<std::string>(args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else {
      error = "longroom: unknown option '" + a + "' (" + kUsage + ")";
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace longroom
