#pragma once

#include <memory>

#include "engine/quiet_hooks.h"
#include "records/commentary.h"

namespace longroom {

class CommentaryFile;
class DataDir;
class MatchExport;
class Random;

// A match with no screen, no keys and no waiting: the automatic bowler choice stands and the
// commentary draws its words without showing or writing them. Files are written only when a
// records folder is given; the deliveries are kept for an export only when one is given.
class HeadlessHooks : public QuietHooks {
 public:
  explicit HeadlessHooks(Random& words, const DataDir* records = nullptr);
  ~HeadlessHooks() override;

  void openCommentaryFile() override;
  void commentate(int code, MatchState& m) override;
  void recordDelivery(const Delivery& d) override;
  void closeFiles() override;
  void recordInnings(MatchState& m) override;
  void recordResult(MatchState& m, const std::string& manOfTheMatch) override;

  // Keeps every delivery of the match in `record` (nothing when null), for its JSON once the
  // match has ended.
  void exportTo(MatchExport* record) {
    export_ = record;
    if (record) setKeepsDeliveries(true);
  }

 private:
  // Out of line: a call with no file then saves no registers for one.
  [[gnu::noinline]] void commentateIntoFile(int code, MatchState& m);

  Random& words_;
  const DataDir* records_;
  std::unique_ptr<CommentaryFile> file_;
  Commentary commentary_;
  MatchExport* export_ = nullptr;
};

// A whole match with no screen, no keys and no waiting, from the state a setup leaves.
void playHeadlessMatch(MatchState& m, Random& random, Random& words);

}  // namespace longroom
