#include "editor/line_up.h"

#include "shell/session.h"

namespace longroom {

// Not built yet.
void lineUpList(Session&, const std::string&, int) {}
void battingOrderChange(Session&, const std::string&) {}

}  // namespace longroom
