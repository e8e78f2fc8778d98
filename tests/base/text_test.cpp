#include "base/text.h"

#include <gtest/gtest.h>

namespace longroom {
namespace {

// Names are code page 437 text: its small letters that have a capital in the code page are
// raised with the ASCII ones; those without one (a, e with grave or circumflex, sharp s) stay.
TEST(ToUpper, RaisesTheLettersThatHaveACapitalInTheCodePage) {
  const struct {
    const char* text;
    const char* capitals;
  } cases[] = {
      {"caf\x82", "CAF\x90"},                            // e acute
      {"z\x81rich \x94l", "Z\x9aRICH \x99L"},            // u and o umlaut
      {"\x84\x86\x87\x91\xa4", "\x8e\x8f\x80\x92\xa5"},  // a umlaut, a ring, c cedilla, ae, n tilde
      {"\x85\x88\xe1 \x90", "\x85\x88\xe1 \x90"},        // no capital, or one already
      {"a1-z~", "A1-Z~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toUpper(c.text), c.capitals) << c.text;
  }
}

}  // namespace
}  // namespace longroom
