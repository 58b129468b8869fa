// What the renderer's passes share: its GPU state, the items they draw and the uniforms of a
// pass. Only the renderer's own files include this.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_lights.h"
#include "engine/render/shader_programs.h"

namespace engine {

constexpr int kProgramCount = static_cast<int>(PassProgram::Count);

struct DrawItem {
  Mesh* mesh;
  Material* material;
  glm::mat4 model;
  float distance;
  int sortingOrder;
  bool mirrored;
  bool receiveShadows;
  int group = 0;  // opaque items of one mesh, material and flags share a group
};

/// The uniforms that stay the same across one camera's (or the overlay's) draws.
struct Pass {
  int id = 0;
  glm::mat4 viewProjection{1};
  glm::mat4 inverseViewProjection{1};
  glm::vec3 cameraPosition{0};
  bool fog = true;
  bool shadows = false;
  /// No shadows and at most one light: lit meshes take the plain program.
  bool plainLighting = false;
  /// Plain, and without the lights' glints on smooth surfaces.
  bool matte = false;
  glm::mat4 shadowMatrix{1};
};

using BatchKey = std::tuple<std::uint32_t, std::uint32_t, int, bool, bool>;

struct StaticBatch {
  std::vector<std::uint64_t> signature;
  std::unique_ptr<Mesh> mesh;
  Ref<Material> material;
  int layer = 0;
  bool castShadows = true;
  bool receiveShadows = true;
  Bounds bounds;
};

struct RendererState {
  platform::GlContext* context = nullptr;
  GpuProgram programs[kProgramCount];
  GpuResources resources;
  unsigned instanceBuffer = 0;
  unsigned emptyVao = 0;
  unsigned whiteTexture = 0;
  unsigned shadowTexture = 0;
  unsigned shadowFramebuffer = 0;
  int shadowResolution = 0;
  /// The driver can read an sRGB texture's bytes as they stand, so that the finished picture
  /// reaches the window as a plain copy rather than decoded and encoded again.
  bool copiesEncoded = false;
  RenderTarget screen;
  std::unordered_map<const Texture*, std::pair<Ref<Texture>, RenderTarget>> textureTargets;
  std::unordered_map<unsigned, RenderTarget> eyes;
  std::map<BatchKey, StaticBatch> batches;
  std::vector<glm::mat4> instances;
  std::unique_ptr<Mesh> overlayQuad;  // for cameras' overlay colours
  std::unique_ptr<Material> overlayMaterial;
  int programPass[kProgramCount] = {};
  int nextPass = 1;
  SceneLights lights;

  GpuProgram& Program(PassProgram p) { return programs[static_cast<int>(p)]; }
};

inline bool IsTransparent(const Material& material) {
  return material.blend != BlendMode::Opaque;
}

/// A stable sort; the library's own warns on this compiler's headers.
/// Sorting runs every frame, so its working lists are kept: once grown, it allocates nothing.
template <class T, class Less>
void StableSort(std::vector<T>& items, Less less) {
  static thread_local std::vector<std::size_t> order;
  static thread_local std::vector<T> sorted;
  if (order.capacity() == 0) {
    // Room for what a room, its panels and a class's cues draw, from the first frame.
    order.reserve(1024);
    sorted.reserve(1024);
  }
  order.resize(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (less(items[a], items[b])) return true;
    if (less(items[b], items[a])) return false;
    return a < b;
  });
  sorted.clear();
  for (std::size_t i : order) sorted.push_back(std::move(items[i]));
  items.swap(sorted);
  sorted.clear();
}

/// Static renderers that share a material, layer and shadow flags become one mesh, built again
/// only when that set (or a member's mesh or placement) changes.
void UpdateStaticBatches(std::map<BatchKey, StaticBatch>& batches);

/// The sun's shadow map around the eye; returns the matrix from world to shadow-map texture.
glm::mat4 RenderShadowMap(RendererState& s, const QualityLevel& quality, glm::vec3 eye,
                          glm::vec3 forward, std::uint32_t cullingMask, CameraStats& stats);

/// One instanced draw of `mesh` at every matrix in `models`; counted when `stats` is given.
void DrawInstances(RendererState& s, Mesh& mesh, const std::vector<glm::mat4>& models,
                   CameraStats* stats);

/// Everything `camera` sees, into `target`'s multisampled buffer.
void DrawCamera(RendererState& s, Camera& camera, const RenderTarget& target,
                const QualityLevel& quality, const RenderSettings& settings, CameraStats& stats);

/// The layer-31 renderers over the window's picture, in pixels of `screen`.
void DrawOverlays(RendererState& s, const RenderTarget& target, glm::ivec2 screen,
                  const RenderSettings& settings, CameraStats& stats);

}  // namespace engine
