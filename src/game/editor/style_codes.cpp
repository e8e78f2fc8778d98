#include "game/editor/style_codes.h"

#include <utility>

#include "console/prompts.h"

namespace longroom {
namespace {

template <std::size_t N>
std::string expand(std::string_view typed, const std::pair<const char*, const char*> (&codes)[N]) {
  std::string code = toLower(trim(typed));
  for (const auto& [shortCode, stored] : codes) {
    if (code == shortCode) return stored;
  }
  return std::string(typed);
}

}  // namespace

std::string expandBattingStyle(std::string_view typed) {
  static const std::pair<const char*, const char*> codes[] = {
      {"r", "Right Handed Batsman"}, {"", "Right Handed Batsman"}, {"l", "Left Handed Batsman"}};
  return expand(typed, codes);
}

std::string expandBowlingStyle(std::string_view typed) {
  static const std::pair<const char*, const char*> codes[] = {
      {"r", "Right Arm Fast Medium"}, {"lf", "Left Arm Fast"},       {"f", "Right Arm Fast"},
      {"l", "Left Arm Fast Medium"},  {"lb", "Right Arm Leg Break"}, {"ls", "Right Arm Leg Break"},
      {"os", "Right Arm Off Spin"},   {"las", "Left Arm Spin"},      {"m", "Right Arm Medium"},
      {"", "Right Arm Medium"},       {"lm", "Left Arm Medium"},     {"k", "Keeper"}};
  return expand(typed, codes);
}

}  // namespace longroom
