/*
 * Start, the profile event raised by KordoProfileView and a save all end in Show, which selects a
 * panel by its id and does nothing while no menu switch exists.
 */
#include "ui/settings/initial_settings_view.h"

#include "core/panels/menu_child_switch.h"
#include "profiles/account/account_manager.h"
#include "services/sound/sound_effect_manager.h"
#include "ui/profiles/kordo_profile_view.h"

namespace Zentri {

namespace {

void Show(const std::string& panel) {
  if (auto* menus = *MenuChildSwitch::instance) menus->Select(panel);
}

}  // namespace

void InitialSettingsView::Awake() {
  Profiles::KordoProfileView::onProfileCreated->Add(*this, &InitialSettingsView::OnSelectProfile);
}

void InitialSettingsView::Start() {
  SelectMainMenu();
}

void InitialSettingsView::SelectMainMenu() {
  SoundEffects::SoundEffectManager::PlaySingle(menuAppearSoundEffect);
  Show(kHomePanel);
}

void InitialSettingsView::OnSelectProfile() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  // With no profile, or with no panel id set, the choice falls through to home, so the menu still
  // has a panel to stand on.
  if (profile && profile->settings.firstPlay && !profileDetailsPanel.empty()) {
    Show(profileDetailsPanel);
  } else {
    SelectMainMenu();
  }
}

void InitialSettingsView::SaveSettings() {
  // Without an account manager nothing is kept, but the menu still goes home.
  if (auto* accounts = *Profiles::AccountManager::instance) accounts->SaveChanges();
  SelectMainMenu();
}

}  // namespace Zentri
