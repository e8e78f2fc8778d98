#pragma once

#include <string>

namespace longroom {

struct BatchReport;

// The report as lines of plain text for the terminal.
std::string reportText(const BatchReport& r);

}  // namespace longroom
