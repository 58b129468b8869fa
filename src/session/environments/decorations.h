// The small behaviours that dress an environment: glowing and tinted materials, scrolling
// textures, bobbing prisms, turning parts, pulsing lights, the room's own sky and lines of light
// between points. Each sits on an object of a room, is set up by the room's scene and acts when
// it starts, each frame, or when it is enabled and disabled; nothing else calls them.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/fx/line_renderer.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace Zentri {

/// The colour a glow or a tint is drawn with: the colour of the unlit and additive materials.
inline constexpr const char* kTintColorProperty = "_Color";
/// The light a surface gives off by itself, over its tint: the lit material's emission.
inline constexpr const char* kCoreColorProperty = "_Emission";
/// The main texture's scale (xy) and offset (zw).
inline constexpr const char* kTextureTransformProperty = "_MainTex_ST";

/// Tints its renderer's material once, at start.
class GlowColour : public engine::Component {
 public:
  glm::vec4 _tintColour{1};
  void Start() override;
};

/// Tints its renderer's material and gives it a core colour, at start.
class TrailColor : public engine::Component {
 public:
  glm::vec4 _tintColour{1};
  glm::vec4 _coreColour{1};
  void Start() override;
};

/// Slides its material's main texture along at a steady speed, in texture units per second.
class ScrollTex : public engine::Component {
 public:
  float ScrollX = 0.5f;
  float ScrollY = 0.5f;
  void Update() override;
};

/// A line of light through the world positions of its connections, in their order.
class CircuitsBehaviour : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Connections;
  engine::Ref<engine::LineRenderer> lr;
  void Start() override;
  void Update() override;
};

/// Three objects that bob up and down a radian apart, from a phase of their own.
class PrismBehaviour : public engine::Component {
 public:
  engine::Ref<engine::GameObject> S1, S2, S3;
  glm::vec3 _S1startPosition{0}, _S2startPosition{0}, _S3startPosition{0};
  float masterOffset = 0;
  /// Divides the swing: 2 keeps each within half a metre of where it started.
  float amplitude = 1;
  void Start() override;
  void Update() override;
};

/// The heights of the three prisms over their start heights, at time `t`.
std::array<float, 3> PrismHeights(double t, float masterOffset, float amplitude);

/// Turns its target a fixed number of degrees every frame about one axis.
class TransformRotator : public engine::Component {
 public:
  enum class AxisType { X = 0, Y = 1, Z = 2 };
  enum class Space { World = 0, Self = 1 };
  engine::Ref<engine::GameObject> Target;
  AxisType Axis = AxisType::Y;
  Space SimulationSpace = Space::Self;
  /// Degrees per frame, not per second.
  float RotationSpeed = 0;
  void Update() override;
};

/// Gives each of its lights a new random colour on every pulse.
class LightingContr : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Light>> lights;
  void Pulse();
};

/// The sky behind a room: its gradient from top to horizon to ground.
struct SkyColours {
  glm::vec3 top{0}, horizon{0}, ground{0};
  friend bool operator==(const SkyColours&, const SkyColours&) = default;
};

/// Puts its sky up while enabled and gives back the one it found when disabled.
class LoadSkybox : public engine::Component {
 public:
  SkyColours skyboxMaterial;
  SkyColours oldSkybox;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Zentri
