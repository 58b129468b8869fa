/*
 * Joins the account to the platform's user record, the calibration values, the pause callback and
 * the colour swatch, and builds the objects that carry these links. Calibration travels both ways
 * through values_: a profile change copies the settings in and publishes a pointer to them, while
 * a calibration change or a save copies them back. The links meet the other code through shared
 * pointers, events and a callback, which their Awake methods set up. BuildProfiles makes the user
 * and its boards first, then the account with its links, then achievements and analytics.
 */
#include "scenes/startup/profile_links.h"

#include "online/web/analytics_provider_amplitude.h"
#include "online/web/backend_services_manager.h"
#include "online/web/error_logger.h"
#include "online/web/web_settings.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "profiles/account/profile_followers.h"
#include "profiles/achievements/achievement_manager.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"
#include "profiles/leaderboards/leaderboards.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "services/analytics/analytics_manager.h"
#include "ui/settings/colour_swatch_view.h"
#include "vr/pause/pause_links.h"

namespace Zentri {

using Profiles::AccountManager;
using Profiles::KordoUser;

void PlatformUserLink::Awake() {
  instance = this;
}

void PlatformUserLink::OnDestroy() {
  // Cleared only while it still names this component, so an old link destroyed after a newer one
  // has woken does not take the newer one away.
  if (*instance == this) instance = nullptr;
}

void PlatformUserLink::SetUser(std::uint64_t userId, const std::string& userName,
                               const std::string& iconId) {
  // The user is looked up on this same object at each call; with no KordoUser there, the details
  // are dropped.
  if (auto* user = gameObject.GetComponent<KordoUser>()) user->SetUser(userId, userName, iconId);
}

const std::string& PlatformUserLink::IconId() const {
  // The method returns a reference, so the fallback has to outlive the call; a plain local would
  // dangle. The other result refers to the user's own iconId and lasts no longer than that user.
  static const std::string none;
  auto* user = gameObject.GetComponent<KordoUser>();
  return user ? user->iconId : none;
}

void PlatformUserLink::SetUserIcon(const platform::UserPicture& picture) {
  if (auto* user = gameObject.GetComponent<KordoUser>()) user->userIcon = picture;
}

void ProfileCalibrationLink::Awake() {
  AccountManager::profileChanged->Add(*this, &ProfileCalibrationLink::ProfileChanged);
  // A save is already under way when this runs, so the values are copied in without marking the
  // account changed. A calibration change has no save behind it, so the next handler passes true.
  AccountManager::onSaving->Add(*this, [this] { StoreValues(false); });
  Vorta::ProfileCalibration::onChanged->Add(*this, [this] { StoreValues(true); });
}

void ProfileCalibrationLink::OnDestroy() {
  // The shared pointer leads into this component's own values_, so it would dangle after
  // destruction. A pointer that leads elsewhere is left alone.
  if (*Vorta::ProfileCalibration::current == &values_) Vorta::ProfileCalibration::current = nullptr;
}

void AccountPauseLink::Awake() {
  // Captures nothing and finds the manager when called, so it holds no pointer that could go stale
  // and does nothing while no manager exists.
  Vorta::PauseLinks::forceAccountSave = [] {
    if (auto* manager = *AccountManager::instance) manager->ForceSaveNow();
  };
}

void AccountPauseLink::OnDestroy() {
  Vorta::PauseLinks::forceAccountSave = nullptr;
}

void SwatchLink::Awake() {
  // Manager, profile and swatch are all fetched when the event fires, so this link does not depend
  // on which of them was created first; if one is missing, the colours stay as they are.
  AccountManager::profileChanged->Add(*this, [] {
    auto* manager = *AccountManager::instance;
    auto* profile = manager ? manager->CurrentProfile() : nullptr;
    auto* swatch = *Kordo::MoveCueColorSwatch::instance;
    if (profile && swatch) swatch->SetPlayerColours(profile->settings.kordo.colourSwatchName);
  });
}

// Without a current profile it returns before touching anything, so earlier values and the
// published pointer stay. A field added here needs its counterpart in StoreValues, or edits to it
// will not reach the profile.
void ProfileCalibrationLink::ProfileChanged() {
  auto* manager = *AccountManager::instance;
  auto* profile = manager ? manager->CurrentProfile() : nullptr;
  if (!profile) return;
  const auto& settings = profile->settings;
  values_.leftController_offset = settings.kordo.leftController_offset;
  values_.leftController_lea = settings.kordo.leftController_lea;
  values_.rightController_offset = settings.kordo.rightController_offset;
  values_.rightController_lea = settings.kordo.rightController_lea;
  values_.boxingGripAngle = settings.kordo.boxingGripAngle;
  values_.audioLatency = settings.audioLatency;
  values_.heightCm = settings.heightCm;
  values_.roomOffset = settings.roomOffset;
  // Set only after every field is copied, since it permits StoreValues to write back. The pointer
  // is published before the event goes out, so that listeners reading through it find the new
  // profile's values.
  haveProfile_ = true;
  Vorta::ProfileCalibration::current = &values_;
  Vorta::ProfileCalibration::onProfileChanged->Invoke();
}

void ProfileCalibrationLink::StoreValues(bool markDirty) {
  auto* manager = *AccountManager::instance;
  auto* profile = manager ? manager->CurrentProfile() : nullptr;
  // Until a first profile has been copied in, values_ holds just its initial contents; a save at
  // that point would otherwise overwrite the player's stored calibration with them.
  if (!profile || !haveProfile_) return;
  auto& settings = profile->settings;
  settings.kordo.leftController_offset = values_.leftController_offset;
  settings.kordo.leftController_lea = values_.leftController_lea;
  settings.kordo.rightController_offset = values_.rightController_offset;
  settings.kordo.rightController_lea = values_.rightController_lea;
  settings.kordo.boxingGripAngle = values_.boxingGripAngle;
  settings.audioLatency = values_.audioLatency;
  settings.heightCm = values_.heightCm;
  settings.roomOffset = values_.roomOffset;
  // Comes after the copies, so the settings are complete when the account is marked. The manager
  // cannot be null here, because the profile was obtained from it.
  if (markDirty) manager->SaveChanges();
}

namespace {

/// A board of the platform, by its id and its label.
Leaderboards::SteamLeaderboardWrapper& Board(engine::Transform& parent, const std::string& id,
                                             const std::string& displayName) {
  auto& board = engine::CreateObject("Leaderboard " + id, &parent)
                    .AddComponent<Leaderboards::SteamLeaderboardWrapper>();
  board._leaderboardId = id;
  board._displayName = displayName;
  return board;
}

/// The boards every player shares, and the player's own: survival's board, and the blank one
/// that shows the board of whichever class the player looks at.
void BuildLeaderboards(KordoUser& user) {
  // Survival appears under both parents with the same id: one wrapper belongs to the shared set
  // and another to the player's own, so changing one object leaves the other as it is.
  auto& global = engine::CreateObject("GlobalLeaderboards", &user.transform);
  user._globalLeaderboards = global.AddComponent<Leaderboards::Leaderboards>();
  Board(global.transform, kSurvivalLeaderboard, "Survival");

  auto& own = engine::CreateObject("IndividualLeaderboards", &user.transform);
  auto& boards = own.AddComponent<Leaderboards::Leaderboards>();
  user._individualLeaderboards = boards;
  Board(own.transform, kSurvivalLeaderboard, "Survival");
  // Kept by reference as well as parented here, so that its id and label can be filled in later
  // without searching the children.
  boards.blankLeaderBoard = Board(own.transform, "", "");
}

}  // namespace

void BuildProfiles() {
  auto& user = engine::CreateObject("KordoUser");
  auto& kordoUser = user.AddComponent<KordoUser>();
  // Has to be on the KordoUser's own object, because PlatformUserLink looks for the user among its
  // neighbouring components.
  user.AddComponent<PlatformUserLink>();
  kordoUser.stats = user.AddComponent<Profiles::SaveFileStats>();
  BuildLeaderboards(kordoUser);
  auto& account = engine::CreateObject("AccountManager");
  account.AddComponent<AccountManager>();
  account.AddComponent<ProfileCalibrationLink>();
  account.AddComponent<AccountPauseLink>();
  account.AddComponent<SwatchLink>();
  account.AddComponent<Profiles::ProfileFollowers>();
  account.AddComponent<Kordo::CueColoursFollowProfile>();
  engine::CreateObject("AchievementManager").AddComponent<Kordo::AchievementManager>();
  auto& analytics = engine::CreateObject("AnalyticsManager");
  auto& manager = analytics.AddComponent<Analytics::AnalyticsManager>();
  // The web clients stand beside it, each only when the settings give it somewhere to go.
  const auto& web = *Web::settings;
  if (!web.analyticsEndpoint.empty()) {
    auto& provider = analytics.AddComponent<Analytics::AnalyticsProviderAmplitude>();
    provider.endpoint = web.analyticsEndpoint;
    provider.apiKey = web.analyticsApiKey;
    // Adding the component is not enough: the manager reaches its providers through this list.
    // With an empty endpoint, nothing is added to it here.
    manager.providers.emplace_back(provider);
  }
  if (!web.errorLogEndpoint.empty()) {
    analytics.AddComponent<ErrorLogger>().loggingEndpoint = web.errorLogEndpoint;
  }
  if (!web.backendEndpoint.empty()) {
    // Gets an object of its own, unlike the provider and the error logger, which share the
    // analytics object.
    engine::CreateObject("BackendServicesManager")
        .AddComponent<Backend::BackendServicesManager>()
        .baseUrl = web.backendEndpoint;
  }
}

}  // namespace Zentri
