/*
 * Builds two fixed sides of eleven and turns them into a match state, team files, or a match whose
 * first innings can start. Specs become squad entries, entries fill the state's two sides, and the
 * innings set-up loads its slots from those before bowlers are picked. The recording hooks stand
 * in for a display, so the engine's calls end up in vectors and counters that a test reads
 * afterwards. The ball fixture joins state, hooks and engine so that a single ball code can be
 * applied and its effect examined.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/match_engine.h"
#include "engine/match_state.h"
#include "records/headless_hooks.h"
#include "store/data_dir.h"
#include "store/new_team.h"
#include "store/team_file.h"

namespace longroom::testing {

// The squad tables fill these fields by position. Exchanging two fields of the same type here
// would still compile and put, say, a batting style where the name belongs.
struct PlayerSpec {
  const char* name;
  const char* batStyle;
  int battingAverage;
  const char* bowlStyle;
  int bowlingAverage;
};

// Two sides of eleven with openers, a keeper at 7, pace and spin bowlers and a tail.
inline const std::vector<PlayerSpec>& squadSpec(int side) {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const std::vector<PlayerSpec> first{
      {"Graham Gooch", "Right Handed Batsman", 45, "Right Arm Medium", 45},
      {"Mark Taylor", "Left Handed Batsman", 42, "Right Arm Off Spin", 99},
      {"David Gower", "Left Handed Batsman", 40, "Right Arm Off Spin", 99},
      {"Allan Lamb", "Right Handed Batsman", 38, "Right Arm Medium", 60},
      {"Ian Botham", "Right Handed Batsman", 33, "Right Arm Fast Medium", 28},
      {"Derek Pringle", "Right Handed Batsman", 25, "Right Arm Medium", 32},
      {"Jack Russell", "Left Handed Batsman", 22, "Keeper", 99},
      {"John Emburey", "Right Handed Batsman", 15, "Right Arm Off Spin", 30},
      {"Phil Edmonds", "Right Handed Batsman", 12, "Slow Left Arm Spin", 33},
      {"Gladstone Small", "Right Handed Batsman", 8, "Right Arm Fast", 27},
      {"Angus Fraser", "Right Handed Batsman", 6, "Right Arm Fast Medium", 26},
  };
  static const std::vector<PlayerSpec> second{
      {"Desmond Haynes", "Right Handed Batsman", 44, "Right Arm Medium", 80},
      {"Gordon Greenidge", "Right Handed Batsman", 43, "Right Arm Off Spin", 99},
      {"Richie Richardson", "Right Handed Batsman", 41, "Right Arm Off Spin", 70},
      {"Viv Richards", "Right Handed Batsman", 47, "Right Arm Off Spin", 40},
      {"Gus Logie", "Right Handed Batsman", 30, "Right Arm Medium", 90},
      {"Carl Hooper", "Right Handed Batsman", 33, "Right Arm Off Spin", 36},
      {"Jeff Dujon", "Right Handed Batsman", 28, "Wicket Keeper", 99},
      {"Malcolm Marshall", "Right Handed Batsman", 18, "Right Arm Fast", 24},
      {"Curtly Ambrose", "Left Handed Batsman", 10, "Right Arm Fast", 23},
      {"Courtney Walsh", "Right Handed Batsman", 7, "Right Arm Fast", 25},
      {"Patrick Patterson", "Right Handed Batsman", 4, "Right Arm Fast", 27},
  };
  // Any side other than 1 gets the second squad. The list counts from 0, so callers pass slot - 1.
  return side == 1 ? first : second;
}

inline SquadEntry squadEntry(const PlayerSpec& p) {
  SquadEntry e;
  e.name = TeamRecord::field(p.name, 20);
  e.batStyle = TeamRecord::field(p.batStyle, 20);
  e.battingAverage = p.battingAverage;
  e.bowlStyle = TeamRecord::field(p.bowlStyle, 22);
  e.bowlingAverage = p.bowlingAverage;
  return e;
}

// A match as setup leaves it, the slots of the first innings not yet loaded.
inline MatchState setUpMatch(int overs = 50, int battingFirst = 1) {
  MatchState m;
  m.oversPerInnings = overs;
  m.team1Name = "England";
  m.team1Code = "ENG";
  m.team1File = "ENG.src";
  m.team2Name = "West Indies";
  m.team2Code = "WIN";
  m.team2File = "WIN.src";
  m.battingFirst = battingFirst;
  // Matches neither side number, 1 or 2.
  m.controlledTeam = -1;
  m.FastMode = 1;
  m.tossText = "ENGLAND WON THE TOSS AND ELECTED TO BAT FIRST";
  for (int side = 1; side <= 2; ++side) {
    // Squad slots count from 1 and specs from 0: slot 7 takes element 6, the keeper. Element 0 of
    // each squad row is not filled here.
    for (int i = 1; i <= kSlots; ++i) m.squads[side][i] = squadEntry(squadSpec(side)[i - 1]);
  }
  return m;
}

// The first innings ready for its first ball: slots, constants, bowlers and keeper chosen.
inline MatchState inningsUnderWay(Random& random, int overs = 50) {
  MatchState m = setUpMatch(overs);
  // Has to come before the bowlers are chosen, because setUpMatch leaves the innings slots
  // unloaded.
  loadInningsSlots(m, m.battingSide());
  setMatchConstants(m);
  // Uses the caller's generator, so the seed settles the choice, and whatever is drawn here is
  // gone from the stream the caller goes on with.
  chooseInningsBowlers(m, random);
  return m;
}

// Writes a team file of a squad into the data folder.
inline void writeSquadFile(const DataDir& dir, const std::string& file, const std::string& name,
                           const std::string& code, int side) {
  TeamFile f = newTeamFile(name, code);
  for (int i = 1; i <= kSlots; ++i) {
    const PlayerSpec& p = squadSpec(side)[i - 1];
    // Record numbers run from 1 like the slots, and the same number is handed to newPlayer.
    f.setRecord(i,
                newPlayer(i, p.name, p.batStyle, p.battingAverage, p.bowlStyle, p.bowlingAverage));
  }
  f.save(dir, file);
}

// Headless hooks that keep what the engine asked for, and may press keys between balls.
class RecordingHooks : public HeadlessHooks {
 public:
  explicit RecordingHooks(Random& words) : HeadlessHooks(words) {}

  // Left empty, it means that no key is ever pressed. A test sets it to decide on a key from the
  // current state.
  std::function<std::optional<Key>(const MatchState&)> keys;
  std::vector<std::string> ballLines;
  std::vector<int> codes;
  std::vector<double> pauses;
  std::vector<double> pauseScales;
  std::vector<int> newBatsmen;
  std::vector<int> dismissed;
  // Whole copies, so an entry keeps the state as it was when the innings was recorded, whatever
  // the engine changes later.
  std::vector<MatchState> innings;
  std::vector<Delivery> deliveries;
  // The bowler at each delivery attempt: (innings, ball, slot).
  struct Attempt {
    int innings, ball, bowler;
  };
  std::vector<Attempt> attempts;
  int results = 0;
  int battingCards = 0;
  int overEndCards = 0;
  bool quitAnswer = false;

  // Reads through state_ only when keys is set. A test that sets keys therefore needs watch or
  // drawCreaseRows to have run first, or the pointer is still null.
  std::optional<Key> pollBallKey() override { return keys ? keys(*state_) : std::optional<Key>(); }
  void drawCreaseRows(const MatchState& m) override {
    // Keeps the address and not a copy, so keys sees the live state. The state must outlive its
    // use by these hooks.
    state_ = &m;
    attempts.push_back({m.inningsNumber, m.inningsBalls, m.bowlerSlot});
  }
  void showBallLine(const MatchState& m) override { ballLines.push_back(ballLineText(m)); }
  void commentate(int code, MatchState& m) override {
    codes.push_back(code);
    // Passes the code on to the base class after noting it; the other overrides here replace the
    // base behaviour altogether.
    HeadlessHooks::commentate(code, m);
  }
  // Notes the length without waiting, so tests lose no time to pauses.
  void pause(double seconds) override { pauses.push_back(seconds); }
  void setPauseScale(double scale) override { pauseScales.push_back(scale); }
  void showDismissedBatsman(const MatchState&, int slot) override { dismissed.push_back(slot); }
  void showNewBatsman(const MatchState&, int slot) override { newBatsmen.push_back(slot); }
  void showBattingCard(MatchState&) override { ++battingCards; }
  void showOverEndCards(MatchState&) override { ++overEndCards; }
  bool confirmQuit() override { return quitAnswer; }
  void recordDelivery(const Delivery& d) override { deliveries.push_back(d); }
  void recordInnings(MatchState& m) override { innings.push_back(m); }
  void recordResult(MatchState&, const std::string&) override { ++results; }
  // For tests that call the engine at a point where no crease rows have been drawn yet.
  void watch(const MatchState& m) { state_ = &m; }

 private:
  const MatchState* state_ = nullptr;
};

// An innings in its thirteenth over, ball 12.4 in progress: Gooch (1) on strike, Haynes (2) at
// the other end, Ambrose (9) bowling, Dujon (7) keeping.
struct BallFixture {
  // Members are initialised in the order declared, and each later one uses those above it, so the
  // order must stay. The hooks have a generator of their own: what they draw does not shift the
  // match's stream.
  Random random{7};
  Random words{8};
  MatchState m = inningsUnderWay(random);
  RecordingHooks hooks{words};
  MatchEngine engine{m, random, hooks};

  BallFixture() {
    // 76 = 12 * 6 + 4, that is twelve whole overs and four balls.
    m.inningsBalls = 76;
    m.ballInProgress = true;
    hooks.watch(m);
  }
  // The code reaches the engine through the match state, as applyBallResult takes no argument.
  // Nothing is reset between calls, so a second play goes on from what the first one left.
  BallEnd play(const std::string& code) {
    m.ballCode = code;
    return engine.applyBallResult();
  }
};

}  // namespace longroom::testing
