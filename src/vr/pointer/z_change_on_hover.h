// Lifts a menu element towards the player while the laser is over it, and lets it sink back
// after, so the element under the pointer stands out from the panel.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace Vorta {

class ZChangeOnHover : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
 public:
  float restZ = 0;
  /// Canvas units; negative is towards the viewer.
  float onHoverZ = -25;
  bool Zoomed = false;

  void OnPointerEnter(engine::PointerEventData&) override { Zoomed = true; }
  void OnPointerExit(engine::PointerEventData&) override { Zoomed = false; }
  void Update() override;
};

/// The element's anchored z one frame of `dt` seconds on: it covers the whole lift in 1/6 s.
float HoverStep(float z, bool zoomed, float restZ, float onHoverZ, float dt);

}  // namespace Vorta
