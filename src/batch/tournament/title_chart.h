#pragma once

#include <string>
#include <vector>

namespace longroom {

struct ChartBar {
  std::string label;
  double percent = 0;
};

// One line per bar, longest first (equal bars keep their order): the label padded to
// `labelWidth`, a bar of Unicode block characters in eighths of a cell, the longest bar `width`
// cells, then the percentage with one decimal.
std::string titleChart(std::vector<ChartBar> bars, std::size_t labelWidth, int width);

}  // namespace longroom
