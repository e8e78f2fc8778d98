#pragma once

#include <string>

namespace longroom {

struct Session;

// Pages through the last or a saved commentary file and offers to save a copy.
void commentaryViewer(Session& session);

}  // namespace longroom
