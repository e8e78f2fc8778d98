/*
 * Parses the words of the tournament command into a TournamentOptions, or gives nothing and a
 * one-line error. One pass over the words gathers the team codes and flags and hands each option
 * that needs a value to readValue, which checks that value alone. Rules that join several options
 * are tested after the pass, so the options may come in any order. The first fault found ends the
 * parse.
 */
#include "batch/tournament/tournament_options.h"

#include "base/text.h"
#include "batch/option_values.h"

namespace longroom {
namespace {

// Must name the same options as the branches of readValue: its last branch takes whatever is left
// as --dir, so an option added here alone would end up in dataDir.
bool takesValue(const std::string& option) {
  for (const char* o : {"--format", "--rounds", "--runs", "--overs", "--pitch", "--seed",
                        "--threads", "--record", "--dir"}) {
    if (option == o) return true;
  }
  return false;
}

// Reads one option's value into `o`; false with `error` set when the value is bad.
bool readValue(TournamentOptions& o, const std::string& w, const std::string& v,
               std::string& error) {
  if (w == "--format") {
    const std::string f = toLower(v);
    if (f == "league") {
      o.format = TournamentFormat::League;
    } else if (f == "knockout") {
      o.format = TournamentFormat::Knockout;
    } else if (f == "cup") {
      o.format = TournamentFormat::Cup;
    } else {
      error = "longroom: --format must be league, knockout or cup, not '" + v + "'";
      return false;
    }
  } else if (w == "--rounds") {
    // Read into a local first because o.rounds is optional: it stays unset without the option, and
    // the knockout check in parseTournamentOptions relies on that.
    int rounds = 0;
    if (!wholeNumber(v, rounds) || rounds < 1 || rounds > 10) {
      error = "longroom: --rounds must be a whole number from 1 to 10, not '" + v + "'";
      return false;
    }
    o.rounds = rounds;
  } else if (w == "--runs") {
    if (!wholeNumber(v, o.runs) || o.runs < 1 || o.runs > 1'000'000) {
      error = "longroom: --runs needs a whole number from 1 to 1000000, not '" + v + "'";
      return false;
    }
  } else if (w == "--overs") {
    if (!wholeNumber(v, o.overs) || o.overs < 25 || o.overs > 50) {
      error = "longroom: --overs must be a whole number from 25 to 50, not '" + v + "'";
      return false;
    }
  } else if (w == "--pitch") {
    // 0 stands for a word that names no pitch.
    o.pitchChoice = pitchChoiceOf(v);
    if (o.pitchChoice == 0) {
      error = "longroom: --pitch must be excellent, normal, poor or random, not '" + v + "'";
      return false;
    }
  } else if (w == "--seed") {
    std::uint64_t seed = 0;
    if (!wholeNumber(v, seed)) {
      error = "longroom: --seed needs a whole number, not '" + v + "'";
      return false;
    }
    o.seed = seed;
  } else if (w == "--threads") {
    // A given 0 is refused, so one thread per core is had only by leaving the option out.
    if (!wholeNumber(v, o.threads) || o.threads < 1 || o.threads > 1024) {
      error = "longroom: --threads needs a whole number from 1 to 1024, not '" + v + "'";
      return false;
    }
  } else if (w == "--record") {
    o.recordName = v;
  } else {
    o.dataDir = v;
  }
  return true;
}

}  // namespace

bool TournamentOptions::allTeams() const { return codes.size() == 1 && toLower(codes[0]) == "all"; }

std::optional<TournamentOptions> parseTournamentOptions(const std::vector<std::string>& words,
                                                        std::string& error) {
  TournamentOptions o;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // Only a leading "--" makes an option; a word such as "-x" counts as a team code.
    if (w.rfind("--", 0) != 0) {
      o.codes.push_back(w);
    } else if (w == "--json") {
      o.json = true;
    } else if (w == "--force") {
      o.force = true;
    } else if (w == "--resume") {
      o.resume = true;
    } else if (!takesValue(w)) {
      error = "longroom: unknown option '" + w + "' (" + kTournamentUsage + ")";
      return std::nullopt;
    } else if (i + 1 >= words.size()) {
      error = "longroom: " + w + " needs a value";
      return std::nullopt;
    } else if (!readValue(o, w, words[++i], error)) {
      return std::nullopt;
    }
  }
  if (o.codes.empty()) {
    error =
        std::string("longroom: tournament needs the codes of its teams (") + kTournamentUsage + ")";
    return std::nullopt;
  }
  for (const std::string& code : o.codes) {
    if (toLower(code) == "all" && o.codes.size() > 1) {
      error = "longroom: all names every team of the folder and stands alone";
      return std::nullopt;
    }
  }
  // With all, the number of teams is not known from the words, so it is not tested here.
  if (!o.allTeams() && (o.codes.size() < 2 || o.codes.size() > kMostSides)) {
    error = "longroom: a tournament needs 2 to 16 teams, not " + std::to_string(o.codes.size());
    return std::nullopt;
  }
  // Tests whether --rounds was given, not its value, so even --rounds 1 is refused for a knockout.
  if (o.rounds && o.format == TournamentFormat::Knockout) {
    error = "longroom: --rounds is for a league or a cup; in a knockout each pair meets once";
    return std::nullopt;
  }
  // An explicit --runs 1 asks for what --record does anyway and passes.
  if (o.recordName && o.runs > 1) {
    error = "longroom: --record plays the tournament once; it cannot go with --runs " +
            std::to_string(o.runs);
    return std::nullopt;
  }
  if (o.force && !o.recordName) {
    error = "longroom: --force is for --record";
    return std::nullopt;
  }
  if (o.resume && !o.recordName) {
    error = "longroom: --resume is for --record";
    return std::nullopt;
  }
  // By now a record name is certain if either flag is set, so only the clash of the two is left to
  // test.
  if (o.resume && o.force) {
    error =
        "longroom: --resume finishes a recording that stopped and --force begins it again: "
        "give one of them";
    return std::nullopt;
  }
  return o;
}

}  // namespace longroom
