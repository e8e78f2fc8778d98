#pragma once

#include "base/clock.h"
#include "engine/match_hooks.h"
#include "game/scoreboard/commentary_screen.h"
#include "records/commentary.h"
#include "records/commentary_file.h"
#include "records/match_export.h"

namespace longroom {

struct Session;

// The match as the user sees it: the in-match screen, the scorecards, the keys between balls,
// the pauses, and the team, score and commentary files.
class InteractiveHooks : public MatchHooks {
 public:
  explicit InteractiveHooks(Session& session);

  void showMatchConstants(const std::string& line) override;
  void pickOpeningBowler(MatchState& m) override;
  void showOpeningScreen(const MatchState& m) override;
  void openCommentaryFile() override { file_.open(); }
  void showTitleBox() override;
  void drawCreaseRows(const MatchState& m) override;
  std::optional<Key> pollBallKey() override;
  void showPartnerships(MatchState& m) override;
  void showBattingCard(MatchState& m) override;
  void showOverEndCards(MatchState& m) override;
  void showGraph(const MatchState& m) override;
  bool confirmQuit() override;
  void showBallLine(const MatchState& m) override;
  void commentate(int code, MatchState& m) override;
  void pause(double seconds) override;
  void setPauseScale(double scale) override;
  void drawOverSummary(MatchState& m) override;
  void clearRows(int first, int last) override;
  void showDismissedBatsman(const MatchState& m, int slot) override;
  void clearDismissal() override;
  void showNewBatsman(const MatchState& m, int slot) override;
  void showRestrictionsOff() override;
  void clearScreen() override;
  void recordDelivery(const Delivery& d) override { export_.add(d); }
  void closeFiles() override { file_.close(); }
  void recordInnings(MatchState& m) override;
  void recordResult(MatchState& m, const std::string& manOfTheMatch) override;
  void showUnwrittenFiles() override;
  void showResultScreen(const MatchState& m, const std::string& resultLine,
                        const std::string& manOfTheMatch) override;
  void waitKey() override;
  void showLastScore() override;

 private:
  Session& session_;
  CommentaryFile file_;
  ConsoleCommentaryScreen commentaryScreen_;
  Commentary commentary_;
  // The line naming the files the match could not write; empty when every write was made.
  std::string unwrittenLine_;
  // The match's date, as the score file's header has it, and every delivery for match.json.
  CalendarDate date_;
  MatchExport export_;
};

}  // namespace longroom
