#pragma once

#include <string>

namespace longroom {

struct Session;

// Menu entry 2 and the batting order change's S key; an empty code asks for the team.
void statisticsViewer(Session& session, const std::string& teamCode);

}  // namespace longroom
