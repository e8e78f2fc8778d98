/*
 * Instantiates the situation rules for the two draw sources; with no resolver passed, a by-class
 * code stays in the result.
 */
#include "engine/outcome_situations.h"

#include "engine/draws.h"

namespace longroom {

void applySituation(int d, const OutcomeInputs& in, Draws& draws, Outcome& code) {
  situation_rules::applySituationRules(d, in, draws, code);
}

void applySituation(int d, const OutcomeInputs& in, RandomDraws& draws, Outcome& code) {
  situation_rules::applySituationRules(d, in, draws, code);
}

}  // namespace longroom
