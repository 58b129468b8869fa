// The profile panel's rules: presses that stay within the limits, the figures shown, new names.
#include "ui/profiles/profile_rules.h"

#include <gtest/gtest.h>

namespace Zentri::Profiles {
namespace {

TEST(ProfileRules, WeightPressesMoveByTheShownUnitAndStopAtTheLimits) {
  const ProfileLimits limits;
  struct Case {
    float kg;
    bool kilograms;
    bool up;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {70, true, true, 71},
      {70, true, false, 69},
      {70, false, true, 70.453592f},
      {70, false, false, 69.546408f},
      {400, true, true, std::nullopt},
      {400.2f, false, true, std::nullopt},
      {399.9f, true, true, 400.9f},  // a press below the limit is taken whole
      {10, true, false, std::nullopt},
      {10, false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = StepWeight(c.kg, c.kilograms, c.up, limits);
    // Must be an ASSERT: the next line reads both optionals and relies on their agreeing.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.kg << " up " << c.up;
    if (got) EXPECT_FLOAT_EQ(*got, *c.expected) << c.kg;
  }
}

// Both ends are included: 119 steps to 120 and 6 to 5, while a press outwards from either end
// gives no value, not the same number again.
TEST(ProfileRules, WholeValuesStayWithinTheirRange) {
  struct Case {
    std::int32_t value;
    bool up;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {60, true, 61},           {60, false, 59},  {120, true, std::nullopt},
      {5, false, std::nullopt}, {119, true, 120}, {6, false, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepWithin(c.value, c.up, 5, 120), c.expected) << c.value << " up " << c.up;
  }
}

// The two labels treat fractions differently, so a single press up in pounds from 70 kg moves the
// pound label from 154 to 155 while the kilogram label stays at 70.
TEST(ProfileRules, WeightLabelsRoundKilogramsAndCutPounds) {
  EXPECT_EQ(KilogramText(70.453592f), "70");
  EXPECT_EQ(PoundText(70.453592f), "155");  // 155.28 cut
  EXPECT_EQ(KilogramText(70.5f), "71");
  EXPECT_EQ(PoundText(70), "154");  // 154.28
}

// Both functions take the number of profiles that exist already, so 6 still allows a seventh and 7
// allows no more.
TEST(ProfileRules, NewProfilesAreNamedByCountAndTheAccountHoldsSeven) {
  EXPECT_EQ(NewProfileName(1), "New1");
  EXPECT_EQ(NewProfileName(6), "New6");
  EXPECT_TRUE(CanCreateProfile(6));
  EXPECT_FALSE(CanCreateProfile(7));
}

// An index equal to the library's size is already outside it.
TEST(ProfileRules, AnIconOutsideTheLibraryShowsTheFirst) {
  EXPECT_EQ(IconIndex(3, 8), 3u);
  EXPECT_EQ(IconIndex(8, 8), 0u);
  EXPECT_EQ(IconIndex(-1, 8), 0u);
}

// Spaces inside a name stay. A blank name gives no value rather than an empty string, so callers
// can tell a refusal from a name.
TEST(ProfileRules, TypedNamesAreTrimmedAndABlankNameIsRefused) {
  EXPECT_EQ(CleanProfileName("  Ana "), "Ana");
  EXPECT_EQ(CleanProfileName("Jo Bo"), "Jo Bo");
  EXPECT_EQ(CleanProfileName("   "), std::nullopt);
  EXPECT_EQ(CleanProfileName(""), std::nullopt);
}

}  // namespace
}  // namespace Zentri::Profiles
