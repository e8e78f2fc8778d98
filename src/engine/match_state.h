#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ball_code.h"
#include "engine/held_text.h"

namespace longroom {

inline constexpr int kSlots = 11;
inline constexpr int kMaxOvers = 50;

// The texts of a squad entry: team files store them in 20 or 22 characters.
using SquadText = HeldText;

// One player of one of the two sides as loaded from its team file.
struct SquadEntry {
  SquadText name;      // 20 characters as stored
  SquadText batStyle;  // 20 characters as stored
  int battingAverage = 0;
  SquadText bowlStyle;  // 22 characters as stored
  int bowlingAverage = 0;
  int matchPoints = 0;
};

// One batting position of the side now batting.
struct BattingSlot {
  HeldText name;      // 20 characters as stored
  HeldText batStyle;  // 20 characters as stored
  // Empty: has not batted; "not out" from the moment he comes in; then the dismissal text
  // (at most 30 characters).
  HeldText howOut;
  int runs = 0;
  int ballsFaced = 0;
  int fours = 0;
  int sixes = 0;
  int battingAverage = 0;
  HeldText shortName;  // padded with blanks to 15 characters
};

// One player of the side now fielding.
struct FieldingSlot {
  HeldText name;       // 20 characters as stored
  HeldText bowlStyle;  // 22 characters as stored; "Keeper" for the chosen wicket-keeper
  // What bowlStyle names, read whenever it is set (readBowlingKinds): the innings-start choices
  // and the choice of the next bowler test them at every attempt.
  bool paceStyle = false, keeperStyle = false, spinStyle = false, breakStyle = false;
  int ballsBowled = 0;
  int maidens = 0;
  int wickets = 0;
  int runsConceded = 0;
  int bowlingAverage = 0;
  int noBallsBowled = 0;
  int widesBowled = 0;
  HeldText shortName;  // padded with blanks to 15 characters
  int spellOrder = 0;
  int catches = 0;
  int stumpings = 0;
};

// The partnership that ends with the k-th wicket.
struct PartnershipRecord {
  int firstBatsman = 0;
  int secondBatsman = 0;
  int runs = 0;
  int balls = 0;
};

// Everything of one match, from its setup to the end of the program. Slot arrays are indexed
// 1 to 11 (entry 0 unused); per-wicket arrays 0 to 11; per-over arrays 0 to oversPerInnings + 1.
struct MatchState {
  // Squads of team 1 and team 2 (index 1 and 2).
  std::array<std::array<SquadEntry, kSlots + 1>, 3> squads;
  std::array<BattingSlot, kSlots + 1> batting;
  std::array<FieldingSlot, kSlots + 1> fielding;
  std::array<PartnershipRecord, kSlots + 1> partnerships;

  int oversPerInnings = 50;
  int inningsBallLimit = 300;
  int bowlerBallLimit = 60;
  int restrictionOvers = 15;

  std::string team1Name, team2Name;
  std::string team1Code, team2Code;
  std::string team1File, team2File;
  std::string venue;
  int pitchCondition = 0;   // 1 Excellent, 0 Normal, -1 Poor
  int controlledTeam = -1;  // 1 when the user controls team 1
  int battingFirst = 1;     // 1 team 1, 2 team 2
  std::string tossText;
  int FastMode = -1;
  int SlowMode = -1;
  // 1 = quick: every pause a quarter of its normal length; -1 = off.
  int QuickMode = -1;

  int inningsNumber = 1;
  std::string battingTeamName, fieldingTeamName;
  std::string battingTeamCode, fieldingTeamCode;
  int firstInningsTotal = -1000;

  // The legal delivery in progress (1 for the first ball of the innings); between deliveries
  // the count of legal balls bowled.
  int inningsBalls = 0;
  // True from the start of a legal ball in the ball loop until it has been counted; displays
  // use completedBalls(), which leaves the ball in progress out.
  bool ballInProgress = false;
  int batsmenRuns = 0;
  int wides = 0, noBalls = 0, byes = 0, legByes = 0;
  int wicketsDown = 0;
  int strikerSlot = 1, nonStrikerSlot = 2;
  int bowlerSlot = 0;
  int keeperSlot = 0;
  int openingBowlerSlot = 0;
  int otherEndBowlerSlot = 0;
  int previousBowlerSlot = 0;
  BallCode ballCode;
  BallCode previousBallCode;
  int lastFielder = 0;
  std::array<std::string, kSlots + 1> fallOfWicket{};
  std::array<int, kSlots + 1> fallOfWicketBall{};
  // The innings total fallOfWicket[w] starts with, kept so a delivery need not read the text.
  std::array<int, kSlots + 1> fallOfWicketRuns{};
  std::array<int, kMaxOvers + 2> overRuns{};
  std::array<int, kMaxOvers + 2> overTotals{};
  int lastOverTotal = 0;
  int abandoned = 0;
  int inningsEnded = -1;
  int endOfInningsPause = 0;

  std::string oversText;
  std::string matchWinner;
  std::string firstInningsScoreText;
  std::string firstInningsOversText;
  std::string secondInningsScoreText;
  std::array<int, 3> winBonus{};

  int inningsTotal() const { return batsmenRuns + noBalls + wides + byes + legByes; }
  int completedBalls() const { return inningsBalls - (ballInProgress ? 1 : 0); }
  int ballRow() const { return inningsBalls % 6 == 0 ? 13 : 7 + inningsBalls % 6; }
  // The striker has been dismissed and nobody has come in: after the last wicket, or a wicket on
  // the innings' last legal ball. No partnership is then in progress.
  bool strikerOut() const {
    const std::string& howOut = striker().howOut;
    return wicketsDown >= 10 || (!howOut.empty() && howOut != "not out");
  }
  BattingSlot& striker() { return batting[strikerSlot]; }
  BattingSlot& nonStriker() { return batting[nonStrikerSlot]; }
  FieldingSlot& bowler() { return fielding[bowlerSlot]; }
  const BattingSlot& striker() const { return batting[strikerSlot]; }
  const BattingSlot& nonStriker() const { return batting[nonStrikerSlot]; }
  const FieldingSlot& bowler() const { return fielding[bowlerSlot]; }
  // The side (1 or 2) now batting and fielding.
  int battingSide() const { return (inningsNumber == 1) == (battingFirst == 1) ? 1 : 2; }
  int fieldingSide() const { return 3 - battingSide(); }
};

// Brings partnerships(wicketsDown + 1), the current partnership, up to date; does nothing while
// no partnership is in progress (strikerOut).
void refreshPartnership(MatchState& m);

// numberText of a count, a whole number (" 123"), without formatting it as a double.
std::string countText(int n);
// The overs text of a number of legal balls: whole overs "." balls (75 gives "12.3").
std::string oversTextOf(int legalBalls);
// A bowler has bowled once he has sent down any delivery, a wide or a no ball included; the
// scorecards list him from then on.
bool hasBowled(const FieldingSlot& f);
// His runs per over in "##.##", or " -.--" while he has bowled no legal ball.
std::string economyText(const FieldingSlot& f);
// The innings run rate of the over summary and the scorecards (an all-out side is charged the
// full overs), from the legal balls completed.
double runRate(const MatchState& m);
// The number a fall-of-wicket text starts with ("123/4" gives 123; empty gives 0).
int fallOfWicketTotal(const std::string& text);

}  // namespace longroom
