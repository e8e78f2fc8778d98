#pragma once

#include "base/random.h"

namespace longroom {

// The random draws the match rules make, behind an interface so tests can script them.
class Draws {
 public:
  virtual ~Draws() = default;
  virtual void reseed() = 0;
  virtual double uniform() = 0;    // U in [0, 1)
  virtual int roll(double k) = 0;  // U x k rounded, halves to even
  // floor(U x n) + 1, for n of 0 or more.
  virtual int pick(int n) { return static_cast<int>(uniform() * n) + 1; }
  // A draw whose value is not read: the stream moves on as it does for uniform().
  virtual void skip() { uniform(); }
  // A roll whose value is not read: the stream moves on as it does for roll(k), and a script
  // answers it as it answers roll(k).
  virtual void skipRoll(double k) { roll(k); }
};

// Called on its own type, as the rules' templates call it, each draw compiles into its caller.
class RandomDraws final : public Draws {
 public:
  explicit RandomDraws(Random& random) : random_(random) {}
  [[gnu::always_inline]] void reseed() override { random_.reseed(); }
  [[gnu::always_inline]] double uniform() override { return random_.uniform(); }
  [[gnu::always_inline]] int roll(double k) override { return longroom::roll(random_, k); }
  [[gnu::always_inline]] int pick(int n) override { return longroom::pick(random_, n); }
  [[gnu::always_inline]] void skip() override { random_.skip(); }
  [[gnu::always_inline]] void skipRoll(double) override { random_.skip(); }

 private:
  Random& random_;
};

}  // namespace longroom
