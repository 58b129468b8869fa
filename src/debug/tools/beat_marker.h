// A marker that flashes and fades, for seeing when something happens against the music: the
// tools' scene flashes it on every cue hit.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Zentri::Robot {

/// The marker's alpha `timer` seconds after it was switched on.
float BeatMarkerAlpha(float timer, float fadeTime);

class DebugBeatMarker : public engine::Component {
 public:
  enum class State { Idle = 0, SwitchedOn = 1 };

  engine::Ref<engine::GameObject> _markerObject;
  /// The marker's material, taken when started.
  engine::Ref<engine::Material> _markerMaterial;
  float _fadeTime = 0.5f;
  float _timeSinceSwitch = 0;
  State _state = State::Idle;

  void SwitchOn();
  void SetIdle();
  float Alpha() const;

  void Start() override;
  void Update() override;

 private:
  void SetAlpha(float alpha);
};

}  // namespace Zentri::Robot
