/*
 * Checks how a class-of-the-day list is parsed and looked up by date, and which answers are turned
 * down as no list at all.
 */
#include <gtest/gtest.h>

#include "online/web/backend_services_manager.h"

namespace Zentri::Backend {
namespace {

TEST(ClassOfTheDayOverrides, TheLastEntryOfTheDayWinsAndRubbishIsNoList) {
  const auto list = ParseCODs(R"({"overrides":[
      {"date":"20261229","overrideId":"Power Hour","altOverrideId":""},
      {"date":"20261230","overrideId":"Guard Up","altOverrideId":""},
      {"date":"20261229","overrideId":"Full Round","altOverrideId":"x"}]})");
  ASSERT_TRUE(list);
  // Two entries carry 20261229 and the later one answers; a date without an entry gives an empty
  // string, not an error.
  EXPECT_EQ(OverrideFor(*list, "20261229"), "Full Round");
  EXPECT_EQ(OverrideFor(*list, "20261230"), "Guard Up");
  EXPECT_EQ(OverrideFor(*list, "20261231"), "");
  for (const char* rubbish : {"", "<html>busy</html>", "[1,2,3]", R"({"overrides":7})"}) {
    EXPECT_FALSE(ParseCODs(rubbish)) << rubbish;
  }
  // Eight characters, as long as the dates in the list above.
  EXPECT_EQ(TodayText().size(), 8u);
}

}  // namespace
}  // namespace Zentri::Backend
