#include "records/commentary_phrases.h"

#include "base/random.h"
#include "base/text.h"
#include "engine/match_state.h"

namespace longroom {
namespace {

bool spinner(const FieldingSlot& bowler) {
  return bowler.bowlStyle.find("Spin") != std::string::npos ||
         bowler.bowlStyle.find("Break") != std::string::npos;
}

const FieldingSlot& keeper(const MatchState& m) { return m.fielding[m.keeperSlot]; }
const FieldingSlot& fielder(const MatchState& m) { return m.fielding[m.lastFielder]; }

std::string wideLine(const MatchState& m, const DeliveryWords& d) {
  const std::string bowler = nameText(m.bowler().name);
  if (d.rough) return "The umpire being a bit rough on " + bowler + ", giving that a wide";
  return d.wayward ? bowler + " bowling a very wayward one"
                   : "Thats going down the leg side, a wide no doubt";
}

std::string noBallLine(const MatchState& m, const DeliveryWords& d) {
  const std::string bowler = nameText(m.bowler().name);
  if (d.inches) {
    return "May seem a bit unfare to " + bowler + " stepping over the crease only a few inches";
  }
  return d.overstepping ? bowler + " overstepping a long way"
                        : "Shoulder high delivery, a no ball in one dayers";
}

std::string byeLine(const MatchState& m) {
  const std::string keeperName = nameText(keeper(m).name);
  if (spinner(m.bowler())) return "That ball spun too much for " + keeperName + " to stop";
  return "That ball bounced too much. " + keeperName + " didnt have a chance";
}

std::string fielderName(const MatchState& m, int slot) {
  return nameText(m.fielding[slot].shortName);
}

std::string singlePhrase(const MatchState& m, const PhraseTables& t, int i) {
  const std::string striker = nameText(m.striker().name);
  switch (i) {
    case 0:
      return "One more to the total";
    case 1:
      return "That is very well run by " + paddedName(m.nonStriker().name);
    case 2:
      return "The misfield by " + fielderName(m, t.misfielder) + " allows yet another run";
    case 3:
      return t.dropRoll == 1 ? "Dropped! " + fielderName(m, t.dropper) +
                                   " made a big mess of that simple chance"
                             : "That was a very risky single.";
    default:
      return "Great cooperation between " + striker + " and " + paddedName(m.nonStriker().name);
  }
}

std::string twoPhrase(const MatchState& m, const PhraseTables& t, int i) {
  if (i == 0) return "Great running between the wickets 2 more";
  if (i == 2) return "Overthrow by " + fielderName(m, t.overthrower) + " instead of 1 they get 2";
  return "Took the first one quickly the second was no problem";
}

std::string threePhrase(const MatchState& m, const PhraseTables& t, int i) {
  if (i == 1) return "Great work by " + fielderName(m, t.saver) + " saved a certain boundary";
  if (i == 3) return "They could have actually gone for the fourth";
  return "Excellent running 3 more";
}

std::string fourPhrase(const MatchState& m, int i) {
  const std::string striker = nameText(m.striker().name);
  const std::string bowler = nameText(m.bowler().name);
  if (i == 3 && m.striker().battingAverage > 40) {
    return striker + " is one of the best batsmen in the world";
  }
  switch (i) {
    case 0:
      return "Brillian cover drive by " + striker;
    case 1:
      return "Who needs Quillard when weve got " + striker;
    case 2:
      return bowler + " cant belive it";
    default:
      return "That was a bad delivery by " + bowler + ", deserving this punishment";
  }
}

std::string sixPhrase(const MatchState& m, int i) {
  const std::string striker = nameText(m.striker().name);
  switch (i) {
    case 0:
      return "What a six!!!!!!!!!!!!!!!!!";
    case 2:
      return "What a wonderful player " + striker + " is";
    case 3:
      return "Display of Raw power and brutality by " + striker;
    default:
      return "\?\?\?!!! Its coming towards the commentary box Im leaving!!!";
  }
}

std::string otherPhrase(const MatchState& m, const PhraseTables& t, int i) {
  const std::string striker = nameText(m.striker().name);
  switch (i) {
    case 0:
      return "Huge appeal for LBW but turned down";
    case 1:
      return spinner(m.bowler())
                 ? nameText(m.bowler().name) + " is getting the ball to turn ferociously"
                 : "A lot of movement being extracted by " + paddedShort(m.bowler().shortName);
    case 2:
      return t.appealRoll == 1 ? "Appeal for LBW, a bit too optimistic though"
                               : "The umpire turns down that ridiculous appeal from " +
                                     paddedName(keeper(m).name);
    case 3:
      return striker + " was completely deceived ";
    case 4:
      return "That ball was a mystery to the batsman";
    case 5:
      return "Defensively played by " + striker;
    case 6:
      return "Left alone by " + striker;
    default:
      return striker + " missed that one by a mile";
  }
}

std::string fiftyPhrase(const MatchState& m, int i) {
  const std::string strikerPadded = paddedName(m.striker().name);
  switch (i) {
    case 0:
      return "Thats another fifty for " + strikerPadded;
    case 1:
      return "Theres a first time for everyting. Fifty for " + strikerPadded;
    case 2:
      return "Fifty for " + strikerPadded;
    default:
      return "The crowd cheers for " + nameText(m.striker().name) + "'s fifty";
  }
}

std::string hundredPhrase(const MatchState& m, int i) {
  if (i == 0) return nameText(m.striker().name) + " has reached 3 figures CENTURY!!";
  return "Century for " + nameText(m.striker().shortName) +
         ". The crowd rises to its feet as he waves his bat";
}

}  // namespace

std::string nameText(std::string_view stored) {
  std::size_t end = stored.size();
  while (end > 0 && (stored[end - 1] == ' ' || stored[end - 1] == '\0')) --end;
  return std::string(stored.substr(0, end));
}

std::string paddedName(std::string_view stored) { return padRight(nameText(stored), 20); }
std::string paddedShort(std::string_view stored) { return padRight(nameText(stored), 15); }

std::string resultWord(std::string_view ballCode) {
  struct Word {
    std::string_view code, word;
  };
  static constexpr Word kWords[] = {
      {"0", ", no run"}, {"1", ", one run"}, {"2", ", two runs"}, {"3", ", three runs"},
      {"4", ", FOUR"},   {"6", ", SIX"},     {"L", ", legbye"},   {"N", ", no ball"},
      {"1B", ", 1 bye"}, {"4B", ", 4 byes"}, {"D", ", wide"},     {"W", ", OUT"},
  };
  for (const Word& w : kWords) {
    if (w.code == ballCode) return std::string(w.word);
  }
  return "";
}

std::string deliveryLine(const MatchState& m, const PhraseTables& t, const DeliveryWords& d) {
  if (m.ballCode == "W") return "";
  if (m.ballCode == "D") return wideLine(m, d);
  if (m.ballCode == "N") return noBallLine(m, d);
  if (m.ballCode == "1B" || m.ballCode == "4B") return byeLine(m);
  const int i = d.phrase;
  switch (leadingRuns(m.ballCode)) {
    case 0:
      return otherPhrase(m, t, i);
    case 1:
      return singlePhrase(m, t, i);
    case 2:
      return twoPhrase(m, t, i);
    case 3:
      return threePhrase(m, t, i);
    case 4:
      return fourPhrase(m, i);
    case 6:
      return sixPhrase(m, i);
    default:
      return "";
  }
}

std::string dismissalLine(int code, const MatchState& m, bool first) {
  const std::string striker = nameText(m.striker().name);
  const std::string strikerShort = nameText(m.striker().shortName);
  switch (code) {
    case 1:
      return first ? nameText(fielder(m).name) + " takes an easy catch to dismiss " + striker
                   : "What a brilliant catch by " + nameText(fielder(m).name);
    case 2:
      return first ? "That didnt look so convincing but the umpire has no doubt, out LBW"
                   : "Thats plumb in front of the wicket";
    case 3:
      return first ? "That ball caught the edge and struck the stumps. " + strikerShort +
                         " cant belive it"
                   : "Bowled him! Great delivery by " + nameText(m.bowler().shortName) + ". " +
                         strikerShort + " didnt have a clue";
    case 5:
      return "Brilliantly stumped by " + paddedName(keeper(m).name);
    case 6:
      return first ? "Big appeal behind the stumps, umpire gives " + striker + " the finger"
                   : "Thick edge well taken by " + nameText(keeper(m).shortName);
    default:
      return "";
  }
}

std::string runOutMixUpLine(const MatchState& m) {
  return "Lack of communicatin between " + nameText(m.striker().shortName) + " and " +
         nameText(m.nonStriker().shortName) + " leads to yet another wicket for " +
         nameText(m.fieldingTeamName);
}

std::string fieldingBrillianceLine(const MatchState& m) {
  return "Thats a brilliant piece of fielding by " + nameText(fielder(m).name);
}

std::string runOutVerdictLine(const MatchState& m, bool first) {
  const std::string name = nameText(fielder(m).name);
  return first
             ? "Thats out by a couple of inches. " + name + " made an excellent effort in the field"
             : "Thats out by a long way!!! Great throw from " + name;
}

std::string milestoneLine(int code, const MatchState& m, int k) {
  const std::string striker = nameText(m.striker().name);
  const int average = m.striker().battingAverage;
  switch (code) {
    case 50:
      // The seasoned batsman is never told it is his first; the novice never "another".
      if (average > 25 && k == 2) k = 4;
      if (average < 30 && k == 1) k = 3;
      return fiftyPhrase(m, k - 1);
    case 100:
      return hundredPhrase(m, k - 1);
    case 150:
      return "Brilliant innings by " + striker + " 150 runs to his name";
    case 194:
      return striker + " just beat Dunmarrow's record, what an innings!";
    case 200:
      return striker + " becomes the first batsman to score 200 runs in a one dayer";
    default:
      return "";
  }
}

}  // namespace longroom
