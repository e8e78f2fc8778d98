#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace longroom::testing {

struct PtyOptions {
  // False: the program runs in a session of its own without a controlling terminal, so closing
  // the terminal sends it no SIGHUP.
  bool controllingTerminal = true;
  std::string term = "xterm";
};

// The real binary in an 80x25 pseudo-terminal of its own; what it writes is read and kept only
// as long as a wait for some text needs it. The process can be killed at any moment.
class PtyProgram {
 public:
  explicit PtyProgram(const std::vector<std::string>& args, const PtyOptions& options = {});
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  void send(const std::string& keys);
  // Reads what the program wrote, waiting up to the given seconds for it.
  void drain(double seconds = 0);
  // Reads what the program writes until the text has come (true) or the time has run out.
  bool waitForOutput(const std::string& text, double seconds = 10);
  // True while the process runs; once it has ended, exitStatus() holds its wait status.
  bool running();
  // Waits up to the given seconds for the process to end; true when it has.
  bool waitForEnd(double seconds);
  void kill();
  int exitStatus() const { return status_; }
  // The line modes of the terminal as `stty -g` gives them, now and before the program started.
  std::string terminalModes() const;
  const std::string& modesAtStart() const { return modesAtStart_; }
  // Closes the terminal's other end, as a terminal emulator that goes away does.
  void closeTerminal();

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  int status_ = -1;
  std::string slaveName_;
  std::string modesAtStart_;
  std::string seen_;
};

}  // namespace longroom::testing
