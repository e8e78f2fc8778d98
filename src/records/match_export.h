#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "engine/delivery.h"

namespace longroom {

class DataDir;
struct MatchState;

// The tournament a match belongs to and the match's number in it.
struct MatchEvent {
  std::string name;  // UTF-8
  int matchNumber = 0;
};

// One match in Cricsheet's JSON format, version 1.1.0, for the tools cricket analysts use: the
// deliveries are kept as the match tells them (MatchHooks::recordDelivery), and the file is
// written from them and from the match state once the match has ended.
class MatchExport {
 public:
  MatchExport() { deliveries_.reserve(kUsualDeliveries); }

  void add(const Delivery& d) { deliveries_.push_back(d); }
  void clear() { deliveries_.clear(); }
  const std::vector<Delivery>& deliveries() const { return deliveries_; }

  // The whole file (UTF-8) for a match that has ended, abandoned ones included, played on
  // `date`; `event` when the match belongs to a tournament.
  std::string json(const MatchState& m, CalendarDate date,
                   const std::optional<MatchEvent>& event = std::nullopt) const;

 private:
  static constexpr std::size_t kUsualDeliveries = 700;
  std::vector<Delivery> deliveries_;
};

// The game's export of the last match, beside score.txt and comm.txt.
inline constexpr std::string_view kMatchExportFile = "match.json";

// Creates the file, which must not exist yet; false when it exists or could not be written whole.
// The file gets its name only once it is whole: a failed write, or a run killed part way, leaves
// no piece of it under that name.
bool writeNewFile(const std::filesystem::path& file, std::string_view text);

}  // namespace longroom
