// Places the pieces of a room under its root: world-owned meshes and materials, static mesh
// renderers, point lights, the key light and the room's ambient light and fog. Every place is
// built with it, so all share one way of being lit and put together.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace Zentri {

/// The light that fills a room from nowhere in particular, and the haze its far end fades into.
struct RoomAmbience {
  glm::vec3 sky, equator, ground;
  glm::vec3 fog;
  float fogStart = 0, fogEnd = 0;
};

/// Motes that drift through a room for ever: dust, mist, snow. They are born in a box, fade in
/// and out over their lives and keep to `maxParticles`.
struct DriftStyle {
  glm::vec3 box{1};
  float rate = 5;
  engine::FloatRange lifetime{6}, speed{0.05f}, size{0.02f};
  glm::vec4 colour{1};
  int maxParticles = 50;
  /// Born moving along the box's +z; a rotated box sends them another way.
  glm::vec3 euler{0};
  /// In the world, so that they fall free of the object.
  bool inWorld = false;
  /// When in their lives they are fully shown, and when they begin to fade.
  float fadeIn = 0.3f, fadeOut = 0.7f;
};

/// A mesh the current world owns, filled by `fill`.
engine::Ref<engine::Mesh> MakeRoomMesh(const std::function<void(engine::Mesh&)>& fill);

/// A box whose uvs repeat a texture every `repeat` metres (across, then up or along) over its
/// faces, so that a wall of any size shows tiles or bricks of one size.
void TiledBox(engine::Mesh& mesh, glm::vec3 size, glm::vec2 repeat);
/// A floor `size` wide along x and deep along z whose uvs repeat every `repeat` metres.
void TiledFloor(engine::Mesh& mesh, glm::vec2 size, int subdivisions, float repeat);

/// While one lives, what a room builder makes is the world's shared art, made on a place's first
/// visit and kept for every later one; otherwise it is the visit's own.
class SharedRoomArt {
 public:
  SharedRoomArt() { ++*making_; }
  ~SharedRoomArt() { --*making_; }
  SharedRoomArt(const SharedRoomArt&) = delete;
  SharedRoomArt& operator=(const SharedRoomArt&) = delete;
  static bool Making() { return *making_ > 0; }

 private:
  static inline engine::Static<int> making_{0};
};

/// On a room's root: the materials made for this visit alone, let go of when the room goes, so
/// that coming and going between places leaves none behind.
class RoomVisitArt : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Material>> materials;
  void OnDestroy() override;
};

class RoomBuilder {
 public:
  explicit RoomBuilder(engine::Transform& root);

  /// A lit material, tinted by `color` and textured when `texture` is set.
  engine::Ref<engine::Material> Lit(glm::vec4 color, float smoothness,
                                    engine::Ref<engine::Texture> texture = {});
  /// An unlit material for what glows: diffusers, lamp openings, lit window glass.
  engine::Ref<engine::Material> Glow(glm::vec4 color);
  /// An additive, two-sided material for beams of light; it writes no depth.
  engine::Ref<engine::Material> Beams(glm::vec4 color);

  /// A piece that never moves, so static batching merges it with its neighbours. It goes under
  /// `parent`, or the room's root when that is null.
  engine::MeshRenderer& Place(const std::string& name, engine::Ref<engine::Mesh> mesh,
                              engine::Ref<engine::Material> material, glm::vec3 at,
                              glm::vec3 euler = glm::vec3(0), engine::Transform* parent = nullptr);

  /// A point light under `parent`, or the room's root when that is null.
  engine::Light& PointLight(const std::string& name, glm::vec3 at, glm::vec3 color, float intensity,
                            float range, engine::Transform* parent = nullptr);
  engine::ParticleSystem& Drift(const std::string& name, glm::vec3 at, const DriftStyle& style);
  /// The room's one shadow-casting directional light, turned by `euler` degrees; it becomes the
  /// render settings' sun.
  engine::Light& KeyLight(const std::string& name, glm::vec3 euler, glm::vec3 color,
                          float intensity);
  /// Sets the ambient light and linear fog; the sky behind everything is the fog's colour.
  void Ambience(const RoomAmbience& ambience);

  engine::World& World() { return world_; }
  engine::Transform& Root() { return root_; }

 private:
  /// The material goes with the room unless it is shared art.
  engine::Ref<engine::Material> ForThisVisit(engine::Ref<engine::Material> material);

  engine::World& world_;
  engine::Transform& root_;
};

}  // namespace Zentri
