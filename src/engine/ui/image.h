// A graphic that draws a rectangle: a flat colour or a texture, with corners rounded as real
// geometry, and optionally only partly filled (bars, gauges, radial timers).
#pragma once

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic, public ILayoutElement {
 public:
  Image() = default;
  Image(const Image& other) = default;

  Ref<Texture> GetTexture() const { return texture_; }
  void SetTexture(Ref<Texture> texture);
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  /// Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  /// Radial: 0 from the bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  void SetPreserveAspect(bool preserve);
  bool PreserveAspect() const { return preserveAspect_; }

  float MinSize(int /*axis*/) const override { return 0; }
  float PreferredSize(int axis) const override;
  float FlexibleSize(int /*axis*/) const override { return -1; }

  void OnPopulateMesh(VertexHelper& vh) override;
  Texture* MainTexture() const override { return texture_.Get(); }

  /// The outline of the drawn area, anticlockwise in the rect's space (a helper for tests and
  /// the mesh alike).
  std::vector<glm::vec2> Outline() const;
  /// The same into `out`, keeping its storage.
  void Outline(std::vector<glm::vec2>& out) const;

 private:
  Rect DrawnRect() const;

  Ref<Texture> texture_;
  float cornerRadius_ = 0;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
