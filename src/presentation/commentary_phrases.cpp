/*
 * Turns the state of a match into commentary sentences. A caller first builds the phrase tables
 * from the current players, then asks for a delivery or milestone line, which picks an entry from
 * them; dismissals, run outs, wides, no balls and byes are worded straight from the state. Stored
 * names are trimmed or padded before they enter a sentence. The functions share one source of
 * random words, so moving, adding or dropping a roll or pick changes which draws the later lines
 * get.
 */
#include "presentation/commentary_phrases.h"

#include "match/match_state.h"
#include "shell/prompts.h"
#include "shell/random.h"

namespace longroom {
namespace {

// Looks for either word anywhere in the style, with case mattering. A style with neither, an empty
// one included, counts as not spin.
bool spinner(const FieldingSlot& bowler) {
  return bowler.bowlStyle.find("Spin") != std::string::npos ||
         bowler.bowlStyle.find("Break") != std::string::npos;
}

// The slot numbers are used as they stand, so they must be set before a line that names the keeper
// or the fielder is requested.
const FieldingSlot& keeper(const MatchState& m) { return m.fielding[m.keeperSlot]; }
const FieldingSlot& fielder(const MatchState& m) { return m.fielding[m.lastFielder]; }

// The number a ball code starts with: "4B" gives 4, "W" gives 0.
int leadingRuns(std::string_view ballCode) {
  // An empty code gives 0 too, and so do L, N, D and W, which sends them to the same case in
  // deliveryLine.
  return !ballCode.empty() && ballCode[0] >= '0' && ballCode[0] <= '9' ? ballCode[0] - '0' : 0;
}

std::string wideLine(const MatchState& m, Random& words) {
  const std::string bowler = nameText(m.bowler().name);
  words.reseed();
  std::string line = roll(words, 1) == 1 ? bowler + " bowling a very wayward one"
                                         : "Thats going down the leg side, a wide no doubt";
  // The second roll is made whatever the first gave, and when it wins it replaces either sentence.
  if (roll(words, 3) == 1)
    line = "The umpire being a bit rough on " + bowler + ", giving that a wide";
  return line;
}

std::string noBallLine(const MatchState& m, Random& words) {
  const std::string bowler = nameText(m.bowler().name);
  std::string line = roll(words, 1) == 1 ? bowler + " overstepping a long way"
                                         : "Shoulder high delivery, a no ball in one dayers";
  // As with a wide, this later roll overrides the first choice, so two rolls are spent on every no
  // ball.
  if (roll(words, 2) == 1) {
    line = "May seem a bit unfare to " + bowler + " stepping over the crease only a few inches";
  }
  return line;
}

// The bowler's style alone picks the sentence; no draw is made.
std::string byeLine(const MatchState& m) {
  const std::string keeperName = nameText(keeper(m).name);
  if (spinner(m.bowler())) return "That ball spun too much for " + keeperName + " to stop";
  return "That ball bounced too much. " + keeperName + " didnt have a chance";
}

}  // namespace

// Cuts trailing spaces and NUL bytes, as left by fixed-width fields, and keeps spaces inside the
// name. A field of nothing but padding gives an empty string.
std::string nameText(std::string_view stored) {
  std::size_t end = stored.size();
  while (end > 0 && (stored[end - 1] == ' ' || stored[end - 1] == '\0')) --end;
  return std::string(stored.substr(0, end));
}

// Trimming comes first so that stored NUL bytes are not carried into the padded text.
std::string paddedName(std::string_view stored) { return padRight(nameText(stored), 20); }
std::string paddedShort(std::string_view stored) { return padRight(nameText(stored), 15); }

// Fills every table whichever one the ball will need, so its draws do not depend on the ball code.
// Assignment order is draw order.
PhraseTables buildPhraseTables(const MatchState& m, Random& words) {
  const std::string striker = nameText(m.striker().name);
  const std::string nonStriker = paddedName(m.nonStriker().name);
  const std::string bowler = nameText(m.bowler().name);
  // Each call makes a new pick, so two phrases may name different fielders. The pick is the index
  // itself, while the phrase picks further down subtract 1.
  auto randomFielder = [&] { return nameText(m.fielding[pick(words, 11)].shortName); };

  PhraseTables t;
  t.singles[0] = "One more to the total";
  t.singles[1] = "That is very well run by " + nonStriker;
  t.singles[2] = "The misfield by " + randomFielder() + " allows yet another run";
  // A winning roll makes one more pick for the fielder's name, so the number of draws here varies
  // by one.
  t.singles[3] = roll(words, 6) == 1
                     ? "Dropped! " + randomFielder() + " made a big mess of that simple chance"
                     : "That was a very risky single.";
  t.singles[4] = "Great cooperation between " + striker + " and " + nonStriker;

  t.twos[0] = "Great running between the wickets 2 more";
  t.twos[1] = "Took the first one quickly the second was no problem";
  t.twos[2] = "Overthrow by " + randomFielder() + " instead of 1 they get 2";
  // The repeat fills the fourth place, so two of the four picks lead to the same sentence.
  t.twos[3] = t.twos[1];

  t.threes[0] = "Excellent running 3 more";
  t.threes[1] = "Great work by " + randomFielder() + " saved a certain boundary";
  t.threes[2] = t.threes[0];
  t.threes[3] = "They could have actually gone for the fourth";

  t.fours[0] = "Brillian cover drive by " + striker;
  t.fours[1] = "Who needs Quillard when weve got " + striker;
  t.fours[2] = bowler + " cant belive it";
  // Entry 4 must be filled before entry 3, which copies it when the average is 40 or less;
  // swapped, the copy would be taken too early. An average of 41 gets the praise instead.
  t.fours[4] = "That was a bad delivery by " + bowler + ", deserving this punishment";
  t.fours[3] = m.striker().battingAverage > 40
                   ? striker + " is one of the best batsmen in the world"
                   : t.fours[4];

  t.sixes[0] = "What a six!!!!!!!!!!!!!!!!!";
  // The backslashes stop the question marks from forming a trigraph, which older C++ modes would
  // turn into another character.
  t.sixes[1] = "\?\?\?!!! Its coming towards the commentary box Im leaving!!!";
  t.sixes[2] = "What a wonderful player " + striker + " is";
  t.sixes[3] = "Display of Raw power and brutality by " + striker;
  t.sixes[4] = t.sixes[1];

  t.others[0] = "Huge appeal for LBW but turned down";
  t.others[1] = spinner(m.bowler())
                    ? bowler + " is getting the ball to turn ferociously"
                    : "A lot of movement being extracted by " + paddedShort(m.bowler().shortName);
  // One roll is spent here whichever appeal is worded.
  t.others[2] = roll(words, 1) == 1 ? "Appeal for LBW, a bit too optimistic though"
                                    : "The umpire turns down that ridiculous appeal from " +
                                          paddedName(keeper(m).name);
  t.others[3] = striker + " was completely deceived ";
  t.others[4] = "That ball was a mystery to the batsman";
  t.others[5] = "Defensively played by " + striker;
  t.others[6] = "Left alone by " + striker;
  t.others[7] = striker + " missed that one by a mile";

  const std::string strikerPadded = paddedName(m.striker().name);
  t.fifties[0] = "Thats another fifty for " + strikerPadded;
  t.fifties[1] = "Theres a first time for everyting. Fifty for " + strikerPadded;
  t.fifties[2] = "Fifty for " + strikerPadded;
  // The trimmed name is needed because the 's follows directly; the padded form would leave a gap
  // before it.
  t.fifties[3] = "The crowd cheers for " + striker + "'s fifty";

  t.hundreds[0] = striker + " has reached 3 figures CENTURY!!";
  t.hundreds[1] = "Century for " + nameText(m.striker().shortName) +
                  ". The crowd rises to its feet as he waves his bat";
  return t;
}

std::string resultWord(std::string_view ballCode) {
  struct Word {
    std::string_view code, word;
  };
  static constexpr Word kWords[] = {
      {"0", ", no run"}, {"1", ", one run"}, {"2", ", two runs"}, {"3", ", three runs"},
      {"4", ", FOUR"},   {"6", ", SIX"},     {"L", ", legbye"},   {"N", ", no ball"},
      {"1B", ", 1 bye"}, {"4B", ", 4 byes"}, {"D", ", wide"},     {"W", ", OUT"},
  };
  // Codes are compared whole, so 4 and 4B get different words. A code not in the list gives an
  // empty string.
  for (const Word& w : kWords) {
    if (w.code == ballCode) return std::string(w.word);
  }
  return "";
}

// The pick comes before the special codes are checked, so they spend it as well. For 4B a four is
// picked and then dropped for the bye line; D picks from the others and then makes the wide's own
// rolls.
std::string deliveryLine(const MatchState& m, const PhraseTables& t, Random& words) {
  std::string line;
  switch (leadingRuns(m.ballCode)) {
    case 0:
      line = t.others[pick(words, 8) - 1];
      break;
    case 1:
      line = t.singles[pick(words, 5) - 1];
      break;
    case 2:
      line = t.twos[pick(words, 4) - 1];
      break;
    case 3:
      line = t.threes[pick(words, 4) - 1];
      break;
    case 4:
      line = t.fours[pick(words, 5) - 1];
      break;
    case 6:
      line = t.sixes[pick(words, 5) - 1];
      break;
    // A leading 5, 7, 8 or 9 makes no pick and leaves the line empty.
    default:
      break;
  }
  // A wicket gets no text here; dismissalLine and the run out functions word it.
  if (m.ballCode == "W") return "";
  if (m.ballCode == "D") return wideLine(m, words);
  if (m.ballCode == "N") return noBallLine(m, words);
  if (m.ballCode == "1B" || m.ballCode == "4B") return byeLine(m);
  return line;
}

// Codes 1, 2, 3 and 6 spend one roll each, and 5 spends none. Code 4 falls to the default and
// gives an empty string, since run outs are worded by the functions below.
std::string dismissalLine(int code, const MatchState& m, Random& words) {
  const std::string striker = nameText(m.striker().name);
  const std::string strikerShort = nameText(m.striker().shortName);
  switch (code) {
    case 1:
      return roll(words, 1) == 1
                 ? nameText(fielder(m).name) + " takes an easy catch to dismiss " + striker
                 : "What a brilliant catch by " + nameText(fielder(m).name);
    case 2:
      return roll(words, 1) == 1
                 ? "That didnt look so convincing but the umpire has no doubt, out LBW"
                 : "Thats plumb in front of the wicket";
    case 3:
      return roll(words, 1) == 1
                 ? "That ball caught the edge and struck the stumps. " + strikerShort +
                       " cant belive it"
                 : "Bowled him! Great delivery by " + nameText(m.bowler().shortName) + ". " +
                       strikerShort + " didnt have a clue";
    case 5:
      return "Brilliantly stumped by " + paddedName(keeper(m).name);
    case 6:
      return roll(words, 1) == 1
                 ? "Big appeal behind the stumps, umpire gives " + striker + " the finger"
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

// One roll chooses the verdict, and both versions name the last fielder.
std::string runOutVerdictLine(const MatchState& m, Random& words) {
  const std::string name = nameText(fielder(m).name);
  return roll(words, 1) == 1
             ? "Thats out by a couple of inches. " + name + " made an excellent effort in the field"
             : "Thats out by a long way!!! Great throw from " + name;
}

std::string milestoneLine(int code, const MatchState& m, const PhraseTables& t, Random& words) {
  const std::string striker = nameText(m.striker().name);
  const int average = m.striker().battingAverage;
  switch (code) {
    case 50: {
      int k = pick(words, 4);
      // The seasoned batsman is never told it is his first; the novice never "another".
      if (average > 25 && k == 2) k = 4;
      // The two corrections cannot interfere, as they turn 2 into 4 and 1 into 3. An average of 28
      // meets both, so only phrases 3 and 4 remain; 20 can still get 2, and 40 can still get 1.
      if (average < 30 && k == 1) k = 3;
      return t.fifties[k - 1];
    }
    case 100:
      return t.hundreds[pick(words, 2) - 1];
    // From here on the wording is fixed and takes no draw.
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
