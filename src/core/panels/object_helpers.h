// Small components that scenes use to manage their objects: showing one for a while, hiding one
// when the scene starts, placing a copy of a template, and a marker for the authoring tools.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri {

/// Shows its object for `_duration` seconds from the last SwitchOn; hidden when it starts, unless
/// it was switched on before.
class ActivateTemporary : public engine::Component {
 public:
  float _duration = 1;
  float _timeActivated = 0;

  /// Shows the object, or restarts the time of one already showing.
  void SwitchOn();

  void Start() override;
  void Update() override;

 private:
  bool switchedOn_ = false;
};

/// Hides its object when the scene starts.
class DisableThisOnStart : public engine::Component {
 public:
  void Start() override;
};

/// Places a copy of `componentToLoad` at this object's position, as its child, when it starts.
class UIComponentLoader : public engine::Component {
 public:
  engine::Ref<engine::GameObject> componentToLoad;

  void Start() override;
};

/// For the authoring tools only: keeps an object active when a scene is saved.
class ForceActiveOnSave : public engine::Component {
 public:
  bool Enable = true;
};

}  // namespace Zentri
