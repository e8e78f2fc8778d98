/*
 * Draws a bar chart as text: titleChart sorts its own copy of the bars and scales each against the
 * longest, and bar turns the eighths into blocks padded to `width`.
 */
#include "batch/tournament/title_chart.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "batch/printf_text.h"

namespace longroom {
namespace {

// U+2588 FULL BLOCK, then the left seven eighths down to the left one eighth (U+2589 to U+258F).
constexpr const char* kEighths[] = {"",       "\u258F", "\u258E", "\u258D",
                                    "\u258C", "\u258B", "\u258A", "\u2589"};
constexpr const char* kFull = "\u2588";

std::string bar(long eighths, int width) {
  std::string out;
  for (long i = 0; i < eighths / 8; ++i) out += kFull;
  out += kEighths[eighths % 8];
  // Padding goes by cells, since a block is several bytes in UTF-8: 20 eighths fill (20 + 7) / 8 =
  // 3.
  const long cells = (eighths + 7) / 8;
  out.append(static_cast<std::size_t>(std::max(0L, width - cells)), ' ');
  return out;
}

}  // namespace

std::string titleChart(std::vector<ChartBar> bars, std::size_t labelWidth, int width) {
  std::stable_sort(bars.begin(), bars.end(),
                   [](const ChartBar& a, const ChartBar& b) { return a.percent > b.percent; });
  const double longest = bars.empty() ? 0 : bars.front().percent;
  std::string out;
  for (const ChartBar& b : bars) {
    // A longest bar of zero would divide by zero; at width 40, 25 against 50 gives 160 eighths.
    const long eighths = longest <= 0 ? 0 : std::lround(b.percent / longest * width * 8);
    out += padRight(b.label, labelWidth) + " " + bar(eighths, width) +
           printfText(" %5.1f%%\n", b.percent);
  }
  return out;
}

}  // namespace longroom
