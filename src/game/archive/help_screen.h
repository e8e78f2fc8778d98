#pragma once

#include <string>

namespace longroom {

struct Session;

// The two pages of help text.
void helpScreen(Session& session);

}  // namespace longroom
