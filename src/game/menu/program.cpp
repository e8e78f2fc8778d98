#include "game/menu/program.h"

#include "base/random.h"
#include "base/unwind.h"
#include "console/console.h"
#include "game/menu/main_menu.h"
#include "game/menu/session.h"
#include "store/data_dir.h"

namespace longroom {

int runProgram(Console& con, Clock& clock, const DataDir& dir, std::optional<std::uint64_t> seed) {
  Random random(seed, clock);
  Random words(seed ? std::optional<std::uint64_t>(wordsSeed(*seed)) : std::nullopt, clock);
  Session session{con, random, words, clock, dir, {}, -1};
  try {
    con.color(7, 0);
    con.cls();
    runMainMenu(session);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return 0;
}

}  // namespace longroom
