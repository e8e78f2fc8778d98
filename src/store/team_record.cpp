#include "store/team_record.h"

#include <algorithm>
#include <limits>

namespace longroom {
namespace {

class Writer {
 public:
  void i16(std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  }
  void i32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
  }
  void str(const std::string& s, std::size_t width) { out += TeamRecord::field(s, width); }
  std::string out;
};

class Reader {
 public:
  explicit Reader(std::string_view b) : bytes(b) {}
  unsigned char byte() {
    return pos < bytes.size() ? static_cast<unsigned char>(bytes[pos++]) : (++pos, 0);
  }
  std::int16_t i16() {
    std::uint16_t lo = byte(), hi = byte();
    return static_cast<std::int16_t>(lo | (hi << 8));
  }
  std::int32_t i32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  std::string str(std::size_t width) {
    std::string s;
    for (std::size_t i = 0; i < width; ++i) s += static_cast<char>(byte());
    return s;
  }
  std::string_view bytes;
  std::size_t pos = 0;
};

}  // namespace

std::string TeamRecord::field(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

void TeamRecord::clearStatistics() {
  TeamRecord blank;
  reserved = 0;
  matches = innings = notOuts = 0;
  runs = ballsFaced = 0;
  highestScore = highestNotOut = hundreds = maidens = fifties = catches = stumpings = 0;
  ballsBowled = runsConceded = 0;
  wickets = fiveWickets = fourWickets = bestWickets = bestRuns = 0;
}

namespace {

template <typename Field>
Field addClamped(Field field, long long amount) {
  long long sum = static_cast<long long>(field) + amount;
  return static_cast<Field>(std::clamp<long long>(sum, std::numeric_limits<Field>::min(),
                                                  std::numeric_limits<Field>::max()));
}

}  // namespace

std::int16_t addToField(std::int16_t field, long long amount) { return addClamped(field, amount); }
std::int32_t addToField(std::int32_t field, long long amount) { return addClamped(field, amount); }

std::string text(std::string_view stored) {
  if (stored.empty() || stored[0] == '\0') return {};
  auto end = stored.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? std::string() : std::string(stored.substr(0, end + 1));
}

std::string encodeRecord(const TeamRecord& r) {
  Writer w;
  w.i16(r.position);
  w.str(r.name, 20);
  w.str(r.batStyle, 20);
  w.i16(r.battingAverage);
  w.str(r.bowlStyle, 22);
  w.i16(r.bowlingAverage);
  w.i16(r.reserved);
  w.i16(r.matches);
  w.i16(r.innings);
  w.i16(r.notOuts);
  w.i32(r.runs);
  w.i32(r.ballsFaced);
  w.i16(r.highestScore);
  w.i16(r.highestNotOut);
  w.i16(r.hundreds);
  w.i16(r.maidens);
  w.i16(r.fifties);
  w.i16(r.catches);
  w.i16(r.stumpings);
  w.i32(r.ballsBowled);
  w.i32(r.runsConceded);
  w.i16(r.wickets);
  w.i16(r.fiveWickets);
  w.i16(r.fourWickets);
  w.i16(r.bestWickets);
  w.i16(r.bestRuns);
  return w.out;
}

TeamRecord decodeRecord(std::string_view bytes) {
  Reader rd(bytes);
  TeamRecord r;
  r.position = rd.i16();
  r.name = rd.str(20);
  r.batStyle = rd.str(20);
  r.battingAverage = rd.i16();
  r.bowlStyle = rd.str(22);
  r.bowlingAverage = rd.i16();
  r.reserved = rd.i16();
  r.matches = rd.i16();
  r.innings = rd.i16();
  r.notOuts = rd.i16();
  r.runs = rd.i32();
  r.ballsFaced = rd.i32();
  r.highestScore = rd.i16();
  r.highestNotOut = rd.i16();
  r.hundreds = rd.i16();
  r.maidens = rd.i16();
  r.fifties = rd.i16();
  r.catches = rd.i16();
  r.stumpings = rd.i16();
  r.ballsBowled = rd.i32();
  r.runsConceded = rd.i32();
  r.wickets = rd.i16();
  r.fiveWickets = rd.i16();
  r.fourWickets = rd.i16();
  r.bestWickets = rd.i16();
  r.bestRuns = rd.i16();
  return r;
}

}  // namespace longroom
