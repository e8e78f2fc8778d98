// Arbitrary bytes as a team file: every reader of team files must take them without a crash,
// a hang or a read outside a buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/virtual_terminal.h"
#include "support/virtual_session.h"
#include "teams/team_file.h"
#include "teams/team_selection.h"

using namespace longroom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::VirtualSession* v = new testing::VirtualSession(1);
  std::string bytes(reinterpret_cast<const char*>(data), size);
  v->scratch.write("FUZ.src", bytes);

  isTeamFile(v->dir, "FUZ.src");
  TeamFile file = TeamFile::read(v->dir, "FUZ.src");
  for (int n = 0; n <= 22; ++n) file.record(n);
  loadSide(v->dir, "FUZ.src");

  v->con.cls();
  v->con.locate(1, 1);
  ShowTeamTable(v->session);
  return 0;
}
