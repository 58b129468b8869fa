/*
 * Animates a room's decoration: colours are set once at start, motion is worked out each frame,
 * lights change when pulsed, and the sky is swapped on enable and disable. An object reference
 * that yields nothing is skipped, so a partly dressed room still runs. Scrolling and bobbing are
 * computed from the world's time, while the rotator adds a fixed turn to the rotation it finds, so
 * its speed follows the frame rate.
 */
#include "session/environments/decorations.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace Zentri {
namespace {

engine::Material* OwnMaterial(engine::GameObject& object) {
  auto* renderer = object.GetComponent<engine::MeshRenderer>();
  return renderer ? renderer->material.Get() : nullptr;
}

}  // namespace

void GlowColour::Start() {
  if (auto* material = OwnMaterial(gameObject)) material->SetColor(kTintColorProperty, _tintColour);
}

void TrailColor::Start() {
  if (auto* material = OwnMaterial(gameObject)) {
    material->SetColor(kTintColorProperty, _tintColour);
    material->SetColor(kCoreColorProperty, _coreColour);
  }
}

void ScrollTex::Update() {
  auto* material = OwnMaterial(gameObject);
  if (!material) return;
  const auto t = static_cast<float>(engine::Time().time);
  const glm::vec4 st = material->GetVector(kTextureTransformProperty, glm::vec4(1, 1, 0, 0));
  // The offset comes from the total time, not from steps added up, so uneven frames do not disturb
  // it. The scale read above is written back unchanged.
  material->SetVector(kTextureTransformProperty, {st.x, st.y, t * ScrollX, t * ScrollY});
}

void CircuitsBehaviour::Start() {
  if (!lr) lr = gameObject.GetComponent<engine::LineRenderer>();
  // Points stay where their transforms are, whichever way this object turns.
  if (auto* line = lr.Get()) line->useWorldSpace = true;
}

void CircuitsBehaviour::Update() {
  auto* line = lr.Get();
  if (!line) return;
  std::vector<glm::vec3> points;
  points.reserve(Connections.size());
  for (const auto& connection : Connections) {
    // A missing connection is left out, so the line runs straight from the point before it to the
    // point after.
    if (auto* point = connection.Get()) points.push_back(point->transform.Position());
  }
  line->SetPositions(std::move(points));
}

// A larger `amplitude` gives a smaller swing, and it must not be zero. With t + masterOffset = 0
// and amplitude 2, the heights are about 0.45, 0.42 and 0.
std::array<float, 3> PrismHeights(double t, float masterOffset, float amplitude) {
  const auto at = [&](float addend) {
    return static_cast<float>(std::sin(t + masterOffset + addend)) / amplitude;
  };
  return {at(2), at(1), at(0)};
}

void PrismBehaviour::Start() {
  masterOffset = engine::World::Current().random.Range(0.0f, 10.0f);
  if (auto* s = S1.Get()) _S1startPosition = s->transform.Position();
  if (auto* s = S2.Get()) _S2startPosition = s->transform.Position();
  if (auto* s = S3.Get()) _S3startPosition = s->transform.Position();
}

void PrismBehaviour::Update() {
  const auto heights = PrismHeights(engine::Time().time, masterOffset, amplitude);
  const std::array<std::pair<engine::GameObject*, glm::vec3>, 3> prisms = {{
      {S1.Get(), _S1startPosition},
      {S2.Get(), _S2startPosition},
      {S3.Get(), _S3startPosition},
  }};
  for (std::size_t i = 0; i < prisms.size(); ++i) {
    if (auto* prism = prisms[i].first) {
      // Set from the start position rather than moved on from the last one, so the bobbing cannot
      // drift.
      prism->transform.SetPosition(prisms[i].second + glm::vec3(0, heights[i], 0));
    }
  }
}

void TransformRotator::Update() {
  auto* target = Target.Get();
  if (!target) return;
  glm::vec3 turn(0);
  // The enum's values double as vector indexes: Y is 1, so only turn.y is set.
  turn[static_cast<int>(Axis)] = RotationSpeed;
  if (SimulationSpace == Space::Self) {
    target->transform.Rotate(turn);
  } else {
    // Multiplying on the left turns the target about the world's axis, however it is already
    // tilted.
    target->transform.SetRotation(engine::Euler(turn) * target->transform.Rotation());
  }
}

void LightingContr::Pulse() {
  auto& random = engine::World::Current().random;
  for (const auto& entry : lights) {
    if (auto* light = entry.Get()) {
      light->color = {random.Value(), random.Value(), random.Value()};
    }
  }
}

namespace {

SkyColours CurrentSky() {
  const auto& settings = engine::World::Current().GetService<engine::RenderSettings>();
  return {settings.skyTop, settings.skyHorizon, settings.skyGround};
}

void PutUp(const SkyColours& sky) {
  auto& settings = engine::World::Current().GetService<engine::RenderSettings>();
  settings.skyTop = sky.top;
  settings.skyHorizon = sky.horizon;
  settings.skyGround = sky.ground;
}

}  // namespace

void LoadSkybox::OnEnable() {
  // Must be read before PutUp overwrites it. With two of these enabled at once, the first sky
  // comes back only if they are disabled in reverse order.
  oldSkybox = CurrentSky();
  PutUp(skyboxMaterial);
}

void LoadSkybox::OnDisable() {
  PutUp(oldSkybox);
}

}  // namespace Zentri
