#include "store/data_dir.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "base/text.h"

namespace longroom {
namespace fs = std::filesystem;

namespace {

bool caseBlindLess(const std::string& a, const std::string& b) {
  std::string la = toLower(a), lb = toLower(b);
  if (la != lb) return la < lb;
  return a < b;
}

bool endsWithCaseBlind(std::string_view name, std::string_view extension) {
  if (name.size() <= extension.size()) return false;
  return toLower(name.substr(name.size() - extension.size())) == toLower(extension);
}

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool writeFully(int fd, std::string_view content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool DataDir::isSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 32 || u > 126 || c == '/' || c == '\\') return false;
  }
  return true;
}

std::optional<std::string> DataDir::resolve(std::string_view name) const {
  if (!isSafeName(name)) return std::nullopt;
  if (isRegularFile(root_ / name)) return std::string(name);
  std::vector<std::string> matches;
  std::error_code ec;
  std::string wanted = toLower(name);
  for (const auto& entry : fs::directory_iterator(root_, ec)) {
    std::string entryName = entry.path().filename().string();
    if (toLower(entryName) == wanted && isRegularFile(entry.path())) matches.push_back(entryName);
  }
  if (matches.empty()) return std::nullopt;
  return *std::min_element(matches.begin(), matches.end());
}

std::string DataDir::targetName(std::string_view name) const {
  if (auto existing = resolve(name)) return *existing;
  return std::string(name);
}

std::optional<std::string> DataDir::readAll(std::string_view name) const {
  auto resolved = resolve(name);
  if (!resolved) return std::nullopt;
  std::ifstream in(root_ / *resolved, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

std::vector<std::string> DataDir::readLines(std::string_view name) const {
  std::vector<std::string> lines;
  auto content = readAll(name);
  if (!content) return lines;
  std::string line;
  const std::string& s = *content;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool DataDir::replaceAtomically(std::string_view name, std::string_view content) const {
  if (!isSafeName(name)) return false;
  std::string target = targetName(name);
  static std::mt19937_64 salt{std::random_device{}()};
  std::string tempName = ".longroom-" + std::to_string(::getpid()) + "-" +
                         std::to_string(salt() % 1000000000) + ".tmp";
  fs::path tempPath = root_ / tempName;
  int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeFully(fd, content) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tempPath.c_str(), (root_ / target).c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  int dirFd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool DataDir::append(std::string_view name, std::string_view content) const {
  if (!isSafeName(name)) return false;
  std::string target = targetName(name);
  int fd = ::open((root_ / target).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeFully(fd, content);
  ok = (::close(fd) == 0) && ok;
  return ok;
}

void DataDir::remove(std::string_view name) const {
  if (auto resolved = resolve(name)) {
    std::error_code ec;
    fs::remove(root_ / *resolved, ec);
  }
}

void DataDir::removeStaleTemporaries() const {
  const std::string prefix = ".longroom-";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_, ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || name.size() < 4 || name.substr(name.size() - 4) != ".tmp") {
      continue;
    }
    std::size_t end = name.find('-', prefix.size());
    if (end == std::string::npos) continue;
    pid_t pid =
        static_cast<pid_t>(std::atol(name.substr(prefix.size(), end - prefix.size()).c_str()));
    if (pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH)) {
      std::error_code removeError;
      fs::remove(entry.path(), removeError);
    }
  }
}

std::vector<std::string> DataDir::list(std::string_view extension) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_, ec)) {
    std::string entryName = entry.path().filename().string();
    if (endsWithCaseBlind(entryName, extension) && isSafeName(entryName) &&
        isRegularFile(entry.path())) {
      names.push_back(entryName);
    }
  }
  std::sort(names.begin(), names.end(), caseBlindLess);
  return names;
}

void DataDir::copyReplacing(std::string_view source, std::string_view target) const {
  auto from = resolve(source);
  if (!from || !isSafeName(target)) return;
  if (auto to = resolve(target); to && *to == *from) return;
  if (auto content = readAll(*from)) replaceAtomically(target, *content);
}

void DataDir::bareListing(std::string_view extension) const {
  replaceAtomically("flssrc.txt", joinLines(list(extension)));
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace longroom
