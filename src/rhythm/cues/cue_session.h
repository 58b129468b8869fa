// What the cues ask of the session above them: the counters (streak, score, stance), the large
// HUD text, the score popup, tutorial messages, the workout's punch statistics and the
// instructor avatar. The session installs one; without it the cues fly and score for nobody.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "music/moves/move_action.h"

namespace Zentri::Kordo {

class CueSession {
 public:
  virtual ~CueSession() = default;

  /// HitStreak::Add; may raise the multiplier before the score of the same hit is added.
  virtual void AddHitStreak(int /*hits*/) {}
  /// HitStreak::Reset.
  virtual void ResetHitStreak() {}
  /// Score::Add: points before the multiplier.
  virtual void AddScore(int /*points*/) {}
  /// StanceValue, written on every switch between Left and Right.
  virtual void SetStance(Stance /*stance*/) {}
  /// BigText: a message key, or empty for its reset.
  virtual void SetBigText(const std::string& /*key*/) {}
  /// The score popup at `position`; false when there is none. By default the popup that has
  /// registered itself in `scorePopup` shows it.
  virtual bool ShowScore(int score, int baseScore, glm::vec3 position) {
    return *scorePopup && (*scorePopup)(score, baseScore, position);
  }
  /// A tutorial or feedback message at a FeedbackMessage position (0 centre .. 4 none).
  virtual void DisplayMessage(const std::string& /*key*/, int /*position*/) {}
  /// One passed punch of the running workout, in metres per second.
  virtual void AddPunchSpeed(float /*metresPerSecond*/) {}
  /// While the instructor avatar leads: true, with its hips' world position.
  virtual bool AvatarHips(glm::vec3& /*hips*/) const { return false; }
  /// The avatar's squat or dodge is over.
  virtual void AvatarSquatHit() {}
  /// Whether a glove below `gloveParent` has its punch speed graded into the points: the gloves
  /// of the player's rig (those whose motion burns calories).
  virtual bool GradesPunchSpeed(const engine::GameObject& /*gloveParent*/) const { return true; }
  /// The player's height in metres (profile), used to lift the lanes.
  virtual float PlayerHeight() const { return 1.66f; }
  /// The profile's switch for the head-hit effect on missed blocks, dodges and squats.
  virtual bool ShowHeadEffects() const { return true; }

  static inline engine::Static<CueSession*> current;
  /// The score popup of the scene, set by the popup while it lives.
  static inline engine::Static<std::function<bool(int, int, glm::vec3)>> scorePopup;
  /// The installed session, or one that does nothing.
  static CueSession& Get();
};

}  // namespace Zentri::Kordo
