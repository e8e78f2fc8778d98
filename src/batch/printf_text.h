#pragma once

#include <cstdio>
#include <string>

namespace longroom {

// The text printf would print, for the reports' fixed-width lines.
template <typename... Args>
std::string printfText(const char* pattern, Args... args) {
  const int length = std::snprintf(nullptr, 0, pattern, args...);
  if (length <= 0) return "";
  std::string out(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(out.data(), out.size(), pattern, args...);
  out.pop_back();
  return out;
}

}  // namespace longroom
