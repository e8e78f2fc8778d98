#pragma once

namespace longroom {

class Console;

// The digits field of the team editor: the Tab and field-done flags are reset before every
// attempt, so the key that ended the accepted entry decides what comes next.
int editorDigitsField(Console& con, int row, int col, int maxLength, double initial);

}  // namespace longroom
