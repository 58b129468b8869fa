/*
 * Checks how script text is cut into lines and on which line a step ends when it starts from a
 * given one. Walk feeds each result back in as the next start, so one list of line numbers shows
 * the whole path through labels and jumps. Lines count from 0, and a non-empty error marks a
 * script that cannot go on.
 */
#include "content/legacy/survival_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zentri::Kordo {
namespace {

std::vector<int> Walk(const std::vector<std::string>& lines, int from, int steps) {
  std::vector<int> visited;
  for (int i = 0; i < steps; ++i) {
    const auto step = NextScriptStep(lines, from);
    EXPECT_TRUE(step.error.empty()) << step.error;
    visited.push_back(step.line);
    from = step.line;
  }
  return visited;
}

TEST(SurvivalScript, LinesEndAtLineFeedsWithoutAnEmptyLastOne) {
  EXPECT_EQ(ScriptLines("A\n:loop\n*loop\n"), (std::vector<std::string>{"A", ":loop", "*loop"}));
  EXPECT_EQ(ScriptLines("A\n\nB"), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_TRUE(ScriptLines("").empty());
}

TEST(SurvivalScript, AJumpLoopsBackPastItsLabel) {
  const std::vector<std::string> lines{"A", ":loop", "B", "C", "*loop"};
  EXPECT_EQ(Walk(lines, 0, 5), (std::vector<int>{2, 3, 2, 3, 2}));
}

TEST(SurvivalScript, ALabelFollowedByAJumpJumpsAgain) {
  const std::vector<std::string> lines{"S01 0", ":a", "*b", ":b", "S02 1", "*a"};
  // From 0, the label at 1 is passed, "*b" at 2 leads to ":b" at 3, and 4 is the first line to
  // stop on. From 4, "*a" leads back through the same chain.
  EXPECT_EQ(Walk(lines, 0, 3), (std::vector<int>{4, 4, 4}));
}

TEST(SurvivalScript, BrokenScriptsStopWithAReason) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int from;
    int stoppedOn;
  };
  const Case cases[] = {
      {"no final jump", {"S01 0", "S02 1"}, 1, 1},
      {"a missing label", {"S01 0", "*nowhere"}, 0, 1},
      {"labels and jumps in a ring", {"S01 0", ":a", "*b", ":b", "*a"}, 0, -1},
      {"nothing at all", {}, 0, 0},
  };
  for (const auto& c : cases) {
    const auto step = NextScriptStep(c.lines, c.from);
    EXPECT_FALSE(step.error.empty()) << c.what;
    // A negative stoppedOn leaves the line unchecked.
    if (c.stoppedOn >= 0) EXPECT_EQ(step.line, c.stoppedOn) << c.what;
  }
}

}  // namespace
}  // namespace Zentri::Kordo
