// Readies a world-space canvas for the lasers: a thin collider the beam can stop on, the
// headset as its camera, and a hover lift on every control.
#pragma once

#include "engine/core/component.h"

namespace Vorta {

class UICanvasControl : public engine::Component {
 public:
  /// The lift given to each control's ZChangeOnHover, in canvas units.
  float zHoverDepth = -25;

  void Start() override;

 private:
  engine::Routine BindMainCamera();
  engine::Routine AddHoverLifts();
};

}  // namespace Vorta
