#pragma once

namespace longroom {

struct Session;

// The statistics menu of main menu entry 2 and the view menu behind its first choice.
void statisticsMenu(Session& session);

}  // namespace longroom
