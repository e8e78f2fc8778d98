/*
 * Puts a tournament's shape and pitch choice into one sentence for a report.
 */
#include "batch/tournament/tournament_heading.h"

#include "batch/option_values.h"

namespace longroom {

std::string TournamentHeading::description() const {
  std::string format = formatName(shape.format);
  // The names formatName gives for the formats begin with a lower-case letter, so 'c' becomes 'C'.
  format[0] = static_cast<char>(format[0] - 'a' + 'A');
  std::string text = format + " of " + std::to_string(shape.sides) + " teams";
  if (shape.format != TournamentFormat::Knockout && shape.rounds > 1) {
    text += ", each pair meeting " + std::to_string(shape.rounds) + " times";
  }
  return text + ", " + std::to_string(shape.overs) + " overs a side, " + pitchWord(pitchChoice) +
         " pitch";
}

}  // namespace longroom
