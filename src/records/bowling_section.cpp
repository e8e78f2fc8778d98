#include <algorithm>

#include "base/number_format.h"
#include "base/text.h"
#include "engine/match_state.h"
#include "records/innings_card_sections.h"
#include "records/record_text.h"
#include "store/team_record.h"

namespace longroom {
namespace {

void writeBowler(RecordText& out, const FieldingSlot& f) {
  std::string overs = oversTextOf(f.ballsBowled);
  if (overs.size() <= 3) overs = " " + overs;
  out.add(text(f.name)).at(22, overs);
  out.at(31, printNumberText(f.maidens));
  out.at(38, formatPicture("###", f.runsConceded));
  out.at(46, formatPicture("##", f.wickets));
  out.at(53, economyText(f));
  out.at(62, printNumberText(f.widesBowled));
  out.at(69, printNumberText(f.noBallsBowled)).endLine();
}

}  // namespace

void writeBowlingSection(RecordText& out, const MatchState& m) {
  out.line(toUpper(m.fieldingTeamName) + " Bowling");
  out.line("");
  out.add("Player").at(22, "Overs").at(30, "Mdns").at(38, "Runs").at(45, "Wkts").at(54, " E/R");
  out.at(62, "Wds").at(69, "NBs").endLine();
  int lastSpell = 1;
  for (int slot = 1; slot <= kSlots; ++slot)
    lastSpell = std::max(lastSpell, m.fielding[slot].spellOrder);
  // Bowlers in the order in which they first bowled.
  for (int k = 1; k <= lastSpell; ++k) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const FieldingSlot& f = m.fielding[slot];
      if (f.spellOrder != k) continue;
      if (hasBowled(f)) writeBowler(out, f);
      break;
    }
  }
  out.line(" ");
  out.line(" ");
  out.add("EXTRAS ").at(18, "Wides:" + printNumberText(m.wides));
  out.at(32, "No Balls:" + printNumberText(m.noBalls));
  out.at(49, "Leg Byes:" + printNumberText(m.legByes));
  out.at(66, "Byes:" + printNumberText(m.byes)).endLine();
  out.line("");
  out.add("Total:" + scoreOf(m)).at(23, "Overs: " + inningsOversText(m));
  out.at(43, "Run Rate:" + formatPicture("##.##", runRate(m)));
  out.at(63, "Extras:" + printNumberText(extrasOf(m))).endLine();
  out.line(kPageMark);
  out.line(" ");
  out.line("");
}

}  // namespace longroom
