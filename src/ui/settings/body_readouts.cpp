/*
 * Turns the metric values of the body sliders into the figures shown beside them.
 */
#include "ui/settings/body_readouts.h"

#include <cmath>
#include <cstdio>

#include "core/tools/format.h"

namespace Zentri {

WeightReadout ReadWeight(float kg) {
  // The cast drops the fraction, and the pounds come from what is left so that both labels agree.
  const int whole = static_cast<int>(kg);
  return {whole, static_cast<int>(Tools::Format::KgToLbs(static_cast<float>(whole)))};
}

std::string FeetAndInches(float cm) {
  const float feet = Tools::Format::CmToFeet(cm);
  const float wholeFeet = std::floor(feet);
  // The part of a foot beyond the whole feet becomes the inches: 177 cm is about 5.807 feet, and
  // 0.807 of a foot is about 9.69 inches, shown as 9.7.
  const float inches = Tools::Format::FeetToInch(feet - wholeFeet);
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
