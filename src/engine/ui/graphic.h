// The base of everything a canvas draws: a colour, a rect, the geometry it makes, and whether
// the pointer can hit it. A graphic tells its canvas when it changed; the canvas draws it merged
// with its neighbours and gives it a depth, its place in the canvas's draw order.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Camera;
class Canvas;
struct Ray;

/// Screen points in the toolkit are pixels with the origin at the bottom-left and y up.
/// A world point as the camera sees it, on a target of Canvas::ScreenSize().
glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);
/// Whether a screen point falls inside the rect, seen through the camera (none for screen space).
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                  const Camera* camera);
/// The pointer's ray through the screen point: from the camera, or straight into a screen-space
/// canvas when there is none.
Ray ScreenPointRay(const Camera* camera, glm::vec2 screenPoint);
/// The screen point on the rect's plane, in the rect's own space; false when the ray misses.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        const Camera* camera, glm::vec2& localPoint);

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);

  /// Whether the pointer can hit this graphic at all.
  bool raycastTarget = true;

  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 linearColor);
  /// The draw order on the canvas: higher draws later; -1 while not drawn.
  int Depth() const { return depth_; }
  RectTransform& GetRectTransform();
  const RectTransform& GetRectTransform() const;
  /// The canvas that draws this graphic: the nearest one above it.
  Canvas* GetCanvas() const;

  /// Whether the pointer at that screen point can hit this graphic: inside its rect and every
  /// mask above it, and no canvas group above blocks it.
  virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;

  /// Fades a tint over the colour towards `target` (the states of controls use it).
  void CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale = true);
  glm::vec4 Tint() const { return tint_; }

  /// Fills the geometry in the rect's own space; the canvas calls it when rebuilding.
  virtual void OnPopulateMesh(VertexHelper& vh);
  virtual Shader GetShader() const { return Shader::UI; }
  /// The texture drawn; none draws white.
  virtual Texture* MainTexture() const { return nullptr; }
  /// Tells the canvas to build its meshes again.
  void SetVerticesDirty();
  /// Whether what it drew last no longer holds for a reason outside it (a grown glyph atlas).
  virtual bool IsStale() const { return false; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  glm::vec4 color_{1};

 private:
  friend class Canvas;
  /// Moves the tint on; true while it still changes.
  bool AdvanceTint(double now, double unscaledNow);

  glm::vec4 tint_{1};
  glm::vec4 tintFrom_{1};
  glm::vec4 tintTo_{1};
  double tintStart_ = 0;
  float tintDuration_ = 0;
  bool tintUnscaled_ = true;
  bool tintMoving_ = false;
  int depth_ = -1;
};

}  // namespace engine
