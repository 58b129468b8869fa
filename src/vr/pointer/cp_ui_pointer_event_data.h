// The pointer event of a laser: the toolkit's pointer event with the world ray it was made from,
// so that world-space canvases can intersect that ray instead of a screen point.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ray.h"
#include "engine/ui/event_data.h"

namespace Vorta {

class CPUIPointerEventData : public engine::PointerEventData {
 public:
  using engine::PointerEventData::PointerEventData;

  engine::Ray worldSpaceRay;
  /// The engine's mouse position at the last press.
  glm::vec2 swipeStart{0};

  std::string ToString() const override;
};

/// Every pointer record of the laser module is of this kind.
class VRPointerEventData : public CPUIPointerEventData {
 public:
  using CPUIPointerEventData::CPUIPointerEventData;
};

}  // namespace Vorta
