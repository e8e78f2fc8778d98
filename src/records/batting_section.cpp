#include "base/number_format.h"
#include "base/text.h"
#include "engine/match_state.h"
#include "records/innings_card_sections.h"
#include "records/record_text.h"
#include "store/team_record.h"

namespace longroom {

int extrasOf(const MatchState& m) { return m.noBalls + m.wides + m.byes + m.legByes; }

std::string scoreOf(const MatchState& m) {
  return numberText(m.inningsTotal()) + "/" + numberTextBare(m.wicketsDown);
}

std::string inningsOversText(const MatchState& m) { return oversTextOf(m.completedBalls()); }

namespace {

void writeBatsman(RecordText& out, const BattingSlot& b) {
  out.add(text(b.name));
  out.at(21, text(b.howOut).substr(0, 30));
  if (b.ballsFaced > 0 || b.runs > 0) {
    double strikeRate = b.ballsFaced > 0 ? b.runs * 100.0 / b.ballsFaced : 0;
    out.at(51, formatPicture("###", b.runs));
    out.at(57, formatPicture("###", b.ballsFaced));
    out.at(62, formatPicture("###", b.fours));
    out.at(67, formatPicture("###", b.sixes));
    out.at(72, formatPicture("###.#", strikeRate) + "%");
  }
  out.endLine();
}

}  // namespace

void writeBattingSection(RecordText& out, const MatchState& m) {
  out.line(toUpper(m.battingTeamName) + " innings");
  out.line("");
  out.add("Player").at(21, "Status").at(51, "Runs").at(57, "Blls").at(63, "4s").at(68, "6s");
  out.at(74, "S/R").endLine();
  for (int slot = 1; slot <= kSlots; ++slot) writeBatsman(out, m.batting[slot]);
  out.line(" ");
  out.add(" Total: " + scoreOf(m)).at(22, "Overs:  " + inningsOversText(m));
  out.at(44, "Run Rate: " + formatPicture("##.##", runRate(m)));
  out.at(65, "Extras: " + printNumberText(extrasOf(m)) + "   ").endLine();
  out.line("  ");
  out.line(kPageMark);
  out.line("");
}

}  // namespace longroom
