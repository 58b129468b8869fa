// Something that finds what a pointer is over. Each one registers with the event system while it
// is enabled; the event system merges their hits in one order.
#pragma once

#include <climits>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace engine {

class BaseRaycaster : public Component {
 public:
  virtual void Raycast(PointerEventData& eventData,
                       std::vector<RaycastResult>& resultAppendList) = 0;
  /// The camera whose screen the pointer positions are on; none for screen space.
  virtual Camera* EventCamera() const = 0;
  /// Hits of a higher priority come first, before render order and distance.
  virtual int SortOrderPriority() const { return INT_MIN; }
  virtual int RenderOrderPriority() const { return INT_MIN; }
  /// The topmost raycaster among this object and those above it.
  BaseRaycaster* RootRaycaster() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
