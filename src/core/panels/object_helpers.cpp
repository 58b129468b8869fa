#include "core/panels/object_helpers.h"

#include "engine/core/world.h"
#include "platform/log/log.h"

namespace Zentri {

void ActivateTemporary::Start() {
  // A first SwitchOn on a hidden object runs Start too; that showing must not be cut short.
  if (!switchedOn_) gameObject.SetActive(false);
}

void ActivateTemporary::SwitchOn() {
  _timeActivated = 0;
  switchedOn_ = true;
  if (!gameObject.ActiveSelf()) gameObject.SetActive(true);
}

void ActivateTemporary::Update() {
  _timeActivated += static_cast<float>(engine::Time().deltaTime);
  if (_timeActivated > _duration) gameObject.SetActive(false);
}

void DisableThisOnStart::Start() {
  gameObject.SetActive(false);
}

void UIComponentLoader::Start() {
  auto* source = componentToLoad.Get();
  if (!source) {
    platform::Log::Error("UIComponentLoader {} has nothing to load", Name());
    return;
  }
  auto& copy = engine::World::Current().Instantiate(*source, &transform);
  copy.transform.SetPosition(transform.Position());
}

}  // namespace Zentri
