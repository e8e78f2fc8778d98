#include "records/headless_hooks.h"

#include "engine/match_engine.h"
#include "engine/match_state.h"
#include "records/commentary_file.h"
#include "records/match_export.h"
#include "records/match_records.h"

namespace longroom {

HeadlessHooks::HeadlessHooks(Random& words, const DataDir* records)
    : words_(words), records_(records) {
  if (records_) file_ = std::make_unique<CommentaryFile>(*records_);
}

HeadlessHooks::~HeadlessHooks() = default;

void HeadlessHooks::openCommentaryFile() {
  if (file_) file_->open();
}

namespace {
// Out of line: most matches keep no export, and the test for one then saves no registers.
[[gnu::noinline]] void addToExport(MatchExport& record, const Delivery& d) { record.add(d); }
}  // namespace

void HeadlessHooks::recordDelivery(const Delivery& d) {
  if (export_) addToExport(*export_, d);
}

void HeadlessHooks::closeFiles() {
  if (file_) file_->close();
}

void HeadlessHooks::commentate(int code, MatchState& m) {
  // With no screen a clearing request has nothing to do; with no file a line goes nowhere, and
  // only its word draws are made. Neither saves or restores registers for the file's work.
  if (code == Commentary::kClearRows) return;
  if (file_) {
    commentateIntoFile(code, m);
  } else {
    Commentary::drawUnsaidWords(code, m, words_);
  }
}

void HeadlessHooks::commentateIntoFile(int code, MatchState& m) {
  commentary_.commentate(code, m, words_, nullptr, file_.get());
}

void HeadlessHooks::recordInnings(MatchState& m) {
  if (records_) writeInningsRecords(*records_, m);
}

void HeadlessHooks::recordResult(MatchState& m, const std::string& manOfTheMatch) {
  if (records_) writeResultRecords(*records_, m, manOfTheMatch, words_);
}

void playHeadlessMatch(MatchState& m, Random& random, Random& words) {
  loadInningsSlots(m, m.battingSide());
  HeadlessHooks hooks(words);
  hooks.setUnwatched();
  hooks.setKeepsDeliveries(false);
  MatchEngine(m, random, hooks).play();
}

}  // namespace longroom
