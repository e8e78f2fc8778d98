#pragma once

#include <optional>

#include "console/terminal.h"

namespace longroom {

class Clock;

// The real terminal through ncursesw. It renders the screen model and decodes keys into the
// PC's codes; it restores the terminal when destroyed.
class NcursesTerminal : public Terminal {
 public:
  explicit NcursesTerminal(Clock& clock);
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void render(const ScreenModel& screen) override;
  std::optional<Key> readKey(std::optional<double> deadline) override;

  // Restores the terminal; safe to call more than once.
  static void restore();
  // True when the terminal database knows the terminal of standard output.
  static bool terminalKnown();

 private:
  std::optional<Key> decode(int status, unsigned int ch);
  void drawSizeMessage();
  bool tooSmall() const;
  int pairFor(int fg, int bg, int& attrs);

  Clock& clock_;
  const ScreenModel* last_ = nullptr;
  bool colours_ = false;
  bool sixteen_ = false;
};

// Set by the terminating signals; the next key read ends the program.
extern volatile int gTerminatingSignal;
void installTerminationHandlers();

}  // namespace longroom
