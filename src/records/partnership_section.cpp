#include <algorithm>

#include "base/number_format.h"
#include "base/text.h"
#include "engine/match_state.h"
#include "engine/name_forms.h"
#include "records/innings_card_sections.h"
#include "records/record_text.h"

namespace longroom {
namespace {

constexpr char kBarCharacter = static_cast<char>(254);

std::string barOf(int runs, int scale) {
  int length = runs * 35 / scale;
  // The smallest stands still show one character.
  if (runs * 30 / scale == 0 && runs > 0) ++length;
  return std::string(static_cast<std::size_t>(std::max(length, 0)), kBarCharacter);
}

void writeFallOfWickets(RecordText& out, const MatchState& m) {
  out.at(6, "Fall of Wickets");
  for (int w = 1; w <= 5; ++w) out.at(15 + 10 * w, m.fallOfWicket[w]);
  out.endLine();
  for (int w = 6; w <= 11; ++w) out.at(10 * w - 35, m.fallOfWicket[w]);
  out.endLine();
}

}  // namespace

void writePartnershipSection(RecordText& out, MatchState& m) {
  refreshPartnership(m);
  out.line(toUpper(m.battingTeamName) + " Partnerships");
  out.line("");
  out.add("Batsmen").at(68, "Runs (Balls)").endLine();
  int scale = 80;
  for (int k = 1; k <= std::min(m.wicketsDown + 1, 10); ++k) {
    scale = std::max(scale, m.partnerships[k].runs);
  }
  for (int k = 1; k <= 10; ++k) {
    const PartnershipRecord& p = m.partnerships[k];
    if (p.firstBatsman < 1 || p.secondBatsman < 1) continue;
    if (p.firstBatsman > kSlots || p.secondBatsman > kSlots) continue;
    out.add(listName(m.batting[p.firstBatsman].name));
    out.at(15, listName(m.batting[p.secondBatsman].name));
    out.at(28, barOf(p.runs, scale));
    out.at(69, formatPicture("###", p.runs) + " (" + numberTextBare(p.balls) + ")").endLine();
  }
  out.line("");
  out.line("");
  writeFallOfWickets(out, m);
  out.line("");
  out.add(" Total: " + scoreOf(m)).at(22, "Overs:  " + inningsOversText(m));
  out.at(43, "Run Rate: " + formatPicture("##.##", runRate(m)));
  out.at(63, "Extras: " + printNumberText(extrasOf(m)) + "  ").endLine();
  out.line("  ");
  if (m.inningsNumber == 1) out.line(kPageMark);
  out.line(" ");
}

}  // namespace longroom
