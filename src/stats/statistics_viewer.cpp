#include "stats/statistics_viewer.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void statisticsViewer(Session&, const std::string&) {}

}  // namespace longroom
