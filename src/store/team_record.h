#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace longroom {

inline constexpr int kRecordSize = 128;
inline constexpr int kRecordDataSize = 116;
inline constexpr int kSignatureRecord = 19;
inline constexpr int kHeaderRecord = 20;
// The bytes of a team's records; anything a file holds after them is no part of the team.
inline constexpr std::size_t kTeamFileSize = kHeaderRecord * kRecordSize;
inline constexpr const char* kSignatureName = "Marlowevantis's";
inline constexpr const char* kSignatureStyle = "Longroomspectacle";

// One record of a team file. Text fields hold their bytes as stored (padded with blanks, or zero
// bytes in a record never written); text() gives the text a screen uses.
// The header record (20) reuses the player fields for the team's match record: see the
// accessors below.
struct TeamRecord {
  std::int16_t position = 0;
  std::string name = std::string(20, '\0');
  std::string batStyle = std::string(20, '\0');
  std::int16_t battingAverage = 0;
  std::string bowlStyle = std::string(22, '\0');
  std::int16_t bowlingAverage = 0;
  std::int16_t reserved = 0;
  std::int16_t matches = 0;
  std::int16_t innings = 0;
  std::int16_t notOuts = 0;
  std::int32_t runs = 0;
  std::int32_t ballsFaced = 0;
  std::int16_t highestScore = 0;
  std::int16_t highestNotOut = 0;
  std::int16_t hundreds = 0;
  std::int16_t maidens = 0;
  std::int16_t fifties = 0;
  std::int16_t catches = 0;
  std::int16_t stumpings = 0;
  std::int32_t ballsBowled = 0;
  std::int32_t runsConceded = 0;
  std::int16_t wickets = 0;
  std::int16_t fiveWickets = 0;
  std::int16_t fourWickets = 0;
  std::int16_t bestWickets = 0;
  std::int16_t bestRuns = 0;

  // The header record's match record.
  std::int16_t& played() { return matches; }
  std::int16_t& won() { return innings; }
  std::int16_t& lost() { return notOuts; }
  std::int32_t& tied() { return runs; }
  std::int32_t& abandonedMatches() { return ballsFaced; }

  // Stores a text cut or padded with blanks to the field's width.
  static std::string field(std::string_view text, std::size_t width);
  // Clears every statistics field (offsets 68 to 115).
  void clearStatistics();

  bool operator==(const TeamRecord&) const = default;
};

// A stored figure with an amount added, worked out in a wider type and kept within the values
// the field holds, so a figure at its largest stays there instead of turning negative.
std::int16_t addToField(std::int16_t field, long long amount);
std::int32_t addToField(std::int32_t field, long long amount);

// A stored text as screens use it: empty when its first byte is zero, else without trailing
// blanks.
std::string text(std::string_view stored);

// The 116 data bytes of a record and back; bytes past the record's data are not read.
std::string encodeRecord(const TeamRecord& record);
TeamRecord decodeRecord(std::string_view bytes);

}  // namespace longroom
