// Joins the cues to the session's counters: a hit adds to the streak and the score, a miss
// breaks the streak, a stance switch and the rest message reach the HUD, and every accepted
// punch's speed goes into the running statistics. Installed while its object exists; it also
// gives the timeline the current profile's audio latency.
#pragma once

#include "engine/core/component.h"
#include "rhythm/cues/cue_session.h"

namespace Zentri {

class SessionCueLink : public engine::Component, public Kordo::CueSession {
 public:
  /// From the eyes to the top of the head, as the lanes assume it.
  static constexpr float kHeadAboveEyes = 0.11f;

  void AddHitStreak(int hits) override;
  void ResetHitStreak() override;
  void AddScore(int points) override;
  void SetStance(Stance stance) override;
  void SetBigText(const std::string& key) override;
  void AddPunchSpeed(float metresPerSecond) override;
  /// Through the global message event that the in-game feedback shows.
  void DisplayMessage(const std::string& key, int position) override;
  /// The instructor of the tree tutorials, while the cues aim at it.
  bool AvatarHips(glm::vec3& hips) const override;
  void AvatarSquatHit() override;
  /// The player's standing height as measured when the session was prepared (the eyes seen
  /// then, plus the head above them), so that the lanes and the HUD meet a tall or a short
  /// player where they meet one of the default height.
  float PlayerHeight() const override;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zentri
