// Owns the platform user's account: waits until the user is known, opens the account file or
// makes a new account, keeps the current profile and says when it changes, and writes the file
// at the save points only (an environment switch, focus loss, a system pause and quitting).
// Everything in between only marks the account as changed.
#pragma once

#include <optional>
#include <string>

#include "core/stores/cloud_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "profiles/account/account.h"

namespace Zentri::Profiles {

class AccountManager : public engine::Component {
 public:
  /// Set when the manager wakes; users poll it.
  static inline engine::Static<AccountManager*> instance;
  /// Raised after the current profile changed, and once the account is open.
  static inline engine::Static<engine::Event<>> profileChanged;
  /// Raised just before the account is written, so that values kept elsewhere are copied in.
  static inline engine::Static<engine::Event<>> onSaving;

  /// An account has been opened or made, and a profile is current.
  bool isReady = false;
  /// The account in memory differs from the file.
  bool isDirty = false;
  /// The platform user's id in decimal followed by "_account.json".
  std::string cloudStoreFileName;

  /// Null until opened or made.
  Account* GetAccount() { return account_ ? &*account_ : nullptr; }
  /// Null until opened or made.
  Profile* CurrentProfile();

  /// Marks the account as changed; the next save point writes it.
  void SaveChanges() { isDirty = true; }
  /// Writes the file now when the account is changed; otherwise does nothing. The account stays
  /// marked as changed when the write fails.
  void ForceSaveNow();
  void SelectProfile(Profile& profile);
  /// Makes a profile, selects it and announces it; null when the account is full.
  Profile* CreateProfile(const std::string& name, const std::string& defaultLocale);
  /// Removes the current profile with its history and selects the platform user's own; refused
  /// silently for the platform user's own profile.
  void DeleteCurrentProfile();
  void SavePlaylists(PlaylistCloudSave playlistCloudSave);
  /// Stores the session just played in the current profile and, for a completed session of the
  /// platform user's own profile, sends its score to the workout's leaderboard. Null without a
  /// profile. The result stays valid until the next one is stored.
  const WorkoutResults* SaveWorkoutResults(const SessionSummary& session);
  /// Opens the account again from the first wait; what is in memory is replaced.
  void ReInitialise();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Initialise();
  void Loaded();
  void Creating();
  /// Makes the platform user's own profile current and announces it.
  void CreateDefaultProfile();
  void BecomeReady();
  /// Moves an existing account file out of the way under a free name.
  void SetAsideAccountFile(const std::string& why);
  void SendScore(const WorkoutResults& results);

  std::optional<Account> account_;
  std::optional<std::size_t> current_;
  Vorta::Storage::CloudData<Account> cloudStore_;
  std::optional<engine::RoutineId> opening_;
};

}  // namespace Zentri::Profiles
