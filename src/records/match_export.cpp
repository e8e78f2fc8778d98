#include "records/match_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/cp437.h"
#include "engine/match_engine.h"
#include "engine/match_state.h"

namespace longroom {
namespace {

using Json = nlohmann::json;

// A text of the team files in UTF-8 without its surrounding blanks (a zero byte reads as one).
std::string utf8Text(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (unsigned char byte : cp437) {
    const char32_t c = cp437ToUnicode(byte);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string dateText(CalendarDate d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// The side batting in an innings (1 or 2).
int battingSideOf(const MatchState& m, int innings) {
  return innings == 1 ? m.battingFirst : 3 - m.battingFirst;
}

std::string teamName(const MatchState& m, int side) {
  return utf8Text(side == 1 ? m.team1Name : m.team2Name);
}

Json outcomeOf(const MatchState& m) {
  if (m.abandoned == 1) return {{"result", "no result"}};
  const int first = m.firstInningsTotal, second = m.inningsTotal();
  if (second == first) return {{"result", "tie"}};
  if (second > first) {
    return {{"winner", teamName(m, battingSideOf(m, 2))},
            {"by", {{"wickets", 10 - m.wicketsDown}}}};
  }
  return {{"winner", teamName(m, battingSideOf(m, 1))}, {"by", {{"runs", first - second}}}};
}

Json tossOf(const MatchState& m) {
  const bool bat = m.tossText.find("ELECTED TO BAT") != std::string::npos;
  // The side that won the toss and chose to bat bats first; one that chose to bowl bats second.
  const int winner = bat ? m.battingFirst : 3 - m.battingFirst;
  return {{"decision", bat ? "bat" : "field"}, {"winner", teamName(m, winner)}};
}

Json infoOf(const MatchState& m, CalendarDate date, const std::optional<MatchEvent>& event) {
  Json info;
  info["balls_per_over"] = 6;
  info["dates"] = Json::array({dateText(date)});
  if (event) info["event"] = {{"name", event->name}, {"match_number", event->matchNumber}};
  info["gender"] = "male";
  info["match_type"] = "ODM";
  info["outcome"] = outcomeOf(m);
  info["overs"] = m.oversPerInnings;
  if (m.abandoned != 1) info["player_of_match"] = Json::array({utf8Text(playerOfTheMatch(m))});
  Json players = Json::object();
  for (int side = 1; side <= 2; ++side) {
    Json eleven = Json::array();
    for (int s = 1; s <= kSlots; ++s) eleven.push_back(utf8Text(m.squads[side][s].name));
    players[teamName(m, side)] = std::move(eleven);
  }
  info["players"] = std::move(players);
  info["teams"] = Json::array({teamName(m, 1), teamName(m, 2)});
  info["toss"] = tossOf(m);
  const std::string venue = utf8Text(m.venue);
  if (!venue.empty()) info["venue"] = venue;
  return info;
}

constexpr std::array<std::string_view, 5> kExtraKeys = {"", "wides", "noballs", "byes", "legbyes"};
constexpr std::array<std::string_view, 7> kDismissalKinds = {
    "", "bowled", "caught", "caught and bowled", "lbw", "run out", "stumped"};

// The innings are written by hand from names quoted once per match: a document tree of some
// seven hundred deliveries costs many times the match itself.
class InningsWriter {
 public:
  InningsWriter(const MatchState& m, std::string& out) : m_(m), out_(out) {
    for (int side = 1; side <= 2; ++side) {
      for (int s = 1; s <= kSlots; ++s) quoted_[side][s] = dump(utf8Text(m.squads[side][s].name));
    }
  }

  void write(const std::vector<Delivery>& deliveries) {
    out_ += "\"innings\":[";
    auto d = deliveries.begin();
    for (int innings = 1; innings <= m_.inningsNumber; ++innings) {
      if (innings > 1) out_ += ",\n";
      batting_ = battingSideOf(m_, innings);
      out_ += "{\"team\":";
      out_ += dump(teamName(m_, batting_));
      out_ += ",\"overs\":[";
      int over = -1;
      for (; d != deliveries.end() && d->innings == innings; ++d) {
        if (d->over != over) {
          if (over >= 0) out_ += "]},";
          over = d->over;
          out_ += "\n{\"over\":";
          out_ += std::to_string(over);
          out_ += ",\"deliveries\":[\n";
        } else {
          out_ += ",\n";
        }
        writeDelivery(*d);
      }
      if (over >= 0) out_ += "]}";
      out_ += "]}";
    }
    out_ += "]";
  }

 private:
  const std::string& batter(int slot) const { return quoted_[batting_][slot]; }
  const std::string& fielder(int slot) const { return quoted_[3 - batting_][slot]; }

  void number(int n) {
    if (n >= 10) out_ += static_cast<char>('0' + n / 10);
    out_ += static_cast<char>('0' + n % 10);
  }

  void writeDelivery(const Delivery& d) {
    out_ += "{\"batter\":";
    out_ += batter(d.striker);
    out_ += ",\"bowler\":";
    out_ += fielder(d.bowler);
    if (d.extra != Extra::None) {
      out_ += ",\"extras\":{\"";
      out_ += kExtraKeys[static_cast<std::size_t>(d.extra)];
      out_ += "\":";
      number(d.extraRuns);
      out_ += '}';
    }
    out_ += ",\"non_striker\":";
    out_ += batter(d.nonStriker);
    out_ += ",\"runs\":{\"batter\":";
    number(d.batterRuns);
    out_ += ",\"extras\":";
    number(d.extraRuns);
    out_ += ",\"total\":";
    number(d.batterRuns + d.extraRuns);
    out_ += '}';
    if (d.dismissal != Dismissal::None) {
      out_ += ",\"wickets\":[{";
      if (d.fielder != 0) {
        out_ += "\"fielders\":[{\"name\":";
        out_ += fielder(d.fielder);
        out_ += "}],";
      }
      out_ += "\"kind\":\"";
      out_ += kDismissalKinds[static_cast<std::size_t>(d.dismissal)];
      out_ += "\",\"player_out\":";
      out_ += batter(d.striker);
      out_ += "}]";
    }
    out_ += '}';
  }

  const MatchState& m_;
  std::string& out_;
  std::array<std::array<std::string, kSlots + 1>, 3> quoted_;
  int batting_ = 1;
};

}  // namespace

std::string MatchExport::json(const MatchState& m, CalendarDate date,
                              const std::optional<MatchEvent>& event) const {
  std::string out;
  constexpr std::size_t kBytesPerDelivery = 170;
  out.reserve(4096 + deliveries_.size() * kBytesPerDelivery);
  out += "{\"meta\":{\"data_version\":\"1.1.0\",\"created\":\"";
  out += dateText(date);
  out += "\",\"revision\":1},\n\"info\":";
  out += dump(infoOf(m, date, event));
  out += ",\n";
  InningsWriter(m, out).write(deliveries_);
  out += "}\n";
  return out;
}

bool writeNewFile(const std::filesystem::path& file, std::string_view text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool whole = true;
  for (std::size_t done = 0; whole && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      whole = false;
    }
  }
  if (::close(fd) != 0) whole = false;
  if (!whole) ::unlink(file.c_str());
  return whole;
}

}  // namespace longroom
