/*
 * Records when a tracked controller touches a trigger gate, and re-arms a glove's hits once it is
 * back below a depth threshold. Gates accept only colliders with a motion tracker on their object
 * or somewhere beneath it.
 */
#include "rhythm/scoring/glove_gates.h"

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "vr/input/controller_motion_tracker.h"

Vorta::ControllerMotionTracker* TrackerOf(const engine::GameObject& toucher) {
  // In the order of a search through the children: the object's own first, then depth first.
  if (auto* tracker = toucher.GetComponent<Vorta::ControllerMotionTracker>()) return tracker;
  for (const auto* child : toucher.transform.Children()) {
    if (auto* tracker = TrackerOf(child->gameObject)) return tracker;
  }
  return nullptr;
}

namespace {
bool CarriesTracker(const engine::Collider& other) {
  return TrackerOf(other.gameObject) != nullptr;
}
}  // namespace

void MotionCheckGate::ResetGate() {
  // Forgetting the touch lets a collider already inside count again through `OnTriggerStay`.
  _timeAtLastTouch = kNeverTouched;
  _renderer = GetComponent<engine::MeshRenderer>();
  if (auto* renderer = _renderer.Get()) {
    auto* constants = *Zentri::Constants::instance;
    // Without constants the gate is hidden.
    renderer->SetEnabled(constants && constants->ShowMotionCheckGates);
  }
}

void MotionCheckGate::Touch() {
  _timeAtLastTouch = CurrentTime();
}

float MotionCheckGate::CurrentTime() const {
  return static_cast<float>(engine::Time().time);
}

float MotionCheckGate::GetTimeSinceLastTouch() const {
  // At 20 seconds, a touch at 18 gives 2, while an untouched gate gives 21, longer than the clock
  // has run.
  return HasBeenTouched() ? CurrentTime() - _timeAtLastTouch : CurrentTime() + 1;
}

void MotionCheckGate::SetMaterialColor(glm::vec4 color) {
  if (auto* renderer = _renderer.Get()) {
    if (auto* material = renderer->material.Get()) material->SetColor("_Color", color);
  }
}

void MotionCheckGate::Start() {
  ResetGate();
}

void MotionCheckGate::OnTriggerEnter(engine::Collider& other) {
  if (CarriesTracker(other)) Touch();
}

void MotionCheckGate::OnTriggerStay(engine::Collider& other) {
  // Records only a first touch, so staying inside does not move the time forward.
  if (!HasBeenTouched() && CarriesTracker(other)) Touch();
}

void GloveHitController::OnHit(float /*velocityScale*/) {}

void GloveHitController::Start() {
  hitEnabled = true;
}

void GloveHitController::Update() {
  // Only switches hits on; with a threshold of 0.3, a z of 0.25 does so and 0.35 does not.
  if (!hitEnabled && transform.Position().z < resetMoveThresholdZ) hitEnabled = true;
}
