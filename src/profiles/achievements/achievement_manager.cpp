/*
 * Turns finished rounds and profile switches into achievement state, platform unlocks and stored
 * JSON. A reached achievement is marked in the live list and queued; the queue is offered one
 * entry at a time, and an answer, good or bad, removes its entry and starts the next. A round's
 * result goes into the profile's JSON once that profile has no entries left, so the queue, `held_`
 * and `profileId_` must stay in step.
 */
#include "profiles/achievements/achievement_manager.h"

#include <algorithm>

#include "core/tools/system_time.h"
#include "engine/records/json.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "profiles/results/workout_results.h"

namespace Zentri::Kordo {

using Profiles::AccountManager;
using Profiles::Profile;

namespace {

Profile* CurrentProfile() {
  auto* accounts = *AccountManager::instance;
  return accounts ? accounts->CurrentProfile() : nullptr;
}

}  // namespace

void AchievementManager::Awake() {
  instance = this;
  AccountManager::profileChanged->Add(*this, &AchievementManager::ProfileChanged);
  Profile::onRoundEnded->Add(
      *this, [this](const Profiles::WorkoutResults& results) { RoundEnded(results); });
  xpAchievements = std::make_unique<XPAchievementsOculus>();
  // Init creates the definition that GetAchievementsList reads; without it a fresh list would come
  // out empty.
  xpAchievements->Init();
}

void AchievementManager::Start() {
  StartRoutine(FirstProfile());
}

void AchievementManager::OnDestroy() {
  // If a later manager has taken over `instance`, destroying this one must not clear it.
  if (*instance == this) instance = nullptr;
}

// Waits one frame at most; if there is still no profile, loading is left to the profileChanged
// event.
engine::Routine AchievementManager::FirstProfile() {
  if (!CurrentProfile()) co_await engine::NextFrame();
  ProfileChanged();
}

// The pointer leads into the account's own list, so look it up anew and don't keep it across
// frames.
Profile* AchievementManager::FindProfile(const std::string& profileId) const {
  auto* accounts = *AccountManager::instance;
  auto* account = accounts ? accounts->GetAccount() : nullptr;
  if (!account) return nullptr;
  for (auto& profile : account->profiles) {
    if (profile.profileId == profileId) return &profile;
  }
  return nullptr;
}

void AchievementManager::ProfileChanged() {
  auto* profile = CurrentProfile();
  if (!profile) return;
  // Announced again for the same profile: what it has reached meanwhile is still being offered.
  if (profile->profileId == profileId_ && Pending(profileId_)) return;
  // The profile left keeps its list until its unlocks have been answered.
  if (!profileId_.empty() && profileId_ != profile->profileId && Pending(profileId_)) {
    held_[profileId_] = achievements;
  }
  // Emptied before loading: if the JSON can't be read, the id stays empty, which makes RoundEnded
  // and Store return early, and the unreadable text isn't overwritten.
  profileId_.clear();
  achievements.clear();

  // The held list is newer than the profile's JSON, which lacks the achievements still waiting for
  // an answer.
  if (auto kept = held_.find(profile->profileId); kept != held_.end()) {
    achievements = kept->second;
    profileId_ = profile->profileId;
    return;
  }
  if (!profile->achievementsJSON.empty() && !resetAchievements) {
    AchievementWrapper stored;
    if (!engine::FromJson(profile->achievementsJSON, stored)) {
      platform::Log::Warning("Achievements failed to load");
      return;
    }
    achievements = std::move(stored.achievements);
    profileId_ = profile->profileId;
    // CheckWindows compares `endTime`, so it must first be restored from its stored form.
    for (auto& achievement : achievements) achievement.EndTimeFromStored();
    CheckWindows();
    if (profile->settings.kordo.trophiesResend) {
      for (const auto& achievement : achievements) {
        if (achievement.achieved) Queue(achievement);
      }
      // Cleared and saved before anything is sent, so the resend isn't repeated at the next load.
      profile->settings.kordo.trophiesResend = false;
      Profile::SaveChanges();
      SubmitNextAchievement();
    }
    return;
  }
  achievements = xpAchievements->GetAchievementsList().value_or(std::vector<Achievement>{});
  profileId_ = profile->profileId;
  CheckWindows();
}

void AchievementManager::CheckWindows() {
  const auto now = Tools::SystemTime::Now();
  bool reset = false;
  for (auto& achievement : achievements) {
    // A duration of 0 means no time window, and an `endTime` equal to `now` has not run out yet.
    // Achieved entries are left alone.
    if (!achievement.achieved && achievement.durationInDays > 0 && achievement.endTime < now) {
      achievement.ResetAchievement();
      reset = true;
    }
  }
  if (reset) Store(profileId_);
}

void AchievementManager::RoundEnded(const Profiles::WorkoutResults& workoutResults) {
  if (profileId_.empty()) return;
  int queued = 0;
  for (auto& achievement : achievements) {
    if (achievement.achieved || !achievement.UpdateAchievement(workoutResults)) continue;
    platform::Log::Info("Achievement Complete: {}", achievement.achievmentName);
    achievement.achieved = true;
    Queue(achievement);
    ++queued;
  }
  platform::Log::Info("{} achievemnts completed", queued);
  // The counters moved even when nothing was reached.
  if (!Pending(profileId_)) Store(profileId_);
  SubmitNextAchievement();
}

void AchievementManager::CompleteTutorialAchievement() {
  if (profileId_.empty()) return;
  for (auto& achievement : achievements) {
    if (!achievement.tutorialAchievement || achievement.achieved) continue;
    platform::Log::Info("Achievement Complete: {}", achievement.achievmentName);
    achievement.achieved = true;
    Queue(achievement);
  }
  if (!Pending(profileId_)) Store(profileId_);
  SubmitNextAchievement();
}

// Keeps the ids and not a pointer into `achievements`, because that list is replaced when the
// profile changes.
void AchievementManager::Queue(const Achievement& achievement) {
  completedAchievements.push_back({profileId_, achievement.achievementID});
}

// The unlock in flight counts too, as it stays at the front until Answered removes it.
bool AchievementManager::Pending(const std::string& profileId) const {
  return std::any_of(completedAchievements.begin(), completedAchievements.end(),
                     [&](const Unlock& unlock) { return unlock.profileId == profileId; });
}

void AchievementManager::SubmitNextAchievement() {
  if (inFlight_ || completedAchievements.empty()) return;
  // The flag and both listeners must be in place before the call: without an online service the
  // failure is raised at once, and Answered runs inside this method.
  inFlight_ = true;
  onComplete_ = xpAchievements->onUnlockComplete.Add(*this, [this] { Answered(); });
  onFailed_ = xpAchievements->onUnlockFailed.Add(*this, [this](const std::string&) { Answered(); });
  xpAchievements->UnlockAchievement(completedAchievements.front().achievementID);
}

// Success and failure are handled alike, and the achievement stays achieved. With ids 3 and 7
// queued for one profile, the answer for 3 leaves 7 pending, so nothing is stored; the answer for
// 7 clears the queue and Store writes both.
void AchievementManager::Answered() {
  if (onComplete_) xpAchievements->onUnlockComplete.Remove(*onComplete_);
  if (onFailed_) xpAchievements->onUnlockFailed.Remove(*onFailed_);
  onComplete_.reset();
  onFailed_.reset();
  inFlight_ = false;
  if (completedAchievements.empty()) return;
  const auto done = completedAchievements.front();
  completedAchievements.pop_front();
  if (!Pending(done.profileId)) Store(done.profileId);
  SubmitNextAchievement();
}

void AchievementManager::Store(const std::string& profileId) {
  if (profileId.empty()) return;
  auto* profile = FindProfile(profileId);
  const bool current = profileId == profileId_;
  auto kept = held_.find(profileId);
  if (profile && (current || kept != held_.end())) {
    // A copy, so converting to the stored form leaves `endTime` in the live list usable. The live
    // list wins over a held one, which may be older once the player has returned.
    AchievementWrapper wrapper{current ? achievements : kept->second};
    for (auto& achievement : wrapper.achievements) achievement.EndTimeToStored();
    profile->SetAchievementJSON(engine::ToJson(wrapper));
  }
  if (kept != held_.end() && !Pending(profileId)) held_.erase(kept);
}

void AchievementManager::ResetAchievements() {
  achievements = xpAchievements->GetAchievementsList().value_or(std::vector<Achievement>{});
  // Sets the id again so that a reset also works after a failed load, which left it empty.
  if (auto* profile = CurrentProfile()) profileId_ = profile->profileId;
  Store(profileId_);
}

void AchievementManager::ReLockLocalAchievements() {
  platform::Log::Info("RELOCKING local achievements");
  for (auto& achievement : achievements) achievement.achieved = false;
  Store(profileId_);
}

// Changes the live list only: nothing is offered to the platform, and the profile gets it with the
// next Store.
void AchievementManager::SetAchievementComplete(int id) {
  for (auto& achievement : achievements) {
    if (achievement.achievementID == id) {
      achievement.achieved = true;
      return;
    }
  }
}

void AchievementManager::SetAchievementInComplete(int id) {
  for (auto& achievement : achievements) {
    if (achievement.achievementID == id) {
      achievement.achieved = false;
      return;
    }
  }
}

void AchievementManager::DebugLogAchievements() const {
  std::string text = "Achievements loaded : " + std::to_string(achievements.size()) + "\n";
  for (const auto& achievement : achievements) {
    text += achievement.achievmentName + " : " + (achievement.achieved ? "True" : "False") + "\n";
  }
  platform::Log::Info("{}", text);
}

}  // namespace Zentri::Kordo
