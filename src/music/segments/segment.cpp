/*
 * Writes a segment and its energy level as readable text.
 */
#include "music/segments/segment.h"

#include <fmt/format.h>

namespace Zentri {

std::string ToString(Segment::EnergyLevel level) {
  switch (level) {
    case Segment::EnergyLevel::UltraLow:
      return "UltraLow";
    case Segment::EnergyLevel::Low:
      return "Low";
    case Segment::EnergyLevel::Medium:
      return "Medium";
    case Segment::EnergyLevel::High:
      return "High";
    case Segment::EnergyLevel::Size:
      return "Size";
  }
  return std::to_string(static_cast<std::int32_t>(level));
}

std::string Segment::ToString() const {
  // The qualifier reaches the free function, which the member of the same name hides. Widths are
  // minimums: "Low" is padded to six characters, "UltraLow" keeps its eight.
  return fmt::format("Segment:[{:6.2f} Start][{:6.2f} Energy][{:>6} Range]", _startTime,
                     _averageEnergy, Zentri::ToString(_energyLevel));
}

}  // namespace Zentri
