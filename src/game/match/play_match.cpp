#include "game/match/play_match.h"

#include "base/clock.h"
#include "base/unwind.h"
#include "engine/match_engine.h"
#include "engine/match_state.h"
#include "game/match/interactive_hooks.h"
#include "game/match/match_setup.h"
#include "game/menu/session.h"
#include "records/match_export.h"
#include "records/score_file.h"
#include "store/data_dir.h"

namespace longroom {

void playOneDayMatch(Session& session) {
  MatchState m;
  runMatchSetup(session, m);
  loadInningsSlots(m, m.battingSide());
  // From here on every file the match could not write is named at its end.
  session.dir.clearUnwrittenFiles();
  countMatchInTeamFiles(session, m);
  writeScoreFileHeader(session.dir, m, session.clock.today());
  // The last match's export goes with its score file: an old one never stands beside a new match.
  session.dir.remove(kMatchExportFile);
  InteractiveHooks hooks(session);
  MatchEngine(m, session.random, hooks).play();
  throw ProgramEnd{0};
}

}  // namespace longroom
