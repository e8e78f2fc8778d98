#include "teams/sample_teams.h"

#include "shell/data_dir.h"

namespace longroom {

// The sample teams come with the teams work; until then an empty folder stays empty.
void installSampleTeamsIfEmpty(const DataDir&) {}

}  // namespace longroom
