#include "records/score_file.h"

#include "base/number_format.h"
#include "base/text.h"
#include "engine/match_state.h"
#include "records/innings_card_sections.h"
#include "records/record_text.h"
#include "store/data_dir.h"
#include "store/team_record.h"

namespace longroom {
namespace {

std::string twoDigits(int n) { return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n); }

std::string pitchText(int condition) {
  if (condition == 1) return "Excellent";
  if (condition == -1) return "Poor";
  return "Normal";
}

// "  54(61b 3X4 1X6)": figures of a batsman at the crease.
std::string crease(const BattingSlot& b) {
  std::string s = padRight(b.name, 20) + formatPicture("###", b.runs) + "(" +
                  numberTextBare(b.ballsFaced) + "b";
  if (b.fours > 0) s += " " + numberTextBare(b.fours) + "X4";
  if (b.sixes > 0) s += " " + numberTextBare(b.sixes) + "X6";
  return s + ")";
}

}  // namespace

void writeScoreFileHeader(const DataDir& dir, const MatchState& m, CalendarDate date) {
  RecordText out;
  out.line("Date: " + twoDigits(date.month) + "-" + twoDigits(date.day) + "-" +
           std::to_string(date.year));
  out.line("");
  out.line("  ");
  std::string teams = toUpper(m.team1Name) + " vs " + toUpper(m.team2Name);
  if (!trim(m.venue).empty()) teams += " at " + m.venue;
  out.line(teams);
  out.line(numberTextBare(m.oversPerInnings) + " overs match");
  out.line("Pitch Condition: " + pitchText(m.pitchCondition));
  out.line(" ");
  out.line(m.tossText);
  out.line("  ");
  out.line(kPageMark);
  out.line("   ");
  // A file this match could not start anew is not written to at all: its lines would follow
  // another match's.
  if (dir.replaceAtomically("score.txt", out.text())) {
    dir.copyReplacing("score.txt", "comm.txt");
  } else {
    dir.markUnwritten("comm.txt");
  }
}

void appendInningsCard(const DataDir& dir, MatchState& m) {
  RecordText out;
  writeBattingSection(out, m);
  writeBowlingSection(out, m);
  writePartnershipSection(out, m);
  dir.append("score.txt", out.text());
}

void appendEndOfInningsBlock(const DataDir& dir, const MatchState& m) {
  RecordText out;
  int balls = m.completedBalls();
  double rate = balls > 0 ? static_cast<double>(m.inningsTotal()) / balls * 6 : 0;
  out.line("");
  out.at(10, "End of innings (" + inningsOversText(m) + " overs)").endLine();
  out.at(10, toUpper(m.battingTeamName));
  out.at(30, formatPicture("###", m.inningsTotal()) + "/" + numberTextBare(m.wicketsDown) +
                 " (RR: " + formatPicture("##.##", rate) + ")");
  out.endLine();
  const FieldingSlot& bowler = m.bowler();
  out.at(10, padRight(bowler.name, 20) + "  " + oversTextOf(bowler.ballsBowled) + "-" +
                 numberTextBare(bowler.maidens) + "-" + numberTextBare(bowler.runsConceded) + "-" +
                 numberTextBare(bowler.wickets));
  out.endLine();
  // Only a batsman still in: not the one out to the last ball of the innings, nor the tenth.
  if (!m.strikerOut()) out.at(10, crease(m.striker())).endLine();
  out.at(10, crease(m.nonStriker()) + "   ").endLine();
  for (int i = 0; i < 3; ++i) out.line("");
  dir.append("comm.txt", out.text());
}

}  // namespace longroom
