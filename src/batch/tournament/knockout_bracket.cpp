#include "batch/tournament/knockout_bracket.h"

namespace longroom {

std::vector<int> seededBracket(int sides) {
  // Each doubling puts seed s beside seed (width - 1 - s) of the wider bracket.
  std::vector<int> order{0};
  while (static_cast<int>(order.size()) < sides) {
    const int width = static_cast<int>(order.size()) * 2;
    std::vector<int> wider;
    for (int s : order) {
      wider.push_back(s);
      wider.push_back(width - 1 - s);
    }
    order = std::move(wider);
  }
  for (int& s : order) {
    if (s >= sides) s = kBye;
  }
  return order;
}

std::string knockoutRoundName(int places) {
  if (places <= 2) return "Final";
  if (places == 4) return "Semi-final";
  if (places == 8) return "Quarter-final";
  return "Round of " + std::to_string(places);
}

}  // namespace longroom
