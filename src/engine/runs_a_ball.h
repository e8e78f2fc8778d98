#pragma once

namespace longroom {

// A bowler's runs a ball against a bound given in hundredths, in whole numbers. For every figure
// a bowler can have these answer as runs / balls compared with the bound in floating point does:
// the quotient of two such figures is never within rounding of a bound it does not equal.
constexpr bool runsABallUnder(int runs, int balls, int hundredths) {
  return 100 * runs < hundredths * balls;
}
constexpr bool runsABallOver(int runs, int balls, int hundredths) {
  return 100 * runs > hundredths * balls;
}

}  // namespace longroom
