/*
 * Flashes a marker through the alpha of its material's colour: `SwitchOn` makes it opaque and
 * restarts the clock, and `Update` lowers it in a straight line over `_fadeTime`. Without a
 * material, writes do nothing and `Alpha` reads 0.
 */
#include "debug/tools/beat_marker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Zentri::Robot {

namespace {
constexpr const char* kColor = "_Color";
}

float BeatMarkerAlpha(float timer, float fadeTime) {
  // Keeps the division below from a zero or negative fade time; such a marker counts as faded.
  if (fadeTime <= 0) return 0;
  // With a fade of 0.5 s, 0.125 s after the switch gives 1 - 0.25 = 0.75.
  return std::clamp(1 - timer / fadeTime, 0.0f, 1.0f);
}

void DebugBeatMarker::Start() {
  if (auto* marker = _markerObject.Get()) {
    if (auto* renderer = marker->GetComponent<engine::MeshRenderer>()) {
      _markerMaterial = renderer->material;
    }
  }
  // Comes after the material is found, or the alpha it was made with would stay visible.
  SetIdle();
}

void DebugBeatMarker::SwitchOn() {
  _timeSinceSwitch = 0;
  _state = State::SwitchedOn;
  SetAlpha(1);
}

void DebugBeatMarker::SetIdle() {
  _state = State::Idle;
  SetAlpha(0);
}

void DebugBeatMarker::Update() {
  if (_state != State::SwitchedOn) return;
  _timeSinceSwitch += static_cast<float>(engine::Time().deltaTime);
  // Past the fade the marker keeps the alpha it last had.
  if (_timeSinceSwitch > _fadeTime) {
    _state = State::Idle;
    return;
  }
  SetAlpha(BeatMarkerAlpha(_timeSinceSwitch, _fadeTime));
}

float DebugBeatMarker::Alpha() const {
  const auto* material = _markerMaterial.Get();
  return material ? material->GetColor(kColor).a : 0;
}

void DebugBeatMarker::SetAlpha(float alpha) {
  if (auto* material = _markerMaterial.Get()) {
    auto color = material->GetColor(kColor);
    color.a = alpha;
    material->SetColor(kColor, color);
  }
}

}  // namespace Zentri::Robot
