#pragma once

#include <string>

namespace longroom {

struct Session;

// Shows the beginning and end of a saved score file and offers to delete it.
void scoreFileDeletion(Session& session);

}  // namespace longroom
