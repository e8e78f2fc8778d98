#include "archive/commentary_viewer.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void commentaryViewer(Session&) {}

}  // namespace longroom
