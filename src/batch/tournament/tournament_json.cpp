/*
 * Turns a played tournament, or the tally of many runs, into one JSON object. Both reports start
 * from the same heading fields and append their own: a played tournament adds its fixtures, byes,
 * table, winner and leading players, a tally adds one result for each side. Small helpers build
 * the nested objects and arrays as finished JSON text, which the caller then puts in as a field's
 * value. Sides are handled by their place in the heading's list and written as codes.
 */
#include "batch/tournament/tournament_json.h"

#include "batch/json_object.h"
#include "batch/option_values.h"
#include "batch/tournament/result_text.h"
#include "batch/tournament/tournament_heading.h"
#include "batch/tournament/tournament_runs.h"
#include "store/team_record.h"

namespace longroom {
namespace {

// The two overloads are why the calls cast int and long to long long: either would convert equally
// well to double, and the call would be ambiguous.
std::string number(long long value) { return jsonNumber(value); }
std::string number(double value) { return jsonNumber(value); }
std::string truth(bool value) { return value ? "true" : "false"; }

// Gives a bare null for a negative side, such as the winner -1 of a match nobody won, and
// otherwise the code as a JSON string.
std::string codeOf(const TournamentHeading& h, int side) {
  return side < 0 ? "null" : jsonText(h.side(side).code);
}

// The object is returned without done(), so that tournamentJson and tallyJson can append their
// fields to it.
JsonObject headingFields(const TournamentHeading& h) {
  JsonArray teams;
  for (std::size_t i = 0; i < h.sides->size(); ++i) {
    const BatchSide& s = h.side(static_cast<int>(i));
    teams.add(
        JsonObject().field("code", jsonText(s.code)).field("name", jsonText(s.loaded.name)).done());
  }
  JsonObject o;
  // The seed goes through std::to_string because it is an unsigned 64-bit number: one of 2^63 or
  // more would not fit the long long of number().
  o.field("format", jsonText(formatName(h.shape.format)))
      .field("teams", teams.done())
      .field("rounds", number(static_cast<long long>(h.shape.rounds)))
      .field("overs", number(static_cast<long long>(h.shape.overs)))
      .field("pitch", jsonText(pitchWord(h.pitchChoice)))
      .field("seed", std::to_string(h.seed))
      .field("runs", number(static_cast<long long>(h.runs)));
  return o;
}

std::string fixture(const TournamentHeading& h, const TournamentOutcome& o, std::size_t i) {
  const PlayedMatch& pm = o.matches[i];
  const FixtureResult& r = pm.result;
  JsonArray innings;
  for (const InningsScore& in : r.innings) {
    innings.add(JsonObject()
                    .field("team", codeOf(h, in.side))
                    .field("runs", number(static_cast<long long>(in.runs)))
                    .field("wickets", number(static_cast<long long>(in.wickets)))
                    .field("balls", number(static_cast<long long>(in.balls)))
                    .done());
  }
  // playTournament puts a replay directly after the match it replays, so the next entry's flag
  // tells. If matches 5 and 6 are a tie and its replay, 5 has played_again true and 6 has replay
  // true. The size test comes first because the last match has no next entry.
  const bool replayed = i + 1 < o.matches.size() && o.matches[i + 1].replay;
  return JsonObject()
      .field("number", number(static_cast<long long>(r.number)))
      .field("stage", jsonText(pm.stage))
      .field("team1", codeOf(h, r.team1))
      .field("team2", codeOf(h, r.team2))
      .field("innings", innings.done())
      .field("winner", codeOf(h, r.winner))
      .field("tied", truth(r.tied()))
      .field("no_result", truth(r.noResult))
      .field("replay", truth(pm.replay))
      .field("played_again", truth(replayed))
      .field("result", jsonText(resultText(r, *h.sides)))
      .done();
}

// Rows keep the order of o.table, which is best first, so row 0 is position 1. A knockout leaves
// the table empty and no row is added.
std::string table(const TournamentHeading& h, const TournamentOutcome& o) {
  JsonArray rows;
  for (std::size_t i = 0; i < o.table.size(); ++i) {
    const TableRow& r = o.table[i];
    rows.add(JsonObject()
                 .field("position", number(static_cast<long long>(i + 1)))
                 .field("code", codeOf(h, r.side))
                 .field("name", jsonText(h.side(r.side).loaded.name))
                 .field("played", number(static_cast<long long>(r.played)))
                 .field("won", number(static_cast<long long>(r.won)))
                 .field("lost", number(static_cast<long long>(r.lost)))
                 .field("tied", number(static_cast<long long>(r.tied)))
                 .field("no_result", number(static_cast<long long>(r.noResult)))
                 .field("points", number(static_cast<long long>(r.points)))
                 .field("net_run_rate", number(r.netRunRate()))
                 .field("runs_for", number(r.runsFor))
                 .field("balls_for", number(r.ballsFor))
                 .field("runs_against", number(r.runsAgainst))
                 .field("balls_against", number(r.ballsAgainst))
                 .done());
  }
  return rows.done();
}

std::string playerName(const TournamentHeading& h, const PlayerPlace& p) {
  return jsonText(
      text(std::string_view(h.side(p.side).loaded.squad[static_cast<std::size_t>(p.slot)].name)));
}

// leadingRunScorers gives only places, a side and a slot in its squad; the figures are looked up
// again in played.players by the same pair.
std::string runScorers(const TournamentHeading& h, const PlayedTournament& played) {
  JsonArray list;
  for (const PlayerPlace& p : leadingRunScorers(played.players, kLeadingPlayers)) {
    const PlayerFigures& f = played.players[static_cast<std::size_t>(p.side)][p.slot];
    list.add(JsonObject()
                 .field("player", playerName(h, p))
                 .field("team", codeOf(h, p.side))
                 .field("runs", number(static_cast<long long>(f.runs)))
                 .field("innings", number(static_cast<long long>(f.innings)))
                 .field("not_outs", number(static_cast<long long>(f.notOuts)))
                 .field("balls", number(static_cast<long long>(f.ballsFaced)))
                 .field("highest", number(static_cast<long long>(f.highest)))
                 .field("highest_not_out", truth(f.highestNotOut))
                 .done());
  }
  return list.done();
}

// The keys runs and balls mean something else here than in runScorers: runs conceded and balls
// bowled, not runs scored and balls faced.
std::string wicketTakers(const TournamentHeading& h, const PlayedTournament& played) {
  JsonArray list;
  for (const PlayerPlace& p : leadingWicketTakers(played.players, kLeadingPlayers)) {
    const PlayerFigures& f = played.players[static_cast<std::size_t>(p.side)][p.slot];
    list.add(JsonObject()
                 .field("player", playerName(h, p))
                 .field("team", codeOf(h, p.side))
                 .field("wickets", number(static_cast<long long>(f.wickets)))
                 .field("runs", number(static_cast<long long>(f.runsConceded)))
                 .field("balls", number(static_cast<long long>(f.ballsBowled)))
                 .field("best_wickets", number(static_cast<long long>(f.bestWickets)))
                 .field("best_runs", number(static_cast<long long>(f.bestRuns)))
                 .done());
  }
  return list.done();
}

}  // namespace

std::string tournamentJson(const TournamentHeading& h, const PlayedTournament& played) {
  const TournamentOutcome& o = played.outcome;
  JsonArray fixtures, byes;
  for (std::size_t i = 0; i < o.matches.size(); ++i) fixtures.add(fixture(h, o, i));
  for (int side : o.byes) byes.add(codeOf(h, side));
  return headingFields(h)
      .field("fixtures", fixtures.done())
      .field("byes", byes.done())
      .field("table", table(h, o))
      .field("winner", codeOf(h, o.winner))
      .field("leading_run_scorers", runScorers(h, played))
      .field("leading_wicket_takers", wicketTakers(h, played))
      .done();
}

// Sides come in the heading's order and are not sorted by result, so a reader can match them with
// the heading's teams by index.
std::string tallyJson(const TournamentHeading& h, const TournamentTally& tally) {
  JsonArray teams;
  const int n = static_cast<int>(h.sides->size());
  for (int s = 0; s < n; ++s) {
    JsonArray places;
    // Places count from 1 while sides count from 0. With 4 teams each side gets 4 numbers, the
    // first for finishing first.
    for (int p = 1; p <= n; ++p) places.add(number(tally.placePercent(s, p)));
    teams.add(JsonObject()
                  .field("code", codeOf(h, s))
                  .field("titles", number(tally.sides[static_cast<std::size_t>(s)].titles))
                  .field("title_percent", number(tally.titlePercent(s)))
                  .field("mean_points", number(tally.meanPoints(s)))
                  .field("mean_place", number(tally.meanPlace(s)))
                  .field("place_percent", places.done())
                  .done());
  }
  return headingFields(h).field("results", teams.done()).done();
}

}  // namespace longroom
