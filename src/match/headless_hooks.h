#pragma once

#include <memory>

#include "match/match_hooks.h"
#include "presentation/commentary.h"

namespace longroom {

class CommentaryFile;
class DataDir;
class Random;

// A match with no screen, no keys and no waiting: the automatic bowler choice stands and the
// commentary draws its words without showing or writing them. Files are written only when a
// records folder is given.
class HeadlessHooks : public MatchHooks {
 public:
  explicit HeadlessHooks(Random& words, const DataDir* records = nullptr);
  ~HeadlessHooks() override;

  void showMatchConstants(const std::string&) override {}
  void pickOpeningBowler(MatchState&) override {}
  void showOpeningScreen(const MatchState&) override {}
  void openCommentaryFile() override;
  void showTitleBox() override {}
  void drawCreaseRows(const MatchState&) override {}
  std::optional<Key> pollBallKey() override { return std::nullopt; }
  void showPartnerships(MatchState&) override {}
  void showBattingCard(MatchState&) override {}
  void showOverEndCards(MatchState&) override {}
  void showGraph(const MatchState&) override {}
  bool confirmQuit() override { return false; }
  void showBallLine(const MatchState&) override {}
  void commentate(int code, MatchState& m) override;
  void pause(double) override {}
  void drawOverSummary(MatchState&) override {}
  void clearRows(int, int) override {}
  void showDismissedBatsman(const MatchState&, int) override {}
  void clearDismissal() override {}
  void showNewBatsman(const MatchState&, int) override {}
  void showRestrictionsOff() override {}
  void clearScreen() override {}
  void closeFiles() override;
  void recordInnings(MatchState& m) override;
  void recordResult(MatchState& m, const std::string& manOfTheMatch) override;
  void showResultScreen(const MatchState&, const std::string&, const std::string&) override {}
  void waitKey() override {}
  void showLastScore() override {}

 private:
  Random& words_;
  const DataDir* records_;
  std::unique_ptr<CommentaryFile> file_;
  Commentary commentary_;
};

}  // namespace longroom
