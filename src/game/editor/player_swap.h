#pragma once

#include <string_view>

namespace longroom {

class DataDir;

// Swaps the players at positions a and b (1 to 18) of a team file in one atomic replacement:
// every field moves with its player and each takes the position of its new record; a free slot
// stays free. Only a team file is written; false when nothing was written.
bool swapPlayers(const DataDir& dir, std::string_view fileName, int a, int b);

}  // namespace longroom
