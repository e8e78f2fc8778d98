#pragma once

#include <string>

namespace longroom {

struct Session;

// Menu entry 1: one whole one-day match, from its setup to the end of the program.
void playOneDayMatch(Session& session);

}  // namespace longroom
