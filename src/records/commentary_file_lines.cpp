#include "records/commentary_file_lines.h"

#include "base/number_format.h"
#include "base/text.h"
#include "engine/match_state.h"
#include "records/commentary_file.h"
#include "records/commentary_phrases.h"

namespace longroom {
namespace {

const std::string kColumn10(9, ' ');

// Blanks up to `column`; a line already past it is ended and the item starts on a new one.
std::string atColumn(std::string line, std::size_t column, std::string_view item) {
  if (line.size() < column - 1) {
    line.resize(column - 1, ' ');
  } else if (line.size() >= column) {
    line += "\r\n" + std::string(column - 1, ' ');
  }
  return line + std::string(item);
}

// "(23b 2X4 1X6)" without its closing bracket.
std::string ballsAndBoundaries(const BattingSlot& b) {
  std::string text = "(" + numberTextBare(b.ballsFaced) + "b";
  if (b.fours > 0) text += " " + numberTextBare(b.fours) + "X4";
  if (b.sixes > 0) text += " " + numberTextBare(b.sixes) + "X6";
  return text;
}

std::string batsmanAtOverEnd(const BattingSlot& b) {
  return kColumn10 + paddedName(b.name) + formatPicture("###", b.runs) + ballsAndBoundaries(b) +
         ")";
}

// The remark on a spell by its runs per over. Exactly 4 an over counts as economical.
std::string spellRemark(const FieldingSlot& bowler) {
  const std::string name = nameText(bowler.name);
  const double e = static_cast<double>(bowler.runsConceded) * 6 / bowler.ballsBowled;
  std::string remark;
  if (e >= 6) {
    remark = name + " finishes off an extremely expensive spell";
  } else if (e > 5) {
    remark = bowler.wickets > 2
                 ? "A good spell from " + name + ", a bit expensive but picking up some wickets"
                 : name + " ends an uneconomical spell";
  } else if (e > 4) {
    remark = "The end to a good spell from " + name;
  } else {
    remark = "Thats was some accurate and economical stuff from " + name;
  }
  if (bowler.wickets == 3) {
    remark += ". He was pretty effective with three wickets under his name";
  } else if (bowler.wickets > 3) {
    remark += ". The opposition are in no doubt relieved to see the end of his spell";
  }
  return remark;
}

bool targetPassed(const MatchState& m) {
  return m.inningsNumber == 2 && m.inningsTotal() > m.firstInningsTotal;
}

}  // namespace

std::string overAndBallText(int inningsBalls) {
  return std::to_string((inningsBalls - 1) / 6) + "." + std::to_string((inningsBalls - 1) % 6 + 1);
}

std::string commentaryIndent(int inningsBalls) {
  return std::string(overAndBallText(inningsBalls).size() + 2, ' ');
}

void writeDismissedBatsman(CommentaryFile& file, const MatchState& m, int dismissalCode) {
  const BattingSlot& out = m.striker();
  file.endLine();
  file.writeLine(kColumn10 + paddedName(out.name) + "  " + printNumberText(out.runs) +
                 ballsAndBoundaries(out) + ")");
  file.writeLine(kColumn10 + trim(out.howOut));
  file.endLine();
  if (dismissalCode == 4) return;  // a run out is not the bowler's wicket
  const std::string indent = commentaryIndent(m.inningsBalls);
  if (m.bowler().wickets == 5) {
    file.writeLine(indent + nameText(m.bowler().name) + " takes his fifth wicket of the innings");
  }
  if (m.bowler().wickets == 4) {
    file.writeLine(indent + nameText(m.bowler().shortName) +
                   ", ripping through the lineup to claim his fourth victim");
  }
}

void writeEndOfOver(CommentaryFile& file, const MatchState& m) {
  const FieldingSlot& bowler = m.bowler();
  const int balls = m.completedBalls();
  const int inningsBallsAll = m.oversPerInnings * 6;
  // Only a spell that ends while the innings goes on gets its remark.
  if (bowler.ballsBowled == m.bowlerBallLimit && bowler.ballsBowled > 0 &&
      balls < inningsBallsAll && !targetPassed(m)) {
    file.writeLine(commentaryIndent(m.inningsBalls) + spellRemark(bowler));
  }
  file.endLine();
  file.writeLine(kColumn10 + "End of over" + printNumberText((balls + 1) / 6) + " (" +
                 numberTextBare(m.inningsTotal() - m.lastOverTotal) + " runs)");
  file.writeLine(
      atColumn(kColumn10 + toUpper(nameText(m.battingTeamName)), 30,
               formatPicture("###", m.inningsTotal()) + "/" + numberTextBare(m.wicketsDown)));
  const double rate = balls > 0 ? static_cast<double>(m.inningsTotal()) / balls * 6 : 0;
  std::string rates = kColumn10 + "(R/R:" + formatPicture("###.##", rate);
  const int ballsLeft = inningsBallsAll - balls;
  if (m.inningsNumber == 2 && ballsLeft > 0 && !targetPassed(m)) {
    const double required =
        static_cast<double>(m.firstInningsTotal + 1 - m.inningsTotal()) / ballsLeft * 6;
    rates += "   R/R Req:" + formatPicture("###.##", required);
  }
  file.writeLine(rates + ")");
  file.writeLine(kColumn10 + paddedName(bowler.name) + " " +
                 numberTextBare(bowler.ballsBowled / 6) + "." +
                 numberTextBare(bowler.ballsBowled % 6) + "-" + numberTextBare(bowler.maidens) +
                 "-" + numberTextBare(bowler.runsConceded) + "-" + numberTextBare(bowler.wickets));
  // A striker out to the innings' last ball is no longer at the crease.
  if (!m.strikerOut()) file.writeLine(batsmanAtOverEnd(m.striker()));
  file.writeLine(batsmanAtOverEnd(m.nonStriker()) + "   ");
  file.endLine();
}

}  // namespace longroom
