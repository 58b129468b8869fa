// The browser's categories: the duration bands at their bounds, the content filters, the labels.
#include "ui/browser/workout_categories.h"

#include <gtest/gtest.h>

#include <deque>

namespace Zentri::Kordo::UI {
namespace {

using WorkoutDefinition::WorkoutPlaylist;

// Fills just the fields that the categories look at, with the duration in seconds. Both flags are
// plain bools, so mind their order: squats, then jumps.
WorkoutPlaylist::WorkoutInfo Header(float duration, bool squats = false, bool jumps = false) {
  WorkoutPlaylist::WorkoutInfo info;
  info.duration = duration;
  info.hasSquats = squats;
  info.hasJumps = jumps;
  return info;
}

// A duration on a bound belongs to the shorter band: 180 s is still Beginner, 180.5 s is already
// VeryShort. Beginner also takes zero.
TEST(WorkoutCategories, EachDurationBandHoldsItsUpperBoundOnly) {
  using C = WorkoutCategories;
  const struct {
    float seconds;
    C band;
  } cases[] = {
      {0, C::Beginner}, {180, C::Beginner}, {180.5f, C::VeryShort}, {660, C::VeryShort},
      {661, C::Short},  {960, C::Short},    {961, C::Medium},       {1860, C::Medium},
      {1861, C::Long},  {2760, C::Long},    {2761, C::VeryLong},    {9000, C::VeryLong},
  };
  const C bands[] = {C::Beginner, C::VeryShort, C::Short, C::Medium, C::Long, C::VeryLong};
  // Each duration is tried against all six bands, so an overlap between two bands fails just as a
  // gap does.
  for (const auto& c : cases) {
    for (const C band : bands) {
      EXPECT_EQ(IsInCategory(band, Header(c.seconds)), band == c.band)
          << c.seconds << " s in " << CategoryName(band);
    }
  }
}

// The flag of the other exercise is set in the accepting cases, so a filter that reads the wrong
// flag fails here.
TEST(WorkoutCategories, ContentFiltersLookAtTheirOwnFlag) {
  using C = WorkoutCategories;
  EXPECT_FALSE(IsInCategory(C::NoSquats, Header(600, true)));
  EXPECT_TRUE(IsInCategory(C::NoSquats, Header(600, false, true)));
  EXPECT_FALSE(IsInCategory(C::NoJumps, Header(600, false, true)));
  EXPECT_TRUE(IsInCategory(C::NoJumps, Header(600, true, false)));
  EXPECT_TRUE(IsInCategory(C::ALL, Header(600, true, true)));
}

TEST(WorkoutCategories, ListKeepsCatalogueOrderAndSkipsClassesWithoutHeader) {
  // The deque gets its full size at once and does not grow, so the pointers in the catalogue stay
  // valid. store[2] is left without a definition on purpose.
  std::deque<WorkoutPlaylist> store(4);
  store[0].definition = Header(120);
  store[1].definition = Header(600);
  store[3].definition = Header(150);
  std::vector<WorkoutPlaylist*> catalogue{&store[0], &store[1], &store[2], &store[3], nullptr};

  EXPECT_EQ(ClassesInCategory(WorkoutCategories::Beginner, catalogue),
            (std::vector<WorkoutPlaylist*>{&store[0], &store[3]}));
  // Five entries go in and three come out: the class without a header and the null pointer are
  // left out even by ALL.
  EXPECT_EQ(ClassesInCategory(WorkoutCategories::ALL, catalogue).size(), 3u);
  EXPECT_TRUE(ClassesInCategory(WorkoutCategories::VeryLong, catalogue).empty());
}

TEST(WorkoutCategories, LabelsHaveAKeyEachAndNothingOutsideTheEnumeration) {
  EXPECT_EQ(CategoryLabelText(WorkoutCategories::VeryShort).key, "CLASSES_UNDER10MINS_LABEL");
  EXPECT_EQ(CategoryLabelText(WorkoutCategories::NoJumps).fallback, "No Jumps");
  EXPECT_NE(CategoryLabelText(WorkoutCategories::NoJumps).key,
            CategoryLabelText(WorkoutCategories::NoSquats).key);
  EXPECT_EQ(CategoryName(WorkoutCategories::ALL), "ALL");
  // A number outside the enumeration must give empty texts. Callers cast plain integers to this
  // type, so such a value can be formed.
  const auto outside = static_cast<WorkoutCategories>(42);
  EXPECT_TRUE(CategoryLabelText(outside).key.empty());
  EXPECT_TRUE(CategoryName(outside).empty());
}

}  // namespace
}  // namespace Zentri::Kordo::UI
