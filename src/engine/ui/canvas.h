// A surface that draws user-interface graphics: in the world (the game's menus, in metres per
// canvas unit set by the transform's scale) or over the screen (the desktop editors, in pixels
// with the origin at the bottom-left). It keeps its graphics in draw order and, only when
// something on it changed, merges them into one mesh per material run, drawn by hidden child
// renderers whose sorting order follows the canvas's.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic;

enum class RenderMode { WorldSpace, ScreenSpaceOverlay };

class Canvas : public Component {
 public:
  /// The layer that screen-space canvases draw on; the renderer draws it last, in pixels.
  static constexpr int kScreenLayer = 31;
  /// Batches of one canvas sort inside this span of renderer sorting orders.
  static constexpr int kBatchesPerOrder = 1000;

  RenderMode renderMode = RenderMode::WorldSpace;
  /// Higher draws later and is hit first.
  int sortingOrder = 0;
  int sortingLayer = 0;
  /// The camera that sees a world-space canvas; none means the main camera.
  Ref<Camera> worldCamera;

  /// The pixel size of the window that screen-space canvases fill; the window sets it.
  static glm::vec2 ScreenSize();
  static void SetScreenSize(glm::vec2 pixels);

  /// Marks the canvas above `object` for a rebuild.
  static void SetDirty(GameObject& object);
  void SetDirty() { dirty_ = true; }
  bool IsDirty() const { return dirty_; }

  /// The camera for events on this canvas: none for screen space.
  Camera* EventCamera() const;
  /// Sets the transform's scale; 0.001 makes a canvas unit a millimetre.
  void SetMetresPerUnit(float metres);

  /// Graphics on this canvas in draw order, up to date.
  const std::vector<Graphic*>& Graphics();
  /// Builds again now when something changed; the canvas system calls it every frame.
  void Refresh();
  /// How many times the meshes were built, and how many draws the last build made.
  int RebuildCount() const { return rebuildCount_; }
  int DrawCount() const { return static_cast<int>(batches_.size()); }
  const std::vector<Ref<MeshRenderer>>& BatchRenderers() const { return batches_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Placed;
  struct Scratch;
  void Rebuild();
  bool MovedSinceBuild();
  void PlaceOnScreen();
  MeshRenderer& BatchRenderer(std::size_t index);

  bool dirty_ = true;
  int rebuildCount_ = 0;
  std::vector<Graphic*> graphics_;
  // The same graphics, for the canvas's own use: one may be gone before the next rebuild.
  std::vector<Ref<Graphic>> graphicRefs_;
  std::vector<glm::mat4> builtPlacement_;  // each graphic's matrix into canvas space, last build
  std::vector<Ref<MeshRenderer>> batches_;
  std::vector<Ref<GameObject>> batchObjects_;
};

/// Lays out and rebuilds every canvas once a frame, before the renderer draws.
class CanvasSystem : public Service {
 public:
  explicit CanvasSystem(World& world);
  ~CanvasSystem() override;
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void RefreshAll();

 private:
  World& world_;
  World::SystemId system_;
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
