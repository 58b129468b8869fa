// The colour at a point of a piecewise-linear gradient, as power meters and discrete sliders
// colour their segments. A point outside every segment is magenta, so a gap in the stops shows.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Vorta {

struct ColorGradientEntry {
  ColorGradientEntry(float pos01, glm::vec4 color) : _pos01(pos01), _color(color) {}

  float _pos01 = 0;
  glm::vec4 _color{1};  // RGBA
};

class ColorGradient {
 public:
  /// Stops in ascending position order.
  explicit ColorGradient(std::vector<ColorGradientEntry> entries) : _entries(std::move(entries)) {}

  /// The segment that starts at or before `val01` and ends after it; the last stop's own
  /// position belongs to no segment.
  glm::vec4 GetColorAt(float val01) const;

  static constexpr glm::vec4 kNoSegment{1, 0, 1, 1};

  std::vector<ColorGradientEntry> _entries;
};

}  // namespace Vorta
