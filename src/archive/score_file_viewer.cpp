#include "archive/score_file_viewer.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void scoreFileViewer(Session&) {}

}  // namespace longroom
