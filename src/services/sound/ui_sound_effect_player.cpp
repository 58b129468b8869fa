/*
 * Walks an object tree to put a player on each control, and passes the players' pointer events to
 * the UI sound manager. The manager is looked up at each event, so a control stays silent while
 * there is none.
 */
#include "services/sound/ui_sound_effect_player.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "services/sound/sound_effect_manager.h"
#include "services/sound/ui_sound_effect_manager.h"

namespace Zentri::SoundEffects {
namespace {

bool IsControl(const engine::GameObject& object) {
  return object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>() ||
         object.GetComponent<engine::Slider>() || object.GetComponent<engine::InputField>();
}

// Goes on below controls as well, as they can contain others. Running it again adds players only
// to controls that still lack one.
int InstallBelow(engine::GameObject& object) {
  int added = 0;
  if (IsControl(object) && !object.GetComponent<UISoundEffectPlayer>()) {
    object.AddComponent<UISoundEffectPlayer>();
    ++added;
  }
  for (auto* child : object.transform.Children()) added += InstallBelow(child->gameObject);
  return added;
}

}  // namespace

void UISoundEffectPlayer::OnPointerEnter(engine::PointerEventData&) {
  if (auto* manager = *UISoundEffectManager::instance) manager->PlayRollOverEffect();
}

void UISoundEffectPlayer::OnPointerDown(engine::PointerEventData&) {
  auto* manager = *UISoundEffectManager::instance;
  if (!manager) return;
  // Looked up at each press, so an override added after the player still counts.
  if (const auto* custom = gameObject.GetComponent<UISoundEffectOverride>()) {
    manager->PlayButtonPressEffect(custom->buttonPressOverride);
  } else {
    manager->PlayButtonPressEffect();
  }
}

int UISoundEffectInstaller::Install(engine::GameObject& root) {
  return InstallBelow(root);
}

void UISoundEffectInstaller::Update() {
  // Tries again each frame until the sound manager exists, then runs once. Controls added to the
  // menu later need their own call to Install.
  if (installed_ || !*SoundEffectManager::instance) return;
  Install(gameObject);
  installed_ = true;
}

}  // namespace Zentri::SoundEffects
