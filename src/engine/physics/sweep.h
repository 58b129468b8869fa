// Shapes in motion over one step: where a shape is part of the way, and when two moving shapes
// first touch.
#pragma once

#include <optional>

#include "engine/physics/shape.h"

namespace engine {

/// The shape part of the way from `from` to `to`: centre and size in a line, rotation along the
/// shorter arc. Both must be of one kind.
Shape Interpolate(const Shape& from, const Shape& to, float t);

/// The earliest moment t in [0, 1] at which two moving shapes come within `touchDistance` of each
/// other, each moving from its first pose to its second as Interpolate describes; none if they
/// stay apart. A sphere against a shape that keeps its turn and size is solved exactly; any other
/// pair by conservative advancement under a bound on how fast the gap can close, so a contact of
/// any length is never stepped over, and apart means the gap stayed above half of
/// `touchDistance` throughout.
std::optional<float> FirstTouch(const Shape& a0, const Shape& a1, const Shape& b0, const Shape& b1,
                                float touchDistance);

}  // namespace engine
