// The raycaster of a canvas: it finds the graphics under a pointer, drawn last first, and drops
// those behind something solid in the scene when asked to.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/ray.h"
#include "engine/core/statics.h"
#include "engine/ui/base_raycaster.h"

namespace engine {

class Canvas;
class Graphic;

enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

class GraphicRaycaster : public BaseRaycaster {
 public:
  /// The distance to the nearest solid thing along a ray within `maxDistance` on the layers of
  /// `mask`, or none. Physics fills the three-dimensional one; nothing is solid until it does.
  using BlockingCast =
      std::function<std::optional<float>(const Ray& ray, float maxDistance, std::uint32_t mask)>;
  static Static<BlockingCast> blocking3D;
  static Static<BlockingCast> blocking2D;

  /// Drops graphics that face away from the camera.
  bool ignoreReversedGraphics = true;
  BlockingObjects blockingObjects = BlockingObjects::None;
  std::uint32_t blockingMask = ~0u;

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  Camera* EventCamera() const override;
  int SortOrderPriority() const override;
  int RenderOrderPriority() const override;
  Canvas* GetCanvas() const;

 protected:
  /// The graphics of `canvas` under the screen point, drawn last first.
  static void CollectGraphics(Canvas& canvas, const Camera* camera, glm::vec2 screenPoint,
                              std::vector<Graphic*>& results);
};

}  // namespace engine
