// The outline that a button (a tile of a list, say) shows while the laser is over it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

namespace Zentri {

/// While its button can be used, shows `hoverStroke` as long as the pointer is over it. A
/// button that cannot be used leaves the stroke as it is.
class HoverStroke : public engine::Component,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::Image> hoverStroke;
  engine::Ref<engine::Button> thisButton;

  void Awake() override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 private:
  void Show(bool shown);
};

}  // namespace Zentri
