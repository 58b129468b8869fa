// Keeps the current profile's achievements: loads them when the profile changes, evaluates each
// completed workout, and unlocks what was reached on the platform one achievement at a time.
// The state goes back into the profile that earned it once the platform has been offered each
// unlock, even when the player has moved to another profile meanwhile.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "profiles/achievements/achievement.h"
#include "profiles/achievements/xp_achievements.h"

namespace Zentri::Profiles {
class Profile;
struct WorkoutResults;
}  // namespace Zentri::Profiles

namespace Zentri::Kordo {

class AchievementManager : public engine::Component {
 public:
  static inline engine::Static<AchievementManager*> instance;

  /// One unlock waiting for the platform, and the profile that earned it.
  struct Unlock {
    std::string profileId;
    int achievementID = -1;
  };

  /// The current profile's achievements; empty when they could not be read.
  std::vector<Achievement> achievements;
  std::unique_ptr<XPAchievements> xpAchievements;
  /// The unlocks still to be offered to the platform; the first is in flight.
  std::deque<Unlock> completedAchievements;
  /// Ignore stored state and start every profile from the definition table.
  bool resetAchievements = false;

  /// Evaluates a completed workout of the current profile.
  void RoundEnded(const Profiles::WorkoutResults& workoutResults);
  /// The tutorial has been finished.
  void CompleteTutorialAchievement();
  /// Loads the current profile's state.
  void ProfileChanged();

  // Maintenance, for the debug tools.
  void ResetAchievements();
  void ReLockLocalAchievements();
  void SetAchievementComplete(int id);
  void SetAchievementInComplete(int id);
  void DebugLogAchievements() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine FirstProfile();
  Profiles::Profile* FindProfile(const std::string& profileId) const;
  void CheckWindows();
  void Queue(const Achievement& achievement);
  bool Pending(const std::string& profileId) const;
  void SubmitNextAchievement();
  void Answered();
  /// Writes the list of that profile into it.
  void Store(const std::string& profileId);

  /// The profile whose list `achievements` is; empty when none is held.
  std::string profileId_;
  /// Lists of profiles left while their unlocks were in flight.
  std::map<std::string, std::vector<Achievement>> held_;
  bool inFlight_ = false;
  std::optional<engine::ListenerId> onComplete_;
  std::optional<engine::ListenerId> onFailed_;
};

}  // namespace Zentri::Kordo
