#include "ui/settings/game_setting_switches.h"

#include "engine/ui/toggle.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"

namespace Zentri {

namespace {

Profiles::ProfileSettingsKordo* Settings() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? &profile->settings.kordo : nullptr;
}

}  // namespace

void GameSettingPunchMessagesSwitch::UpdateValue(const engine::Toggle& toggle) {
  auto* settings = Settings();
  if (!settings) return;
  settings->displayCueMessage = toggle.IsOn();
  // Kept at once: a switch flipped just before quitting is still flipped next time.
  Profiles::Profile::SaveChanges();
}

void GameSettingPunchMessagesSwitch::Start() {
  if (auto* t = _CueMessages.Get()) {
    t->onValueChanged.Add(*this, [this](bool) {
      if (auto* toggle = _CueMessages.Get()) UpdateValue(*toggle);
    });
  }
  OnEnable();
}

void GameSettingPunchMessagesSwitch::OnEnable() {
  auto* settings = Settings();
  if (auto* t = _CueMessages.Get(); t && settings)
    t->SetIsOnWithoutNotify(settings->displayCueMessage);
}

void GraphicsOptionsView::OnHeadHitEffect() {
  auto* settings = Settings();
  auto* toggle = headHitToggle.Get();
  if (!settings || !toggle) return;
  settings->showHeadEffects = toggle->IsOn();
  Profiles::Profile::SaveChanges();
}

void GraphicsOptionsView::Start() {
  if (auto* t = headHitToggle.Get())
    t->onValueChanged.Add(*this, [this](bool) { OnHeadHitEffect(); });
  OnEnable();
}

void GraphicsOptionsView::OnEnable() {
  auto* settings = Settings();
  if (auto* t = headHitToggle.Get(); t && settings)
    t->SetIsOnWithoutNotify(settings->showHeadEffects);
}

}  // namespace Zentri
