// Sparks, dust and bursts: particles born from a shape, moving and fading over their lives, drawn
// as camera-facing soft sprites in one mesh per system, rebuilt each frame after LateUpdate work.
// The particle store is sized to maxParticles once, so a running system allocates nothing.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/anim/gradient.h"
#include "engine/core/component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class MeshRenderer;

/// A value drawn evenly between two bounds each time a particle is born.
struct FloatRange {
  float min = 0;
  float max = 0;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float min, float max) : min(min), max(max) {}
};

/// A colour drawn between two (linear RGBA), at one random blend per particle.
struct ColorRange {
  glm::vec4 a{1};
  glm::vec4 b{1};
  ColorRange() = default;
  ColorRange(glm::vec4 color) : a(color), b(color) {}
  ColorRange(glm::vec4 a, glm::vec4 b) : a(a), b(b) {}
};

/// `count` particles at `time` into each cycle of the system, `cycles` times `interval` apart.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
};

enum class SimulationSpace { Local, World };

/// Where particles are born and which way they go, around the object's +z axis.
struct EmitterShape {
  enum class Kind { Sphere, Cone, Box };
  Kind kind = Kind::Cone;
  float radius = 0.1f;
  float angle = 25;  // cone: degrees from the axis at the rim
  glm::vec3 boxSize{1};
  /// Sphere: born on the surface rather than inside.
  bool shell = false;
};

struct Particle {
  glm::vec3 position{0};  // in the simulation space
  glm::vec3 velocity{0};
  glm::vec4 color{1};
  float size = 1;
  float rotation = 0;  // degrees, about the view direction
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public Component {
 public:
  float duration = 5;
  bool looping = true;
  /// Plays whenever the system is enabled (pooled effects restart); disabling clears it.
  bool playOnAwake = true;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{0.1f};
  FloatRange startRotation{0};
  ColorRange startColor;
  /// Times the world's gravity, 9.81 m/s² down.
  float gravityModifier = 0;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  /// Births beyond this are dropped; lowering it drops the oldest particles at once.
  int maxParticles = 1000;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape;
  std::optional<Gradient> colorOverLifetime;
  std::optional<AnimationCurve> sizeOverLifetime;   // multiplies the start size
  std::optional<AnimationCurve> speedOverLifetime;  // multiplies the speed

  void Play();
  /// Stops emitting; with `clear` the living particles go too, else they live out.
  void Stop(bool clear = false);
  void Clear();
  /// Births `count` particles now, within the limit, also while stopped.
  void Emit(int count);
  /// Emitting, or not yet done with the particles of a run.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  /// Seconds into the current cycle.
  float CycleTime() const { return time_; }
  Mesh* GetMesh() const { return mesh_.Get(); }
  MeshRenderer* Renderer() const { return renderer_.Get(); }

  /// Moves the system on by `seconds`; the world does this each frame in LateUpdate.
  void Simulate(float seconds);
  /// Rebuilds the quads to face a view with these right and up axes (world).
  void BuildMesh(glm::vec3 right, glm::vec3 up);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Reserve();
  void Spawn();
  void EmitOverTime(float from, float to, float seconds);

  std::vector<Particle> particles_;
  Ref<Mesh> mesh_;
  Ref<MeshRenderer> renderer_;
  float time_ = 0;
  float emissionDebt_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool cycleStart_ = false;  // bursts at the cycle's start are still due
};

}  // namespace engine
