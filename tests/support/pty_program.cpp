#include "support/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace longroom::testing {

PtyProgram::PtyProgram(const std::vector<std::string>& args, const PtyOptions& options) {
  struct winsize size = {};
  size.ws_row = 25;
  size.ws_col = 80;
  int slave = -1;
  char name[256] = {};
  if (::openpty(&fd_, &slave, name, nullptr, &size) != 0) return;
  slaveName_ = name;
  modesAtStart_ = terminalModes();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(fd_);
    if (options.controllingTerminal) {
      if (::login_tty(slave) != 0) ::_exit(126);
    } else {
      ::setsid();
      for (int target = 0; target <= 2; ++target) ::dup2(slave, target);
      if (slave > 2) ::close(slave);
    }
    ::setenv("TERM", options.term.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(slave);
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
    if (!(p.revents & POLLIN)) return;
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n <= 0) return;
    seen_.append(buf, static_cast<std::size_t>(n));
    if (seen_.size() > (1u << 20)) seen_.erase(0, seen_.size() - (1u << 16));
    timeout = 0;
  }
}

bool PtyProgram::waitForOutput(const std::string& text, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (seen_.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= end || fd_ < 0) return false;
    drain(0.05);
  }
  seen_.clear();
  return true;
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

bool PtyProgram::waitForEnd(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (running()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    drain(0.01);
  }
  return true;
}

void PtyProgram::kill() {
  if (pid_ <= 0 || status_ != -1) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status_, 0);
}

std::string PtyProgram::terminalModes() const {
  if (slaveName_.empty()) return {};
  std::string out;
  FILE* p = ::popen(("stty -g -F " + slaveName_ + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  ::pclose(p);
  return out;
}

void PtyProgram::closeTerminal() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace longroom::testing
