#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/keys.h"
#include "base/random.h"
#include "engine/delivery.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "engine/match_state.h"
#include "store/team_record.h"

namespace longroom {
namespace {

using testing::BallFixture;

void expectAtTheCrease(const Delivery& d) {
  EXPECT_EQ(d.innings, 1);
  EXPECT_EQ(d.over, 12);
  EXPECT_EQ(d.striker, 1);
  EXPECT_EQ(d.nonStriker, 2);
  EXPECT_EQ(d.bowler, 9);
}

TEST(DeliveryRecord, EachCodeIsToldOnceWithItsRunsAndExtrasAndTheBatsmenAsTheyStood) {
  const struct {
    const char* code;
    int batterRuns;
    Extra extra;
    int extraRuns;
  } cases[] = {
      {"0", 0, Extra::None, 0},   {"1", 1, Extra::None, 0}, {"2", 2, Extra::None, 0},
      {"3", 3, Extra::None, 0},   {"4", 4, Extra::None, 0}, {"6", 6, Extra::None, 0},
      {"L", 0, Extra::LegBye, 1}, {"1B", 0, Extra::Bye, 1}, {"4B", 0, Extra::Bye, 4},
      {"D", 0, Extra::Wide, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    BallFixture f;
    f.play(c.code);
    ASSERT_EQ(f.hooks.deliveries.size(), 1u);
    const Delivery& d = f.hooks.deliveries[0];
    // Told with the striker who faced it, though a single changes ends.
    expectAtTheCrease(d);
    EXPECT_EQ(d.batterRuns, c.batterRuns);
    EXPECT_EQ(d.extra, c.extra);
    EXPECT_EQ(d.extraRuns, c.extraRuns);
    EXPECT_EQ(d.dismissal, Dismissal::None);
    EXPECT_EQ(d.fielder, 0);
  }
}

TEST(DeliveryRecord, ANoBallAndItsReDeliveryAreTwoDeliveriesOfTheSameBall) {
  BallFixture f;
  f.hooks.keys = [](const MatchState& m) -> std::optional<Key> {
    return m.previousBallCode == "N" ? std::optional<Key>(31) : std::nullopt;  // a forced four
  };
  EXPECT_EQ(f.play("N"), BallEnd::Legal);
  ASSERT_EQ(f.hooks.deliveries.size(), 2u);
  const Delivery& noBall = f.hooks.deliveries[0];
  expectAtTheCrease(noBall);
  EXPECT_EQ(noBall.extra, Extra::NoBall);
  EXPECT_EQ(noBall.extraRuns, 1);
  EXPECT_EQ(noBall.batterRuns, 0);
  const Delivery& again = f.hooks.deliveries[1];
  expectAtTheCrease(again);
  EXPECT_EQ(again.extra, Extra::None);
  EXPECT_EQ(again.batterRuns, 4);
}

TEST(DeliveryRecord, AChasePassedByANoBallEndsWithThatDelivery) {
  BallFixture f;
  f.m.inningsNumber = 2;
  f.m.firstInningsTotal = 40;
  f.m.batsmenRuns = 40;
  EXPECT_EQ(f.play("N"), BallEnd::TargetPassed);
  ASSERT_EQ(f.hooks.deliveries.size(), 1u);
  EXPECT_EQ(f.hooks.deliveries[0].innings, 2);
  EXPECT_EQ(f.hooks.deliveries[0].extra, Extra::NoBall);
}

TEST(DeliveryRecord, TheBallInProgressAtAnAbandonmentIsNotTold) {
  BallFixture f;
  f.hooks.keys = [](const MatchState&) { return std::optional<Key>(kEscape); };
  f.hooks.quitAnswer = true;
  f.m.ballCode = "4";
  f.engine.readBallKeys();
  EXPECT_EQ(f.engine.applyBallResult(), BallEnd::Abandoned);
  EXPECT_TRUE(f.hooks.deliveries.empty());
}

// Hooks that keep no delivery are told none, and the match, both streams included, is the match
// whose hooks keep every one: watched or not.
TEST(DeliveryRecord, AMatchWhoseHooksKeepNoDeliveryIsTheSameMatchToldNone) {
  struct Played {
    MatchState m;
    Random random, words;
    std::vector<Delivery> deliveries;
    std::vector<MatchState> innings;
  };
  auto play = [](std::uint64_t seed, int overs, bool watched, bool kept) {
    Played p{testing::setUpMatch(overs), Random(seed), Random(wordsSeed(seed)), {}, {}};
    testing::RecordingHooks hooks(p.words);
    if (!watched) hooks.setUnwatched();
    hooks.setKeepsDeliveries(kept);
    loadInningsSlots(p.m, p.m.battingSide());
    MatchEngine(p.m, p.random, hooks).play();
    p.deliveries = hooks.deliveries;
    p.innings = hooks.innings;
    return p;
  };
  const struct {
    std::uint64_t seed;
    int overs;
    bool watched;
  } cases[] = {{1, 50, true}, {2, 50, false}, {3, 20, true}, {4, 20, false}, {5, 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    const Played kept = play(c.seed, c.overs, c.watched, true);
    const Played unkept = play(c.seed, c.overs, c.watched, false);
    EXPECT_FALSE(kept.deliveries.empty());
    EXPECT_TRUE(unkept.deliveries.empty());
    EXPECT_TRUE(unkept.random.sameStateAs(kept.random));
    EXPECT_TRUE(unkept.words.sameStateAs(kept.words));
    EXPECT_EQ(unkept.m.matchWinner, kept.m.matchWinner);
    EXPECT_EQ(unkept.m.overTotals, kept.m.overTotals);
    ASSERT_EQ(unkept.innings.size(), kept.innings.size());
    for (std::size_t i = 0; i < kept.innings.size(); ++i) {
      EXPECT_EQ(unkept.innings[i].inningsTotal(), kept.innings[i].inningsTotal());
      EXPECT_EQ(unkept.innings[i].fallOfWicket, kept.innings[i].fallOfWicket);
      for (int s = 1; s <= kSlots; ++s) {
        EXPECT_EQ(unkept.innings[i].batting[s].howOut, kept.innings[i].batting[s].howOut);
        EXPECT_EQ(unkept.innings[i].fielding[s].runsConceded,
                  kept.innings[i].fielding[s].runsConceded);
      }
    }
  }
}

// Over many seeds every kind of dismissal comes up; each is told with the striker out and the
// fielder the credits name.
TEST(DeliveryRecord, EachDismissalIsToldWithItsKindAndTheFielderCredited) {
  std::map<Dismissal, int> kinds;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    BallFixture f;
    f.random = Random(seed);
    f.m.fielding[9].bowlStyle = TeamRecord::field("Right Arm Leg Spin", 22);
    f.play("W");
    ASSERT_EQ(f.hooks.deliveries.size(), 1u);
    const Delivery& d = f.hooks.deliveries[0];
    expectAtTheCrease(d);
    const std::string& how = f.m.batting[1].howOut;
    kinds[d.dismissal] += 1;
    switch (d.dismissal) {
      case Dismissal::CaughtAndBowled:
        EXPECT_EQ(how.substr(11, 7), "c & b. ");
        EXPECT_EQ(d.fielder, 9);
        EXPECT_EQ(f.m.fielding[9].catches, 1);
        break;
      case Dismissal::Caught:
        EXPECT_EQ(how.substr(0, 3), "c. ");
        ASSERT_NE(d.fielder, 0);
        EXPECT_NE(d.fielder, 9);
        EXPECT_EQ(f.m.fielding[d.fielder].catches, 1);
        break;
      case Dismissal::Stumped:
        EXPECT_EQ(how.substr(0, 3), "st ");
        EXPECT_EQ(d.fielder, 7);
        EXPECT_EQ(f.m.fielding[7].stumpings, 1);
        break;
      case Dismissal::RunOut:
        EXPECT_EQ(how.substr(0, 9), "run out (");
        EXPECT_EQ(d.fielder, f.m.lastFielder);
        break;
      case Dismissal::Lbw:
        EXPECT_EQ(how.substr(0, 3), "lbw");
        EXPECT_EQ(d.fielder, 0);
        break;
      case Dismissal::Bowled:
        EXPECT_EQ(how.substr(0, 18), std::string(15, ' ') + "b. ");
        EXPECT_EQ(d.fielder, 0);
        break;
      case Dismissal::None:
        ADD_FAILURE() << "a wicket told as no dismissal: " << how;
        break;
    }
  }
  for (Dismissal kind : {Dismissal::Bowled, Dismissal::Caught, Dismissal::CaughtAndBowled,
                         Dismissal::Lbw, Dismissal::RunOut, Dismissal::Stumped}) {
    EXPECT_GT(kinds[kind], 0) << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace longroom
