#include "match/play_match.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void playOneDayMatch(Session&) {}

}  // namespace longroom
