// The achievements a new profile starts with, per platform, and the platform's name for each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profiles/achievements/achievement.h"

namespace Zentri::Kordo {

class XPAchievementsDefinition {
 public:
  virtual ~XPAchievementsDefinition() = default;
  /// A fresh list; none from the base.
  virtual std::optional<std::vector<Achievement>> GetAchievementsList() const {
    return std::nullopt;
  }
};

/// The 22 achievements of the game.
class XPAchievementsDefinitionOculus : public XPAchievementsDefinition {
 public:
  std::optional<std::vector<Achievement>> GetAchievementsList() const override;
};

/// "ACHIEVEMENT_" and the id in two digits for the ids the platform knows (1 to 22), else the
/// id in decimal.
std::string PlatformAchievementName(int achievementID);

}  // namespace Zentri::Kordo
