// The classes that ship: their sources, and the packages the build made of them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "class_source.h"
#include "content/pagestore/tovrel.h"
#include "content/workouts/workout_playlist.h"
#include "package_build.h"
#include "voice.h"

namespace builder {
namespace {

using Zentri::WorkoutDefinition::WorkoutPlaylist;

// Speaking a short text with the trainer's voice is the check that the voice can be used; a voice
// that cannot be spoken is expected to throw.
TEST(ShippedClasses, EveryTrainerHasAVoiceAndEveryClassAnIntroduction) {
  ClassLibrary library = ReadClassLibrary(std::filesystem::path(KORDO_ASSETS) / "classes");
  EXPECT_GE(library.classes.size(), 24u);
  std::set<std::string> packages;
  for (const ClassSource& source : library.classes) {
    EXPECT_NO_THROW(Speak("Hi.", library.TrainerOf(source).voice)) << source.name;
    packages.insert(source.package);
  }
  // Comparing whole sets catches both a package left without classes and a class that names a
  // package outside these four.
  EXPECT_EQ(packages,
            (std::set<std::string>{"KordoMainPackage", "DLCPack_1", "DLCPack_2", "DLCPack_3"}));
}

// The class browser's categories, by duration in seconds and by squats.
TEST(ShippedPackages, EveryCategoryOfTheClassBrowserListsSomeClass) {
  std::filesystem::path folder = std::filesystem::path(KORDO_PACKED) / "GameData";
  if (!std::filesystem::exists(folder / "KordoMainPackage.vtl")) {
    GTEST_SKIP() << "the packages are built with the songs";
  }
  std::vector<WorkoutPlaylist> workouts;
  for (const char* name : {"KordoMainPackage", "DLCPack_1", "DLCPack_2", "DLCPack_3"}) {
    Tabrix::IO::Tovrel store(folder / (std::string(name) + ".vtl"), Tabrix::IO::FileAccess::Read);
    for (const auto& entry : store.ListFiles()) {
      // Of the files in a store, the index alone is read by name; it leads to the classes through
      // the ids in its workoutList.
      if (entry.FileName != "PackageIndex.json") continue;
      std::string index;
      store.Read(entry.ID, index);
      nlohmann::json parsed = nlohmann::json::parse(index);
      for (const auto& listed : parsed["workoutList"]) {
        std::string text;
        ASSERT_TRUE(
            store.Read(*Tabrix::IO::Guid::Parse(listed["fileID"].get<std::string>()), text));
        // The playlist is created inside the vector and loaded in place. The assertion ends the
        // test at the first class that does not load, so the counts below never include a
        // half-read one.
        ASSERT_TRUE(workouts.emplace_back().LoadFromJSON(text));
      }
    }
  }
  ASSERT_GE(workouts.size(), 24u);
  struct Category {
    const char* name;
    bool (*keeps)(const Zentri::WorkoutDefinition::WorkoutInfo&);
  };
  // The first six limits meet without a gap or an overlap: 180 seconds is Beginner, 181 is
  // VeryShort, 660 is still VeryShort and 661 is Short. The last two split the same classes again
  // by squats, so a class counts once by duration and once by squats. When a limit moves, the
  // neighbouring entry must move with it.
  const Category categories[] = {
      {"Beginner", [](const auto& w) { return w.duration <= 180; }},
      {"VeryShort", [](const auto& w) { return w.duration > 180 && w.duration <= 660; }},
      {"Short", [](const auto& w) { return w.duration > 660 && w.duration <= 960; }},
      {"Medium", [](const auto& w) { return w.duration > 960 && w.duration <= 1860; }},
      {"Long", [](const auto& w) { return w.duration > 1860 && w.duration <= 2760; }},
      {"VeryLong", [](const auto& w) { return w.duration > 2760; }},
      {"NoSquats", [](const auto& w) { return !w.hasSquats; }},
      {"WithSquats", [](const auto& w) { return w.hasSquats; }},
  };
  for (const Category& category : categories) {
    int count = 0;
    // The predicate's bool adds 0 or 1.
    for (const WorkoutPlaylist& workout : workouts) count += category.keeps(*workout.definition);
    EXPECT_GT(count, 0) << category.name;
  }
}

}  // namespace
}  // namespace builder
