#pragma once

namespace longroom {

class Console;

// The panel of style codes at the right of the team creation screen.
void styleLegend(Console& con);

}  // namespace longroom
