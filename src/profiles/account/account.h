// Everything the game remembers about the people who play under one platform user: up to seven
// profiles, the platform user's own among them, and the user's playlists. Kept as one file,
// written whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/workouts/workout_playlist.h"
#include "engine/records/record.h"
#include "profiles/account/profile.h"

namespace Zentri::Profiles {

/// The user playlists that the playlist store hands over to be kept in the account.
struct PlaylistCloudSave {
  std::vector<WorkoutDefinition::WorkoutPlaylist> workoutPlaylists;
  KORDO_FIELDS(workoutPlaylists)
};

class Account {
 public:
  static constexpr int kMaxProfiles = 7;

  std::string accountId;
  std::string email;
  /// The platform user's id in decimal; the file is named after it.
  std::string oculusId;
  std::string steamId;
  std::string viveportId;
  std::string playstationId;
  std::vector<Profile> profiles;  // in creation order
  std::optional<PlaylistCloudSave> playlistCloudSave;

  /// A new account has a new id.
  Account();

  /// Makes, appends and returns a profile of this account; it neither selects it nor marks the
  /// account for saving.
  Profile& CreateProfile(const std::string& profileName, const std::string& defaultLocale);
  /// The profile with that id, or null.
  Profile* FindProfile(const std::string& profileId);

  KORDO_FIELDS(accountId, email, oculusId, steamId, viveportId, playstationId, profiles,
               playlistCloudSave)
};

/// A new random identifier as 36 lower-case hexadecimal digits and hyphens, 8-4-4-4-12.
std::string NewGuid();

}  // namespace Zentri::Profiles
