#include "batch/tournament/tournament_tally.h"

namespace longroom {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

double share(long long part, long long whole) {
  return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

TournamentTally::TournamentTally(int sideCount) : sides(at(sideCount)) {
  for (SideTally& s : sides) s.places.assign(at(sideCount), 0);
}

void TournamentTally::add(const TournamentOutcome& outcome) {
  ++runs;
  for (std::size_t s = 0; s < sides.size(); ++s) {
    SideTally& t = sides[s];
    const int place = outcome.places[s];
    t.points += outcome.points[s];
    t.placeSum += place;
    ++t.places[at(place - 1)];
  }
  ++sides[at(outcome.winner)].titles;
}

void TournamentTally::merge(const TournamentTally& other) {
  runs += other.runs;
  for (std::size_t s = 0; s < sides.size(); ++s) {
    SideTally& t = sides[s];
    const SideTally& o = other.sides[s];
    t.titles += o.titles;
    t.points += o.points;
    t.placeSum += o.placeSum;
    for (std::size_t p = 0; p < t.places.size(); ++p) t.places[p] += o.places[p];
  }
}

double TournamentTally::titlePercent(int side) const {
  return 100 * share(sides[at(side)].titles, runs);
}

double TournamentTally::meanPoints(int side) const { return share(sides[at(side)].points, runs); }

double TournamentTally::meanPlace(int side) const { return share(sides[at(side)].placeSum, runs); }

double TournamentTally::placePercent(int side, int place) const {
  return 100 * share(sides[at(side)].places[at(place - 1)], runs);
}

}  // namespace longroom
