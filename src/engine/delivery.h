#pragma once

#include <cstdint>

namespace longroom {

enum class Extra : std::uint8_t { None, Wide, NoBall, Bye, LegBye };

enum class Dismissal : std::uint8_t {
  None,
  Bowled,
  Caught,
  CaughtAndBowled,
  Lbw,
  RunOut,
  Stumped,
};

// One delivery as it was bowled and counted, for the written record of a match. A wide and a no
// ball are deliveries of their own (the no ball's re-delivery is the next one); the delivery in
// progress when a match is abandoned is not counted and is never told. Slots are those of the
// innings' batting and fielding sides, which are the squads' entries in batting order.
struct Delivery {
  std::uint8_t innings = 1;
  // The completed overs of the innings before it, from 0.
  std::uint8_t over = 0;
  std::uint8_t striker = 0, nonStriker = 0, bowler = 0;
  std::uint8_t batterRuns = 0;
  Extra extra = Extra::None;
  std::uint8_t extraRuns = 0;
  // The striker is always the batsman out.
  Dismissal dismissal = Dismissal::None;
  // The fielding slot who caught, ran out or stumped him (the bowler for caught and bowled).
  std::uint8_t fielder = 0;
};

}  // namespace longroom
