#pragma once

#include <string>

namespace longroom {

struct Session;

// Pages through a saved score file and offers to save a copy.
void scoreFileViewer(Session& session);

}  // namespace longroom
