#pragma once

#include <string>

namespace longroom::testing {

// The user the program is run as where a test needs limits and permissions that hold for root
// only through another user; only root may run a command as it.
inline constexpr int kAnotherUser = 65534;

// A shell command that runs these shell words as that user, without the leak checker (which
// needs a thread of its own at the end, and a thread limit may leave it none).
inline std::string asAnotherUser(const std::string& words) {
  return "setpriv --reuid=" + std::to_string(kAnotherUser) +
         " --regid=" + std::to_string(kAnotherUser) +
         " --clear-groups bash -c 'export ASAN_OPTIONS=" + "detect_leaks=0; " + words + "'";
}

}  // namespace longroom::testing
