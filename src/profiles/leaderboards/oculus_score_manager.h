// Writes scores straight to a platform board by name (the workouts' boards), and reads a
// workout's board into the blank board that the per-workout views show.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Vorta {

class OculusScoreManager : public engine::Component {
 public:
  static constexpr int TOP_N_COUNT = 20;
  static inline engine::Static<OculusScoreManager*> instance;

  /// Registers this manager; the platform manager calls it.
  void Init();
  /// Writes the score; the platform keeps the player's best.
  bool UploadScore(const std::string& leaderboardId, std::int32_t score);
  /// Reads the entries around the player into the player's blank board, when there is one.
  void GetHighScores(const std::string& leaderboardId);

  void OnDestroy() override;
};

}  // namespace Vorta
