#pragma once

#include <optional>
#include <string>

#include "base/keys.h"
#include "engine/delivery.h"

namespace longroom {

struct MatchState;

// Everything the match engine shows, asks, waits for or records goes through this interface:
// the engine itself touches no console and no file. The interactive program draws and writes;
// a headless run does nothing and answers with defaults.
class MatchHooks {
 public:
  virtual ~MatchHooks() = default;

  // Innings start.
  virtual void showMatchConstants(const std::string& line) = 0;
  virtual void pickOpeningBowler(MatchState& m) = 0;
  virtual void showOpeningScreen(const MatchState& m) = 0;
  virtual void openCommentaryFile() = 0;
  virtual void showTitleBox() = 0;

  // Between and during deliveries.
  virtual void drawCreaseRows(const MatchState& m) = 0;
  virtual std::optional<Key> pollBallKey() = 0;
  virtual void showPartnerships(MatchState& m) = 0;
  // The batting scorecard, which goes on to the bowling scorecard (and, at an over end, the
  // user's pick of the next bowler).
  virtual void showBattingCard(MatchState& m) = 0;
  // The same cards at an over end, where the user who controls team 1 may pick the bowler of
  // the next over while team 2 bats.
  virtual void showOverEndCards(MatchState& m) = 0;
  virtual void showGraph(const MatchState& m) = 0;
  virtual bool confirmQuit() = 0;
  // The line of the delivery in progress (ballLineText) on its row of the over.
  virtual void showBallLine(const MatchState& m) = 0;
  virtual void commentate(int code, MatchState& m) = 0;
  virtual void pause(double seconds) = 0;
  // The share of its seconds that every pause waits from now on, the engine's and the screens'
  // alike (the pace of the match).
  virtual void setPauseScale(double scale) = 0;
  virtual void drawOverSummary(MatchState& m) = 0;
  virtual void clearRows(int first, int last) = 0;
  virtual void showDismissedBatsman(const MatchState& m, int slot) = 0;
  // Clears the wicket rows 16 to 19 and puts the cursor on row 17.
  virtual void clearDismissal() = 0;
  virtual void showNewBatsman(const MatchState& m, int slot) = 0;
  virtual void showRestrictionsOff() = 0;
  virtual void clearScreen() = 0;
  // Each delivery once it is counted: every legal ball, wide and no ball, with how the striker
  // was out; the delivery in progress at an abandonment is not told.
  virtual void recordDelivery(const Delivery& d) = 0;

  // Innings end and match end.
  virtual void closeFiles() = 0;
  // Career statistics of both teams, the end-of-innings block and the innings card.
  virtual void recordInnings(MatchState& m) = 0;
  // The result blocks of both files and, unless abandoned, the end-of-match summary.
  virtual void recordResult(MatchState& m, const std::string& manOfTheMatch) = 0;
  // On the last screen of an abandoned match, which has no result screen: the files the match
  // could not write, if any, until a key is pressed.
  virtual void showUnwrittenFiles() = 0;
  virtual void showResultScreen(const MatchState& m, const std::string& resultLine,
                                const std::string& manOfTheMatch) = 0;
  virtual void waitKey() = 0;
  virtual void showLastScore() = 0;

  // A match nobody watches: the engine makes none of the calls that only show, clear or wait
  // during the innings (the crease rows, the ball line, the over summary, the dismissal rows,
  // the over's end), announces no match constants, shows no result screen and reads no key.
  // The commentary, the records and every draw are as in a watched match.
  bool watched() const { return watched_; }
  void setUnwatched() { watched_ = false; }

  // Whether recordDelivery keeps what it is told. A match whose hooks keep no delivery tells
  // them none, and puts none together.
  bool keepsDeliveries() const { return keepsDeliveries_; }
  void setKeepsDeliveries(bool keeps) { keepsDeliveries_ = keeps; }

 private:
  bool watched_ = true;
  bool keepsDeliveries_ = true;
};

}  // namespace longroom
