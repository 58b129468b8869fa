/*
 * Links the settings toggles to the profile, and the quality toggles to the renderer and a stored
 * preference. The views add their listeners in Start and then call OnEnable, which shows the
 * current values without notifying. A change by the player runs the listener, which writes the new
 * value and saves it. Quality is kept apart from the profile, so it does not change with the
 * player.
 */
#include "ui/settings/game_setting_switches.h"

#include "core/tools/data_folders.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/toggle.h"
#include "platform/files/preferences.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "session/environments/environment_manager.h"
#include "session/states/game_state_manager.h"

namespace Zentri {

namespace {

Profiles::ProfileSettings* AllSettings() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? &profile->settings : nullptr;
}

Profiles::ProfileSettingsKordo* Settings() {
  auto* all = AllSettings();
  return all ? &all->kordo : nullptr;
}

// Session states are told by the name of their game object, so a new or renamed one must be listed
// here for the lighting switch to reach the room while it runs.
bool InSession(const std::string& state) {
  return state == "GameStateExercise" || state == "GameStateTraining" ||
         state == "GameStateSurvival";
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
      // The toggle is looked up again when the change arrives, because the reference may no longer
      // lead to one by then.
      if (auto* toggle = _CueMessages.Get()) UpdateValue(*toggle);
    });
  }
  // Loads the value again, since an enable that came before the reference was set had no toggle to
  // show it on.
  OnEnable();
}

void GameSettingPunchMessagesSwitch::OnEnable() {
  auto* settings = Settings();
  if (auto* t = _CueMessages.Get(); t && settings)
    t->SetIsOnWithoutNotify(settings->displayCueMessage);
}

void GameSettingUISwitch::UpdateLightingValue(const engine::Toggle& toggle) {
  auto* machine = *GameStateManager::instance;
  auto* state = machine ? machine->activeState() : nullptr;
  auto* settings = AllSettings();
  // Without an active state the choice is not stored either, although the toggle itself has
  // already moved.
  if (!state || !settings) return;
  settings->lightSettings =
      toggle.IsOn() ? Profiles::LightSettings::Dark : Profiles::LightSettings::Light;
  Profiles::Profile::SaveChanges();
  // The setting is written before this point, so the environment is asked to change only once the
  // new value is in place. Outside a session the choice is just stored.
  if (InSession(state->gameObject.name)) {
    if (auto* environments = *EnvironmentManager::instance) environments->ToEnvironment();
  }
}

void GameSettingUISwitch::Start() {
  if (auto* t = _LightingMode.Get()) {
    t->onValueChanged.Add(*this, [this](bool) {
      if (auto* toggle = _LightingMode.Get()) UpdateLightingValue(*toggle);
    });
  }
  OnEnable();
}

void GameSettingUISwitch::OnEnable() {
  auto* settings = AllSettings();
  if (auto* t = _LightingMode.Get(); t && settings) {
    t->SetIsOnWithoutNotify(settings->lightSettings == Profiles::LightSettings::Dark);
  }
}

void GraphicsOptionsView::SetQualityLevel(int level) {
  if (level < 0 || level >= static_cast<int>(orderedQualityToggles.size())) return;
  auto* toggle = orderedQualityToggles[level].Get();
  // Every quality toggle reports its changes here with its own index. Going from level 1 to level
  // 2 calls this for both; level 1 is now off and stops here, and only level 2 is applied.
  if (!toggle || !toggle->IsOn()) return;
  engine::World::Current().GetService<engine::Renderer>().SetQualityLevel(level);
  platform::Preferences preferences(::Tools::DataFolders::Writable());
  preferences.SetInt(kQualityPreference, level);
  // The renderer already runs at the new level, so a failed save is only logged and the level
  // stays in force for this run.
  if (auto saved = preferences.Save(); !saved) {
    platform::Log::Warning("The quality was not kept: {}", saved.ErrorMessage());
  }
  platform::Log::Info("Quality set to {}", level);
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
  for (std::size_t i = 0; i < orderedQualityToggles.size(); ++i) {
    if (auto* t = orderedQualityToggles[i].Get()) {
      // The index is captured by value, because the loop variable is gone by the time a toggle
      // reports.
      t->onValueChanged.Add(*this, [this, i](bool) { SetQualityLevel(static_cast<int>(i)); });
    }
  }
  OnEnable();
}

void GraphicsOptionsView::OnEnable() {
  // The level shown is the one the renderer uses, not the stored preference. An index without a
  // toggle leaves the toggles as they are.
  const int current = engine::World::Current().GetService<engine::Renderer>().QualityLevelIndex();
  if (current >= 0 && current < static_cast<int>(orderedQualityToggles.size())) {
    if (auto* t = orderedQualityToggles[current].Get()) t->SetIsOnWithoutNotify(true);
  }
  auto* settings = Settings();
  if (auto* t = headHitToggle.Get(); t && settings)
    t->SetIsOnWithoutNotify(settings->showHeadEffects);
}

void QualityLevelPick::OnPointerDown(engine::PointerEventData&) {
  const auto* toggle = gameObject.GetComponent<engine::Toggle>();
  // Noted at the press, because by the time the click arrives the toggle may have switched on, and
  // a new pick would look like a repeated one.
  wasOn_ = toggle && toggle->IsOn();
}

void QualityLevelPick::OnPointerClick(engine::PointerEventData& eventData) {
  // A level that was off reports its pick through its toggle's change.
  if (eventData.button != engine::InputButton::Left || !wasOn_) return;
  // Cleared so that one press counts for one click. SetQualityLevel still checks that the toggle
  // is on before it acts.
  wasOn_ = false;
  if (auto* options = view.Get()) options->SetQualityLevel(level);
}

}  // namespace Zentri
