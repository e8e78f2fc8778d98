#pragma once

#include <string>

namespace longroom::testing {

// Runs a command through the shell and gives back everything it wrote to its standard output;
// `status`, where given, receives its wait status.
std::string shellOutput(const std::string& command, int* status = nullptr);

}  // namespace longroom::testing
