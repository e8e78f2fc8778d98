#include "console/ncurses_terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <signal.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>

#include "base/clock.h"
#include "base/cp437.h"
#include "base/unwind.h"
#include "console/screen_model.h"

namespace longroom {

volatile int gTerminatingSignal = 0;

namespace {

bool gActive = false;

extern "C" void onTerminatingSignal(int sig) { gTerminatingSignal = sig; }

// What a crash needs to give the terminal back, gathered while the program is healthy.
struct termios gSavedModes;
bool gHaveSavedModes = false;
char gResetSequence[512];
std::size_t gResetLength = 0;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
struct sigaction gPreviousActions[std::size(kFatalSignals)];

void addResetString(const char* capability) {
  char* s = tigetstr(capability);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return;
  std::size_t n = std::strlen(s);
  if (gResetLength + n > sizeof gResetSequence) return;
  std::memcpy(gResetSequence + gResetLength, s, n);
  gResetLength += n;
}

// Only async-signal-safe calls: the saved line modes and the reset strings, then the signal goes
// on to the handler that was there before.
extern "C" void onFatalSignal(int sig, siginfo_t* info, void*) {
  if (gHaveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
  if (gResetLength > 0) {
    [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, gResetSequence, gResetLength);
  }
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
    if (kFatalSignals[i] == sig) sigaction(sig, &gPreviousActions[i], nullptr);
  }
  // A fault repeats itself on return; a signal sent from outside has to be raised again.
  if (info == nullptr || info->si_code <= 0) raise(sig);
}

void installFatalHandlers() {
  addResetString("sgr0");
  addResetString("cnorm");
  addResetString("rmkx");
  addResetString("rmcup");
  struct sigaction sa {};
  sa.sa_sigaction = onFatalSignal;
  sa.sa_flags = SA_SIGINFO;
  sigemptyset(&sa.sa_mask);
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
    sigaction(kFatalSignals[i], &sa, &gPreviousActions[i]);
  }
  std::set_terminate([] {
    NcursesTerminal::restore();
    std::abort();
  });
}

// The PC's colour order (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey)
// in curses' order.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

void installTerminationHandlers() {
  struct sigaction sa {};
  sa.sa_handler = onTerminatingSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
}

NcursesTerminal::NcursesTerminal(Clock& clock) : clock_(clock) {
  std::setlocale(LC_ALL, "");
  gHaveSavedModes = tcgetattr(STDIN_FILENO, &gSavedModes) == 0;
  initscr();
  gActive = true;
  installFatalHandlers();
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  if (has_colors()) {
    start_color();
    colours_ = true;
    sixteen_ = COLORS >= 16 && COLOR_PAIRS > 128;
    if (sixteen_) {
      for (int fg = 0; fg < 16; ++fg) {
        for (int bg = 0; bg < 8; ++bg) {
          init_pair(static_cast<short>(1 + fg * 8 + bg),
                    static_cast<short>(kCursesColour[fg & 7] + (fg & 8)), kCursesColour[bg]);
        }
      }
    } else {
      // Pair 0 is grey on black; the other 63 pairs are numbered so that none collides with it.
      for (int fg = 0; fg < 8; ++fg) {
        for (int bg = 0; bg < 8; ++bg) {
          int id = (fg * 8 + bg) ^ 56;
          if (id != 0 && id < COLOR_PAIRS)
            init_pair(static_cast<short>(id), kCursesColour[fg], kCursesColour[bg]);
        }
      }
    }
  }
}

NcursesTerminal::~NcursesTerminal() { restore(); }

void NcursesTerminal::restore() {
  if (!gActive) return;
  gActive = false;
  curs_set(1);
  attrset(A_NORMAL);
  endwin();
}

bool NcursesTerminal::terminalKnown() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return false;
  del_curterm(cur_term);
  return true;
}

int NcursesTerminal::pairFor(int fg, int bg, int& attrs) {
  attrs = 0;
  bg &= 7;
  if (!colours_) {
    if (bg != 0) attrs |= A_REVERSE;
    if (fg >= 8) attrs |= A_BOLD;
    return 0;
  }
  if (sixteen_) return 1 + fg * 8 + bg;
  if (fg >= 8) attrs |= A_BOLD;
  return ((fg & 7) * 8 + bg) ^ 56;
}

bool NcursesTerminal::tooSmall() const { return LINES < kRows || COLS < kCols; }

void NcursesTerminal::drawSizeMessage() {
  erase();
  attrset(A_NORMAL);
  std::string msg = "Longroomspectacle needs a window of 80x25; this one is " +
                    std::to_string(COLS) + "x" + std::to_string(LINES) + ".";
  mvaddnstr(0, 0, msg.c_str(), std::max(COLS, 1));
  refresh();
}

void NcursesTerminal::render(const ScreenModel& screen) {
  last_ = &screen;
  if (tooSmall()) {
    drawSizeMessage();
    return;
  }
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = screen.cell(r, c);
      int attrs = 0;
      int pair = pairFor(cell.fg, cell.bg, attrs);
      wchar_t wch[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
      cchar_t cc;
      setcchar(&cc, wch, static_cast<attr_t>(attrs), static_cast<short>(pair), nullptr);
      mvadd_wch(r - 1, c - 1, &cc);
    }
  }
  if (screen.cursorVisible()) {
    int row = std::min(screen.cursorRow(), kRows);
    move(row - 1, screen.cursorCol() - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
  refresh();
}

std::optional<Key> NcursesTerminal::decode(int status, unsigned int ch) {
  if (status == KEY_CODE_YES) {
    switch (ch) {
      case KEY_UP:
        return kUp;
      case KEY_DOWN:
        return kDown;
      case KEY_LEFT:
        return kLeft;
      case KEY_RIGHT:
        return kRight;
      case KEY_HOME:
        return kExtended + 71;
      case KEY_END:
        return kExtended + 79;
      case KEY_PPAGE:
        return kExtended + 73;
      case KEY_NPAGE:
        return kExtended + 81;
      case KEY_IC:
        return kExtended + 82;
      case KEY_DC:
        return kExtended + 83;
      case KEY_ENTER:
        return kEnter;
      case KEY_BACKSPACE:
        return kBackspace;
      case KEY_RESIZE:
      case KEY_MOUSE:
        return std::nullopt;
      default:
        if (ch >= static_cast<unsigned>(KEY_F(1)) && ch <= static_cast<unsigned>(KEY_F(10))) {
          return kExtended + 59 + static_cast<int>(ch - KEY_F(1));
        }
        return kIgnoredExtended;
    }
  }
  if (ch == '\r' || ch == '\n') return kEnter;
  if (ch == 127 || ch == 8) return kBackspace;
  if (ch == 27) {
    // Escape followed at once by another character is Alt+key, which no screen uses.
    nodelay(stdscr, TRUE);
    wint_t next;
    int more = get_wch(&next);
    if (more == OK && (next == '[' || next == 'O')) {
      // A function key the terminal database does not know: its whole sequence is one key.
      bool csi = next == '[';
      while (get_wch(&next) == OK && csi && (next < 0x40 || next > 0x7E)) {
      }
    }
    nodelay(stdscr, FALSE);
    if (more != ERR) return kIgnoredExtended;
    return kEscape;
  }
  if (ch < 128) return static_cast<Key>(ch);
  if (auto code = unicodeToCp437(static_cast<char32_t>(ch))) return static_cast<Key>(*code);
  return std::nullopt;
}

std::optional<Key> NcursesTerminal::readKey(std::optional<double> deadline) {
  for (;;) {
    if (gTerminatingSignal != 0) throw ProgramEnd{128 + gTerminatingSignal};
    int waitMs = 100;
    if (deadline) {
      double left = *deadline - clock_.now();
      waitMs = std::clamp(static_cast<int>(left * 1000), 0, 100);
    }
    timeout(waitMs);
    wint_t ch;
    int status = get_wch(&ch);
    if (status == KEY_CODE_YES && ch == KEY_RESIZE) {
      if (last_) {
        clearok(stdscr, TRUE);
        render(*last_);
      }
    } else if (status != ERR) {
      if (auto key = decode(status, static_cast<unsigned int>(ch))) {
        return key;
      }
    }
    if (deadline && clock_.now() >= *deadline) return std::nullopt;
  }
}

}  // namespace longroom
