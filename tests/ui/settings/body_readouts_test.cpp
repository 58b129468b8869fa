/*
 * Pins the weight and height readouts against tables of inputs with the numbers and texts expected
 * for them.
 */
#include "ui/settings/body_readouts.h"

#include <gtest/gtest.h>

namespace Zentri {
namespace {

TEST(BodyReadouts, WeightShowsWholeKilogramsAndTheirPounds) {
  struct Case {
    float kg;
    int shownKg;
    int lbs;
  };
  // 70.6 kg is cut to 70, and the pounds come from that 70: 154.3 gives 154, where 70.6 itself
  // would give 155.
  for (const Case& c :
       {Case{70.6f, 70, 154}, Case{70, 70, 154}, Case{30, 30, 66}, Case{99.99f, 99, 218}}) {
    const auto readout = ReadWeight(c.kg);
    EXPECT_EQ(readout.kg, c.shownKg) << c.kg;
    EXPECT_EQ(readout.lbs, c.lbs) << c.kg;
  }
}

TEST(BodyReadouts, HeightShowsFeetAndInchesToOneDecimal) {
  struct Case {
    float cm;
    const char* shown;
  };
  for (const Case& c : {Case{177, "5'9.7\""}, Case{152, "4'11.8\""}, Case{183, "6'0\""},
                        Case{120, "3'11.2\""}, Case{220, "7'2.6\""}}) {
    EXPECT_EQ(FeetAndInches(c.cm), c.shown) << c.cm;
  }
}

}  // namespace
}  // namespace Zentri
