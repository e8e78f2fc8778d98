#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/random.h"
#include "base/unwind.h"
#include "console/console.h"
#include "console/virtual_terminal.h"
#include "game/match/play_match.h"
#include "game/menu/session.h"
#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "support/virtual_session.h"

namespace longroom::testing {

// A virtual terminal that lets a test look at every screen as it is shown, and press keys at
// the moment a screen first shows something.
class WatchedTerminal : public VirtualTerminal {
 public:
  explicit WatchedTerminal(VirtualClock& clock) : VirtualTerminal(clock), clock_(clock) {}

  std::function<void(const ScreenModel&)> onShow;

  // The keys arrive, the first one at once, when a screen first passes the test.
  void pressWhen(std::function<bool(const ScreenModel&)> shows, std::string keys) {
    cues_.push_back({std::move(shows), std::move(keys), false});
  }
  bool allPressed() const {
    for (const Cue& c : cues_) {
      if (!c.pressed) return false;
    }
    return true;
  }

  void render(const ScreenModel& screen) override {
    if (onShow) onShow(screen);
    for (Cue& c : cues_) {
      if (c.pressed || !c.shows(screen)) continue;
      c.pressed = true;
      for (char k : c.keys) typeAt(clock_.now(), static_cast<Key>(static_cast<unsigned char>(k)));
    }
    VirtualTerminal::render(screen);
  }

 private:
  struct Cue {
    std::function<bool(const ScreenModel&)> shows;
    std::string keys;
    bool pressed;
  };
  VirtualClock& clock_;
  std::vector<Cue> cues_;
};

// The whole game of one seeded match on the virtual console with the sample teams, from the
// setup's first question to the result screen (or the end of an abandoned match).
struct SeededGame {
  explicit SeededGame(std::uint64_t seed)
      : random(std::optional<std::uint64_t>(seed), clock),
        words(std::optional<std::uint64_t>(wordsSeed(seed)), clock),
        dir(scratch.path()),
        session{con, random, words, clock, dir, {}, -1} {
    installSampleTeamsIfEmpty(dir);
  }

  // Types the setup's answers and plays until the program ends or waits for a key with none
  // left to give (the result screen).
  void play(const std::string& setupKeys) {
    terminal.type(setupKeys);
    try {
      playOneDayMatch(session);
    } catch (const ScriptExhausted&) {
    } catch (const ProgramEnd&) {
    }
  }

  std::string scoreFile() const { return scratch.read("score.txt"); }
  std::string commentaryFile() const { return scratch.read("comm.txt"); }

  ScratchDir scratch;
  VirtualClock clock;
  WatchedTerminal terminal{clock};
  Console con{terminal, clock};
  Random random;
  Random words;
  DataDir dir;
  Session session;
};

inline std::string rowOf(const ScreenModel& s, int row) { return s.rowText(row); }
inline std::string textOf(const ScreenModel& s, int row, int col, int length) {
  return s.rowText(row).substr(col - 1, length);
}

}  // namespace longroom::testing
