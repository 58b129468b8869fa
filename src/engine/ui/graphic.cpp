/*
 * Turns screen points into hits on rectangles, and gives canvas elements their colour, tint fade
 * and default quad. The hit tests build on each other: a screen point becomes a ray, the ray a
 * point on the rect's plane, and that point is tested against the rect; Raycast then adds the
 * canvas groups and masks above. Changes to the look end in SetVerticesDirty, which marks the
 * canvas. A fade is recorded by CrossFadeColor and then moved on by repeated AdvanceTint calls.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/ray.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"

namespace engine {

glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
  if (!camera) return glm::vec2(world);
  const glm::vec2 size = Canvas::ScreenSize();
  const glm::vec3 p = camera->WorldToScreenPoint(world, size);
  // The camera's result is flipped vertically to suit the toolkit's y-up points: on a screen 1080
  // high, y = 100 becomes 980. ScreenPointRay applies the same flip the other way.
  return {p.x, size.y - p.y};
}

Ray ScreenPointRay(const Camera* camera, glm::vec2 screenPoint) {
  Ray ray;
  if (camera) {
    const glm::vec2 size = Canvas::ScreenSize();
    camera->ScreenPointToRay({screenPoint.x, size.y - screenPoint.y}, size, ray.origin,
                             ray.direction);
  } else {
    // Without a camera, points are already canvas units, so x and y pass straight through. The
    // origin lies far back in z so that canvas planes are in front of it; the direction keeps
    // Ray's default.
    ray.origin = glm::vec3(screenPoint, -1e6f);
  }
  return ray;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        const Camera* camera, glm::vec2& localPoint) {
  const Ray ray = ScreenPointRay(camera, screenPoint);
  const float distance = IntersectPlane(ray, rect.transform.Position(), rect.transform.Forward());
  // A negative distance means the plane was missed or lies behind the ray; localPoint is then left
  // untouched.
  if (distance < 0) return false;
  localPoint = glm::vec2(rect.transform.InverseTransformPoint(PointOnRay(ray, distance)));
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                  const Camera* camera) {
  glm::vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
         rect.GetRect().Contains(local);
}

Graphic::Graphic(const Graphic& other)
    : Component(other), raycastTarget(other.raycastTarget), color_(other.color_) {}

void Graphic::SetColor(glm::vec4 linearColor) {
  if (color_ == linearColor) return;
  color_ = linearColor;
  SetVerticesDirty();
}

// Adds the rect when the object has none, so callers can rely on a reference. The const overload
// goes through here too and may therefore also add one.
RectTransform& Graphic::GetRectTransform() {
  if (auto* rect = GetComponent<RectTransform>()) return *rect;
  return gameObject.AddComponent<RectTransform>();
}

const RectTransform& Graphic::GetRectTransform() const {
  return const_cast<Graphic*>(this)->GetRectTransform();
}

Canvas* Graphic::GetCanvas() const {
  return gameObject.GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
  if (!IsActiveAndEnabled()) return false;
  if (!RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera)) return false;
  if (!CanvasGroup::BlocksRaycastsFor(gameObject)) return false;
  // Starts at the parent, so a mask on this very object does not clip it. Disabled masks are
  // passed over.
  for (const Transform* t = transform.Parent(); t; t = t->Parent()) {
    auto* mask = t->gameObject.GetComponent<RectMask>();
    auto* rect = t->gameObject.GetComponent<RectTransform>();
    if (mask && rect && mask->IsActiveAndEnabled() &&
        !RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) {
      return false;
    }
  }
  return true;
}

void Graphic::CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale) {
  // Asking again for the target already being approached, or already reached, must not restart the
  // fade; a control repeating its state each frame would otherwise never arrive.
  if (tintTo_ == target && (tintMoving_ || tint_ == target)) return;
  tintFrom_ = tint_;
  tintTo_ = target;
  tintDuration_ = duration;
  tintUnscaled_ = ignoreTimeScale;
  const World* world = World::Exists() ? &World::Current() : nullptr;
  tintStart_ = !world ? 0 : ignoreTimeScale ? world->time.unscaledTime : world->time.time;
  tintMoving_ = true;
  // With no duration the tint jumps to the target here, without waiting for the next step.
  if (duration <= 0) AdvanceTint(tintStart_, tintStart_);
  SetVerticesDirty();
}

bool Graphic::AdvanceTint(double now, double unscaledNow) {
  if (!tintMoving_) return false;
  const double elapsed = (tintUnscaled_ ? unscaledNow : now) - tintStart_;
  // A fade of 0.2 s begun at 10.0 has t = 0.25 at 10.05.
  const float t = tintDuration_ <= 0
                      ? 1.0f
                      : glm::clamp(static_cast<float>(elapsed) / tintDuration_, 0.0f, 1.0f);
  tint_ = glm::mix(tintFrom_, tintTo_, t);
  // The step that reaches the target still returns true, so the final tint gets drawn; the next
  // call returns false.
  if (t >= 1) tintMoving_ = false;
  return true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = GetRectTransform().GetRect();
  UIVertex v;
  v.color = color_;
  auto at = [&](float x, float y, float u, float w) {
    v.position = {x, y, 0};
    v.uv = {u, w};
    return v;
  };
  vh.AddQuad(at(r.x, r.y, 0, 0), at(r.x, r.y + r.height, 0, 1),
             at(r.x + r.width, r.y + r.height, 1, 1), at(r.x + r.width, r.y, 1, 0));
}

void Graphic::SetVerticesDirty() {
  Canvas::SetDirty(gameObject);
}

void Graphic::OnEnable() {
  GetRectTransform();
  SetVerticesDirty();
}

void Graphic::OnDisable() {
  depth_ = -1;
  SetVerticesDirty();
}

}  // namespace engine
