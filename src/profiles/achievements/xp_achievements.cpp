/*
 * Unlocks an achievement on the online service and raises the answer as an event; without a
 * service the failure is raised before UnlockAchievement returns.
 */
#include "profiles/achievements/xp_achievements.h"

#include "platform/log/log.h"
#include "profiles/leaderboards/online_link.h"

namespace Zentri::Kordo {

void XPAchievementsOculus::Init() {
  achievementsDefinition = std::make_unique<XPAchievementsDefinitionOculus>();
}

void XPAchievementsOculus::UnlockAchievement(int achievementID) {
  auto* service = Profiles::OnlineLink::Service();
  if (!service) {
    UnlockFailed("no online service");
    return;
  }
  // Weak, so a waiting request does not keep `self_` alive and a late answer finds it expired.
  std::weak_ptr<XPAchievementsOculus*> alive = self_;
  service->UnlockAchievement(PlatformAchievementName(achievementID), [alive](const auto& answer) {
    auto self = alive.lock();
    if (!self) return;
    if (answer.Ok()) {
      platform::Log::Info("Achievement unlocked");
      (*self)->UnlockComplete();
    } else {
      platform::Log::Warning("Error: {}", answer.error);
      (*self)->UnlockFailed(answer.error);
    }
  });
}

}  // namespace Zentri::Kordo
