#include "records/last_score_viewer.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void showLastScore(Session&) {}

}  // namespace longroom
