// Clips everything below it to its rect: graphics outside are not drawn and cannot be hit,
// and graphics across its border are cut by the shader's clip rect. Scroll views use it.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;

class RectMask : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// The intersection of the rects of the enabled masks above `object` (itself excluded), in
  /// the canvas's space; none when nothing clips it.
  static std::optional<Rect> ClipFor(const GameObject& object, const Canvas& canvas);
};

}  // namespace engine
