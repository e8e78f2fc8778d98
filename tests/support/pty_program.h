#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace longroom::testing {

// The real binary in an 80x25 pseudo-terminal of its own, started with forkpty; what it writes
// is read and dropped. The process can be killed at any moment.
class PtyProgram {
 public:
  explicit PtyProgram(const std::vector<std::string>& args);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool started() const { return pid_ > 0; }
  void send(const std::string& keys);
  // Reads what the program wrote, waiting up to the given seconds for it.
  void drain(double seconds = 0);
  // True while the process runs; once it has ended, exitStatus() holds its wait status.
  bool running();
  void kill();
  int exitStatus() const { return status_; }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  int status_ = -1;
};

}  // namespace longroom::testing
