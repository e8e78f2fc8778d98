#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace longroom {

double SystemClock::now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::secondsSinceMidnight() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

CalendarDate SystemClock::today() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

std::uint64_t SystemClock::entropy() {
  using namespace std::chrono;
  static std::uint64_t counter = 0;
  auto ns = duration_cast<nanoseconds>(high_resolution_clock::now().time_since_epoch()).count();
  return static_cast<std::uint64_t>(ns) ^ (++counter * 0x9E3779B97F4A7C15ull);
}

}  // namespace longroom
