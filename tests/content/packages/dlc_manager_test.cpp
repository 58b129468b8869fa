/*
 * Runs the package manager over packages written to a temporary game folder and checks installing,
 * counting, lookups and the loading routines. Packages shipped under `packed` are copied to the
 * `writable` data folder at start, and the manager reads the copies from there. A test therefore
 * writes its packages first, then calls Start, and calls Stop before it changes files for a second
 * run. Workouts and track definitions load in routines spread over frames, so their results hold
 * only once the matching loaded flag is set.
 */
#include "content/packages/dlc_manager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "content/support/content_fixture.h"
#include "content/tracks/track_definition.h"
#include "engine/core/game_object.h"

namespace Zentri::DLC {
namespace {

using kordo::testing::DefinitionJson;
using kordo::testing::EntryId;
using kordo::testing::OggText;
using Tabrix::IO::PackageEntry;

class DLCManagerTest : public kordo::testing::ContentTest {
 protected:
  DLCManager* manager = nullptr;

  /// A manager started as at the beginning of a run, stepped until its packages are open.
  DLCManager& Start() {
    manager = &world.CreateObject("DLC").AddComponent<DLCManager>();
    // Opening is spread over frames. The limit of 100 ends the wait if it never completes, and the
    // expectation below then reports it.
    for (int frame = 0; frame < 100 && !manager->initialised; ++frame) Step();
    EXPECT_TRUE(manager->initialised);
    return *manager;
  }
  /// Ends the run: the stores close with the manager.
  void Stop() {
    world.Destroy(manager->gameObject);
    // The frame lets the destruction take effect before a test replaces or removes package files.
    Step();
  }
  std::vector<std::string> LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& reference : manager->GetDLCList()) names.push_back(reference.packageName);
    return names;
  }
  std::string Installed(const std::string& name) const {
    // The named package must already be in the data folder, since the result is dereferenced
    // directly.
    return *platform::ReadFile(writable / "Data" / name);
  }
};

TEST_F(DLCManagerTest, FirstStartInstallsThePackagesAndLaterStartsKeepTheCopies) {
  PackPackage("KordoMainPackage.vtl", {Index("Main")});
  PackPackage("DLCPack_1.vtl", {Index("One")});
  PackPackage("DLCPack_2.vtl", {Index("Two")});
  // Written straight to the data folder and not shipped, so the count stays at 2 although the
  // numbering runs on to 3.
  WritePackageTo(writable / "Data" / "DLCPack_3.vtl", {Index("Three")});

  Start();
  EXPECT_EQ(manager->dlcCount, 2) << "a package only in the data folder is not counted";
  EXPECT_EQ(LoadedNames(),
            (std::vector<std::string>{"KordoMainPackage.vtl", "DLCPack_1.vtl", "DLCPack_2.vtl"}));
  EXPECT_EQ(manager->GetDLCList()[1].dlcPackage.displayName, "One");
  EXPECT_EQ(Installed("KordoMainPackage.vtl"),
            *platform::ReadFile(packed / "GameData" / "KordoMainPackage.vtl"));
  EXPECT_TRUE(log.Contains("DLC Count = 2"));
  EXPECT_FALSE(log.Contains("Main Package Exists"));
  Stop();

  // A later version ships another main package: the installed copy stays.
  PackPackage("KordoMainPackage.vtl", {Index("Main v2")});
  const auto installed = Installed("KordoMainPackage.vtl");
  // Cleared so that the message looked for next can only come from the second start. The first
  // start must not have written it.
  log.lines.clear();
  Start();
  EXPECT_TRUE(log.Contains("Main Package Exists"));
  EXPECT_EQ(Installed("KordoMainPackage.vtl"), installed);
  EXPECT_EQ(manager->GetDLCList()[0].dlcPackage.displayName, "Main");
}

TEST_F(DLCManagerTest, CountingStopsAtTheFirstGapAndMissingPackagesAreSaid) {
  PackPackage("DLCPack_1.vtl", {Index("One")});
  PackPackage("DLCPack_3.vtl", {Index("Three")});
  Start();
  EXPECT_TRUE(log.Contains("Main Kordo package missing"));
  // Number 2 is missing, so counting ends at 1 and number 3 is not loaded although it is there.
  EXPECT_EQ(manager->dlcCount, 1);
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"DLCPack_1.vtl"});
}

TEST_F(DLCManagerTest, NoFurtherPackageStillInitialises) {
  PackPackage("KordoMainPackage.vtl", {Index("Main")});
  Start();
  // The main package is not part of the count, so zero further packages still leaves one loaded.
  EXPECT_TRUE(log.Contains("DLC Count = 0"));
  EXPECT_TRUE(log.Contains("+++++DLC COUNT ZERO"));
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"KordoMainPackage.vtl"});
}

TEST_F(DLCManagerTest, APackageThatCannotBeReadIsSkippedAndTheRestLoads) {
  // Three ways to fail: a file that is no package, a package without an index entry, and an index
  // that does not parse. All three files exist, so none of them is a gap in the numbering and
  // DLCPack_3 is still reached.
  WriteText(packed / "GameData" / "KordoMainPackage.vtl", "not a page database at all");
  PackPackage("DLCPack_1.vtl", {{EntryId(1), "readme.txt", "no index here"}});
  PackPackage("DLCPack_2.vtl", {{EntryId(0), "PackageIndex.json", "{ broken"}});
  PackPackage("DLCPack_3.vtl", {Index("Three")});
  Start();
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"DLCPack_3.vtl"});
  EXPECT_GE(log.Count(platform::LogType::Error), 2);
}

TEST_F(DLCManagerTest, LookupsFollowTheEntryNamesInPackageOrder) {
  const std::string longId = "0123456789abcdef0123456789abcdef";
  PackPackage("KordoMainPackage.vtl", {Index("Main"),
                                       {EntryId(1), "trk.wdef.txt", DefinitionJson("trk", "first")},
                                       {EntryId(2), "trk.ogg", "main music"},
                                       {EntryId(3), longId + ".trackdata.txt", "long data"},
                                       {EntryId(4), "short.trackdata.txt", "short data"},
                                       {EntryId(5), "Rock_n_Roll.ogg", "voice"},
                                       {EntryId(6), "trk.extra.wdef.txt", "not the first part"}});
  PackPackage("DLCPack_1.vtl", {Index("One"),
                                {EntryId(1), "trk.wdef.json", DefinitionJson("trk", "second")},
                                {EntryId(2), "trk.ogg", "later music"}});
  Start();

  // Both packages hold a definition for "trk" and the first one found is returned, whereas for
  // audio further down the last one is.
  EXPECT_NE(manager->LoadTrackDefinition("trk").find("first"), std::string::npos);
  // Names are compared up to their first dot: "trk.extra.wdef.txt" counts as "trk", so no entry
  // answers to "trk.extra".
  EXPECT_EQ(manager->LoadTrackDefinition("trk.extra"), "");
  EXPECT_EQ(manager->LoadTrackDefinition("none"), "");
  // The name field keeps 41 bytes: a 32-character id's data is found through "trackdat".
  EXPECT_EQ(manager->LoadTrackData(longId), "long data");
  EXPECT_TRUE(manager->DoesTrackDataExist(longId));
  // 32 characters, a dot and "trackdat" make exactly 41, so the long name is cut to what the
  // lookup expects. "short.trackdata.txt" fits whole, keeps its full "trackdata" and does not
  // match.
  EXPECT_FALSE(manager->DoesTrackDataExist("short"));
  EXPECT_EQ(manager->LoadTrackData("short"), "");

  // The bytes put in beforehand show that a load replaces the buffer's contents and does not
  // append to them.
  std::vector<std::uint8_t> audio{1, 2, 3};
  EXPECT_TRUE(manager->LoadOggFile("trk", audio));
  EXPECT_EQ(std::string(audio.begin(), audio.end()), "later music") << "the last match wins";
  EXPECT_FALSE(manager->LoadOggFile("none", audio));
  // A failed lookup also empties the buffer, so the music from the call before cannot be taken for
  // this result.
  EXPECT_TRUE(audio.empty());
  // An underscore in the entry name stands for an apostrophe in the title. The title has to be
  // given with its apostrophes, and the spelling with underscores finds nothing.
  EXPECT_TRUE(manager->GetIntroVoiceOver("Rock'n'Roll", audio));
  EXPECT_EQ(std::string(audio.begin(), audio.end()), "voice");
  EXPECT_FALSE(manager->GetIntroVoiceOver("Rock_n_Roll", audio));
}

TEST_F(DLCManagerTest, WorkoutsLoadOnePerFrameAndABadOneIsSkipped) {
  const auto workout = [](std::string_view name) {
    // Doubled braces are how fmt writes a single one, so the result is plain JSON.
    return fmt::format(R"({{"definition":{{"workoutName":"{}","duration":60}},"songs":[]}})", name);
  };
  // The index lists five workouts: entry 1, an id that is no guid, entry 9 which the package does
  // not hold, entry 3 whose JSON is cut off, and entry 2. The text of entry 1 starts with a UTF-8
  // byte order mark, which must not keep it from being read.
  PackPackage("KordoMainPackage.vtl",
              {{EntryId(0), "PackageIndex.json",
                fmt::format(R"({{"workoutList":[{{"workoutName":"A","fileID":"{}"}},)"
                            R"({{"workoutName":"Bad","fileID":"not a guid"}},)"
                            R"({{"workoutName":"Gone","fileID":"{}"}},)"
                            R"({{"workoutName":"Broken","fileID":"{}"}},)"
                            R"({{"workoutName":"B","fileID":"{}"}}]}})",
                            EntryId(1).ToString(), EntryId(9).ToString(), EntryId(3).ToString(),
                            EntryId(2).ToString())},
               {EntryId(1), "a.json", "\xEF\xBB\xBF" + workout("Morning Boost")},
               {EntryId(2), "b.json", workout("Power Hour")},
               {EntryId(3), "c.json", "{\"definition\":"}});
  Start();
  manager->StartRoutine(manager->GetWorkoutList());
  // StartRoutine runs as far as the first wait, so the list is not complete yet. Four more frames
  // bring it to the end of the five entries.
  EXPECT_FALSE(manager->workoutListLoaded);
  Step(4);
  ASSERT_TRUE(manager->workoutListLoaded);
  const auto& workouts = *manager->workoutList;
  ASSERT_EQ(workouts.size(), 2u) << "a missing and a broken entry are left out";
  EXPECT_EQ(workouts[0].definition->workoutName, "Morning Boost");
  EXPECT_EQ(workouts[1].definition->workoutName, "Power Hour");
  EXPECT_TRUE(log.Contains("not a guid"));
  EXPECT_TRUE(log.Contains("The workout Gone of KordoMainPackage.vtl does not read"));
  EXPECT_TRUE(log.Contains("The workout Broken of KordoMainPackage.vtl does not read"));
}

TEST_F(DLCManagerTest, DefinitionsPauseAfterEveryFifthEntryPosition) {
  // Builds a package with the index at position 0 and ten entries after it, definitions at the
  // given positions and audio names elsewhere. Position 7 gets unreadable text only if more than
  // two definitions are asked for, so the first call has a good one there and the second a broken
  // one.
  const auto pack = [&](std::vector<int> definitionPositions) {
    std::vector<PackageEntry> entries{Index("Main")};
    for (int position = 1; position <= 10; ++position) {
      const bool definition = std::ranges::count(definitionPositions, position) > 0;
      entries.push_back({EntryId(position),
                         fmt::format("t{}.{}", position, definition ? "wdef.txt" : "ogg"),
                         position == 7 && definitionPositions.size() > 2
                             ? "{ unreadable"
                             : DefinitionJson(fmt::format("t{}", position))});
    }
    PackPackage("KordoMainPackage.vtl", entries);
  };
  pack({7});
  Start();
  manager->StartRoutine(manager->LoadTrackDefinitions());
  // The routine has ended inside StartRoutine, without a frame. Position 10 holds only audio here
  // and causes no wait either.
  EXPECT_TRUE(manager->trackDefinitionsLoaded) << "a definition at position 7 adds no wait";
  ASSERT_EQ(manager->trackDefinitionsList->size(), 1u);
  EXPECT_EQ((*manager->trackDefinitionsList)[0]->locationMode,
            WorkoutDefinition::LocationMode::Downloadable);
  Stop();

  // A start keeps an installed copy, so without this removal the second run would read the old
  // package again.
  std::filesystem::remove(writable / "Data" / "KordoMainPackage.vtl");
  pack({3, 7, 10});
  Start();
  const auto earlier = manager->trackDefinitionsList;
  manager->StartRoutine(manager->LoadTrackDefinitions());
  EXPECT_FALSE(manager->trackDefinitionsLoaded) << "one at position 10 waits a frame";
  EXPECT_NE(manager->trackDefinitionsList, earlier) << "each load starts a new list";
  Step();
  EXPECT_TRUE(manager->trackDefinitionsLoaded);
  ASSERT_EQ(manager->trackDefinitionsList->size(), 2u) << "the unreadable one is skipped";
  // The definition from position 3 comes first; the one from 7 is left out, so 10 moves up to
  // index 1.
  EXPECT_EQ((*manager->trackDefinitionsList)[1]->trackId.trackId, "t10");
}

TEST_F(DLCManagerTest, NewWorkoutMarksFollowTheAccount) {
  std::optional<std::vector<std::string>> account;
  std::vector<std::vector<std::string>> stored;
  // The manager reaches the account through two functions: one gives the list, or nothing while
  // the account is not ready, and the other takes the whole new list. Both refer to the locals
  // above, so the test can change the account and see what is stored.
  DLCManager::newWorkoutMarks =
      NewWorkoutMarks{[&] { return account; },
                      [&](const std::vector<std::string>& list) { stored.push_back(list); }};
  Start();
  EXPECT_FALSE(manager->IsWorkoutNew("MorningBoost")) << "the account is not ready";
  // Without a list there is nothing to remove from, and nothing may be stored: `stored` is still
  // empty further down.
  manager->RemoveNewWorkout("MorningBoost");
  account = std::vector<std::string>{"MorningBoost", "PowerHour", "MorningBoost"};
  Step();
  // Spaces in the asked name are ignored but case is not, so "Morning Boost" finds "MorningBoost"
  // and "morningboost" does not.
  EXPECT_TRUE(manager->IsWorkoutNew("Morning Boost"));
  EXPECT_FALSE(manager->IsWorkoutNew("morningboost"));

  manager->RemoveNewWorkout("Leg Day");
  EXPECT_TRUE(stored.empty()) << "a workout not in the list leaves the profile alone";
  manager->RemoveNewWorkout("Morning Boost");
  ASSERT_EQ(stored.size(), 1u);
  // One call takes out one mark: of the two equal names the first goes and the second stays, in
  // the old order.
  EXPECT_EQ(stored[0], (std::vector<std::string>{"PowerHour", "MorningBoost"}));
}

TEST(DLCManager, ConvertByteToFloatReadsBigEndianFloatsAndDropsTheTail) {
  const auto bigEndian = [](float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return std::vector<std::uint8_t>{
        static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
        static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
  };
  // 1.5f has the bits 0x3FC00000, so its bytes go in as 3F C0 00 00, highest first. Two floats and
  // three more bytes make 11, of which the last three fill no float and are dropped.
  std::vector<std::uint8_t> bytes = bigEndian(1.5f);
  const auto second = bigEndian(-0.25f);
  bytes.insert(bytes.end(), second.begin(), second.end());
  bytes.insert(bytes.end(), {0x3f, 0x80, 0x00});
  EXPECT_EQ(DLCManager::ConvertByteToFloat(bytes), (std::vector<float>{1.5f, -0.25f}));
  // Input shorter than one float gives an empty list.
  EXPECT_TRUE(DLCManager::ConvertByteToFloat(std::vector<std::uint8_t>{1, 2, 3}).empty());
}

}  // namespace
}  // namespace Zentri::DLC
