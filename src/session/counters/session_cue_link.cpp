#include "session/counters/session_cue_link.h"

#include "core/registry/global.h"
#include "profiles/account/account_manager.h"
#include "rhythm/clock/session_links.h"
#include "session/counters/hit_streak.h"
#include "session/counters/hud_texts.h"
#include "session/counters/score.h"
#include "session/stats/current_workout.h"
#include "session/tutorial/avatar_anchor.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/events/global_events.h"

namespace Zentri {

float SessionCueLink::PlayerHeight() const {
  const auto* calibration = *Vorta::ProfileCalibration::current;
  if (!calibration || calibration->heightCm <= 0) return CueSession::PlayerHeight();
  // The stored height is the eyes' plus an allowance; the lanes put the eyes of a player of the
  // default height at that height less the head above them.
  const float eyes =
      static_cast<float>(calibration->heightCm - Vorta::PlayerHeightTracking::playerHeightAjdust) /
      100.0f;
  return eyes + kHeadAboveEyes;
}

bool SessionCueLink::AvatarHips(glm::vec3& hips) const {
  return TutorialSystem::AvatarAnchor::AimPoint(hips);
}

void SessionCueLink::AvatarSquatHit() {
  auto* anchor = *TutorialSystem::AvatarAnchor::instance;
  if (auto* controller = anchor ? anchor->avatarController.Get() : nullptr) controller->SquatHit();
}

void SessionCueLink::Awake() {
  Kordo::CueSession::current = this;
  // The timeline fires everything earlier by the player's own audio latency.
  *SessionLinks::audioLatency = [] {
    auto* accounts = *Profiles::AccountManager::instance;
    auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
    return profile ? profile->settings.audioLatency : SessionLinks::kNewProfileLatency;
  };
}

void SessionCueLink::OnDestroy() {
  if (*Kordo::CueSession::current == this) Kordo::CueSession::current = nullptr;
}

namespace {
/// While the instructor demonstrates, what its cues do is its own, not the player's.
bool InstructorLeads() {
  glm::vec3 hips;
  return TutorialSystem::AvatarAnchor::AimPoint(hips);
}
}  // namespace

void SessionCueLink::AddHitStreak(int hits) {
  if (InstructorLeads()) return;
  if (auto* streak = Global::Get<HitStreak>()) streak->Add(hits);
}

void SessionCueLink::ResetHitStreak() {
  if (InstructorLeads()) return;
  if (auto* streak = Global::Get<HitStreak>()) streak->Reset();
}

void SessionCueLink::AddScore(int points) {
  if (InstructorLeads()) return;
  if (auto* score = Global::Get<Score>()) score->Add(points);
}

void SessionCueLink::SetStance(Stance stance) {
  if (auto* value = Global::Get<StanceValue>()) value->SetValue(stance);
}

void SessionCueLink::SetBigText(const std::string& key) {
  if (auto* text = Global::Get<BigText>()) text->SetValue(key);
}

void SessionCueLink::DisplayMessage(const std::string& key, int position) {
  if (auto* events = Global::Get<GlobalEvents>()) {
    events->DisplayMessage(key, static_cast<MessagePosition>(position));
  }
}

void SessionCueLink::AddPunchSpeed(float metresPerSecond) {
  if (auto* workout = *CurrentWorkout::instance) workout->_stateStats.AddPunch(metresPerSecond);
}

}  // namespace Zentri
