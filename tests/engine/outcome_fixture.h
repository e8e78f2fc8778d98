#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/outcome_rules.h"
#include "engine/scripted_draws.h"

namespace longroom::testing {

// An early first-innings delivery between middling players, where few rules fire.
inline OutcomeInputs quietInputs() {
  OutcomeInputs in;
  in.A = 30;
  in.A2 = 30;
  in.B = 30;
  in.S = 1;
  in.n = 1;
  in.ov = 50;
  in.left = 299;
  in.first = -1000;
  in.inn = 1;
  return in;
}

using RollAnswers = std::vector<std::pair<int, std::vector<int>>>;

inline ScriptedDraws scripted(const RollAnswers& answers) {
  ScriptedDraws draws;
  for (const auto& [k, values] : answers) draws.answer(k, values);
  return draws;
}

// One row of a rule table: a change to the quiet inputs, the roll answers and the result.
struct RuleCase {
  std::string label;
  int rule;  // situation d, or adjustment number
  std::function<void(OutcomeInputs&)> setUp;
  RollAnswers answers;
  Outcome start;
  Outcome expected;
};

inline std::string codeText(Outcome code) { return std::string(outcomeText(code)); }

// Applies each row's rule (a situation or an adjustment) to its inputs and checks the result.
template <typename ApplyRule>
void expectRuleCases(const std::vector<RuleCase>& cases, ApplyRule applyRule) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.label);
    OutcomeInputs in = quietInputs();
    c.setUp(in);
    ScriptedDraws draws = scripted(c.answers);
    Outcome code = c.start;
    applyRule(c.rule, in, draws, code);
    EXPECT_EQ(codeText(code), codeText(c.expected));
  }
}

}  // namespace longroom::testing
