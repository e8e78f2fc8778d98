#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <vector>

#include "engine/draws.h"

namespace longroom::testing {

// Draws from a script: successive roll(k) draws answer the values given for k in turn, then
// keep the last (0 when k has none); uniform() gives its queue in turn, then 0. Every call is
// logged (a roll as its k, a uniform as 0, a reseed as -1, a skipped draw as -2), so a test can
// check the draws made. A skipped draw takes nothing from the script.
class ScriptedDraws final : public Draws {
 public:
  ScriptedDraws& answer(int k, std::vector<int> values) {
    rolls_[k] = std::deque<int>(values.begin(), values.end());
    return *this;
  }
  ScriptedDraws& uniforms(std::vector<double> values) {
    uniforms_.insert(uniforms_.end(), values.begin(), values.end());
    return *this;
  }
  // The uniform that makes the delivery draw floor(U x 31) give d.
  ScriptedDraws& delivery(int d) { return uniforms({(d + 0.5) / 31}); }

  void reseed() override { log.push_back(-1); }
  void skip() override { log.push_back(-2); }
  double uniform() override {
    log.push_back(0);
    if (uniforms_.empty()) return 0;
    double u = uniforms_.front();
    uniforms_.pop_front();
    return u;
  }
  int roll(double k) override {
    log.push_back(k);
    auto it = rolls_.find(static_cast<int>(k));
    if (it == rolls_.end() || it->second.empty()) return 0;
    int value = it->second.front();
    if (it->second.size() > 1) it->second.pop_front();
    return value;
  }

  std::vector<double> log;

 private:
  std::map<int, std::deque<int>> rolls_;
  std::deque<double> uniforms_;
};

}  // namespace longroom::testing
