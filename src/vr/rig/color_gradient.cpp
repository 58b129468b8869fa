/*
 * Searches neighbouring stops in order and blends the pair around the value.
 */
#include "vr/rig/color_gradient.h"

namespace Vorta {

glm::vec4 ColorGradient::GetColorAt(float val01) const {
  for (std::size_t i = 0; i + 1 < _entries.size(); ++i) {
    const auto& from = _entries[i];
    const auto& to = _entries[i + 1];
    // Between stops at 0.2 and 0.6, 0.4 gives t = 0.5. Two stops at one position never match, so
    // the division never meets zero.
    if (from._pos01 <= val01 && val01 < to._pos01) {
      const float t = (val01 - from._pos01) / (to._pos01 - from._pos01);
      return glm::mix(from._color, to._color, t);
    }
  }
  return kNoSegment;
}

}  // namespace Vorta
