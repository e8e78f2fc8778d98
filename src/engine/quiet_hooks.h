#pragma once

#include <optional>
#include <string>

#include "engine/match_hooks.h"

namespace longroom {

// A match with no screen, no keys, no waiting and no records: the automatic bowler choice
// stands, every question gets its default answer, and nothing is shown or written.
class QuietHooks : public MatchHooks {
 public:
  void showMatchConstants(const std::string&) override {}
  void pickOpeningBowler(MatchState&) override {}
  void showOpeningScreen(const MatchState&) override {}
  void openCommentaryFile() override {}
  void showTitleBox() override {}
  void drawCreaseRows(const MatchState&) override {}
  std::optional<Key> pollBallKey() override { return std::nullopt; }
  void showPartnerships(MatchState&) override {}
  void showBattingCard(MatchState&) override {}
  void showOverEndCards(MatchState&) override {}
  void showGraph(const MatchState&) override {}
  bool confirmQuit() override { return false; }
  void showBallLine(const MatchState&) override {}
  void commentate(int, MatchState&) override {}
  void pause(double) override {}
  void setPauseScale(double) override {}
  void drawOverSummary(MatchState&) override {}
  void clearRows(int, int) override {}
  void showDismissedBatsman(const MatchState&, int) override {}
  void clearDismissal() override {}
  void showNewBatsman(const MatchState&, int) override {}
  void showRestrictionsOff() override {}
  void clearScreen() override {}
  void recordDelivery(const Delivery&) override {}
  void closeFiles() override {}
  void recordInnings(MatchState&) override {}
  void recordResult(MatchState&, const std::string&) override {}
  void showUnwrittenFiles() override {}
  void showResultScreen(const MatchState&, const std::string&, const std::string&) override {}
  void waitKey() override {}
  void showLastScore() override {}
};

}  // namespace longroom
