#pragma once

#include <string_view>

namespace longroom {

// What an entry in the team editor's command field asks for.
struct EditorCommand {
  enum Kind { kLeave, kDelete, kSelect, kAskAgain };
  Kind kind = kLeave;
  // -1 the batting order change, 0 the team name, 1 to 18 a player.
  int selection = 0;
};

// Reads the entry: blanks are ignored; empty leaves, D deletes, C is -1, a number selects itself
// (its leading sign and digits) and anything else whose value is 0 selects 0; a fraction or a
// number outside -1 to 18 asks again.
EditorCommand parseEditorCommand(std::string_view entry);

}  // namespace longroom
