// The platform side of the achievements, one back end per platform: which achievements there
// are, and unlocking one, with the platform's answer raised as an event.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "profiles/achievements/achievement_definitions.h"

namespace Zentri::Kordo {

class XPAchievements {
 public:
  virtual ~XPAchievements() = default;

  std::unique_ptr<XPAchievementsDefinition> achievementsDefinition;
  engine::Event<> onUnlockComplete;
  engine::Event<const std::string&> onUnlockFailed;

  virtual void Init() {}
  virtual void UnlockAchievement(int /*achievementID*/) {}
  virtual std::optional<std::vector<Achievement>> GetAchievementsList() {
    return achievementsDefinition ? achievementsDefinition->GetAchievementsList() : std::nullopt;
  }

  void UnlockComplete() { onUnlockComplete.Invoke(); }
  void UnlockFailed(const std::string& error) { onUnlockFailed.Invoke(error); }
};

/// The headset platform's achievements, unlocked on its online service.
class XPAchievementsOculus : public XPAchievements {
 public:
  void Init() override;
  void UnlockAchievement(int achievementID) override;

 private:
  /// Lets an answer that comes after this back end is gone fall on nothing.
  std::shared_ptr<XPAchievementsOculus*> self_ = std::make_shared<XPAchievementsOculus*>(this);
};

}  // namespace Zentri::Kordo
