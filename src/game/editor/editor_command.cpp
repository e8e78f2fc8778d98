#include "game/editor/editor_command.h"

#include <cctype>
#include <string>

namespace longroom {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

EditorCommand parseEditorCommand(std::string_view entry) {
  std::string s;
  for (char c : entry) {
    if (c != ' ') s += c;
  }
  if (s.empty()) return {EditorCommand::kLeave, 0};
  if (s == "D" || s == "d") return {EditorCommand::kDelete, 0};
  if (s == "C" || s == "c") return {EditorCommand::kSelect, -1};
  std::size_t i = 0;
  int sign = 1;
  if (s[i] == '+' || s[i] == '-') sign = s[i++] == '-' ? -1 : 1;
  int value = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) value = value * 10 + (s[i] - '0');
  if (i + 1 < s.size() && s[i] == '.' && isDigit(s[i + 1])) return {EditorCommand::kAskAgain, 0};
  value *= sign;
  if (value < -1 || value > 18) return {EditorCommand::kAskAgain, 0};
  return {EditorCommand::kSelect, value};
}

}  // namespace longroom
