#pragma once

#include <string>

namespace longroom {

struct BatchReport;

// The report as one JSON object on one line.
std::string reportJson(const BatchReport& r);

}  // namespace longroom
