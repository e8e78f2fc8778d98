/*
 * Plays short scenes through the commentary and checks the lines written to comm.txt, the two
 * comment rows on the screen and the pauses on the virtual clock. Comments are drawn at random, so
 * a scene is replayed over many seeds: a line must match one of its listed forms, and the listed
 * forms must all turn up. A ball is commentated first and the rows cleared, then a dismissal,
 * milestone or over's end follows as a further call on the same scene. The last test compares
 * shown and headless runs, which must use up the same random words.
 */
#include "records/commentary.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/scoreboard/commentary_fixture.h"

namespace longroom {
namespace {

using testing::CommentaryScene;

// Seeds run from 1 to this number. It has to be large enough for the rarest form of the longest
// list, nine comments, to be drawn at least once; the streams are seeded, so a count that passes
// keeps passing.
constexpr int kSeeds = 150;

// The forms one file line may take; "{F}" stands for any fielder's short name.
using Forms = std::vector<std::string>;

// Returns the index of the first form equal to the line, or -1. The match is exact, trailing
// blanks included. A form with {F} is tried with the short name of each fielding slot in turn, so
// "The misfield by Seven allows yet another run" and the same line with Cook count as one form.
// Two equal forms in a list would break the coverage check, as the second index could never be
// returned.
int formOf(const std::string& line, const Forms& forms, const MatchState& m) {
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const std::size_t at = forms[i].find("{F}");
    if (at == std::string::npos) {
      if (line == forms[i]) return static_cast<int>(i);
      continue;
    }
    for (int s = 1; s <= kSlots; ++s) {
      std::string expanded = forms[i];
      // The 3 is the length of "{F}". One placeholder per form is filled in, so a form cannot name
      // two fielders.
      expanded.replace(at, 3, trimRight(m.fielding[s].shortName));
      if (line == expanded) return static_cast<int>(i);
    }
  }
  return -1;
}

// Pairs run head by head: with two heads and two tails the indexes 0 and 1 belong to the first
// head, 2 and 3 to the second.
Forms cross(const Forms& heads, const Forms& tails) {
  Forms out;
  for (const auto& h : heads) {
    for (const auto& t : tails) out.push_back(h + t);
  }
  return out;
}
Forms after(const std::string& head, const Forms& tails) { return cross({head}, tails); }

// The fixture's 27 balls are four overs and three balls, printed as 4.3. The scenes do not advance
// the count, so a ball bowled again carries the same number.
const std::string kBall = "4.3  Fenwick to Baxter";
const std::string kIndent = "     ";
const std::string kCol10 = "         ";

// Some names keep their padding to 15 or 20 characters while others are trimmed. The blanks are
// part of the written line and must stay in the expected text.
const Forms kOthers = {
    "Huge appeal for LBW but turned down",
    "A lot of movement being extracted by " + padRight("Fenwick", 15),
    "Appeal for LBW, a bit too optimistic though",
    "The umpire turns down that ridiculous appeal from " + padRight("Ken Stumper", 20),
    "Tom Baxter was completely deceived ",
    "That ball was a mystery to the batsman",
    "Defensively played by Tom Baxter",
    "Left alone by Tom Baxter",
    "Tom Baxter missed that one by a mile"};
// Differs from the list above in its second entry alone, where movement gives way to turn for a
// spinner.
const Forms kSpinnerOthers = {
    "Huge appeal for LBW but turned down",
    "Joe Fenwick is getting the ball to turn ferociously",
    "Appeal for LBW, a bit too optimistic though",
    "The umpire turns down that ridiculous appeal from " + padRight("Ken Stumper", 20),
    "Tom Baxter was completely deceived ",
    "That ball was a mystery to the batsman",
    "Defensively played by Tom Baxter",
    "Left alone by Tom Baxter",
    "Tom Baxter missed that one by a mile"};
const Forms kSingles = {"One more to the total",
                        "That is very well run by " + padRight("Sam Carter", 20),
                        "The misfield by {F} allows yet another run",
                        "Dropped! {F} made a big mess of that simple chance",
                        "That was a very risky single.",
                        "Great cooperation between Tom Baxter and " + padRight("Sam Carter", 20)};
const Forms kTwos = {"Great running between the wickets 2 more",
                     "Took the first one quickly the second was no problem",
                     "Overthrow by {F} instead of 1 they get 2"};
const Forms kThrees = {"Excellent running 3 more", "Great work by {F} saved a certain boundary",
                       "They could have actually gone for the fourth"};
// The list for a batsman averaging 45. It has one form more than kFours, the one about the best
// batsmen in the world, which must not appear at an average of 30.
const Forms kFoursOfAStar = {
    "Brillian cover drive by Tom Baxter", "Who needs Quillard when weve got Tom Baxter",
    "Joe Fenwick cant belive it", "Tom Baxter is one of the best batsmen in the world",
    "That was a bad delivery by Joe Fenwick, deserving this punishment"};
const Forms kFours = {"Brillian cover drive by Tom Baxter",
                      "Who needs Quillard when weve got Tom Baxter", "Joe Fenwick cant belive it",
                      "That was a bad delivery by Joe Fenwick, deserving this punishment"};
const Forms kSixes = {
    "What a six!!!!!!!!!!!!!!!!!", "\?\?\?!!! Its coming towards the commentary box Im leaving!!!",
    "What a wonderful player Tom Baxter is", "Display of Raw power and brutality by Tom Baxter"};
const Forms kWides = {"Joe Fenwick bowling a very wayward one",
                      "Thats going down the leg side, a wide no doubt",
                      "The umpire being a bit rough on Joe Fenwick, giving that a wide"};
const Forms kBowled = {"That ball caught the edge and struck the stumps. Baxter cant belive it",
                       "Bowled him! Great delivery by Fenwick. Baxter didnt have a clue"};
const Forms kDuck = {", out for a duck", ", Quack Quack!"};

// Rows 17 and 18 read as one line.
std::string shownComment(const CommentaryScene& s) {
  // The wrap drops the blank between the rows, so one is put back here. Without a second row
  // nothing is added, which keeps short comments comparable too.
  const std::string second = trimRight(s.v.row(18));
  return trimRight(s.v.row(17)) + (second.empty() ? "" : " " + second);
}

// One entry in lines stands for one line of the file, in order, and lists the forms it may take.
// The optional also runs for every seed, after the lines have matched.
struct Case {
  const char* what;
  std::function<void(CommentaryScene&)> play;
  std::vector<Forms> lines;
  std::function<void(CommentaryScene&, const std::vector<std::string>&)> also = nullptr;
};

// Every seed writes lines of the listed forms, and over the seeds every form turns up.
void expectLines(const Case& c) {
  // For each expected line, the indexes of the forms met so far. A set ignores repeats, so its
  // size can be compared with the length of the list at the end.
  std::vector<std::set<int>> seen(c.lines.size());
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    CommentaryScene s(seed);
    c.play(s);
    const auto lines = s.lines();
    std::string all;
    for (const auto& l : lines) all += "[" + l + "]\n";
    // Checked before the loop below, which indexes c.lines by the position in lines. A failure
    // leaves this helper but not the calling test, so the remaining cases still run.
    ASSERT_EQ(lines.size(), c.lines.size()) << c.what << ", seed " << seed << ":\n" << all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int form = formOf(lines[i], c.lines[i], s.m);
      ASSERT_GE(form, 0) << c.what << ", seed " << seed << ", line " << i << ":\n" << all;
      seen[i].insert(form);
    }
    if (c.also) c.also(s, lines);
  }
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    EXPECT_EQ(seen[i].size(), c.lines[i].size()) << c.what << ": line " << i << " missed a form";
  }
}

// The code passed to ball() picks the wording after the names and the list the comment comes from.
// Clearing the rows afterwards must add nothing to the file, so one delivery gives one line.
TEST(Commentary, DeliveriesWriteTheirBallLineWithADrawnComment) {
  const Case cases[] = {
      {"dot ball",
       [](auto& s) { s.ball("0"), s.extrasCounted(); },
       {after(kBall + ", no run, ", kOthers)}},
      {"leg bye off a spinner",
       [](auto& s) {
         s.m.bowler().bowlStyle = padRight("Left Arm Spin", 22);
         s.ball("L"), s.extrasCounted();
       },
       {after(kBall + ", legbye, ", kSpinnerOthers)}},
      {"single",
       [](auto& s) { s.ball("1"), s.extrasCounted(); },
       {after(kBall + ", one run, ", kSingles)}},
      {"three",
       [](auto& s) { s.ball("3"), s.extrasCounted(); },
       {after(kBall + ", three runs, ", kThrees)}},
      {"four by a batsman averaging 30",
       [](auto& s) { s.ball("4"), s.extrasCounted(); },
       {after(kBall + ", FOUR, ", kFours)}},
      {"four by a batsman averaging 45",
       [](auto& s) {
         // Set before the ball, since the comment is drawn during that call; the fixture's 30
         // would give the shorter list.
         s.m.striker().battingAverage = 45;
         s.ball("4"), s.extrasCounted();
       },
       {after(kBall + ", FOUR, ", kFoursOfAStar)}},
      {"six", [](auto& s) { s.ball("6"), s.extrasCounted(); }, {after(kBall + ", SIX, ", kSixes)}},
      {"four byes",
       [](auto& s) { s.ball("4B"), s.extrasCounted(); },
       {{kBall + ", 4 byes, That ball bounced too much. Ken Stumper didnt have a chance"}}},
      {"one bye off a break bowler",
       [](auto& s) {
         s.m.bowler().bowlStyle = padRight("Leg Break", 22);
         s.ball("1B"), s.extrasCounted();
       },
       {{kBall + ", 1 bye, That ball spun too much for Ken Stumper to stop"}}},
      {"wide and the ball bowled again",
       [](auto& s) {
         s.ball("D"), s.extrasCounted();
         s.ball("0"), s.extrasCounted();
       },
       {after(kBall + ", wide, ", kWides), after(kBall + ", no run, ", kOthers)}},
      {"no ball and its re-delivery",
       [](auto& s) {
         // The rows are not cleared between the two calls. The first line stays open after the no
         // ball and is completed by the next delivery, giving "no ball, two runs, ", and that
         // delivery then gets its own line.
         s.ball("N");
         s.ball("2"), s.extrasCounted();
       },
       {after(kBall + ", no ball, two runs, ", kTwos), after(kBall + ", two runs, ", kTwos)},
       [](auto&, const auto& lines) {
         // The last 20 characters differ between the three comments for two runs and lie after any
         // fielder's name, so they are enough to tell that the same comment was drawn.
         EXPECT_EQ(lines[0].substr(lines[0].size() - 20), lines[1].substr(lines[1].size() - 20))
             << "both lines carry the re-delivery's comment";
       }},
  };
  for (const Case& c : cases) expectLines(c);
}

// ball("W") leaves the line open after ", OUT, " and dismiss() completes it, then adds the
// batsman's block. The codes used are 1 caught by a fielder, 2 lbw, 3 bowled, 4 run out, 5 stumped
// and 6 caught by the keeper. Boundaries appear when there are some: 23 off 31 with two fours and
// a six reads "23 (31b 2X4 1X6)", while 0 off 4 reads "0 (4b)".
TEST(Commentary, DismissalsCompleteTheBallLineAndShowTheBatsmansBlock) {
  const Case cases[] = {
      {"caught by a fielder",
       [](auto& s) {
         s.ball("W"), s.extrasCounted();
         s.m.lastFielder = 7;
         s.m.striker().fours = 2;
         s.m.striker().sixes = 1;
         s.m.bowler().wickets = 1;
         s.dismiss(1, "c. Seven        b. Fenwick", 23, 31);
       },
       {after(kBall + ", OUT, ", {"Ned Seven takes an easy catch to dismiss Tom Baxter",
                                  "What a brilliant catch by Ned Seven"}),
        {""},
        {kCol10 + padRight("Tom Baxter", 20) + "   23 (31b 2X4 1X6)"},
        {kCol10 + "c. Seven        b. Fenwick"},
        {""}}},
      {"a duck, bowled, the bowler's fourth wicket",
       [](auto& s) {
         s.ball("W"), s.extrasCounted();
         // The tally already includes this wicket when the dismissal is commentated, so 4 brings
         // the remark on a fourth victim. The 15 blanks before "b. Fenwick" are dropped in the
         // file, where the text starts at column 10.
         s.m.bowler().wickets = 4;
         s.dismiss(3, std::string(15, ' ') + "b. Fenwick", 0, 4);
       },
       {after(kBall + ", OUT, ", cross(kBowled, kDuck)),
        {""},
        {kCol10 + padRight("Tom Baxter", 20) + "   0 (4b)"},
        {kCol10 + "b. Fenwick"},
        {""},
        {kIndent + "Fenwick, ripping through the lineup to claim his fourth victim"}},
       [](auto& s, const auto& lines) {
         // The 7 skips ", OUT, ". The longer bowled comment has 70 characters and ", out for a
         // duck" adds 16, so at 86 it runs onto row 18 and both rows have to be joined.
         EXPECT_EQ(shownComment(s), lines[0].substr(kBall.size() + 7))
             << "the screen shows the line with its duck suffix";
       }},
      {"the bowler's fifth wicket, lbw",
       [](auto& s) {
         s.ball("W"), s.extrasCounted();
         s.m.bowler().wickets = 5;
         s.dismiss(2, "lbw            b. Fenwick", 8, 12);
       },
       {after(kBall + ", OUT, ",
              {"That didnt look so convincing but the umpire has no doubt, out LBW",
               "Thats plumb in front of the wicket"}),
        {""},
        {kCol10 + padRight("Tom Baxter", 20) + "   8 (12b)"},
        {kCol10 + "lbw            b. Fenwick"},
        {""},
        {kIndent + "Joe Fenwick takes his fifth wicket of the innings"}}},
      {"run out while the bowler has four wickets",
       [](auto& s) {
         s.ball("W"), s.extrasCounted();
         s.m.lastFielder = 7;
         // Four wickets would bring the fourth-victim remark for a bowled batsman. A run out must
         // not, since it is not the bowler's wicket, so the block ends with its blank line.
         s.m.bowler().wickets = 4;
         s.dismiss(4, "run out (Seven)", 12, 20);
       },
       {after(kBall + ", OUT, ",
              {"Lack of communicatin between Baxter and Carter leads to yet another wicket for "
               "Fielders XI",
               "Thats out by a couple of inches. Ned Seven made an excellent effort in the field",
               "Thats out by a long way!!! Great throw from Ned Seven"}),
        {""},
        {kCol10 + padRight("Tom Baxter", 20) + "   12 (20b)"},
        {kCol10 + "run out (Seven)"},
        {""}},
       [](auto& s, const auto& lines) {
         // Two of the three run-out comments contain "Thats out by"; those show the third umpire
         // on row 18 and pause for one second. The mix-up between the batsmen does neither.
         const bool thirdUmpire = lines[0].find("Thats out by") != std::string::npos;
         EXPECT_EQ(s.v.text(18, 1, 19) == "Third Umpire Called", thirdUmpire) << s.v.dump();
         EXPECT_EQ(s.v.clock.now(), thirdUmpire ? 1.0 : 0.0) << "the third umpire's pause";
       }},
      {"stumped",
       [](auto& s) {
         s.ball("W"), s.extrasCounted();
         s.dismiss(5, "st Stumper      b. Fenwick", 31, 40);
       },
       {{kBall + ", OUT, Brilliantly stumped by " + padRight("Ken Stumper", 20)},
        {""},
        {kCol10 + padRight("Tom Baxter", 20) + "   31 (40b)"},
        {kCol10 + "st Stumper      b. Fenwick"},
        {""}}},
      {"caught by the keeper off the ball bowled again after a wide",
       [](auto& s) {
         // The wide and the wicket share the number 4.3 but get separate lines; the wicket must
         // not be merged into the wide's line as it would be after a no ball.
         s.ball("D"), s.extrasCounted();
         s.ball("W"), s.extrasCounted();
         s.dismiss(6, "c. Stumper      b. Fenwick", 2, 3);
       },
       {after(kBall + ", wide, ", kWides),
        after(kBall + ", OUT, ",
              {"Big appeal behind the stumps, umpire gives Tom Baxter the finger",
               "Thick edge well taken by Stumper"}),
        {""},
        {kCol10 + padRight("Tom Baxter", 20) + "   2 (3b)"},
        {kCol10 + "c. Stumper      b. Fenwick"},
        {""}}},
  };
  for (const Case& c : cases) expectLines(c);
}

TEST(Commentary, AWicketOnTheLastBallIsWrittenOnceThroughTheOversEnd) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    CommentaryScene s(seed);
    // Ball 300 is also the last of an over, so the over's end follows with the dismissed striker
    // still in place, and it must not write his block or his duck a second time.
    s.m.inningsBalls = 300;
    s.ball("W"), s.extrasCounted();
    s.dismiss(3, std::string(15, ' ') + "b. Fenwick", 0, 2);
    s.m.ballInProgress = false;
    s.call(-1);  // no new batsman: the dismissed striker is still in his slot
    int blocks = 0, ducks = 0;
    for (const auto& line : s.lines()) {
      blocks += line == kCol10 + "b. Fenwick";
      // Either wording counts, and the || makes one line add at most 1. The total is 1 whichever
      // suffix the seed draws.
      ducks += line.find(", out for a duck") != std::string::npos ||
               line.find(", Quack Quack!") != std::string::npos;
    }
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(ducks, 1);
    EXPECT_EQ(s.v.clock.now(), 1.0) << "one pause for the duck";
  }
}

// An average of 20 allows the remark on a first fifty and 35 the one on another fifty; the other
// two forms are shared. The milestone is a separate call with its score as the code, made after
// the rows are cleared, and it adds one indented line below the ball's.
TEST(Commentary, FiftiesSuitTheBatsmansAverage) {
  auto fifty = [](int average) {
    return [average](CommentaryScene& s) {
      s.m.striker().battingAverage = average;
      s.m.striker().runs = 47;
      s.ball("4"), s.extrasCounted();
      s.call(50);
    };
  };
  const std::string padded = padRight("Tom Baxter", 20);
  const Case cases[] = {
      {"average 20",
       fifty(20),
       {after(kBall + ", FOUR, ", kFours),
        after(kIndent, {"Theres a first time for everyting. Fifty for " + padded,
                        "Fifty for " + padded, "The crowd cheers for Tom Baxter's fifty"})},
       [](auto& s, const auto&) { EXPECT_EQ(s.v.clock.now(), 3.0) << "the milestone's pause"; }},
      {"average 35",
       fifty(35),
       {after(kBall + ", FOUR, ", kFours),
        after(kIndent, {"Thats another fifty for " + padded, "Fifty for " + padded,
                        "The crowd cheers for Tom Baxter's fifty"})},
       [](auto& s, const auto& lines) {
         // The rows are not cleared after the milestone, so it is still on row 17. The five blanks
         // of the indent belong to the file alone.
         EXPECT_EQ(s.v.row(17), padRight(lines[1].substr(kIndent.size()), 80))
             << "the screen shows the milestone without its indent";
       }},
      {"150 from 149",
       [](auto& s) {
         s.m.striker().runs = 149;
         s.ball("1"), s.extrasCounted();
         s.call(150);
       },
       {after(kBall + ", one run, ", kSingles),
        {kIndent + "Brilliant innings by Tom Baxter 150 runs to his name"}}},
  };
  for (const Case& c : cases) expectLines(c);
}

// The quota of 10 overs bowled in the 40th over of 50, with the runs and wickets given.
std::vector<std::string> overEnd(int runs, int wickets, int ballsBowled = 60,
                                 int inningsBalls = 240) {
  CommentaryScene s(1);
  s.m.inningsBalls = inningsBalls;
  s.m.ballInProgress = false;
  s.m.bowlerBallLimit = 60;
  s.m.bowler().ballsBowled = ballsBowled;
  s.m.bowler().runsConceded = runs;
  s.m.bowler().wickets = wickets;
  s.m.ballCode = "0";
  // No ball() comes before the over's end here, so the ball last commentated on is set by hand to
  // the one just bowled.
  s.commentary.lastCommentaryBall = inningsBalls;
  s.call(-1);
  return s.lines();
}

// Over ten overs the runs give economies from 6.0 down to 2.0, which choose the main remark.
// Wickets can change or extend it: 55 runs with two wickets is uneconomical, with three it is a
// good spell. The remark is indented by six blanks, not the five used for milestones, and a blank
// line follows it.
TEST(Commentary, TheEndOfASpellIsRemarkedByItsEconomyAndWickets) {
  const std::string indent(6, ' ');
  struct Spell {
    int runs, wickets;
    std::string remark;
  } spells[] = {
      {60, 0, "Joe Fenwick finishes off an extremely expensive spell"},
      {55, 3,
       "A good spell from Joe Fenwick, a bit expensive but picking up some wickets. He was "
       "pretty effective with three wickets under his name"},
      {55, 2, "Joe Fenwick ends an uneconomical spell"},
      {50, 4,
       "The end to a good spell from Joe Fenwick. The opposition are in no doubt relieved to see "
       "the end of his spell"},
      {45, 1, "The end to a good spell from Joe Fenwick"},
      {40, 0, "Thats was some accurate and economical stuff from Joe Fenwick"},
      {20, 5,
       "Thats was some accurate and economical stuff from Joe Fenwick. The opposition are in no "
       "doubt relieved to see the end of his spell"},
  };
  for (const Spell& spell : spells) {
    const auto lines = overEnd(spell.runs, spell.wickets);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], indent + spell.remark) << spell.runs << " runs";
    EXPECT_EQ(lines[1], "");
  }
  // Without a remark the block opens with its blank line, so an empty first line shows that
  // nothing was said. 54 balls are one over short of the quota of 60.
  EXPECT_EQ(overEnd(20, 1, 54)[0], "") << "quota not yet bowled";
  EXPECT_EQ(overEnd(20, 1, 60, 300)[0], "") << "the innings' last over";
}

// The score is 40 + 2 + 1 + 1 = 44, so 7 came from the over after 37, and 44 off 7 overs is 6.29.
// Chasing 250 the side needs 251: 207 more from the 43 overs left is 4.81. With 40 to beat the
// target is already passed and the required rate is left out.
TEST(Commentary, TheEndOfOverBlockShowsScoreRatesAndFigures) {
  struct Innings {
    const char* what;
    int number, firstInningsTotal;
    std::string rates;
  } innings[] = {
      {"first innings", 1, -1000, "(R/R:  6.29)"},
      {"chasing 250", 2, 250, "(R/R:  6.29   R/R Req:  4.81)"},
      {"target passed", 2, 40, "(R/R:  6.29)"},
  };
  for (const Innings& i : innings) {
    CommentaryScene s(1);
    MatchState& m = s.m;
    m.inningsNumber = i.number;
    m.firstInningsTotal = i.firstInningsTotal;
    m.inningsBalls = 42;
    m.ballInProgress = false;
    m.batsmenRuns = 40, m.wides = 2, m.noBalls = 1, m.legByes = 1;
    m.lastOverTotal = 37;
    m.wicketsDown = 2;
    m.bowler().ballsBowled = 18, m.bowler().maidens = 1, m.bowler().runsConceded = 15;
    m.bowler().wickets = 1;
    m.striker().runs = 23, m.striker().ballsFaced = 20, m.striker().fours = 2;
    m.nonStriker().runs = 5, m.nonStriker().ballsFaced = 9, m.nonStriker().sixes = 1;
    m.ballCode = "1";
    // The last ball is numbered 6.6, not 7.0, although 42 balls are seven full overs.
    s.ball("1");
    s.extrasCounted();
    s.call(-1);
    const std::vector<std::string> expected = {
        "6.6  Fenwick to Baxter, one run, ",
        "",
        kCol10 + "End of over 7  (7 runs)",
        kCol10 + "BATTING SIDE" + std::string(8, ' ') + " 44/2",
        kCol10 + i.rates,
        kCol10 + padRight("Joe Fenwick", 20) + " 3.0-1-15-1",
        kCol10 + padRight("Tom Baxter", 20) + " 23(20b 2X4)",
        kCol10 + padRight("Sam Carter", 20) + "  5(9b 1X6)   ",
        "",
    };
    auto lines = s.lines();
    ASSERT_EQ(lines.size(), expected.size()) << i.what;
    // The comment after "one run, " depends on the seed, so the first line is cut to its fixed
    // part before comparing.
    lines[0] = lines[0].substr(0, expected[0].size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << i.what;
    EXPECT_EQ(trimRight(s.v.row(17) + s.v.row(18)), "") << "the over's end shows nothing";
  }
}

TEST(Commentary, ALongLineBreaksAtAWordOntoRow18) {
  bool wrapped = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    CommentaryScene s(seed);
    // The long name is what makes the line wrap: the full comment has 87 characters on an
    // 80-column row, against 79 with Joe Fenwick. Row 17 stops after 76, at "only a", and the rest
    // goes to row 18.
    s.m.bowler().name = padRight("Bartholomew Fenwick", 20);
    s.ball("N");
    if (s.v.row(17).starts_with("May seem")) {
      wrapped = true;
      EXPECT_EQ(s.v.row(17),
                padRight("May seem a bit unfare to Bartholomew Fenwick stepping over the crease "
                         "only a",
                         80));
      EXPECT_EQ(s.v.row(18), padRight("few inches", 80));
    } else {
      EXPECT_EQ(trimRight(s.v.row(18)), "") << s.v.row(17);
    }
  }
  // Fails if none of the 40 seeds drew the long comment, since the loop would then have checked
  // nothing but short ones.
  EXPECT_TRUE(wrapped);
}

TEST(Commentary, TheClearingRequestWritesNothingAndBlanksTheRows) {
  CommentaryScene s(3);
  s.ball("4");
  // Makes sure there is something to clear, or the blank rows below would prove nothing. The
  // request is then made twice, as repeating it must be harmless and must leave the file at one
  // line.
  ASSERT_NE(trimRight(s.v.row(17)), "");
  s.extrasCounted();
  s.extrasCounted();
  EXPECT_EQ(trimRight(s.v.row(17) + s.v.row(18)), "");
  EXPECT_EQ(s.lines().size(), 1u);
}

// The plays include a run out for a duck, a hundred and an over's end, the kinds of call that can
// pause or write several lines, as well as plain deliveries, a wide and a no ball.
TEST(Commentary, AHeadlessRunDrawsTheSameWordsAndShowsNothing) {
  const std::function<void(CommentaryScene&)> plays[] = {
      [](auto& s) { s.ball("1"), s.ball("D"), s.ball("N"), s.ball("0"); },
      [](auto& s) {
        s.m.lastFielder = 3;
        s.ball("W"), s.dismiss(4, "run out (Cook)", 0, 1);
      },
      [](auto& s) {
        s.m.striker().runs = 98;
        s.ball("2"), s.call(100), s.call(-1);
      },
  };
  for (const auto& play : plays) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      CommentaryScene shown(seed), headless(seed, true);
      play(shown);
      play(headless);
      // The next number agrees when both runs have taken the same amount from the stream. A draw
      // made just for the screen or the file would shift whatever is drawn later, so a headless
      // match would go differently from a shown one.
      EXPECT_EQ(shown.v.words.uniform(), headless.v.words.uniform()) << "seed " << seed;
      EXPECT_EQ(shown.commentary.lastCommentaryCode, headless.commentary.lastCommentaryCode);
      EXPECT_EQ(shown.commentary.lastCommentaryBall, headless.commentary.lastCommentaryBall);
      EXPECT_EQ(headless.v.clock.now(), 0.0) << "a headless run never pauses";
      EXPECT_FALSE(headless.v.scratch.has("comm.txt"));
    }
  }
}

}  // namespace
}  // namespace longroom
