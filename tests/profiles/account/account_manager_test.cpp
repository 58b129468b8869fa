/*
 * Takes the account manager from first start to quitting over a file in a temporary folder.
 * StartPlatform sets up what the manager waits for, and OpenAccount then creates it and steps
 * until it is ready, so a test that wants an existing account writes the file before that. Changes
 * live in memory and mark the account dirty; the file follows at a save point, such as
 * ForceSaveNow or the quitting event. The tests therefore look at the account in memory, the dirty
 * flag, the log and the stored file separately.
 */
#include "profiles/account/account_manager.h"
#include "profiles/online_boards_fixture.h"

#include <gtest/gtest.h>

#include <set>

#include "content/workouts/workout_definition_manager.h"
#include "core/stores/cloud_store_manager.h"
#include "engine/core/application.h"
#include "profiles/account/account_fixture.h"

namespace Zentri::Profiles {
namespace {

using kordo::testing::AccountWorld;
using kordo::testing::DataFolders;

class AccountManagerTest : public AccountWorld {
 protected:
  int changes = 0;
  // Counting starts at this call, so tests place it before or after opening the account depending
  // on whether the first selection should count. The listener keeps a pointer to the fixture.
  void CountChanges() {
    AccountManager::profileChanged->Add([this] { ++changes; });
  }
  // Counts the saves that were started, by the exact log message. A save skipped because nothing
  // changed leaves no such line.
  int Saves() const {
    int n = 0;
    for (const auto& line : log.lines) n += line.message == "ACCOUNT CLOUD SAVE STARTING";
    return n;
  }
};

TEST_F(AccountManagerTest, FirstStartMakesTheUsersOwnProfileAndWritesItOnlyAtASavePoint) {
  // Added before the manager exists, so that selecting the first profile is included in the count.
  CountChanges();
  StartPlatform("de-DE");
  auto& accounts = OpenAccount();

  ASSERT_EQ(accounts.GetAccount()->profiles.size(), 1u);
  const auto& own = accounts.GetAccount()->profiles[0];
  // Compares addresses: the current profile is the very entry in the account's list and not a copy
  // of it.
  EXPECT_EQ(accounts.CurrentProfile(), &own);
  EXPECT_EQ(own.profileName, "Robin");
  EXPECT_TRUE(own.isDefaultAccount);
  EXPECT_EQ(own.settings, ProfileSettings("de-DE"));
  EXPECT_EQ(own.accountId, accounts.GetAccount()->accountId);
  EXPECT_EQ(accounts.GetAccount()->oculusId, "4242");
  EXPECT_EQ(accounts.cloudStoreFileName, kFileName);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(log.Contains("Creating new account"));

  // The new account is complete in memory and waiting to be saved, but opening alone has not
  // created a file.
  EXPECT_TRUE(accounts.isDirty);
  EXPECT_FALSE(std::filesystem::exists(AccountFile()));
  accounts.ForceSaveNow();
  EXPECT_FALSE(accounts.isDirty);
  EXPECT_EQ(StoredAccount().profiles.at(0).profileId, own.profileId);
  EXPECT_TRUE(log.Contains("Account saved"));

  accounts.ForceSaveNow();  // clean: nothing is written
  EXPECT_EQ(Saves(), 1);
}

TEST_F(AccountManagerTest, NextStartReadsTheFileAndTheUsersOwnProfileIsCurrentAgain) {
  StartPlatform();
  auto& accounts = OpenAccount();
  const auto accountId = accounts.GetAccount()->accountId;
  // Creating the guest also makes it current. That is what gives the later check its point:
  // reopening goes back to the user's own profile, not to the last one used.
  auto* guest = accounts.CreateProfile("Guest", "fr-FR");
  ASSERT_NE(guest, nullptr);
  guest->settings.weightKg = 61.5f;
  accounts.ForceSaveNow();

  // Added after the guest was made, so the single change counted below is the one from reopening.
  CountChanges();
  Vorta::Storage::CloudStoreManager::onDialogueFinished->Invoke();  // reopens the account
  Step(2);
  ASSERT_TRUE(accounts.isReady);
  EXPECT_TRUE(log.Contains("Account loaded"));
  EXPECT_EQ(accounts.GetAccount()->accountId, accountId);
  ASSERT_EQ(accounts.GetAccount()->profiles.size(), 2u);
  EXPECT_TRUE(accounts.CurrentProfile()->isDefaultAccount);
  EXPECT_EQ(accounts.GetAccount()->profiles[1].settings.weightKg, 61.5f);
  EXPECT_EQ(changes, 1);
  // Written again at the next save point; the old file stays until then.
  EXPECT_TRUE(accounts.isDirty);
  EXPECT_TRUE(std::filesystem::exists(AccountFile()));
}

TEST_F(AccountManagerTest, StoredProfilesWithoutIdsOrOwnerAreMended) {
  // The account id is empty, one profile names a foreign account, and neither has an id of its own
  // or is marked as the user's.
  DataFolders::Write(AccountFile(), R"({"data": {"accountId": "", "oculusId": "4242",
      "profiles": [{"profileName": "Ana", "accountId": "elsewhere"}, {"profileName": "Ben"}]}})");
  StartPlatform();
  auto& accounts = OpenAccount();

  const auto& account = *accounts.GetAccount();
  ASSERT_EQ(account.profiles.size(), 2u);
  EXPECT_EQ(account.accountId.size(), 36u);
  // A set drops duplicates, so two entries at the end prove that the new ids differ.
  std::set<std::string> ids;
  for (const auto& profile : account.profiles) {
    EXPECT_EQ(profile.profileId.size(), 36u);
    EXPECT_EQ(profile.accountId, account.accountId);
    ids.insert(profile.profileId);
  }
  EXPECT_EQ(ids.size(), 2u);
  // No profile was the platform user's own: the first becomes it and is current.
  EXPECT_TRUE(account.profiles[0].isDefaultAccount);
  EXPECT_FALSE(account.profiles[1].isDefaultAccount);
  EXPECT_EQ(accounts.CurrentProfile()->profileName, "Ana");
  // The mended values exist only in memory until the next save, so the account has to be dirty.
  EXPECT_TRUE(accounts.isDirty);
}

TEST_F(AccountManagerTest, AFileThatDoesNotParseIsSetAsideBeforeANewAccountIsWritten) {
  // JSON cut off in the middle. The same bytes must turn up later under the .unreadable name, so
  // that nothing the user had is lost when the new account takes over the file name.
  DataFolders::Write(AccountFile(), "{\"data\": {\"profiles\": [");
  StartPlatform();
  auto& accounts = OpenAccount();
  EXPECT_TRUE(log.Contains("Creating new account"));
  accounts.ForceSaveNow();

  EXPECT_EQ(DataFolders::Read(folders.writable / "4242_account.json.unreadable"),
            "{\"data\": {\"profiles\": [");
  EXPECT_EQ(StoredAccount().profiles.at(0).profileName, "Robin");
}

TEST_F(AccountManagerTest, ResettingTheOptionsSetsTheOldFileAside) {
  // This file parses, so only the reset switch can be the reason why its profile is not used.
  DataFolders::Write(AccountFile(), R"({"data": {"profiles": [{"profileName": "Old"}]}})");
  StartPlatform("de-DE", /*optionsReset=*/true);
  auto& accounts = OpenAccount();
  EXPECT_EQ(accounts.CurrentProfile()->profileName, "Robin");
  accounts.ForceSaveNow();

  EXPECT_NE(DataFolders::Read(folders.writable / "4242_account.json.old").find("Old"),
            std::string::npos);
  EXPECT_EQ(StoredAccount().profiles.at(0).profileName, "Robin");
}

TEST_F(AccountManagerTest, AFailedWriteLeavesTheAccountToBeSavedAgain) {
  StartPlatform();
  auto& accounts = OpenAccount();
  // A folder where the file should be: the store cannot replace it.
  std::filesystem::create_directories(AccountFile());
  // The failed save must keep the account dirty. ForceSaveNow does nothing on a clean account, so
  // clearing the flag here would turn the retry below into a no-op and lose the data.
  accounts.ForceSaveNow();
  EXPECT_TRUE(log.Contains("Account save Failed"));
  EXPECT_TRUE(accounts.isDirty);

  std::filesystem::remove(AccountFile());
  accounts.ForceSaveNow();
  EXPECT_FALSE(accounts.isDirty);
  EXPECT_EQ(StoredAccount().profiles.size(), 1u);
}

TEST_F(AccountManagerTest, ProfilesAreMadeSelectedAndDeletedWithAnEventEachTime) {
  StartPlatform();
  auto& accounts = OpenAccount();
  CountChanges();
  // The user's own profile already fills the first place, so the loop starts at 2 and makes six
  // more, each becoming current and raising one event. That gives the limit of seven, and the next
  // request returns null.
  for (int i = 2; i <= Account::kMaxProfiles; ++i) {
    ASSERT_NE(accounts.CreateProfile("P" + std::to_string(i), "en-EN"), nullptr);
    EXPECT_EQ(accounts.CurrentProfile()->profileName, "P" + std::to_string(i));
  }
  EXPECT_EQ(changes, Account::kMaxProfiles - 1);
  EXPECT_EQ(accounts.CreateProfile("Eighth", "en-EN"), nullptr);
  EXPECT_EQ(accounts.GetAccount()->profiles.size(), 7u);

  // A reference into the account's own list, as the address check after selecting it requires.
  auto& third = accounts.GetAccount()->profiles[2];
  // A mark that belongs to this profile alone, to show after the deletion that the right one went.
  third.SetAchievementJSON("{\"third\": true}");
  accounts.SelectProfile(third);
  EXPECT_EQ(accounts.CurrentProfile(), &third);
  // Cleared by hand, since creating profiles had set it; now the deletion has to set it again.
  accounts.isDirty = false;
  accounts.DeleteCurrentProfile();
  EXPECT_TRUE(accounts.isDirty);
  EXPECT_TRUE(accounts.CurrentProfile()->isDefaultAccount);
  EXPECT_EQ(accounts.GetAccount()->profiles.size(), 6u);
  for (const auto& profile : accounts.GetAccount()->profiles) {
    EXPECT_EQ(profile.achievementsJSON.find("third"), std::string::npos) << profile.profileName;
  }
  // The refused deletion must leave no trace: the list keeps its six profiles and no event is
  // raised.
  const int before = changes;
  accounts.DeleteCurrentProfile();  // the platform user's own: refused
  EXPECT_EQ(accounts.GetAccount()->profiles.size(), 6u);
  EXPECT_EQ(changes, before);
}

TEST_F(AccountManagerTest, AFinishedSessionIsStoredInTheCurrentProfile) {
  StartPlatform();
  auto& accounts = OpenAccount();
  auto* guest = accounts.CreateProfile("Guest", "en-EN");
  guest->settings.weightKg = 80;
  std::vector<std::string> ended;
  Profile::onRoundEnded->Add([&ended](const WorkoutResults& r) { ended.push_back(r.workoutId); });
  *GlobalStateTracking::excerciseMode = GlobalStateTracking::ExcerciseMode::Survival;
  accounts.isDirty = false;

  const auto start = clock.Wall();
  // The summary carries no profile, account, weight or game mode. Those are filled in when it is
  // saved, from the current profile and the global exercise mode, as the checks below show.
  const SessionSummary finished{.completed = true,
                                .workoutId = "SurvivalWorkout",
                                .caloriesBurned = 12.5f,
                                .duration = 300,
                                .startTime = start,
                                .score = 5400,
                                .highestStreak = 31,
                                .moveStats = {{EntryMoveIdStats::StatType::Boxing_Jab, {10, 8}}}};
  const auto* stored = accounts.SaveWorkoutResults(finished);
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(accounts.isDirty);
  EXPECT_EQ(stored->profileId, guest->profileId);
  EXPECT_EQ(stored->accountId, accounts.GetAccount()->accountId);
  EXPECT_EQ(stored->weightKgs, 80);
  EXPECT_EQ(stored->kordo.gameMode, "Survival");
  EXPECT_EQ(stored->kordo.score, 5400);
  // The stored time counts steps of 100 nanoseconds from the year 1601. Dividing by ten million
  // gives seconds, and subtracting the 11644473600 seconds up to 1970 gives Unix time.
  EXPECT_EQ(stored->startTimeUtc / 10'000'000 - 11644473600,
            std::chrono::duration_cast<std::chrono::seconds>(start.time_since_epoch()).count());
  EXPECT_TRUE(log.Contains("currentProfile.isDefaultAccount = False"));

  auto abandoned = finished;
  abandoned.completed = false;
  accounts.SaveWorkoutResults(abandoned);
  // The abandoned session is stored as well, making two results, but it does not raise the
  // round-ended event.
  EXPECT_EQ(guest->workoutResults.size(), 2u);
  EXPECT_EQ(ended, std::vector<std::string>{"SurvivalWorkout"});  // only the completed one
}

TEST_F(AccountManagerTest, OnlyCompletedWorkoutsOfTheUsersOwnProfileReachTheLeaderboard) {
  auto& catalogue =
      engine::CreateObject("Catalogue").AddComponent<WorkoutDefinition::WorkoutDefinitionManager>();
  StartPlatform();
  auto& accounts = OpenAccount();
  WorkoutDefinition::WorkoutPlaylist dynamite;
  dynamite.definition.emplace();
  dynamite.definition->workoutName = "Dynamite";
  dynamite.definition->leaderboardId = "LB_DYNAMITE";
  catalogue.workoutList = std::make_shared<WorkoutDefinition::WorkoutList>();
  catalogue.workoutList->push_back(dynamite);
  kordo::testing::OnlineBoards online(folders.writable / "online", *user);

  // One session object is changed step by step and saved four times. Only the first save meets all
  // conditions; the others each fail one: a workout outside the catalogue, an unfinished session,
  // and a profile that is not the user's own.
  SessionSummary session;
  session.completed = true;
  session.workoutId = "Dynamite";
  session.score = 700;
  accounts.SaveWorkoutResults(session);
  session.workoutId = "NotInTheCatalogue";
  accounts.SaveWorkoutResults(session);
  session.workoutId = "Dynamite";
  session.completed = false;
  // The sessions that must be kept out score 900, more than the valid 700, so the score on the
  // board tells which one arrived.
  session.score = 900;
  accounts.SaveWorkoutResults(session);
  // Completed again and in the catalogue, which leaves the guest profile as the only reason to
  // hold this one back.
  session.completed = true;
  accounts.CreateProfile("Guest", "en-EN");
  accounts.SaveWorkoutResults(session);
  // The writes have to be waited for before the board is read, or it could still be empty.
  online.service.Pump();
  online.service.WaitForWrites();
  online.service.Pump();

  const auto board = online.Read("LB_DYNAMITE");
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].score, 700);
  EXPECT_EQ(board[0].userName, "Robin");
  EXPECT_TRUE(log.Contains("Oculus leaderboard updated"));
}

TEST_F(AccountManagerTest, QuittingWritesTheChangedAccount) {
  StartPlatform();
  auto& accounts = OpenAccount();
  accounts.CurrentProfile()->settings.kordo.boxingGripAngle = 12;
  // Nothing calls ForceSaveNow here, so the new angle can reach the file only through the quitting
  // event.
  accounts.SaveChanges();
  engine::Application::onQuitting->Invoke();
  EXPECT_EQ(StoredAccount().profiles.at(0).settings.kordo.boxingGripAngle, 12);
}

}  // namespace
}  // namespace Zentri::Profiles
