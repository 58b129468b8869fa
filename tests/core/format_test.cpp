/*
 * Checks small formatting and conversion helpers with plain values, then the lookups of child
 * objects in an engine world. The lookups come in two sets: one takes a root reference and a name,
 * the other a pointer that may be null and a path with slashes.
 */
#include "core/tools/format.h"

#include <gtest/gtest.h>

#include "core/tools/objects.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace Tools {
namespace {

using namespace std::chrono;

// Seconds are rounded before they are split into minutes, so 59.6 carries over to 1m:00s while
// 59.4 stays at 59. Minutes are not turned into hours, and a minus sign stands in front of the
// whole text.
TEST(Format, SecondsToString) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{125, "2m:05s"}, {59.6, "1m:00s"},  {59.4, "0m:59s"},
               {0, "0m:00s"},   {3600, "60m:00s"}, {-5, "-0m:05s"}};
  for (const auto& c : cases) EXPECT_EQ(Format::SecondsToString(c.seconds), c.text) << c.seconds;
}

TEST(Format, CsvFieldsAndHalves) {
  float a = -1, b = -1;
  // The first field is skipped, and a blank before a number is accepted.
  Format::FloatsFromCsvLine("song.wav,1.5, 0.25", a, b);
  EXPECT_FLOAT_EQ(a, 1.5f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  // A field that is no number and a field that is absent both give 0, overwriting the earlier
  // results.
  Format::FloatsFromCsvLine("x,nope", a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);

  // 0x00000001ffffffff has a lower half that is -1 as a signed int; joined with its sign extended,
  // it would spoil the upper half.
  for (std::int64_t v : {0LL, 1LL, -1LL, 0x00000001ffffffffLL, 0x7fffffff80000000LL}) {
    EXPECT_EQ(Format::DoubleIntToLong(Format::Long2DoubleInt(v)), v);
  }
}

TEST(Format, StartOfWeek) {
  const sys_days monday = 2026y / December / 28;
  EXPECT_EQ(Format::StartOfWeek(monday, Monday), monday);
  // 3 January 2027 is a Sunday, so a week starting on Monday reaches back six days into the
  // previous year.
  EXPECT_EQ(Format::StartOfWeek(sys_days(2027y / January / 3), Monday), monday);
  EXPECT_EQ(Format::StartOfWeek(sys_days(2027y / January / 3), Sunday),
            sys_days(2027y / January / 3));
}

TEST(Format, SortedDictionaryOrdersByKey) {
  const std::unordered_map<int, std::string> days{{3, "wed"}, {-1, "x"}, {10, "y"}, {0, "sun"}};
  EXPECT_EQ(
      (Format::CreateSortedDictionary<std::string>(days)),
      (std::vector<std::pair<int, std::string>>{{-1, "x"}, {0, "sun"}, {3, "wed"}, {10, "y"}}));
}

class ObjectsTest : public kordo::testing::WorldTest {};

TEST_F(ObjectsTest, ADirectChildWinsThenSubtreesInOrder) {
  auto& root = engine::CreateObject("root");
  auto& a = engine::CreateObject("a", &root.transform);
  auto& b = engine::CreateObject("b", &root.transform);
  auto& deepInA = engine::CreateObject("x", &a.transform);
  engine::CreateObject("x", &b.transform);
  EXPECT_EQ(Objects::FindChild(root, "x", false), nullptr);
  EXPECT_EQ(Objects::FindChild(root, "x", true), &deepInA);
  // Made last and placed after both subtrees, this direct child is still found before the deeper
  // ones.
  auto& direct = engine::CreateObject("x", &root.transform);
  EXPECT_EQ(Objects::FindChild(root, "x", true), &direct);
}

TEST_F(ObjectsTest, TheLayersLookupsWalkPathsThenSubtrees) {
  using Lookup = Vorta::Tools::Objects;
  auto& root = engine::CreateObject("root");
  auto& hand = engine::CreateObject("hand", &root.transform);
  auto& glove = engine::CreateObject("glove", &hand.transform);
  auto& laser = engine::CreateObject("laser", &glove.transform);
  EXPECT_EQ(Lookup::GetChild(nullptr, "hand"), nullptr);
  EXPECT_EQ(Lookup::FindChild(nullptr, "hand", true), nullptr);
  EXPECT_EQ(Lookup::GetChild(&root, "hand/glove"), &glove);
  EXPECT_EQ(Lookup::FindChild(&root, "glove", false), nullptr);
  EXPECT_EQ(Lookup::FindChild(&root, "laser", true), &laser);
  // A recursive search applies the whole path at each level: "glove/laser" does not start at the
  // root but matches below "hand".
  EXPECT_EQ(Lookup::FindChild(&root, "glove/laser", true), &laser);
}

}  // namespace
}  // namespace Tools
