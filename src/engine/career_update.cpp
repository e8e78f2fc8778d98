#include "engine/career_update.h"

#include <string>

#include "engine/match_state.h"
#include "store/team_file.h"

namespace longroom {
namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::int16_t add16(std::int16_t field, int amount) {
  return static_cast<std::int16_t>(field + amount);
}

void creditBatting(TeamRecord& r, const BattingSlot& b) {
  std::string how = text(b.howOut);
  bool notOut = has(how, "not out");
  // Every dismissal text and "not out" hold one of these; a batsman who did not bat has none.
  if (has(how, "(") || has(how, "b") || has(how, "o")) r.innings = add16(r.innings, 1);
  if (notOut) r.notOuts = add16(r.notOuts, 1);
  r.runs += b.runs;
  r.ballsFaced += b.ballsFaced;
  if (b.runs >= 100) r.hundreds = add16(r.hundreds, 1);
  if (b.runs >= 50 && b.runs < 100) r.fifties = add16(r.fifties, 1);
  if (b.runs > r.highestScore) {
    r.highestScore = static_cast<std::int16_t>(b.runs);
    r.highestNotOut = notOut ? 1 : 0;
  }
  if (b.runs == r.highestScore && notOut) r.highestNotOut = 1;
}

void creditFielding(TeamRecord& r, const FieldingSlot& f) {
  r.ballsBowled += f.ballsBowled;
  r.runsConceded += f.runsConceded;
  r.wickets = add16(r.wickets, f.wickets);
  r.maidens = add16(r.maidens, f.maidens);
  if (f.wickets >= 5) r.fiveWickets = add16(r.fiveWickets, 1);
  if (f.wickets == 4) r.fourWickets = add16(r.fourWickets, 1);
  r.catches = add16(r.catches, f.catches);
  r.stumpings = add16(r.stumpings, f.stumpings);
  if (f.wickets > r.bestWickets || (f.wickets == r.bestWickets && f.runsConceded < r.bestRuns)) {
    r.bestWickets = static_cast<std::int16_t>(f.wickets);
    r.bestRuns = static_cast<std::int16_t>(f.runsConceded);
  }
}

// The side (1 or 2) that won the match just ended, 0 for a tie.
int winningSide(const MatchState& m) {
  if (m.inningsTotal() > m.firstInningsTotal) return m.battingSide();
  if (m.inningsTotal() < m.firstInningsTotal) return m.fieldingSide();
  return 0;
}

}  // namespace

void addMatchToCareers(TeamFile& file, const MatchState& m, int side) {
  TeamRecord header = file.record(kHeaderRecord);
  if (m.inningsNumber == 2 && m.abandoned != 1) {
    int winner = winningSide(m);
    if (winner == side) header.won() = add16(header.won(), 1);
    if (winner == 3 - side) header.lost() = add16(header.lost(), 1);
    if (winner == 0) header.tied() += 1;
  }
  if (m.abandoned == 1) header.abandonedMatches() += 1;
  file.setRecord(kHeaderRecord, header);
  for (int slot = 1; slot <= kSlots; ++slot) {
    TeamRecord r = file.record(slot);
    if (m.battingSide() == side) {
      creditBatting(r, m.batting[slot]);
    } else {
      creditFielding(r, m.fielding[slot]);
    }
    file.setRecord(slot, r);
  }
}

void countMatchInCareers(TeamFile& file) {
  for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kHeaderRecord}) {
    TeamRecord rec = file.record(r);
    rec.matches = static_cast<std::int16_t>(rec.matches + 1);
    file.setRecord(r, rec);
  }
}

}  // namespace longroom
