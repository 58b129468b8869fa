/*
 * The laser event's world ray enters through the overriding Raycast, RaycastPointer builds its own
 * ray from the headset to the canvas's cursor, and both end in the four-argument Raycast. That one
 * finds the nearest blocker, collects hits through the plain or the optimised graphic test, then
 * filters them and appends them to the caller's list. The hit lists are members reused between
 * casts and are cleared at each use. The hover list kept here is also what the laser beam reads to
 * decide whether to stop on the canvas.
 */
#include "vr/pointer/ui_raycaster.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "vr/pointer/cp_ui_input_module.h"
#include "vr/pointer/cp_ui_pointer_event_data.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Vorta {

engine::Camera* UIRaycaster::EventCamera() const {
  auto* rig = *KordoCameraRig::instance;
  return rig ? rig->hmdCamera() : nullptr;
}

bool UIRaycaster::IsFocussed() const {
  if (!engine::World::Exists()) return false;
  auto* module =
      dynamic_cast<CPUIInputModule*>(engine::EventSystem::Current().CurrentInputModule());
  // Compared by identity, so at most one raycaster is focussed at a time; with another kind of
  // input module leading, the cast gives null and none is.
  return module && module->activeGraphicRaycaster.Get() == this;
}

void UIRaycaster::Raycast(engine::PointerEventData& eventData,
                          std::vector<engine::RaycastResult>& resultAppendList) {
  auto* laser = dynamic_cast<CPUIPointerEventData*>(&eventData);
  if (!laser) return;
  // Taken before the cast, so it holds what the event already had hovered, not the hits about to
  // be found.
  lastHovered = laser->hovered;
  Raycast(eventData, resultAppendList, laser->worldSpaceRay, true);
}

void UIRaycaster::RaycastPointer(engine::PointerEventData& eventData,
                                 std::vector<engine::RaycastResult>& resultAppendList) {
  auto* target = pointer.Get();
  auto* camera = EventCamera();
  if (!target || !target->ActiveInHierarchy() || !camera) return;
  lastHovered = eventData.hovered;
  const glm::vec3 from = camera->transform.Position();
  Raycast(eventData, resultAppendList, {from, glm::normalize(target->transform.Position() - from)},
          false);
}

void UIRaycaster::Raycast(engine::PointerEventData& /*eventData*/,
                          std::vector<engine::RaycastResult>& resultAppendList,
                          const engine::Ray& ray, bool checkForBlocking) {
  engine::Canvas* canvas = GetCanvas();
  if (!canvas) return;
  const engine::Camera* camera = EventCamera();

  // The largest float stands for "nothing in the way", so every hit passes the distance test below
  // unless a blocker lowers it.
  float hitDistance = std::numeric_limits<float>::max();
  if (checkForBlocking && blockingObjects != engine::BlockingObjects::None) {
    const float maxDistance = camera ? camera->farClip : 10000.0f;
    const bool threeD = blockingObjects == engine::BlockingObjects::ThreeD ||
                        blockingObjects == engine::BlockingObjects::All;
    const bool twoD = blockingObjects == engine::BlockingObjects::TwoD ||
                      blockingObjects == engine::BlockingObjects::All;
    // The blocking casts are hooks that may be unset; without one, that kind of object blocks
    // nothing.
    if (threeD && *blocking3D) {
      if (auto d = (*blocking3D)(ray, maxDistance, blockingMask)) hitDistance = *d;
    }
    if (twoD && *blocking2D) {
      if (auto d = (*blocking2D)(ray, maxDistance, blockingMask)) {
        // With both kinds checked, the nearer blocker counts: 3D at 5 and 2D at 2 leave 2.
        hitDistance = std::min(hitDistance, *d);
      }
    }
  }

  // Cleared ahead of the enabled test, so a disabled canvas does not keep the hits of an earlier
  // cast.
  m_RaycastResults.clear();
  if (!canvas->IsEnabled()) return;
  if (useOptimisedRaycast) {
    GraphicRaycastOptimised(*canvas, ray, m_RaycastResults);
  } else {
    GraphicRaycast(*canvas, ray, m_RaycastResults);
  }

  for (const auto& hit : m_RaycastResults) {
    auto& object = hit.graphic->gameObject;
    // A graphic faces the ray when its forward axis runs along with it: for a ray along +z,
    // forward +z gives 1 and is kept, while a graphic turned round gives -1 and is dropped.
    // Edge-on, at 0, is dropped too.
    if (ignoreReversedGraphics && glm::dot(ray.direction, object.transform.Forward()) <= 0) {
      continue;
    }
    // The ray starts at the hand, so it can meet a graphic behind the headset; a point with
    // camera-space z of 0 or less is not in view and is left out.
    if (camera && camera->transform.InverseTransformPoint(hit.worldPos).z <= 0) continue;
    const float distance = glm::distance(ray.origin, hit.worldPos);
    // A blocker at 2 hides graphics at 2 and beyond, while one at 1.9 still counts.
    if (distance >= hitDistance) continue;
    engine::RaycastResult result;
    result.gameObject = object;
    result.module = engine::Ref<engine::BaseRaycaster>(this);
    result.distance = distance;
    // The index is the place in the shared list, so it runs on from results that were there
    // before: after three entries the first hit here gets 3.
    result.index = static_cast<float>(resultAppendList.size());
    result.depth = hit.graphic->Depth();
    result.worldPosition = hit.worldPos;
    resultAppendList.push_back(result);
  }
}

void UIRaycaster::GraphicRaycast(engine::Canvas& canvas, const engine::Ray& ray,
                                 std::vector<RaycastHit>& results) {
  auto* canvasRect = canvas.gameObject.GetComponent<engine::RectTransform>();
  glm::vec3 point;
  // The canvas rectangle gates the whole test: a ray that misses it hits nothing, even a graphic
  // that reaches past the canvas's border.
  if (!canvasRect || !RayIntersectsRectTransform(*canvasRect, ray, point)) return;
  const engine::Camera* camera = EventCamera();
  s_SortedGraphics.clear();
  for (engine::Graphic* graphic : canvas.Graphics()) {
    // Left out are graphics that take no raycasts, those not drawn (depth -1) and the canvas's own
    // cursor, which would otherwise sit in the way of what it points at.
    if (!graphic->raycastTarget || graphic->Depth() == -1 ||
        &graphic->gameObject == pointer.Get()) {
      continue;
    }
    if (!RayIntersectsRectTransform(graphic->GetRectTransform(), ray, point)) continue;
    // Being inside the rectangle is not enough: the graphic itself has the last word, asked with
    // the point as seen on the event camera's screen.
    if (graphic->Raycast(engine::WorldToScreenPoint(camera, point), camera)) {
      s_SortedGraphics.push_back({graphic, point, false});
    }
  }
  // Greater depth comes first, so the topmost graphic leads; graphics of equal depth have no fixed
  // order.
  std::sort(s_SortedGraphics.begin(), s_SortedGraphics.end(),
            [](const RaycastHit& a, const RaycastHit& b) {
              return a.graphic->Depth() > b.graphic->Depth();
            });
  results.insert(results.end(), s_SortedGraphics.begin(), s_SortedGraphics.end());
}

namespace {

/// The rectangle test on a point of the rectangle's plane: bottom and left edges inside.
bool InsideEdges(glm::vec3 point, glm::vec3 corner0, glm::vec3 bottom, glm::vec3 left,
                 glm::vec3& worldPos) {
  const glm::vec3 p = point - corner0;
  // These are distances along each edge times that edge's length, hence the squared limits: 1
  // along a bottom edge of length 4 gives u = 4 against 16, a fraction of 0.25. An edge of zero
  // length fails the >= test, so the divisions below never meet a zero.
  const float u = glm::dot(p, bottom), v = glm::dot(p, left);
  const float bottomSq = glm::dot(bottom, bottom), leftSq = glm::dot(left, left);
  if (u < 0 || v < 0 || u >= bottomSq || v >= leftSq) return false;
  worldPos = corner0 + left * (v / leftSq) + bottom * (u / bottomSq);
  return true;
}

}  // namespace

void UIRaycaster::GraphicRaycastOptimised(engine::Canvas& canvas, const engine::Ray& ray,
                                          std::vector<RaycastHit>& results) {
  auto* canvasRect = canvas.gameObject.GetComponent<engine::RectTransform>();
  if (!canvasRect) return;
  canvasCorners = canvasRect->GetWorldCorners();
  const glm::vec3 normal =
      glm::cross(canvasCorners[1] - canvasCorners[0], canvasCorners[3] - canvasCorners[0]);
  // One intersection serves all graphics. A graphic lifted off the canvas but parallel to it still
  // tests correctly, since an offset along the normal adds nothing to the dot products with its
  // edges; the ray is still met at the canvas's depth, not the graphic's.
  const float distance = engine::IntersectPlane(ray, canvasCorners[0], normal);
  if (distance < 0) return;
  const glm::vec3 onPlane = engine::PointOnRay(ray, distance);
  const engine::Camera* camera = EventCamera();
  s_SortedGraphics.clear();
  const auto& graphics = canvas.Graphics();
  // The cache only grows, so its slots outlive a shorter graphics list.
  if (raycache.size() < graphics.size()) raycache.resize(graphics.size());
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    engine::Graphic* graphic = graphics[i];
    if (!graphic->raycastTarget || graphic->Depth() == -1 ||
        &graphic->gameObject == pointer.Get()) {
      continue;
    }
    auto& cache = raycache[i];
    const glm::vec3 position = graphic->transform.Position();
    const void* key = &graphic->GetRectTransform();
    // A slot belongs to an index, not to a graphic. When the list shifts, another graphic lands in
    // the slot and its differing key forces the corners to be read again; a fresh slot's null key
    // does the same.
    if (cache.key != key || cache.oldposition != position) {
      cache.key = key;
      cache.corners = graphic->GetRectTransform().GetWorldCorners();
      cache.BottomEdge = cache.corners[3] - cache.corners[0];
      cache.LeftEdge = cache.corners[1] - cache.corners[0];
      cache.oldposition = position;
    }
    // Compares world heights, corner 0 being the bottom and corner 1 the top: on a canvas from 1
    // to 2, a graphic from 2.1 to 2.4 is skipped, while one from 1.9 to 2.3 is still tested.
    if (cullContentsToCanvasBorders &&
        (cache.corners[0].y > canvasCorners[1].y || cache.corners[1].y < canvasCorners[0].y)) {
      continue;
    }
    glm::vec3 point;
    if (!InsideEdges(onPlane, cache.corners[0], cache.BottomEdge, cache.LeftEdge, point)) continue;
    if (graphic->Raycast(engine::WorldToScreenPoint(camera, point), camera)) {
      s_SortedGraphics.push_back({graphic, point, false});
    }
  }
  std::sort(s_SortedGraphics.begin(), s_SortedGraphics.end(),
            [](const RaycastHit& a, const RaycastHit& b) {
              return a.graphic->Depth() > b.graphic->Depth();
            });
  results.insert(results.end(), s_SortedGraphics.begin(), s_SortedGraphics.end());
}

bool UIRaycaster::RayIntersectsRectTransform(const engine::RectTransform& rect,
                                             const engine::Ray& ray, glm::vec3& worldPos) {
  worldPos = glm::vec3(0);
  const auto corners = rect.GetWorldCorners();
  const glm::vec3 bottom = corners[3] - corners[0];
  const glm::vec3 left = corners[1] - corners[0];
  const float distance = engine::IntersectPlane(ray, corners[0], glm::cross(left, bottom));
  // A negative distance means the ray does not meet the plane ahead of its origin, and `worldPos`
  // stays zero.
  if (distance < 0) return false;
  return InsideEdges(engine::PointOnRay(ray, distance), corners[0], bottom, left, worldPos);
}

glm::vec2 UIRaycaster::GetScreenPosition(const engine::RaycastResult& result) const {
  return engine::WorldToScreenPoint(EventCamera(), result.worldPosition);
}

}  // namespace Vorta
