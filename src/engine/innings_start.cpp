#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "base/number_format.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/bowling_kinds.h"
#include "engine/match_engine.h"
#include "engine/match_hooks.h"
#include "engine/match_state.h"
#include "engine/name_forms.h"

namespace longroom {

namespace {

// The first slot from 11 down whose style names a keeper, passing over `excluded`; 0 if none.
int keeperByStyle(const MatchState& m, int excluded) {
  for (int s = kSlots; s >= 1; --s) {
    if (s != excluded && m.fielding[s].keeperStyle) return s;
  }
  return 0;
}

// A random slot with a bowling average of 80 or more, passing over the opening bowler when
// another slot qualifies; when none qualifies, the slot with the highest bowling average.
int keeperByAverage(const MatchState& m, Random& random, int opener) {
  bool others = false, any = false;
  for (int s = 1; s <= kSlots; ++s) {
    if (m.fielding[s].bowlingAverage >= 80) {
      any = true;
      if (s != opener) others = true;
    }
  }
  if (!any) {
    int best = opener == 1 ? 2 : 1;
    for (int s = 1; s <= kSlots; ++s) {
      if (s != opener && m.fielding[s].bowlingAverage > m.fielding[best].bowlingAverage) best = s;
    }
    return best;
  }
  for (;;) {
    int s = static_cast<int>(roundHalfEven(random.uniform() * 11));
    if (s < 1 || s > kSlots || m.fielding[s].bowlingAverage < 80) continue;
    if (s == opener && others) continue;
    return s;
  }
}

// Whether the slots hold the names of the given batting and fielding sides.
bool slotsHoldSides(const MatchState& m, int battingSide, int fieldingSide) {
  for (int i = 1; i <= kSlots; ++i) {
    if (m.batting[i].name != m.squads[battingSide][i].name ||
        m.fielding[i].name != m.squads[fieldingSide][i].name) {
      return false;
    }
  }
  return true;
}

// The names of two sides' slots 1 to 11 and their short names, padded to 15.
struct NamedSides {
  std::array<HeldText, kSlots> names[2], shortNames[2];
  bool named = false;

  // Whether the slots, batting or fielding, hold the names of side 0 or 1.
  template <typename Slot>
  bool holds(int side, const std::array<Slot, kSlots + 1>& slots) const {
    for (int i = 1; i <= kSlots; ++i)
      if (names[side][i - 1] != slots[i].name) return false;
    return true;
  }
};

// A batch plays the same two sides match after match, and short names depend on the names of
// both sides alone: the last two sides this thread named are named again without the work.
thread_local NamedSides lastNamed;

void setShortNames(MatchState& m) {
  for (int batting : {0, 1}) {
    if (lastNamed.named && lastNamed.holds(batting, m.batting) &&
        lastNamed.holds(1 - batting, m.fielding)) {
      for (int i = 1; i <= kSlots; ++i) {
        m.batting[i].shortName = lastNamed.shortNames[batting][i - 1];
        m.fielding[i].shortName = lastNamed.shortNames[1 - batting][i - 1];
      }
      return;
    }
  }
  std::array<std::string_view, kSlots> batNames, fieldNames;
  for (int i = 1; i <= kSlots; ++i) {
    batNames[i - 1] = m.batting[i].name;
    fieldNames[i - 1] = m.fielding[i].name;
  }
  const DisplayNameLists shortNames = displayNames(batNames, fieldNames);
  // A short name has at most 12 characters: padding it in place is padRight to 15.
  for (int i = 1; i <= kSlots; ++i) {
    m.batting[i].shortName.assign(shortNames.batting[i - 1]).resize(15, ' ');
    m.fielding[i].shortName.assign(shortNames.fielding[i - 1]).resize(15, ' ');
    lastNamed.names[0][i - 1] = m.batting[i].name;
    lastNamed.names[1][i - 1] = m.fielding[i].name;
    lastNamed.shortNames[0][i - 1] = m.batting[i].shortName;
    lastNamed.shortNames[1][i - 1] = m.fielding[i].shortName;
  }
  lastNamed.named = true;
}

// The bowling styles of a fielding side's slots 1 to 11 and the kinds they name.
struct StyledSide {
  std::array<HeldText, kSlots> styles;
  std::array<std::array<bool, 4>, kSlots> kinds;
  bool read = false;

  bool holds(const std::array<FieldingSlot, kSlots + 1>& slots) const {
    if (!read) return false;
    for (int i = 1; i <= kSlots; ++i)
      if (styles[i - 1] != slots[i].bowlStyle) return false;
    return true;
  }
};

// The last two sides this thread read the styles of: in a batch the same two sides take the
// field innings after innings.
thread_local std::array<StyledSide, 2> lastStyled;
thread_local int nextStyled = 0;

void readSideBowlingKinds(MatchState& m) {
  for (const StyledSide& side : lastStyled) {
    if (!side.holds(m.fielding)) continue;
    for (int i = 1; i <= kSlots; ++i) {
      FieldingSlot& f = m.fielding[i];
      const std::array<bool, 4>& k = side.kinds[i - 1];
      f.paceStyle = k[0];
      f.keeperStyle = k[1];
      f.spinStyle = k[2];
      f.breakStyle = k[3];
    }
    return;
  }
  StyledSide& side = lastStyled[nextStyled];
  nextStyled = 1 - nextStyled;
  for (int i = 1; i <= kSlots; ++i) {
    FieldingSlot& f = m.fielding[i];
    readBowlingKinds(f);
    side.styles[i - 1] = f.bowlStyle;
    side.kinds[i - 1] = {f.paceStyle, f.keeperStyle, f.spinStyle, f.breakStyle};
  }
  side.read = true;
}

}  // namespace

void loadInningsSlots(MatchState& m, int battingSide) {
  int fieldingSide = 3 - battingSide;
  m.battingTeamName = battingSide == 1 ? m.team1Name : m.team2Name;
  m.battingTeamCode = battingSide == 1 ? m.team1Code : m.team2Code;
  m.fieldingTeamName = fieldingSide == 1 ? m.team1Name : m.team2Name;
  m.fieldingTeamCode = fieldingSide == 1 ? m.team1Code : m.team2Code;
  const bool sidesExchanged = slotsHoldSides(m, fieldingSide, battingSide);
  for (int i = 1; i <= kSlots; ++i) {
    const SquadEntry& b = m.squads[battingSide][i];
    const SquadEntry& f = m.squads[fieldingSide][i];
    m.batting[i].name = b.name;
    m.batting[i].batStyle = b.batStyle;
    m.batting[i].battingAverage = b.battingAverage;
    m.fielding[i].name = f.name;
    m.fielding[i].bowlStyle = f.bowlStyle;
    m.fielding[i].bowlingAverage = f.bowlingAverage;
  }
  readSideBowlingKinds(m);
  // Short names depend on the names of both sides, not on which side bats: slots that held the
  // two sides the other way round exchange theirs.
  if (sidesExchanged) {
    for (int i = 1; i <= kSlots; ++i) std::swap(m.batting[i].shortName, m.fielding[i].shortName);
  } else {
    setShortNames(m);
  }
}

void applyMatchConstants(MatchState& m) {
  m.bowlerBallLimit = static_cast<int>(roundHalfEven(m.oversPerInnings * 2 / 10.0)) * 6;
  m.restrictionOvers = m.oversPerInnings * 3 / 10;
  m.inningsBallLimit = m.oversPerInnings * 6;
  m.strikerSlot = 1;
  m.nonStrikerSlot = 2;
  m.batting[1].howOut = "not out";
  m.batting[2].howOut = "not out";
}

std::string matchConstantsLine(const MatchState& m) {
  return std::to_string(m.oversPerInnings) +
         "Over Match   Max overs/bowler:" + countText(m.bowlerBallLimit / 6) +
         "    Field Restr:" + countText(m.restrictionOvers) + " ovrs";
}

std::string setMatchConstants(MatchState& m) {
  applyMatchConstants(m);
  return matchConstantsLine(m);
}

int chooseOpeningBowler(const MatchState& m, int excluded) {
  int candidate = 4;
  if (excluded > 0) {
    candidate = 1;
    while (candidate == excluded) ++candidate;
  }
  for (int s = 1; s <= kSlots; ++s) {
    const FieldingSlot& f = m.fielding[s];
    if (s == excluded) continue;
    if (f.paceStyle && !isSpinForOpening(f.bowlStyle) &&
        m.fielding[candidate].bowlingAverage >= f.bowlingAverage) {
      candidate = s;
    }
  }
  return candidate;
}

void chooseInningsBowlers(MatchState& m, Random& random) {
  int opener = chooseOpeningBowler(m, 0);
  // The keeper never bowls: a keeper who would open leaves the opening to the others.
  int keeper = keeperByStyle(m, opener);
  if (keeper == 0 && m.fielding[opener].keeperStyle) keeper = opener;
  if (keeper == 0) keeper = keeperByAverage(m, random, opener);
  if (keeper == opener) opener = chooseOpeningBowler(m, keeper);
  m.openingBowlerSlot = opener;
  m.bowlerSlot = opener;
  m.fielding[opener].spellOrder = 1;
  m.keeperSlot = keeper;
  m.fielding[keeper].bowlStyle.assign("Keeper").resize(22, ' ');
  readBowlingKinds(m.fielding[keeper]);

  int other = keeper;
  for (int s = 1; s <= kSlots; ++s) {
    const FieldingSlot& f = m.fielding[s];
    if (s != opener && f.paceStyle && m.fielding[other].bowlingAverage > f.bowlingAverage) {
      other = s;
    }
  }
  while (other == keeper || other == opener) other = pick(random, kSlots);
  m.otherEndBowlerSlot = other;
}

std::string matchTitle(const MatchState& m) {
  std::string title = toUpper(m.team1Name + " VS " + m.team2Name);
  if (!m.venue.empty()) title += " at " + m.venue;
  return title;
}

void MatchEngine::startInnings() {
  m_.inningsEnded = -1;
  chooseInningsBowlers(m_, random_);
  m_.wicketsDown = 0;
  if (m_.battingSide() == 2) {
    int automatic = m_.bowlerSlot;
    hooks_.pickOpeningBowler(m_);
    if (m_.bowlerSlot != automatic) {
      m_.fielding[automatic].spellOrder = 0;
      m_.fielding[m_.bowlerSlot].spellOrder = 1;
    }
  }
  hooks_.showOpeningScreen(m_);
  hooks_.pause(4);
  hooks_.clearScreen();
  m_.inningsBalls = 0;
  m_.ballInProgress = false;
  oversEnded_ = 0;
  hooks_.openCommentaryFile();
  m_.inningsEnded = -1;
  random_.reseed();
  hooks_.showTitleBox();
}

}  // namespace longroom
