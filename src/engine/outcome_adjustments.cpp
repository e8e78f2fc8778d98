/*
 * Makes the adjustment templates callable by number or all together, once for each of the two draw
 * sources. A single number goes through a table of function pointers, while the full run goes
 * straight to applyAdjustmentRules and does not touch the table.
 */
#include "engine/outcome_adjustments.h"

#include <array>

#include "engine/draws.h"

namespace longroom {
namespace {

using namespace adjustment_rules;

template <typename D>
using Adjustment = void (*)(const OutcomeInputs&, D&, Outcome&);

// Entry i holds adjustment i + 1, so the order here fixes the numbering.
template <typename D>
constexpr std::array<Adjustment<D>, kAdjustmentCount> kAdjustments = {
    adjustment1<D>,  adjustment2<D>,  adjustment3<D>,  adjustment4<D>,  adjustment5<D>,
    adjustment6<D>,  adjustment7<D>,  adjustment8<D>,  adjustment9<D>,  adjustment10<D>,
    adjustment11<D>, adjustment12<D>, adjustment13<D>, adjustment14<D>, adjustment15<D>,
    adjustment16<D>, adjustment17<D>, adjustment18<D>, adjustment19<D>, adjustment20<D>,
    adjustment21<D>, adjustment22<D>, adjustment23<D>, adjustment24<D>, adjustment25<D>,
    adjustment26<D>, adjustment27<D>, adjustment28<D>, adjustment29<D>, adjustment30<D>,
    adjustment31<D>, adjustment32<D>,
};

}  // namespace

void applyAdjustment(int k, const OutcomeInputs& in, Draws& draws, Outcome& code) {
  // k = 1 reads entry 0; k = 0 wraps to a huge index, on which at() throws std::out_of_range.
  kAdjustments<Draws>.at(static_cast<std::size_t>(k - 1))(in, draws, code);
}

void applyAdjustment(int k, const OutcomeInputs& in, RandomDraws& draws, Outcome& code) {
  kAdjustments<RandomDraws>.at(static_cast<std::size_t>(k - 1))(in, draws, code);
}

void applyAdjustments(const OutcomeInputs& in, Draws& draws, Outcome& code) {
  applyAdjustmentRules(in, draws, code);
}

void applyAdjustments(const OutcomeInputs& in, RandomDraws& draws, Outcome& code) {
  applyAdjustmentRules(in, draws, code);
}

}  // namespace longroom
