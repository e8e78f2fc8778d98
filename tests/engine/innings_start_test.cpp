/*
 * Checks what is settled before the first ball of an innings: the limits that follow from the
 * overs, the batting and fielding slots, and the opener, keeper and other-end bowler. The order
 * matters throughout: squad records are changed first, loadInningsSlots carries them into the
 * slots, and chooseInningsBowlers then works on the loaded side. Several tests load again and
 * again with changed input, so that anything wrongly kept from an earlier load shows.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "console/prompts.h"
#include "engine/bowling_kinds.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "engine/match_state.h"

namespace longroom {
namespace {

using testing::setUpMatch;

// setMatchConstants both writes the limits into the state and returns the line describing them, so
// each case checks the two against each other.
TEST(MatchConstants, QuotaRestrictionsAndBallLimitFollowTheOvers) {
  struct Case {
    int overs, quota, restriction, limit;
    const char* line;
  };
  // Quota and limit are in balls, the restriction in overs. For 33 overs the limit is 33 x 6 =
  // 198; a fifth of the overs is 6.6, taken up to 7, so the quota is 7 x 6 = 42; three tenths is
  // 9.9, cut to 9.
  const Case cases[] = {
      {25, 30, 7, 150, "25Over Match   Max overs/bowler: 5    Field Restr: 7 ovrs"},
      {33, 42, 9, 198, "33Over Match   Max overs/bowler: 7    Field Restr: 9 ovrs"},
      {50, 60, 15, 300, "50Over Match   Max overs/bowler: 10    Field Restr: 15 ovrs"},
  };
  for (const Case& c : cases) {
    MatchState m = setUpMatch(c.overs);
    EXPECT_EQ(setMatchConstants(m), c.line);
    EXPECT_EQ(m.bowlerBallLimit, c.quota);
    EXPECT_EQ(m.restrictionOvers, c.restriction);
    EXPECT_EQ(m.inningsBallLimit, c.limit);
    EXPECT_EQ(m.batting[1].howOut, "not out");
    EXPECT_EQ(m.batting[2].howOut, "not out");
  }
}

TEST(InningsSlots, ShortNamesOfTheSecondInningsAreThoseOfAFreshLoad) {
  // Slot 4 of team 1 renamed after the first innings shares a surname with team 2's slot 8.
  for (const char* renamed : {"", "Ian Marshall"}) {
    SCOPED_TRACE(renamed);
    MatchState m = setUpMatch();
    loadInningsSlots(m, 1);
    if (*renamed) m.squads[1][4].name = TeamRecord::field(renamed, 20);
    // The copy is taken after the renaming but before the second load, so both states load the
    // same squads. They differ only in that this one has its slots emptied first, and a short name
    // left over from the first innings would make them disagree.
    MatchState fresh = m;
    loadInningsSlots(m, 2);
    fresh.batting = {};
    fresh.fielding = {};
    loadInningsSlots(fresh, 2);
    for (int s = 1; s <= kSlots; ++s) {
      EXPECT_EQ(m.batting[s].shortName, fresh.batting[s].shortName) << s;
      EXPECT_EQ(m.fielding[s].shortName, fresh.fielding[s].shortName) << s;
    }
    // Team 1 fields once side 2 bats, so its slot 4 is now a fielding slot. Lamb shares his
    // surname with nobody and goes by it alone; the renamed player shares Marshall with team 2's
    // slot 8 and needs his initial.
    EXPECT_EQ(trimRight(m.fielding[4].shortName), *renamed ? "I Marshall" : "Lamb");
  }
}

TEST(InningsSlots, EveryLoadNamesTheSidesItIsGivenWhateverWasLoadedBefore) {
  MatchState plain = setUpMatch(), renamed = setUpMatch();
  renamed.squads[1][4].name = TeamRecord::field("Ian Marshall", 20);
  // The sides change, repeat and change back, while the inner loop changes the names between
  // loads. Each round ends and the next begins with the plain match, so in the two rounds for side
  // 2 the very same load also comes twice running.
  for (int battingSide : {1, 2, 2, 1}) {
    for (MatchState* m : {&plain, &renamed, &plain}) {
      m->batting = {};
      m->fielding = {};
      loadInningsSlots(*m, battingSide);
      // Slot 4 here is team 1's player, found among the batting slots when side 1 bats and among
      // the fielding slots otherwise.
      const HeldText& slot4 = battingSide == 1 ? m->batting[4].shortName : m->fielding[4].shortName;
      EXPECT_EQ(trimRight(slot4), m == &plain ? "Lamb" : "I Marshall") << battingSide;
      const HeldText& other8 =
          battingSide == 1 ? m->fielding[8].shortName : m->batting[8].shortName;
      // Renaming a player of team 1 also changes the short name of team 2's slot 8, so one side's
      // names cannot be worked out without the other's.
      EXPECT_EQ(trimRight(other8), m == &plain ? "Marshall" : "M Marshall") << battingSide;
    }
  }
}

// The fielding side of the first innings with the given styles and bowling averages.
MatchState fieldingSide(const std::vector<std::pair<const char*, int>>& bowlers) {
  MatchState m = setUpMatch();
  for (int i = 1; i <= kSlots; ++i) {
    // Slots count from 1 and the list from 0, so bowlers needs an entry for each of the kSlots
    // slots. Squad 2 is changed because side 1 bats in the load below.
    m.squads[2][i].bowlStyle = TeamRecord::field(bowlers[i - 1].first, 22);
    m.squads[2][i].bowlingAverage = bowlers[i - 1].second;
  }
  loadInningsSlots(m, 1);
  return m;
}

TEST(InningsSlots, EveryLoadReadsTheKindsOfTheStylesItIsGiven) {
  const std::vector<std::pair<const char*, int>> spin(11, {"Slow Left Arm Spin", 30}),
      pace(11, {"Right Arm Fast", 30});
  std::vector<std::pair<const char*, int>> oneBreak = spin;
  // Index 6 is slot 7. Only this slot differs from the spin side, so kinds judged for the side as
  // a whole, or kept from the load before, would fail here.
  oneBreak[6] = {"Leg Break Googly", 30};
  for (int round = 0; round < 2; ++round) {
    using Styles = std::vector<std::pair<const char*, int>>;
    for (const Styles* styles :
         std::initializer_list<const Styles*>{&spin, &pace, &oneBreak, &spin}) {
      const MatchState m = fieldingSide(*styles);
      for (int s = 1; s <= kSlots; ++s) {
        const std::string_view style = (*styles)[static_cast<std::size_t>(s - 1)].first;
        EXPECT_EQ(m.fielding[s].paceStyle, style == "Right Arm Fast") << s << " " << style;
        EXPECT_EQ(m.fielding[s].spinStyle, style == "Slow Left Arm Spin") << s << " " << style;
        // A leg break counts as a break and not as spin, so the two flags must not be merged.
        EXPECT_EQ(m.fielding[s].breakStyle, style == "Leg Break Googly") << s << " " << style;
      }
    }
  }
}

TEST(InningsBowlers, OpenerKeeperAndOtherEndFollowTheirRules) {
  // Two pace bowlers share the lowest pace average: the later opens. A medium-pace spinner
  // (slot 5) may not open but may take the other end.
  MatchState m = fieldingSide({{"Right Arm Fast", 30},
                               {"Right Arm Off Spin", 25},
                               {"Left Arm Medium", 24},
                               {"Right Arm Fast", 40},
                               {"Right Arm Medium Spin", 20},
                               {"Keeper", 99},
                               {"Right Arm Fast", 24},
                               {"Left Arm Spin", 30},
                               {"Right Arm Medium", 50},
                               {"Right Arm Fast", 35},
                               {"Right Arm Fast", 60}});
  Random random(1);
  chooseInningsBowlers(m, random);
  // Slots 3 and 7 are level at 24, and the later one opens. Slot 5 has a lower average, 20, but is
  // barred from opening by his spin.
  EXPECT_EQ(m.openingBowlerSlot, 7);
  EXPECT_EQ(m.bowlerSlot, 7);
  EXPECT_EQ(m.fielding[7].spellOrder, 1);
  EXPECT_EQ(m.keeperSlot, 6);
  // With slots 6 and 7 taken, slot 5's 20 is the lowest average left, ahead of slot 3's 24.
  EXPECT_EQ(m.otherEndBowlerSlot, 5);
}

TEST(InningsBowlers, ASideWithoutPaceOpensWithSlotFourAndARandomOtherEnd) {
  // The other end is drawn at random here, so many seeds are tried and only the bounds and the two
  // excluded slots are checked. Slot 4 opens by rule, not by merit: its average of 40 is well
  // above slot 5's 20.
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    MatchState m = fieldingSide({{"Off Spin", 30},
                                 {"Leg Spin", 25},
                                 {"Off Spin", 24},
                                 {"Leg Break", 40},
                                 {"Off Spin", 20},
                                 {"Batsman", 99},
                                 {"Keeper", 99},
                                 {"Off Spin", 30},
                                 {"Leg Spin", 50},
                                 {"Off Spin", 35},
                                 {"Off Spin", 60}});
    Random random(seed);
    chooseInningsBowlers(m, random);
    EXPECT_EQ(m.openingBowlerSlot, 4);
    EXPECT_EQ(m.keeperSlot, 7);
    EXPECT_NE(m.otherEndBowlerSlot, 4);
    EXPECT_NE(m.otherEndBowlerSlot, 7);
    EXPECT_GE(m.otherEndBowlerSlot, 1);
    EXPECT_LE(m.otherEndBowlerSlot, 11);
  }
}

TEST(InningsBowlers, TheKeeperIsFoundByStyleOrByAverageAndNeverOpens) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, int>> side;
    std::vector<int> keepers;  // the slots that may keep
    int opener;
  };
  // Nobody here has keeper text or an average of 80, the highest being slot 11's 79. The best pace
  // average is slot 5's 28, then slot 1's 30, so slot 5 opens unless a case changes that.
  const std::vector<std::pair<const char*, int>> base{
      {"Right Arm Fast", 30}, {"Off Spin", 40},       {"Off Spin", 45}, {"Right Arm Fast", 35},
      {"Left Arm Fast", 28},  {"Off Spin", 50},       {"Off Spin", 60}, {"Leg Spin", 70},
      {"Off Spin", 75},       {"Right Arm Fast", 33}, {"Off Spin", 79}};
  // Changes name slots from 1 and are made to a copy, so no case affects the next.
  auto with = [&](std::vector<std::pair<int, std::pair<const char*, int>>> changes) {
    auto side = base;
    for (auto& [slot, value] : changes) side[slot - 1] = value;
    return side;
  };
  // In the fifth case slot 4 is the only pace bowler and the only average of 80 or more: he keeps,
  // no pace is left, and slot 1 opens. In the last, slot 6 also reaches 80, so slot 4 can go on
  // opening.
  const Case cases[] = {
      {"keeper in slot 1 only", with({{1, {"Wicket Keeper", 90}}}), {1}, 5},
      {"no keeper text: an average of 80 or more",
       with({{3, {"Off Spin", 85}}, {9, {"Off Spin", 80}}}),
       {3, 9},
       5},
      {"nobody qualifies: the highest average", with({}), {11}, 5},
      // The only keeper text is on the bowler who would open: he keeps, and the opening is
      // chosen again from the others.
      {"the opener holds the keeper text", with({{5, {"Fast Keeper", 20}}}), {5}, 1},
      {"the opener is the only slot of an average of 80 or more",
       with({{1, {"Off Spin", 50}},
             {5, {"Off Spin", 50}},
             {10, {"Off Spin", 50}},
             {4, {"Right Arm Fast", 85}}}),
       {4},
       1},
      {"the random search passes over the opener",
       with({{4, {"Right Arm Fast", 85}},
             {5, {"Off Spin", 50}},
             {1, {"Off Spin", 50}},
             {10, {"Off Spin", 50}},
             {6, {"Off Spin", 80}}}),
       {6},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Where several slots may keep, the choice can vary with the seed; each seed must still land
    // on a permitted slot.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      MatchState m = fieldingSide(c.side);
      Random random(seed);
      chooseInningsBowlers(m, random);
      EXPECT_NE(std::find(c.keepers.begin(), c.keepers.end(), m.keeperSlot), c.keepers.end())
          << m.keeperSlot;
      // The chosen keeper's style is overwritten whatever it was. A keeper taken from the pace
      // bowlers, such as slot 4 in the fifth case, must therefore lose his pace flag as well.
      EXPECT_EQ(trimRight(m.fielding[m.keeperSlot].bowlStyle), "Keeper");
      // The kinds the next bowler's choice reads follow the texts, the keeper's new one too.
      for (int s = 1; s <= kSlots; ++s) {
        const FieldingSlot& f = m.fielding[s];
        EXPECT_EQ(f.paceStyle, isPace(f.bowlStyle)) << s;
        EXPECT_EQ(f.keeperStyle, isKeeper(f.bowlStyle)) << s;
        EXPECT_EQ(f.spinStyle, hasSpinText(f.bowlStyle)) << s;
        EXPECT_EQ(f.breakStyle, hasBreakText(f.bowlStyle)) << s;
      }
      EXPECT_EQ(m.openingBowlerSlot, c.opener);
      EXPECT_NE(m.openingBowlerSlot, m.keeperSlot);
      EXPECT_NE(m.otherEndBowlerSlot, m.keeperSlot);
      EXPECT_NE(m.otherEndBowlerSlot, m.openingBowlerSlot);
    }
  }
}

}  // namespace
}  // namespace longroom
