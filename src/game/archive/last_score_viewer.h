#pragma once

#include <string>

namespace longroom {

struct Session;

// Shows the last match's score file and offers to save a copy.
void showLastScore(Session& session);

}  // namespace longroom
