#include "support/shell_command.h"

#include <array>
#include <cstdio>

namespace longroom::testing {

std::string shellOutput(const std::string& command, int* status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) {
    if (status != nullptr) *status = -1;
    return out;
  }
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int ended = ::pclose(p);
  if (status != nullptr) *status = ended;
  return out;
}

}  // namespace longroom::testing
