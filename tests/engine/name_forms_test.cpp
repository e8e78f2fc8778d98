/*
 * Checks how full names are shortened: to the surname, to initial and surname where another slot
 * shares it, or to a contracted form when it is long. Display names are worked out singly and for
 * both sides at once, and the two ways must agree.
 */
#include "engine/name_forms.h"

#include <gtest/gtest.h>

#include "console/prompts.h"

namespace longroom {
namespace {

std::vector<std::string> elevenNames(std::initializer_list<std::pair<int, std::string>> placed) {
  std::vector<std::string> names;
  // Each filler has its own last word, Number1 to Number11, so fillers share no surname within a
  // side. Across sides the same filler sits in the same slot, which does not count as sharing.
  for (int r = 1; r <= 11; ++r) names.push_back("Player Number" + std::to_string(r));
  for (const auto& [slot, name] : placed) names[slot - 1] = name;
  return names;
}

// The views point into the strings of names, which must outlive them. More than eleven names would
// overrun the array.
std::array<std::string_view, 11> slotsOf(const std::vector<std::string>& names) {
  std::array<std::string_view, 11> slots;
  std::copy(names.begin(), names.end(), slots.begin());
  return slots;
}

TEST(NameForms, SurnameIsTheLastWord) {
  EXPECT_EQ(surname("Tom van Baxter   "), "Baxter");
  EXPECT_EQ(surname("Baxter"), "Baxter");
  EXPECT_EQ(surname(""), "");
}

TEST(NameForms, DisplayNameCountsSharedSurnamesBySlotNumber) {
  struct Case {
    const char* what;
    std::string name;
    std::vector<std::string> batting, fielding;
    std::string expected;
  };
  const Case cases[] = {
      {"alone", "Tom Baxter  ", elevenNames({{1, "Tom Baxter"}}), elevenNames({}), "Baxter"},
      {"same side, other slot", "Tom Baxter", elevenNames({{1, "Tom Baxter"}, {5, "Sam Baxter"}}),
       elevenNames({}), "T Baxter"},
      {"other side, other slot, any case", "Tom Baxter", elevenNames({{1, "Tom Baxter"}}),
       elevenNames({{7, "sam BAXTER"}}), "T Baxter"},
      {"other side, same slot", "Tom Baxter", elevenNames({{1, "Tom Baxter"}}),
       elevenNames({{1, "Sam Baxter"}}), "Baxter"},
      {"shared ten letters", "Al Abcdefghij", elevenNames({{2, "Al Abcdefghij"}}),
       elevenNames({{3, "Bo Abcdefghij"}}), "A Abcdefghij"},
      {"long surname, shared", "Joe Abernathyworth", elevenNames({{4, "Joe Abernathyworth"}}),
       elevenNames({{6, "Max Abernathyworth"}}), "Abern'orth"},
      {"empty", "", elevenNames({{1, ""}, {2, ""}}), elevenNames({}), ""},
      {"NUL bytes", std::string(20, '\0'), elevenNames({{1, std::string(20, '\0')}}),
       elevenNames({{2, ""}}), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(displayName(c.name, c.batting, c.fielding), c.expected) << c.what;
    // Stops the test before slotsOf copies a list of the wrong length into its eleven places.
    ASSERT_EQ(c.batting.size(), 11u);
    ASSERT_EQ(c.fielding.size(), 11u);
    const DisplayNameLists all = displayNames(slotsOf(c.batting), slotsOf(c.fielding));
    // Compares all eleven slots of both sides, fillers included.
    for (std::size_t r = 0; r < c.batting.size(); ++r) {
      EXPECT_EQ(all.batting[r], displayName(c.batting[r], c.batting, c.fielding)) << c.what;
      EXPECT_EQ(all.fielding[r], displayName(c.fielding[r], c.batting, c.fielding)) << c.what;
    }
  }
}

TEST(NameForms, ListNameKeepsTheInitialUpToEightLetters) {
  EXPECT_EQ(listName("Tom Baxter   "), "T Baxter");
  EXPECT_EQ(listName("Tom Abcdefgh"), "T Abcdefgh");
  // Nine letters are one too many for the initial; ten still appear whole. The fourteen of
  // Abernathyworth become the first five, an apostrophe and the last four, ten characters again.
  EXPECT_EQ(listName("Tom Abcdefghi"), "Abcdefghi");
  EXPECT_EQ(listName("Tom Abcdefghij"), "Abcdefghij");
  EXPECT_EQ(listName("Joe Abernathyworth"), "Abern'orth");
  // One space, where displayName gives an empty text.
  EXPECT_EQ(listName(""), " ");
}

}  // namespace
}  // namespace longroom
