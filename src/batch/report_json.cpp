#include "batch/report_json.h"

#include "batch/batch_report.h"
#include "batch/json_object.h"

namespace longroom {
namespace {

std::string quoted(const std::string& text) { return jsonText(text); }

std::string number(double value) { return jsonNumber(value); }

std::string number(long long value) { return jsonNumber(value); }

using Object = JsonObject;

std::string spread(const Spread& s) {
  return Object()
      .field("mean", number(s.mean()))
      .field("sd", number(s.deviation()))
      .field("min", number(static_cast<long long>(s.min)))
      .field("max", number(static_cast<long long>(s.max)))
      .done();
}

std::string side(const BatchReport& r, int n) {
  const SideResults& s = r.sides[n];
  return Object()
      .field("name", quoted(n == 1 ? r.team1Name : r.team2Name))
      .field("code", quoted(n == 1 ? r.team1Code : r.team2Code))
      .field("wins", number(s.wins))
      .field("ties", number(s.ties))
      .field("losses", number(s.losses))
      .field("win_percent", number(r.winPercent(n)))
      .field("batted_first", number(s.battedFirst))
      .field("wins_batting_first", number(s.winsBattingFirst))
      .field("chased", number(s.chased))
      .field("wins_chasing", number(s.winsChasing))
      .done();
}

std::string innings(const BatchReport& r, int i) {
  const InningsSpreads& in = r.innings[static_cast<std::size_t>(i)];
  return Object()
      .field("total", spread(in.total))
      .field("wickets", spread(in.wickets))
      .field("extras", spread(in.extras))
      .field("fours", spread(in.fours))
      .field("sixes", spread(in.sixes))
      .field("run_rate", number(r.runRate(i)))
      .done();
}

std::string teamOf(const BatchReport& r, int side) {
  return quoted(side == 1 ? r.team1Name : side == 2 ? r.team2Name : "");
}

}  // namespace

std::string reportJson(const BatchReport& r) {
  Object outcomes;
  for (std::size_t i = 0; i < kOutcomeCodes.size(); ++i) {
    outcomes.field(std::string(kOutcomeCodes[i]), number(r.outcomes[i]));
  }
  Object top;
  if (r.topScore.runs >= 0) {
    top.field("runs", number(static_cast<long long>(r.topScore.runs)))
        .field("not_out", r.topScore.notOut ? "true" : "false")
        .field("player", quoted(r.topScore.name))
        .field("team", teamOf(r, r.topScore.side))
        .field("match", number(static_cast<long long>(r.topScore.match)));
  }
  Object bowling;
  if (r.bestBowling.wickets >= 0) {
    bowling.field("wickets", number(static_cast<long long>(r.bestBowling.wickets)))
        .field("runs", number(static_cast<long long>(r.bestBowling.runs)))
        .field("player", quoted(r.bestBowling.name))
        .field("team", teamOf(r, r.bestBowling.side))
        .field("match", number(static_cast<long long>(r.bestBowling.match)));
  }
  return Object()
      .field("matches", number(r.matches))
      .field("overs", number(static_cast<long long>(r.overs)))
      .field("pitch", quoted(r.pitch))
      .field("seed", std::to_string(r.seed))
      .field("team1", side(r, 1))
      .field("team2", side(r, 2))
      .field("ties", number(r.ties))
      .field("batting_first_wins", number(r.battingFirstWins))
      .field("chasing_wins", number(r.chasingWins))
      .field("first_innings", innings(r, 0))
      .field("second_innings", innings(r, 1))
      .field("run_rate", number(r.runRate(-1)))
      .field("highest_score", top.done())
      .field("best_bowling", bowling.done())
      .field("deliveries", number(r.deliveries()))
      .field("outcomes", outcomes.done())
      .done();
}

}  // namespace longroom
