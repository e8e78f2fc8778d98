#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/random.h"
#include "base/text.h"
#include "engine/bowling_kinds.h"
#include "engine/match_engine.h"
#include "engine/match_hooks.h"
#include "engine/match_state.h"

namespace longroom {

namespace {

// Commentary codes of the dismissals.
constexpr int kCaught = 1, kLbw = 2, kBowled = 3, kRunOut = 4, kStumped = 5, kCaughtKeeper = 6;

// A name held in a slot, with its trailing blanks cut off.
struct SlotName {
  const HeldText& held;
  std::size_t size;
};

// The length of a held text without its trailing blanks: for a text of up to 16 characters, a
// short name's, found from a mask of its blanks with no loop (a loop's end would be mispredicted
// as names differ in length).
std::size_t lengthWithoutTrailingBlanks(const HeldText& text) {
#if defined(__SSE2__)
  if (text.size() <= 16) {
    // The first 16 of the text's 31 places, whatever is past its end masked off.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
    const auto blanks =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))));
    const unsigned inText = (1u << text.size()) - 1;
    return static_cast<std::size_t>(std::bit_width(~blanks & inText));
  }
#endif
  return text.view().find_last_not_of(' ') + 1;  // npos + 1 is 0: all blanks
}

SlotName nameOf(const FieldingSlot& f) {
  return {f.shortName, lengthWithoutTrailingBlanks(f.shortName)};
}

// A dismissal text put together in place: at most its first 30 characters are kept. Its parts
// are copied by a fixed count of bytes, with no call, into room past the 30 for the longest part.
class HowOutText {
 public:
  static constexpr std::size_t kKept = 30, kLongestPart = 18;

  template <std::size_t N>
  HowOutText& operator<<(const char (&part)[N]) {
    static_assert(N - 1 <= kLongestPart, "a part longer than the room past the kept text");
    std::memcpy(text_.data() + size_, part, N - 1);
    return grownBy(N - 1);
  }
  // A name of up to 16 characters is copied 16 bytes at once from its slot's 31.
  HowOutText& operator<<(const SlotName& name) {
    static_assert(HeldText::kCapacity >= 16 && kLongestPart >= 16);
    if (name.size <= 16) [[likely]] {
      std::memcpy(text_.data() + size_, name.held.data(), 16);
    } else {
      std::memcpy(text_.data() + size_, name.held.data(), std::min(name.size, kKept - size_));
    }
    return grownBy(name.size);
  }
  HowOutText& operator<<(const HeldText& held) { return *this << SlotName{held, held.size()}; }
  // Blanks up to column 15 of the text (none when it is already that long).
  HowOutText& padTo15() {
    std::memset(text_.data() + size_, ' ', 15);
    size_ = std::max<std::size_t>(size_, 15);
    return *this;
  }
  void storeIn(BattingSlot& b) const { b.howOut = std::string_view(text_.data(), size_); }

 private:
  HowOutText& grownBy(std::size_t n) {
    size_ = std::min(size_ + n, kKept);
    return *this;
  }

  std::array<char, kKept + kLongestPart> text_{};
  std::size_t size_ = 0;
};

// "123/4": the innings total and the wickets down, put together in place.
void setFallOfWicketText(std::string& text, int total, int wickets) {
  constexpr std::size_t kLongestInt = 11;  // "-2147483648"
  char digits[2 * kLongestInt + 1];
  char* p = std::to_chars(digits, digits + kLongestInt, total).ptr;
  *p++ = '/';
  p = std::to_chars(p, p + kLongestInt, wickets).ptr;
  text.assign(digits, p);
}

}  // namespace

int MatchEngine::dismiss() {
  BattingSlot& out = m_.striker();
  FieldingSlot& bowler = m_.bowler();
  const SlotName bowlerName = nameOf(bowler);
  auto told = [&](Dismissal kind, int fielder) {
    delivery_.dismissal = kind;
    delivery_.fielder = static_cast<std::uint8_t>(fielder);
  };

  auto caught = [&](int f) {
    FieldingSlot& fielder = m_.fielding[f];
    if (f == m_.bowlerSlot) {
      (HowOutText() << "           c & b. " << bowlerName).storeIn(out);
      told(Dismissal::CaughtAndBowled, f);
    } else {
      ((HowOutText() << "c. " << nameOf(fielder)).padTo15() << "b. " << bowlerName).storeIn(out);
      told(Dismissal::Caught, f);
    }
    fielder.catches += 1;
    m_.lastFielder = f;
    bowler.wickets += 1;
    return kCaught;
  };
  auto lbw = [&] {
    (HowOutText() << "lbw            b. " << bowlerName).storeIn(out);
    told(Dismissal::Lbw, 0);
    bowler.wickets += 1;
    return kLbw;
  };
  auto bowledOrLbw = [&] {
    if (roll(random_, 5) == 1) return lbw();
    (HowOutText() << "               b. " << bowler.shortName).storeIn(out);
    told(Dismissal::Bowled, 0);
    bowler.wickets += 1;
    return kBowled;
  };
  auto caughtByKeeper = [&] {
    FieldingSlot& keeper = m_.fielding[m_.keeperSlot];
    ((HowOutText() << "c. " << nameOf(keeper)).padTo15() << "b. " << bowlerName).storeIn(out);
    told(Dismissal::Caught, m_.keeperSlot);
    keeper.catches += 1;
    bowler.wickets += 1;
    return kCaughtKeeper;
  };
  auto stumpedOrRunOut = [&] {
    int f = roll(random_, 11) + 1;
    if (f == 12) f = 1;
    m_.lastFielder = f;
    random_.reseed();
    const bool evens = roll(random_, 1) == 1;
    if (canHaveStumped(bowler.bowlStyle) && evens) {
      FieldingSlot& keeper = m_.fielding[m_.keeperSlot];
      ((HowOutText() << "st " << nameOf(keeper)).padTo15() << "b. " << bowlerName).storeIn(out);
      told(Dismissal::Stumped, m_.keeperSlot);
      bowler.wickets += 1;
      keeper.stumpings += 1;
      return kStumped;
    }
    random_.reseed();
    (HowOutText() << "run out (" << nameOf(m_.fielding[f]) << ")").storeIn(out);
    told(Dismissal::RunOut, f);
    return kRunOut;
  };

  random_.reseed();
  int k = roll(random_, 29) + 1;
  if (k > 26) k = roll(random_, 1) == 1 ? 12 : 20;
  if (k > 22) k = 26 - k;
  // The roll is drawn whether or not k is the bowler's slot, as every roll of a rule is.
  const bool evens = roll(random_, 1) == 1;
  if (k == m_.bowlerSlot && evens) k = 16;

  if (k >= 1 && k <= 11) return caught(k);
  if (k >= 12 && k <= 15) return bowledOrLbw();
  if (k >= 16 && k <= 19) return lbw();
  if (k == 20) return caughtByKeeper();
  if (k >= 21 && k <= 22) return stumpedOrRunOut();
  return roll(random_, 1) == 1 ? bowledOrLbw() : lbw();
}

BallEnd MatchEngine::wicket() {
  m_.wicketsDown += 1;
  int w = m_.wicketsDown;
  setFallOfWicketText(m_.fallOfWicket[w], m_.inningsTotal(), w);
  m_.fallOfWicketBall[w] = m_.inningsBalls;
  m_.fallOfWicketRuns[w] = m_.inningsTotal();
  // Record w is completed with the pair who made it; the survivor of record w - 1 keeps his
  // column.
  PartnershipRecord& p = m_.partnerships[w];
  p.balls = m_.fallOfWicketBall[w] - m_.fallOfWicketBall[w - 1];
  p.runs = m_.fallOfWicketRuns[w] - m_.fallOfWicketRuns[w - 1];
  if (w == 1) {
    p.firstBatsman = 1;
    p.secondBatsman = 2;
  } else if (m_.partnerships[w - 1].firstBatsman == m_.strikerSlot ||
             m_.partnerships[w - 1].secondBatsman == m_.nonStrikerSlot) {
    p.firstBatsman = m_.strikerSlot;
    p.secondBatsman = m_.nonStrikerSlot;
  } else {
    p.firstBatsman = m_.nonStrikerSlot;
    p.secondBatsman = m_.strikerSlot;
  }
  const bool watched = hooks_.watched();
  if (watched) hooks_.drawOverSummary(m_);

  int code = dismiss();
  hooks_.commentate(code, m_);
  if (watched) {
    if (m_.FastMode == -1) hooks_.pause(1);
    hooks_.clearRows(17, 18);
    hooks_.showDismissedBatsman(m_, m_.strikerSlot);
    if (m_.FastMode == -1) hooks_.pause(2);
    hooks_.clearDismissal();
  }

  int next = 0;
  for (int s = m_.strikerSlot + 1; s <= kSlots && next == 0; ++s) {
    if (m_.batting[s].howOut.empty()) next = s;
  }
  for (int s = 1; s <= kSlots && next == 0; ++s) {
    if (m_.batting[s].howOut.empty()) next = s;
  }
  if (next == 0) {
    m_.bowler().ballsBowled += 1;
    return BallEnd::AllOut;
  }
  // The last legal ball of an innings brings no new batsman.
  if (m_.inningsBalls == m_.inningsBallLimit) return BallEnd::Legal;
  m_.strikerSlot = next;
  m_.batting[next].howOut = "not out";
  if (watched) {
    hooks_.showNewBatsman(m_, next);
    if (m_.FastMode == -1) hooks_.pause(1);
    hooks_.clearRows(18, 19);
  }
  return BallEnd::Legal;
}

}  // namespace longroom
