#pragma once

#include <string>
#include <vector>

#include "base/clock.h"
#include "console/console.h"
#include "console/prompts.h"
#include "console/virtual_terminal.h"
#include "engine/match_state.h"

namespace longroom::testing {

// A virtual terminal that keeps what was on the screen, and when, each time it was shown.
class RecordingTerminal : public VirtualTerminal {
 public:
  explicit RecordingTerminal(VirtualClock& clock) : VirtualTerminal(clock), clock_(clock) {}
  void render(const ScreenModel& screen) override {
    shots.push_back({screen, clock_.now()});
    VirtualTerminal::render(screen);
  }
  struct Shot {
    ScreenModel screen;
    double time;
  };
  std::vector<Shot> shots;

 private:
  VirtualClock& clock_;
};

// A match screen on the virtual console with a match state filled by hand: a 50-over match,
// Northshire (NOR) batting first against Southamptons (SOU).
struct MatchScreens {
  MatchScreens() {
    m.oversPerInnings = 50;
    m.inningsBallLimit = 300;
    m.bowlerBallLimit = 60;
    m.team1Name = "Northshire";
    m.team2Name = "Southamptons";
    m.team1Code = "NOR";
    m.team2Code = "SOU";
    m.battingTeamName = "Northshire";
    m.fieldingTeamName = "Southamptons";
    m.battingTeamCode = "NOR";
    m.fieldingTeamCode = "SOU";
    for (int s = 1; s <= kSlots; ++s) {
      m.batting[s].name = padRight("Bat Man" + std::to_string(s), 20);
      m.batting[s].batStyle = padRight("Right Hand Bat", 20);
      m.fielding[s].name = padRight("Bowl Er" + std::to_string(s), 20);
      m.fielding[s].bowlStyle = padRight("Right Arm Medium", 22);
    }
    m.strikerSlot = 1;
    m.nonStrikerSlot = 2;
    m.bowlerSlot = 11;
  }

  // Starts the second innings against a first innings total.
  void chasing(int target) {
    m.inningsNumber = 2;
    m.firstInningsTotal = target;
    m.firstInningsScoreText = std::to_string(target) + "/8";
    std::swap(m.battingTeamName, m.fieldingTeamName);
    std::swap(m.battingTeamCode, m.fieldingTeamCode);
  }

  void type(const std::string& keys) { terminal.type(keys); }
  std::string row(int r) const { return con.screen().rowText(r); }
  std::string text(int r, int c, int length) const { return row(r).substr(c - 1, length); }
  const Cell& cell(int r, int c) const { return con.screen().cell(r, c); }
  static std::string text(const ScreenModel& s, int r, int c, int length) {
    return s.rowText(r).substr(c - 1, length);
  }
  // The screen as it was shown at the i-th pause or key read.
  const ScreenModel& shown(std::size_t i) const { return terminal.shots.at(i).screen; }
  // The last screen shown with this text on row 1.
  const ScreenModel* lastShownWith(const std::string& title) const {
    const ScreenModel* found = nullptr;
    for (const auto& s : terminal.shots) {
      if (s.screen.rowText(1).find(title) != std::string::npos) found = &s.screen;
    }
    return found;
  }

  VirtualClock clock;
  RecordingTerminal terminal{clock};
  Console con{terminal, clock};
  MatchState m;
};

inline std::string glyphs(int code, int times) {
  return std::string(times, static_cast<char>(code));
}

}  // namespace longroom::testing
