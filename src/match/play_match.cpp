/*
 * Runs one match over a single MatchState, which setup must handle before the innings slots, team
 * files, score header and engine use it in turn.
 */
#include "match/play_match.h"

#include "match/interactive_hooks.h"
#include "match/match_engine.h"
#include "match/match_setup.h"
#include "match/match_state.h"
#include "records/score_file.h"
#include "shell/clock.h"
#include "shell/session.h"
#include "shell/unwind.h"

namespace longroom {

void playOneDayMatch(Session& session) {
  MatchState m;
  runMatchSetup(session, m);
  loadInningsSlots(m, m.battingSide());
  countMatchInTeamFiles(session, m);
  writeScoreFileHeader(session.dir, m, session.clock.today());
  InteractiveHooks hooks(session);
  MatchEngine(m, session.random, hooks).play();
  // Leaves by exception, so nothing after the call runs.
  throw ProgramEnd{0};
}

}  // namespace longroom
