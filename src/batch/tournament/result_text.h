#pragma once

#include <string>
#include <vector>

#include "batch/batch_teams.h"
#include "batch/tournament/fixture_result.h"

namespace longroom {

// "254/6", or "201" for a side bowled out.
std::string scoreText(const InningsScore& in);
// Legal balls as overs: "44.3".
std::string oversText(long long balls);
// "BRM 254/6 (50.0) beat KES 201 (44.3) by 53 runs", "KES 202/4 (40.1) beat BRM 201 (48.2) by
// 6 wickets", "BRM 254/6 (50.0) tied with KES 254 (49.2)", by the sides' codes.
std::string resultText(const FixtureResult& r, const std::vector<BatchSide>& sides);

}  // namespace longroom
