// The two gates a punch passes besides its shape: the cue's motion check volume, which remembers
// when a glove came into it, and the glove's pull-back gate, which must be open for a hit.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace Vorta {
class ControllerMotionTracker;
}

/// The hand's tracker on the object that touched a gate or a cue, or below it; none for anything
/// else. It looks without making a list: a fist touches something every few frames.
Vorta::ControllerMotionTracker* TrackerOf(const engine::GameObject& toucher);

/// A trigger below each punch cue; times are seconds of game time.
class MotionCheckGate : public engine::Component {
 public:
  static constexpr float kNeverTouched = -1;
  float _timeAtLastTouch = kNeverTouched;
  engine::Ref<engine::MeshRenderer> _renderer;

  /// Forgets the last touch; the volume is drawn only with the debug switch on.
  void ResetGate();
  void Touch();
  bool HasBeenTouched() const { return _timeAtLastTouch != kNeverTouched; }
  float CurrentTime() const;
  /// Now + 1 when never touched.
  float GetTimeSinceLastTouch() const;
  void SetMaterialColor(glm::vec4 color);

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
};

/// The pull-back gate on each glove. Nothing closes it: a hit does not ask the player to draw
/// back first, and the gate re-opens behind `resetMoveThresholdZ` should anything close it.
class GloveHitController : public engine::Component {
 public:
  bool hitEnabled = false;
  float resetMoveThresholdZ = 0.2f;

  bool CanHit() const { return hitEnabled; }
  void OnHit(float velocityScale);

  void Start() override;
  void Update() override;
};
