#include "archive/score_file_deletion.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void scoreFileDeletion(Session&) {}

}  // namespace longroom
