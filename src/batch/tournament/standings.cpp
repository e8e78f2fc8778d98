#include "batch/tournament/standings.h"

#include <algorithm>

namespace longroom {
namespace {

// Net run rates compared exactly: a / b - c / d in whole numbers, as one fraction.
__extension__ using Wide = __int128;

struct RunRateFraction {
  Wide numerator = 0;
  Wide denominator = 1;
};

RunRateFraction fractionOf(const TableRow& r) {
  if (r.ballsFor == 0 || r.ballsAgainst == 0) {
    // A side that has not batted or not bowled: only the half it has counts.
    if (r.ballsFor > 0) return {static_cast<Wide>(r.runsFor), r.ballsFor};
    if (r.ballsAgainst > 0) return {-static_cast<Wide>(r.runsAgainst), r.ballsAgainst};
    return {};
  }
  return {
      static_cast<Wide>(r.runsFor) * r.ballsAgainst - static_cast<Wide>(r.runsAgainst) * r.ballsFor,
      static_cast<Wide>(r.ballsFor) * r.ballsAgainst};
}

int compareRunRates(const TableRow& a, const TableRow& b) {
  RunRateFraction x = fractionOf(a), y = fractionOf(b);
  Wide left = x.numerator * y.denominator, right = y.numerator * x.denominator;
  return left < right ? -1 : left > right ? 1 : 0;
}

void addInnings(TableRow& batting, TableRow& bowling, const InningsScore& in, int quota) {
  const long long balls = in.wickets >= 10 ? quota : in.balls;
  batting.runsFor += in.runs;
  batting.ballsFor += balls;
  bowling.runsAgainst += in.runs;
  bowling.ballsAgainst += balls;
}

// Points of the matches between the sides of `group` only.
std::vector<int> pointsBetween(const std::vector<int>& group,
                               const std::vector<FixtureResult>& matches, int sides) {
  std::vector<bool> inGroup(static_cast<std::size_t>(sides), false);
  for (int s : group) inGroup[static_cast<std::size_t>(s)] = true;
  std::vector<int> points(static_cast<std::size_t>(sides), 0);
  for (const FixtureResult& f : matches) {
    if (!inGroup[static_cast<std::size_t>(f.team1)] ||
        !inGroup[static_cast<std::size_t>(f.team2)]) {
      continue;
    }
    if (f.winner >= 0) {
      points[static_cast<std::size_t>(f.winner)] += 2;
    } else {
      points[static_cast<std::size_t>(f.team1)] += 1;
      points[static_cast<std::size_t>(f.team2)] += 1;
    }
  }
  return points;
}

// Orders rows[first, last), level on all that comes before, by the points of the matches between
// them. Those still level are ordered again by the matches among themselves alone, and where that
// parts none of them, as the codes were given.
void orderByMatchesBetween(std::vector<TableRow>& rows, std::size_t first, std::size_t last,
                           const std::vector<FixtureResult>& matches, int sides) {
  std::vector<int> group;
  for (std::size_t i = first; i < last; ++i) group.push_back(rows[i].side);
  const std::vector<int> between = pointsBetween(group, matches, sides);
  auto pointsOf = [&](const TableRow& r) { return between[static_cast<std::size_t>(r.side)]; };
  std::sort(rows.begin() + static_cast<long>(first), rows.begin() + static_cast<long>(last),
            [&](const TableRow& a, const TableRow& b) {
              if (pointsOf(a) != pointsOf(b)) return pointsOf(a) > pointsOf(b);
              return a.side < b.side;
            });
  for (std::size_t from = first; from < last;) {
    std::size_t to = from + 1;
    while (to < last && pointsOf(rows[to]) == pointsOf(rows[from])) ++to;
    if (to - from > 1 && to - from < last - first) {
      orderByMatchesBetween(rows, from, to, matches, sides);
    }
    from = to;
  }
}

}  // namespace

double TableRow::netRunRate() const {
  double scored = ballsFor == 0 ? 0 : 6.0 * static_cast<double>(runsFor) / ballsFor;
  double conceded = ballsAgainst == 0 ? 0 : 6.0 * static_cast<double>(runsAgainst) / ballsAgainst;
  return scored - conceded;
}

std::vector<TableRow> leagueTable(int sides, int overs, const std::vector<FixtureResult>& matches) {
  std::vector<TableRow> rows(static_cast<std::size_t>(sides));
  for (int s = 0; s < sides; ++s) rows[static_cast<std::size_t>(s)].side = s;
  for (const FixtureResult& f : matches) {
    TableRow& one = rows[static_cast<std::size_t>(f.team1)];
    TableRow& two = rows[static_cast<std::size_t>(f.team2)];
    ++one.played;
    ++two.played;
    if (f.noResult) {
      ++one.noResult;
      ++two.noResult;
      one.points += 1;
      two.points += 1;
      continue;
    }
    if (f.winner < 0) {
      ++one.tied;
      ++two.tied;
      one.points += 1;
      two.points += 1;
    } else {
      TableRow& winner = rows[static_cast<std::size_t>(f.winner)];
      TableRow& loser = &winner == &one ? two : one;
      ++winner.won;
      winner.points += 2;
      ++loser.lost;
    }
    for (const InningsScore& in : f.innings) {
      TableRow& batting = rows[static_cast<std::size_t>(in.side)];
      TableRow& bowling = &batting == &one ? two : one;
      addInnings(batting, bowling, in, overs * 6);
    }
  }

  auto level = [](const TableRow& a, const TableRow& b) {
    return a.points == b.points && compareRunRates(a, b) == 0 && a.won == b.won;
  };
  std::stable_sort(rows.begin(), rows.end(), [](const TableRow& a, const TableRow& b) {
    if (a.points != b.points) return a.points > b.points;
    if (int c = compareRunRates(a, b); c != 0) return c > 0;
    return a.won > b.won;
  });
  // Sides still level are ordered by the matches between them, then as the codes were given.
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t last = first + 1;
    while (last < rows.size() && level(rows[first], rows[last])) ++last;
    if (last - first > 1) orderByMatchesBetween(rows, first, last, matches, sides);
    first = last;
  }
  return rows;
}

}  // namespace longroom
