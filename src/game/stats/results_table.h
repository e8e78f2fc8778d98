#pragma once

namespace longroom {

struct Session;

// The table of every team of flssrc.txt with its match record, as the all-teams walk opens.
void showResultsTable(Session& session);

}  // namespace longroom
