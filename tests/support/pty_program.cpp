#include "support/pty_program.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace longroom::testing {

PtyProgram::PtyProgram(const std::vector<std::string>& args) {
  struct winsize size = {};
  size.ws_row = 25;
  size.ws_col = 80;
  pid_ = ::forkpty(&fd_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    ::setenv("TERM", "xterm", 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
}

PtyProgram::~PtyProgram() {
  if (running()) kill();
  if (fd_ >= 0) ::close(fd_);
}

void PtyProgram::send(const std::string& keys) {
  if (fd_ < 0) return;
  std::size_t done = 0;
  while (done < keys.size()) {
    ssize_t n = ::write(fd_, keys.data() + done, keys.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void PtyProgram::drain(double seconds) {
  if (fd_ < 0) return;
  struct pollfd p = {fd_, POLLIN, 0};
  int timeout = static_cast<int>(seconds * 1000);
  char buf[65536];
  while (::poll(&p, 1, timeout) > 0) {
    if (!(p.revents & POLLIN) || ::read(fd_, buf, sizeof buf) <= 0) return;
    timeout = 0;
  }
}

bool PtyProgram::running() {
  if (pid_ <= 0 || status_ != -1) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  return true;
}

void PtyProgram::kill() {
  if (pid_ <= 0 || status_ != -1) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status_, 0);
}

}  // namespace longroom::testing
