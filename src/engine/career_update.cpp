/*
 * Adds a match's figures to the records of a team file held in memory: a record is read, its
 * fields are raised through addToField, and it is put back with setRecord. addMatchToCareers
 * handles one side and one innings per call, reading the live innings slots, so it must run before
 * resetInnings clears them.
 */
#include "engine/career_update.h"

#include <string>

#include "engine/match_state.h"
#include "store/team_file.h"

namespace longroom {
namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void creditBatting(TeamRecord& r, const BattingSlot& b) {
  std::string how = text(b.howOut);
  bool notOut = has(how, "not out");
  // Every dismissal text and "not out" hold one of these; a batsman who did not bat has none.
  if (has(how, "(") || has(how, "b") || has(how, "o")) r.innings = addToField(r.innings, 1);
  if (notOut) r.notOuts = addToField(r.notOuts, 1);
  r.runs = addToField(r.runs, b.runs);
  r.ballsFaced = addToField(r.ballsFaced, b.ballsFaced);
  if (b.runs >= 100) r.hundreds = addToField(r.hundreds, 1);
  if (b.runs >= 50 && b.runs < 100) r.fifties = addToField(r.fifties, 1);
  if (b.runs > r.highestScore) {
    // The sum starts from zero, so the new score replaces the old best instead of adding to it.
    r.highestScore = addToField(std::int16_t{0}, b.runs);
    r.highestNotOut = notOut ? 1 : 0;
  }
  // An equal score made not out sets the flag too: after a best of 60 out, 60 not out turns it on,
  // and a later 60 out leaves it on.
  if (b.runs == r.highestScore && notOut) r.highestNotOut = 1;
}

void creditFielding(TeamRecord& r, const FieldingSlot& f) {
  r.ballsBowled = addToField(r.ballsBowled, f.ballsBowled);
  r.runsConceded = addToField(r.runsConceded, f.runsConceded);
  r.wickets = addToField(r.wickets, f.wickets);
  r.maidens = addToField(r.maidens, f.maidens);
  if (f.wickets >= 5) r.fiveWickets = addToField(r.fiveWickets, 1);
  if (f.wickets == 4) r.fourWickets = addToField(r.fourWickets, 1);
  r.catches = addToField(r.catches, f.catches);
  r.stumpings = addToField(r.stumpings, f.stumpings);
  // On equal wickets the fewer runs win: 3 for 20 replaces 3 for 25.
  if (f.wickets > r.bestWickets || (f.wickets == r.bestWickets && f.runsConceded < r.bestRuns)) {
    r.bestWickets = addToField(std::int16_t{0}, f.wickets);
    r.bestRuns = addToField(std::int16_t{0}, f.runsConceded);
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
  // An abandoned second innings gives no win, loss or tie, only the abandoned count below.
  if (m.inningsNumber == 2 && m.abandoned != 1) {
    int winner = winningSide(m);
    if (winner == side) header.won() = addToField(header.won(), 1);
    // 3 - side is the other side (2 for 1, 1 for 2); a tie's 0 matches neither.
    if (winner == 3 - side) header.lost() = addToField(header.lost(), 1);
    if (winner == 0) header.tied() = addToField(header.tied(), 1);
  }
  if (m.abandoned == 1) header.abandonedMatches() = addToField(header.abandonedMatches(), 1);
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
    rec.matches = addToField(rec.matches, 1);
    file.setRecord(r, rec);
  }
}

}  // namespace longroom
