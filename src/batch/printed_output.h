#pragma once

#include <cstdio>
#include <string>

namespace longroom {

// Prints the text and flushes it; 0 when all of it was written, else 1 after a line on err
// saying why (a full disk, say), so that a lost report is never taken for a success.
int printOutput(std::FILE* out, std::FILE* err, const std::string& text);

}  // namespace longroom
