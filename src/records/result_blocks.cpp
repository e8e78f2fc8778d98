#include "base/number_format.h"
#include "base/text.h"
#include "engine/match_engine.h"
#include "engine/match_state.h"
#include "records/innings_card_sections.h"
#include "records/record_text.h"
#include "records/score_file.h"
#include "store/data_dir.h"

namespace longroom {
namespace {

std::string trimLeft(const std::string& s) {
  std::size_t start = s.find_first_not_of(' ');
  return start == std::string::npos ? "" : s.substr(start);
}

std::string secondInningsScore(const MatchState& m) {
  if (!m.secondInningsScoreText.empty()) return m.secondInningsScoreText;
  return numberText(m.inningsTotal()) +
         (m.wicketsDown == 10 ? "" : "/" + numberTextBare(m.wicketsDown));
}

// The two score lines, the result and the man of the match: the end of both files.
void writeResultLines(RecordText& out, const MatchState& m, const std::string& manOfTheMatch) {
  const std::string& firstSide = m.battingFirst == 1 ? m.team1Name : m.team2Name;
  out.add(toUpper(firstSide)).at(22, trimLeft(m.firstInningsScoreText));
  out.at(32, m.firstInningsOversText + " overs").endLine();
  out.add(toUpper(m.battingTeamName)).at(22, trimLeft(secondInningsScore(m)));
  out.at(32, inningsOversText(m) + " overs").endLine();
  out.line("   ");
  out.line(resultText(m));
  out.line("  ");
  out.line("Man of the match: " + padRight(manOfTheMatch, 20));
}

}  // namespace

void appendScoreResultBlock(const DataDir& dir, const MatchState& m,
                            const std::string& manOfTheMatch) {
  RecordText out;
  if (m.abandoned == 1) {
    out.line("");
    out.line("");
    out.at(32, "MATCH ABANDONED").endLine();
    out.line("");
  } else {
    out.line("  ");
    out.line(" ");
    out.line(kPageMark);
    out.line(" ");
    writeResultLines(out, m, manOfTheMatch);
  }
  dir.append("score.txt", out.text());
}

void appendCommentaryResultBlock(const DataDir& dir, const MatchState& m,
                                 const std::string& manOfTheMatch) {
  RecordText out;
  if (m.abandoned == 1) {
    out.line("");
    out.line("MATCH ABANDONED");
    out.line("");
  } else {
    out.line(" ");
    writeResultLines(out, m, manOfTheMatch);
  }
  dir.append("comm.txt", out.text());
}

}  // namespace longroom
