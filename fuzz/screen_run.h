#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/unwind.h"
#include "console/virtual_terminal.h"
#include "game/menu/session.h"
#include "support/virtual_session.h"

namespace longroom::fuzzing {

// Runs one screen in a fresh scratch folder holding these files, with a fixed key script, until
// it returns, leaves for the main menu or runs out of keys; a bound on waits stops a hang.
inline void runScreen(const std::map<std::string, std::string>& files, const std::string& keys,
                      const std::function<void(Session&)>& screen) {
  testing::VirtualSession v(1);
  for (const auto& [name, content] : files) v.scratch.write(name, content);
  v.type(keys);
  v.terminal.setWaitLimit(4000);
  try {
    screen(v.session);
  } catch (const ScriptExhausted&) {
  } catch (const ReturnToMainMenu&) {
  } catch (const ProgramEnd&) {
  }
}

}  // namespace longroom::fuzzing
