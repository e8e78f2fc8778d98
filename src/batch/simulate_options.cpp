/*
 * Turns the words after "simulate" into a SimulateOptions in one pass from left to right. Words
 * that do not start with "--" are gathered as team codes, --json stands alone, and every other
 * known option takes the next word as its value. The first fault fills the error and ends the
 * parse, so the caller gets no half-read options. The struct's defaults stand for whatever is not
 * given, and an option given twice keeps its last value.
 */
#include "batch/simulate_options.h"

#include "batch/option_values.h"

namespace longroom {

std::optional<SimulateOptions> parseSimulateOptions(const std::vector<std::string>& words,
                                                    std::string& error) {
  SimulateOptions o;
  std::vector<std::string> codes;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.rfind("--", 0) != 0) {
      codes.push_back(w);
      continue;
    }
    if (w == "--json") {
      o.json = true;
      continue;
    }
    // Tested before a value is looked for, so a mistyped option at the end is reported as unknown
    // and not as lacking its value.
    const bool known = w == "--matches" || w == "--overs" || w == "--pitch" || w == "--seed" ||
                       w == "--threads" || w == "--dir" || w == "--export";
    if (!known) {
      error = "longroom: unknown option '" + w + "' (" + kSimulateUsage + ")";
      return std::nullopt;
    }
    if (i + 1 >= words.size()) {
      error = "longroom: " + w + " needs a value";
      return std::nullopt;
    }
    // Moves the index past the value, which is taken even when it begins with "--": "--dir --json"
    // names a folder "--json".
    const std::string& v = words[++i];
    if (w == "--matches") {
      if (!wholeNumber(v, o.matches) || o.matches < 1 || o.matches > 1'000'000'000) {
        error = "longroom: --matches needs a whole number from 1 to 1000000000, not '" + v + "'";
        return std::nullopt;
      }
    } else if (w == "--overs") {
      if (!wholeNumber(v, o.overs) || o.overs < 25 || o.overs > 50) {
        error = "longroom: --overs must be a whole number from 25 to 50, not '" + v + "'";
        return std::nullopt;
      }
    } else if (w == "--pitch") {
      o.pitchChoice = pitchChoiceOf(v);
      if (o.pitchChoice == 0) {
        error = "longroom: --pitch must be excellent, normal, poor or random, not '" + v + "'";
        return std::nullopt;
      }
    } else if (w == "--seed") {
      std::uint64_t seed = 0;
      if (!wholeNumber(v, seed)) {
        error = "longroom: --seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (w == "--threads") {
      if (!wholeNumber(v, o.threads) || o.threads < 1 || o.threads > 1024) {
        error = "longroom: --threads needs a whole number from 1 to 1024, not '" + v + "'";
        return std::nullopt;
      }
    } else if (w == "--export") {
      if (v.empty()) {
        error = "longroom: --export needs a folder";
        return std::nullopt;
      }
      o.exportFolder = v;
    } else {
      o.dataDir = v;
    }
  }
  // Counted only after the whole pass, so the codes may stand anywhere among the options; the
  // first one found is team 1.
  if (codes.size() != 2) {
    error = std::string("longroom: simulate needs two team codes (") + kSimulateUsage + ")";
    return std::nullopt;
  }
  o.code1 = codes[0];
  o.code2 = codes[1];
  return o;
}

}  // namespace longroom
