/*
 * Finds which graphics of one canvas lie under the pointer and appends them, topmost first, to a
 * result list. Raycast first rejects disabled canvases and points off the screen, then measures
 * the nearest scene obstacle through the blocking casts, and last filters the collected graphics
 * by facing and distance. The obstacle distance must be known before the filter runs, as each
 * graphic is compared with it.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

Static<GraphicRaycaster::BlockingCast> GraphicRaycaster::blocking3D;
Static<GraphicRaycaster::BlockingCast> GraphicRaycaster::blocking2D;

Canvas* GraphicRaycaster::GetCanvas() const {
  return gameObject.GetComponent<Canvas>();
}

Camera* GraphicRaycaster::EventCamera() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
  const Canvas* canvas = GetCanvas();
  // Only an overlay canvas competes by its sorting order; the others return the lowest int and so
  // rank below it.
  return canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay ? canvas->sortingOrder
                                                                        : INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
  return SortOrderPriority();
}

void GraphicRaycaster::CollectGraphics(Canvas& canvas, const Camera* camera, glm::vec2 screenPoint,
                                       std::vector<Graphic*>& results) {
  for (Graphic* graphic : canvas.Graphics()) {
    // A depth of -1 marks a graphic that is not drawn, so it can't be hit. These cheap tests come
    // before the geometric one.
    if (graphic->Depth() == -1 || !graphic->raycastTarget) continue;
    if (!graphic->Raycast(screenPoint, camera)) continue;
    results.push_back(graphic);
  }
  // Higher depth is drawn later and so lies on top. The whole vector is sorted, including anything
  // the caller had put in it.
  std::sort(results.begin(), results.end(),
            [](const Graphic* a, const Graphic* b) { return a->Depth() > b->Depth(); });
}

void GraphicRaycaster::Raycast(PointerEventData& eventData,
                               std::vector<RaycastResult>& resultAppendList) {
  Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  const Camera* camera = EventCamera();
  const glm::vec2 point = eventData.position;
  const glm::vec2 screen = Canvas::ScreenSize();
  if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return;
  const Ray ray = ScreenPointRay(camera, point);

  // The largest float stands for no obstacle, so that every real distance passes the later
  // comparison.
  float hitDistance = std::numeric_limits<float>::max();
  if (canvas->renderMode != RenderMode::ScreenSpaceOverlay &&
      blockingObjects != BlockingObjects::None) {
    const float maxDistance = camera ? camera->farClip : 100.0f;
    // The enum's values work as bits: 1 is 2D, 2 is 3D and All = 3 sets both. An unfilled cast is
    // skipped.
    const int which = static_cast<int>(blockingObjects);
    if ((which & 2) && *blocking3D) {
      if (auto d = (*blocking3D)(ray, maxDistance, blockingMask)) hitDistance = *d;
    }
    if ((which & 1) && *blocking2D) {
      if (auto d = (*blocking2D)(ray, maxDistance, blockingMask)) {
        // When both casts hit, the nearer obstacle counts: 3D at 8 and 2D at 5 give 5.
        hitDistance = std::min(hitDistance, *d);
      }
    }
  }

  std::vector<Graphic*> graphics;
  CollectGraphics(*canvas, camera, point, graphics);
  const glm::vec3 viewForward = camera ? camera->transform.Forward() : glm::vec3(0, 0, 1);
  for (Graphic* graphic : graphics) {
    const glm::vec3 forward = graphic->transform.Forward();
    // A zero dot product means the graphic is seen edge-on, and it is dropped along with those
    // facing away.
    if (ignoreReversedGraphics && glm::dot(viewForward, forward) <= 0) continue;
    float distance = 0;
    if (camera) {
      // Distance along the ray to the graphic's plane: a plane 10 units ahead, met at a direction
      // whose dot product with forward is 0.5, is 20 away. Negative means behind the origin.
      // Without a camera the distance stays 0.
      distance = glm::dot(forward, graphic->transform.Position() - ray.origin) /
                 glm::dot(forward, ray.direction);
      if (distance < 0) continue;
    }
    if (distance >= hitDistance) continue;
    RaycastResult result;
    result.gameObject = Ref<GameObject>(graphic->gameObject);
    result.module = Ref<BaseRaycaster>(this);
    result.distance = distance;
    result.screenPosition = point;
    // The index counts results from earlier raycasters too, since the list is shared and appended
    // to.
    result.index = static_cast<float>(resultAppendList.size());
    result.depth = graphic->Depth();
    result.sortingLayer = canvas->sortingLayer;
    result.sortingOrder = canvas->sortingOrder;
    result.worldPosition = camera ? PointOnRay(ray, distance) : glm::vec3(point, 0);
    result.worldNormal = -forward;
    resultAppendList.push_back(result);
  }
}

}  // namespace engine
