#include "app/command_line.h"

#include <gtest/gtest.h>

namespace longroom {
namespace {

TEST(CommandLine, ReadsTheOptions) {
  std::string error;
  auto none = parseCommandLine({}, error);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->dataDir, ".");
  EXPECT_FALSE(none->seed);
  EXPECT_TRUE(none->sampleTeams);
  EXPECT_FALSE(none->help || none->version);

  auto all = parseCommandLine(
      {"--dir", "teams", "--seed", "18446744073709551615", "--no-sample-teams", "--version"},
      error);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->dataDir, "teams");
  EXPECT_EQ(all->seed, 18446744073709551615ull);
  EXPECT_FALSE(all->sampleTeams);
  EXPECT_TRUE(all->version);
  EXPECT_TRUE(parseCommandLine({"--help"}, error)->help);
}

TEST(CommandLine, ATournamentTakesEveryWordAfterIt) {
  std::string error;
  auto cl = parseCommandLine({"--dir", "teams", "tournament", "brm", "kes", "--seed", "3"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->dataDir, "teams");
  EXPECT_FALSE(cl->seed);
  EXPECT_FALSE(cl->simulate);
  EXPECT_EQ(cl->tournament, (std::vector<std::string>{"brm", "kes", "--seed", "3"}));
}

TEST(CommandLine, RefusesWhatItDoesNotKnowWithOneLine) {
  const std::vector<std::string> cases[] = {
      {"--dir"},         {"--seed"},      {"--seed", "-1"},
      {"--seed", "12x"}, {"--seed", ""},  {"--seed", "18446744073709551616"},
      {"--bogus"},       {"--dir=teams"}, {"-x"},
  };
  for (const auto& args : cases) {
    std::string error;
    EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace longroom
