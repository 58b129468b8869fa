/*
 * Sends control sounds to SoundEffectManager, flat or at `location`, through the one manager that
 * claimed `instance` in Awake. A locator's Start sets the place and the flag that Play checks, and
 * does nothing if no manager is registered by then.
 */
#include "services/sound/ui_sound_effect_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "services/sound/sound_effect_manager.h"

namespace Zentri::SoundEffects {

void UISoundEffectManager::Awake() {
  if (*instance && *instance != this) {
    platform::Log::Error("Trying to create a second instance of UISoundEffectManager Manager");
    engine::Destroy(*this);
    return;
  }
  instance = this;
}

void UISoundEffectManager::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the first manager's entry.
  if (*instance == this) instance = nullptr;
}

void UISoundEffectManager::Play(SoundEffectId id) const {
  if (source3d) {
    SoundEffectManager::PlaySingle(id, location);
  } else {
    SoundEffectManager::PlaySingle(id);
  }
}

void UISoundEffectManager::PlayButtonPressEffect(std::optional<SoundEffectId> overrideEffect) {
  Play(overrideEffect.value_or(buttonClickEffect));
}

void UISoundEffectManager::PlayRollOverEffect() {
  const auto now = engine::World::Current().GetClock().Wall();
  // A skipped hover leaves nextRollOver alone, so sweeping across many controls keeps sounding at
  // intervals instead of staying silent until the sweep ends.
  if (now <= nextRollOver) return;
  nextRollOver = now + kRollOverGap;
  Play(rollOverEffect);
}

void UISoundEffectLocator::Start() {
  if (auto* manager = *UISoundEffectManager::instance) {
    manager->location = transform.Position();
    manager->source3d = true;
  }
}

}  // namespace Zentri::SoundEffects
