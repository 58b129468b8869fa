// The raycaster of a world-space canvas for laser pointers: it meets the pointer's world ray with
// the canvas and with every drawn graphic's rectangle, and returns the hits drawn last first.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/ray.h"
#include "engine/ui/event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Vorta {

class UIRaycaster : public engine::GraphicRaycaster {
 public:
  struct RaycastHit {
    engine::Graphic* graphic = nullptr;
    glm::vec3 worldPos{0};
    bool fromMouse = false;
  };

  /// One graphic's corners and edges, taken again only when it moved or was replaced.
  struct Raycache {
    std::array<glm::vec3, 4> corners{};
    glm::vec3 oldposition{0};
    glm::vec3 BottomEdge{0};
    glm::vec3 LeftEdge{0};
    const void* key = nullptr;
  };

  /// This canvas's cursor: never hit itself, and the target of RaycastPointer.
  engine::Ref<engine::GameObject> pointer;
  int sortOrder = 0;
  /// For canvases of many elements: meet the canvas plane once and test cached corners.
  bool useOptimisedRaycast = false;
  /// With the optimised test: graphics wholly above or below the canvas are not tested.
  bool cullContentsToCanvasBorders = true;

  /// Handles laser pointer events only; others find nothing here.
  void Raycast(engine::PointerEventData& eventData,
               std::vector<engine::RaycastResult>& resultAppendList) override;
  void Raycast(engine::PointerEventData& eventData,
               std::vector<engine::RaycastResult>& resultAppendList, const engine::Ray& ray,
               bool checkForBlocking);
  /// A ray from the event camera to `pointer`, without blocking checks.
  void RaycastPointer(engine::PointerEventData& eventData,
                      std::vector<engine::RaycastResult>& resultAppendList);
  void GraphicRaycast(engine::Canvas& canvas, const engine::Ray& ray,
                      std::vector<RaycastHit>& results);
  void GraphicRaycastOptimised(engine::Canvas& canvas, const engine::Ray& ray,
                               std::vector<RaycastHit>& results);

  /// Whether the ray meets the rectangle; its bottom and left edges are inside, the top and
  /// right outside. `worldPos` is the point met, or zero.
  static bool RayIntersectsRectTransform(const engine::RectTransform& rect, const engine::Ray& ray,
                                         glm::vec3& worldPos);

  /// The result's world point on the event camera's screen.
  glm::vec2 GetScreenPosition(const engine::RaycastResult& result) const;
  std::vector<engine::Ref<engine::GameObject>>& GetObjectsUnderPointer() { return lastHovered; }

  /// The laser module leads and keeps this canvas as its focussed one.
  bool IsFocussed() const;

  /// The headset camera of the camera rig.
  engine::Camera* EventCamera() const override;
  int SortOrderPriority() const override { return sortOrder; }

  /// The objects the pointer was over at the last raycast.
  std::vector<engine::Ref<engine::GameObject>> lastHovered;

 private:
  std::vector<RaycastHit> m_RaycastResults;
  std::vector<RaycastHit> s_SortedGraphics;
  std::vector<Raycache> raycache;
  std::array<glm::vec3, 4> canvasCorners{};
};

}  // namespace Vorta
