/*
 * Follows the daily class from date to index, from index to list entry, and from entry to a
 * workout in the catalogue. The plain tests cover the date arithmetic and text splitting, which
 * need no world. The fixture tests fill a WorkoutDefinitionManager by hand or from the shipped
 * packages and call ChooseDailyWorkout on it.
 */
#include "content/workouts/class_of_the_day_list.h"

#include <gtest/gtest.h>

#include "content/packages/dlc_manager.h"
#include "content/support/content_fixture.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/constants/constants.h"
#include "engine/core/game_object.h"

namespace Zentri::WorkoutDefinition {
namespace {

using namespace std::chrono;

TEST(ClassOfTheDayList, DayIndexRepeatsEvery400DaysAndEarlierDatesLieAbove300) {
  // Days count from 1 January 2020, modulo 400. 3 February 2021 is day 366 + 31 + 2 = 399, and the
  // next day wraps to 0. Before the start, a nonzero remainder has its sign dropped and 300 added:
  // -1 gives 301, -399 gives 699, and -400 gives 0.
  const struct {
    year_month_day date;
    int day;
  } cases[] = {
      {2020y / January / 1, 0},     {2020y / January / 2, 1},     {2021y / February / 3, 399},
      {2021y / February / 4, 0},    {2019y / December / 31, 301}, {2018y / November / 27, 0},
      {2018y / November / 26, 301}, {2018y / November / 28, 699},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassOfTheDayList::RecommendationDay(c.date), c.day)
        << static_cast<int>(c.date.year()) << "-" << static_cast<unsigned>(c.date.month()) << "-"
        << static_cast<unsigned>(c.date.day());
  }
}

TEST(ClassOfTheDayList, SplitsAtCommasAloneAndWrapsWhenShort) {
  const auto list = ClassOfTheDayList::FromText("Anvil,Beach Warm-up, Forge,,Main_Event");
  // The space before "Forge" and the empty entry are kept, because trimming or dropping them would
  // change the text or shift later indices.
  EXPECT_EQ(list.idList,
            (std::vector<std::string>{"Anvil", "Beach Warm-up", " Forge", "", "Main_Event"}));
  EXPECT_EQ(list.EntryFor(1), "Beach Warm-up");
  EXPECT_EQ(list.EntryFor(301), "Beach Warm-up") << "301 wraps to 1 in a list of five";
  // An empty list has no length to wrap by, so it gives an empty entry.
  EXPECT_EQ(ClassOfTheDayList{}.EntryFor(3), "");
  EXPECT_TRUE(ClassOfTheDayList::FromText("").idList.empty());
}

class ClassOfTheDayChoice : public kordo::testing::ContentTest {
 protected:
  WorkoutDefinitionManager* catalogue = nullptr;

  /// A catalogue holding workouts of these names, as if the packages had been read.
  void Catalogue(std::initializer_list<const char*> names) {
    catalogue = &world.CreateObject("Workouts").AddComponent<WorkoutDefinitionManager>();
    catalogue->workoutList = std::make_shared<WorkoutList>();
    for (const char* name : names) {
      auto& workout = catalogue->workoutList->emplace_back();
      // The definition is optional, so it has to be created before its name can be set.
      workout.definition.emplace().workoutName = name;
    }
  }
  std::string Chosen(const ClassOfTheDayList& list, int day, std::string_view override = {}) {
    const auto* workout = list.ChooseDailyWorkout(*catalogue, day, override);
    // Turns a null choice into "none", so that misses compare as text like hits do.
    return workout ? workout->definition->workoutName : "none";
  }
};

TEST_F(ClassOfTheDayChoice, TheOverrideWinsAndIdsOrNamesBothFindTheClass) {
  auto& constants = world.CreateObject("Constants").AddComponent<Constants>();
  Step();
  Catalogue({"Main_Event", "Forge", "Dynamite"});
  // "MainEvent" is the id form of "Main_Event", without the underscore, and "Gone" matches
  // nothing.
  const auto list = ClassOfTheDayList::FromText("Forge,MainEvent,Gone");
  EXPECT_EQ(Chosen(list, 0), "Forge");
  EXPECT_EQ(Chosen(list, 1), "Main_Event") << "by id";
  EXPECT_EQ(Chosen(list, 0, "Main_Event"), "Main_Event") << "by name, over the list";
  EXPECT_EQ(Chosen(list, 2), "none") << "a class the catalogue lacks";
  EXPECT_EQ(Chosen(list, 2, "Forge"), "Forge");

  // With this flag on, the choice is "Dynamite" even though both the list and the override say
  // "Forge".
  constants.forcecoddlc = true;
  EXPECT_EQ(Chosen(list, 0, "Forge"), "Dynamite");
}

// The list the build ships names classes that the shipped packages hold, for every day.
TEST_F(ClassOfTheDayChoice, TheShippedListNamesAShippedClassForEveryDay) {
  const std::filesystem::path shipped = KORDO_PACKED;
  if (!std::filesystem::exists(shipped / "GameData" / "KordoMainPackage.vtl")) {
    GTEST_SKIP() << "the packages are built with the songs";
  }
  // Switched before the list and the packages load, so that both come from the shipped data.
  Tools::DataFolders::Set(writable, shipped);
  const auto list = ClassOfTheDayList::LoadRandomList();
  // The highest index a date can give is 699, so 700 entries mean that no day wraps.
  EXPECT_GE(list.idList.size(), 700u) << "an entry for every index a date can give";
  catalogue = &world.CreateObject("Workouts").AddComponent<WorkoutDefinitionManager>();
  world.CreateObject("DLC").AddComponent<DLC::DLCManager>();
  // The frame limit turns a load that never finishes into a failed assertion instead of a hang.
  for (int frame = 0; frame < 200 && !catalogue->workoutsLoaded; ++frame) Step();
  ASSERT_TRUE(catalogue->workoutsLoaded);
  for (int day = 0; day < 700; ++day) {
    EXPECT_NE(list.ChooseDailyWorkout(*catalogue, day), nullptr) << list.EntryFor(day);
  }
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition
