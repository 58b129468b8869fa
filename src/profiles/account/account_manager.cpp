/*
 * Holds the platform user's account in memory, opens or creates it at start-up and writes it back
 * at save points. Initialise waits for the services it needs, then goes through Loaded or
 * Creating; both make sure there is a current profile before BecomeReady announces it. Later
 * changes edit account_ and call SaveChanges, and ForceSaveNow hands the whole account to the
 * store if isDirty is set. The current profile is kept as an index into the account's list, not as
 * a pointer, so it stays valid when the list grows.
 */
#include "profiles/account/account_manager.h"

#include "content/legacy/content_registry.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/constants/constants.h"
#include "core/stores/cloud_store_manager.h"
#include "core/tools/data_folders.h"
#include "engine/core/application.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"
#include "profiles/account/kordo_user.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"
#include "services/popups/dialogue_popup_manager.h"

namespace Zentri::Profiles {
namespace {

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

void PostProfileCreated(const Profile& profile) {
  Analytics::AnalyticsEventProfileCreated created;
  created.weightKg = profile.settings.weightKg;
  created.gender = ToString(profile.settings.gender);
  created.age = profile.settings.age;
  Analytics::AnalyticsManager::PostEvent("profile_created", std::move(created));
}

}  // namespace

void AccountManager::Awake() {
  instance = this;
  // Changes made since the last save point are written when the application quits.
  engine::Application::onQuitting->Add(*this, &AccountManager::ForceSaveNow);
  // A console's storage dialog may have made room or repaired the save: open it again.
  Vorta::Storage::CloudStoreManager::onDialogueFinished->Add(*this, &AccountManager::ReInitialise);
  opening_ = StartRoutine(Initialise());
}

void AccountManager::OnDestroy() {
  // A newer manager may have put itself here in its own Awake; its pointer must stay.
  if (*instance == this) instance = nullptr;
}

// Null until an account with a profile is open. The pointer leads into the profile list, so fetch
// it again after a profile is made or deleted or the account is reopened.
Profile* AccountManager::CurrentProfile() {
  if (!account_ || !current_ || *current_ >= account_->profiles.size()) return nullptr;
  return &account_->profiles[*current_];
}

void AccountManager::ReInitialise() {
  // An opening that is still waiting is stopped first, so that two never work on account_ at once.
  if (opening_) StopRoutine(*opening_);
  opening_ = StartRoutine(Initialise());
}

engine::Routine AccountManager::Initialise() {
  // Stays false until BecomeReady. On a reopening the earlier account remains in place during the
  // waits below and is replaced only after them.
  isReady = false;
  co_await engine::Until([] { return *KordoUser::instance != nullptr; });
  co_await engine::Until([] { return *Constants::instance != nullptr; });
  co_await engine::Until([] { return *Localisation::LocalisationManager::instance != nullptr; });
  // A new profile takes the language chosen at start-up, so wait until there is one.
  co_await engine::Until([] {
    // The instance is looked up again at each check, because it may have gone since the wait
    // above. The locale reads "none" until a language is chosen.
    auto* localisation = *Localisation::LocalisationManager::instance;
    return localisation && localisation->currentLocale != "none";
  });
  co_await engine::Until([] {
    auto* user = *KordoUser::instance;
    return user && !user->userName.empty();
  });

  // The index goes together with the account it pointed into, so it can never be applied to
  // another list.
  account_.emplace();
  current_.reset();
  account_->oculusId = std::to_string(KordoUser::instance->userId);
  // User id 42 gives "42_account.json".
  cloudStoreFileName = account_->oculusId + "_account.json";

  if (Constants::instance->optionsReset) {
    SetAsideAccountFile("the stored options were reset");
    Creating();
    co_return;
  }
  // The store answers within the call. A file that does not hold an account is set aside by the
  // store before it reports the failure, so the new account never overwrites it.
  bool read = false;
  // Only the success callback sets read; any other outcome leaves it false and leads to Creating.
  cloudStore_.Load(cloudStoreFileName, [&read] { read = true; }, nullptr);
  if (read) {
    Loaded();
  } else {
    Creating();
  }
}

void AccountManager::Loaded() {
  platform::Log::Info("Account loaded");
  account_ = cloudStore_.ReadData();
  auto& account = *account_;
  // The account's id is settled before the loop below copies it into every profile.
  if (account.accountId.empty()) account.accountId = NewGuid();
  for (auto& profile : account.profiles) {
    if (profile.profileId.empty()) profile.profileId = NewGuid();
    profile.accountId = account.accountId;
  }
  // The search stops at the first flagged profile, which becomes the current one.
  for (std::size_t i = 0; i < account.profiles.size(); ++i) {
    if (account.profiles[i].isDefaultAccount) {
      current_ = i;
      break;
    }
  }
  if (!current_ && !account.profiles.empty()) {
    // An account without the platform user's own profile: the first becomes it, so there is
    // always a profile that cannot be deleted.
    platform::Log::Warning("The account has no default profile; {} becomes it",
                           account.profiles.front().profileName);
    account.profiles.front().isDefaultAccount = true;
    current_ = 0;
  }
  // Only an empty profile list gets this far without a current profile.
  if (!current_) {
    CreateDefaultProfile();
  }
  // Written again at the next save point, in the current form.
  SaveChanges();
  BecomeReady();
}

void AccountManager::Creating() {
  platform::Log::Info("Creating new account");
  CreateDefaultProfile();
  SaveChanges();
  BecomeReady();
  // Posted after BecomeReady, so listeners to profileChanged have already taken in the new
  // profile. CreateDefaultProfile has set current_, hence the dereference without a check.
  PostProfileCreated(*CurrentProfile());
}

// Needs account_ to be set. If the user or the localisation is missing, the name or the locale is
// left empty.
void AccountManager::CreateDefaultProfile() {
  auto* user = *KordoUser::instance;
  auto* localisation = *Localisation::LocalisationManager::instance;
  auto& profile = account_->CreateProfile(user ? user->userName : std::string(),
                                          localisation ? localisation->currentLocale : "");
  // This flag keeps the profile from being deleted and lets its scores go to the leaderboards.
  profile.isDefaultAccount = true;
  profile.settings.kordo.ResetGloves();
  profile.SortWorkoutResults();
  // CreateProfile appends, so the new profile is the last one.
  current_ = account_->profiles.size() - 1;
}

void AccountManager::BecomeReady() {
  // Set before the event, so that listeners who ask already find the manager ready.
  isReady = true;
  profileChanged->Invoke();
}

// Renames the file to the first free name, so files set aside earlier are kept: ".old" is added
// first, then ".old-2", ".old-3" and so on.
void AccountManager::SetAsideAccountFile(const std::string& why) {
  const auto folder = Tools::DataFolders::Writable();
  auto path = platform::PathInFolder(folder, cloudStoreFileName);
  if (!path || !platform::IsFile(*path)) return;
  auto aside = *path;
  aside += ".old";
  for (int n = 2; platform::Exists(aside); ++n) {
    aside = *path;
    aside += ".old-" + std::to_string(n);
  }
  if (auto moved = platform::Rename(*path, aside); !moved) {
    platform::Log::Error("The account file could not be set aside ({}): {}", why,
                         moved.ErrorMessage());
    return;
  }
  platform::Log::Info("The account file was set aside as {} ({})", aside.filename().string(), why);
}

void AccountManager::ForceSaveNow() {
  // Without an account or without changes this does nothing, so it can be called at any time.
  if (!account_ || !isDirty) return;
  // Listeners run before the account goes to the store, so whatever they still change in it is
  // part of this save.
  onSaving->Invoke();
  platform::Log::Info("ACCOUNT CLOUD SAVE STARTING");
  // Marked clean only once the store has written it: a refused write is tried again at the next
  // save point.
  cloudStore_.Save(
      *account_, cloudStoreFileName,
      [this] {
        isDirty = false;
        platform::Log::Info("Account saved");
      },
      [] {
        platform::Log::Error("Account save Failed");
        // The player hears of it in the game; the file saved before stays as it was.
        auto* popups = *Kordo::DialoguePopupManager::instance;
        auto* strings = *Localisation::LocalisationManager::instance;
        // Either manager may be missing, for example while shutting down; the log line above is
        // then the only report.
        if (!popups || !strings) return;
        const std::string where = "AccountManager";
        popups->Activate(
            strings->GetLocalisedString("ACCOUNT_SAVE_FAILED_PROMPT",
                                        "Your progress could not be saved: the storage is full or "
                                        "cannot be written. What was saved before is kept.",
                                        where, "The account could not be written"),
            strings->GetLocalisedString("GENERIC_OK", "OK", where, "A generic OK string"), "", 0);
      });
}

// Compares addresses, not ids: the profile must be an element of this account's list, and a copy
// of one is ignored. The choice is not stored, so the next load starts with the default profile
// again. Choosing the current profile once more still raises profileChanged.
void AccountManager::SelectProfile(Profile& profile) {
  if (!account_) return;
  for (std::size_t i = 0; i < account_->profiles.size(); ++i) {
    if (&account_->profiles[i] == &profile) {
      current_ = i;
      profileChanged->Invoke();
      return;
    }
  }
}

Profile* AccountManager::CreateProfile(const std::string& name, const std::string& defaultLocale) {
  if (!account_) return nullptr;
  // The limit includes the default profile: with seven present, an eighth is refused and the
  // selection stays as it was.
  if (account_->profiles.size() >= static_cast<std::size_t>(Account::kMaxProfiles)) {
    platform::Log::Warning("The account already holds {} profiles; {} was not made",
                           Account::kMaxProfiles, name);
    return nullptr;
  }
  // Appending may move the whole list, so Profile pointers taken earlier must not be used after
  // this.
  account_->CreateProfile(name, defaultLocale);
  current_ = account_->profiles.size() - 1;
  SaveChanges();
  // Announced first, so that the event goes out under the new profile's identity.
  profileChanged->Invoke();
  PostProfileCreated(*CurrentProfile());
  return CurrentProfile();
}

void AccountManager::DeleteCurrentProfile() {
  auto* profile = CurrentProfile();
  // Because the default profile is never removed here, the list cannot become empty.
  if (!profile || profile->isDefaultAccount) return;
  // From here on profile no longer points at the deleted entry, and later profiles have moved down
  // by one, so current_ is worked out anew.
  account_->profiles.erase(account_->profiles.begin() + static_cast<std::ptrdiff_t>(*current_));
  // Falls back to the first profile unless the loop finds the default one. With the default at 0
  // and the profile at 2 deleted, current_ goes from 2 to 0.
  current_ = 0;
  for (std::size_t i = 0; i < account_->profiles.size(); ++i) {
    if (account_->profiles[i].isDefaultAccount) current_ = i;
  }
  SaveChanges();
  // Announced first, so that the event goes out under the identity of the profile now current.
  profileChanged->Invoke();
  Analytics::AnalyticsManager::PostEvent("delete_profile");
}

void AccountManager::SavePlaylists(PlaylistCloudSave playlistCloudSave) {
  if (!account_) return;
  // Replaces the stored playlists as a whole; nothing is merged, so the caller must pass all of
  // them.
  account_->playlistCloudSave = std::move(playlistCloudSave);
  SaveChanges();
  platform::Log::Info("PLAYLIST SAVED account isDirty = true");
}

const WorkoutResults* AccountManager::SaveWorkoutResults(const SessionSummary& session) {
  auto* profile = CurrentProfile();
  if (!profile) {
    platform::Log::Error("No current profile: the workout {} was not stored", session.workoutId);
    return nullptr;
  }
  // The address of this reference is returned to the caller, who should not keep it beyond the
  // next change to the profile.
  const auto& results = profile->SaveWorkoutResults(session);
  SaveChanges();
  platform::Log::Info("currentProfile.isDefaultAccount = {}", TrueFalse(profile->isDefaultAccount));
  // Scores are sent through KordoUser, that is, as the platform user, whose own profile is the
  // default one. Results of the other profiles stay in the account.
  if (results.completed && profile->isDefaultAccount) SendScore(results);
  return &results;
}

// The two lookups are independent: a workout found in both the catalogue and the registry has its
// score sent to both leaderboards, and one found in neither sends nothing.
void AccountManager::SendScore(const WorkoutResults& results) {
  auto* user = *KordoUser::instance;
  auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
  if (!user || !catalogue) return;
  const auto* workout = catalogue->GetWorkoutByIDOrName(results.workoutId);
  if (workout && workout->definition) {
    user->UpdateOculusLeaderboard(workout->definition->leaderboardId, results.kordo.score);
  }
  const auto* registry = *Kordo::Content::instance;
  const auto id = WorkoutDefinition::WorkoutId(results.workoutId);
  // Without a registry the lookup counts as not found.
  if (const auto* survival = registry ? registry->FindSurvival(id) : nullptr) {
    user->UpdateLeaderboard(survival->leaderboardId, results.kordo.score);
  }
}

}  // namespace Zentri::Profiles
