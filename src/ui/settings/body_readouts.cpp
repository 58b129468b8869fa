#include "ui/settings/body_readouts.h"

#include <cmath>
#include <cstdio>

namespace Zentri {

namespace {
constexpr float kPoundsPerKg = 2.204f;
constexpr float kFeetPerCm = 0.0328084f;
constexpr float kInchesPerFoot = 12;
}  // namespace

WeightReadout ReadWeight(float kg) {
  const int whole = static_cast<int>(kg);
  return {whole, static_cast<int>(static_cast<float>(whole) * kPoundsPerKg)};
}

std::string FeetAndInches(float cm) {
  const float feet = cm * kFeetPerCm;
  const float wholeFeet = std::floor(feet);
  const float inches = (feet - wholeFeet) * kInchesPerFoot;
  char text[32];
  // One decimal, dropped when it is zero.
  const float tenths = std::round(inches * 10) / 10;
  if (tenths == std::floor(tenths)) {
    std::snprintf(text, sizeof text, "%d'%d\"", static_cast<int>(wholeFeet),
                  static_cast<int>(tenths));
  } else {
    std::snprintf(text, sizeof text, "%d'%.1f\"", static_cast<int>(wholeFeet), tenths);
  }
  return text;
}

}  // namespace Zentri
