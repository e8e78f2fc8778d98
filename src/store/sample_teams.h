#pragma once

namespace longroom {

class DataDir;

// Writes the program's own sample teams when the folder holds no team file.
void installSampleTeamsIfEmpty(const DataDir& dir);

}  // namespace longroom
