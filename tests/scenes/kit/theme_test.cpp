/*
 * Checks the current theme mostly by how its sizes and colours relate, so the palette may change
 * as long as texts stay readable, hands stay distinct and tints move the right way. The paging
 * functions are checked against tables of exact results, including empty lists and single pages.
 */
#include "scenes/kit/theme.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "scenes/kit/paging.h"

namespace Kit {
namespace {

TEST(Theme, EveryTextRoleSpansMoreThanOneDegreeAtTheMenuDistance) {
  const auto& theme = Theme::Current();
  float previous = 0;
  // The roles must be listed from smallest to largest, because each size is compared with the one
  // before.
  for (const auto role :
       {TextRole::Caption, TextRole::Body, TextRole::Headline, TextRole::Display}) {
    const float size = theme.FontSize(role);
    EXPECT_GT(DegreesForUnits(size), 1.0f);
    EXPECT_GT(size, previous) << "each role is larger than the one before";
    previous = size;
  }
  // One degree at 2 m is about 34.9 mm, and so units of a millimetre.
  EXPECT_NEAR(UnitsForDegrees(1), 34.9f, 0.05f);
  // Goes there and back at 1.2 m instead of the menu distance: 2.5 degrees are about 52 units
  // there.
  EXPECT_NEAR(DegreesForUnits(UnitsForDegrees(2.5f, 1.2f), 1.2f), 2.5f, 1e-4f);
  EXPECT_GT(theme.ControlHeight(), theme.FontSize(TextRole::Body) * 1.5f);
}

TEST(Theme, HandColoursStandApartFromEachOtherAndFromTheAccent) {
  const auto& p = Theme::Current().palette;
  // Distance in red, green and blue only; alpha is dropped so that it cannot make two colours seem
  // apart.
  const auto apart = [](glm::vec4 a, glm::vec4 b) {
    return glm::distance(glm::vec3(a), glm::vec3(b));
  };
  EXPECT_GT(apart(p.leftHand, p.rightHand), 0.5f);
  EXPECT_GT(apart(p.leftHandColourBlind, p.rightHandColourBlind), 0.5f);
  for (const auto hand : {p.leftHand, p.rightHand, p.leftHandColourBlind, p.rightHandColourBlind}) {
    EXPECT_GT(apart(hand, p.panel), 0.3f);
  }
  EXPECT_GT(apart(p.accent, p.leftHand), 0.3f);
  EXPECT_GT(apart(p.accent, p.rightHand), 0.3f);
  EXPECT_LT(p.panel.r, 0.05f) << "panels are charcoal";
}

TEST(Theme, TintsLiftOnHoverSinkOnPressAndFadeWhenDisabled) {
  const auto& theme = Theme::Current();
  for (const auto& [base, hover, tints] :
       {std::tuple{theme.palette.accent, theme.palette.accentHover, theme.PrimaryTints()},
        std::tuple{theme.palette.raised, theme.palette.raisedHover, theme.SecondaryTints()}}) {
    EXPECT_EQ(base * tints.normalColor, base);
    // Tints multiply the base colour. For the hover sum to rise, at least one channel of the tint
    // must be above 1, so tints must not be clamped to 1: a base of 0.4 needs 1.25 to reach 0.5.
    const glm::vec4 hovered = base * tints.highlightedColor;
    EXPECT_NEAR(hovered.g, hover.g, 1e-4f);
    EXPECT_GT(hovered.r + hovered.g + hovered.b, base.r + base.g + base.b);
    const glm::vec4 pressed = base * tints.pressedColor;
    EXPECT_LT(pressed.r + pressed.g + pressed.b, base.r + base.g + base.b);
    EXPECT_LT(tints.disabledColor.a, 0.6f);
  }
}

TEST(Paging, PagesWrapBothWaysAndTheLabelCountsFromOne) {
  const struct {
    // A part page counts as a whole one, so 17 items in rows of 8 need 3 pages. No rows gives 0
    // pages instead of a division by zero.
    int items, rows, pages;
  } counts[] = {{0, 8, 0}, {1, 8, 1}, {8, 8, 1}, {9, 8, 2}, {17, 8, 3}, {20, 6, 4}, {5, 0, 0}};
  for (const auto& c : counts) {
    EXPECT_EQ(PageCount(c.items, c.rows), c.pages) << c.items << " items in rows of " << c.rows;
  }

  const struct {
    // A single page leads to itself both ways, and with no pages the result stays 0.
    int page, pages, next, previous;
  } moves[] = {{0, 3, 1, 2}, {1, 3, 2, 0}, {2, 3, 0, 1}, {0, 1, 0, 0}, {0, 0, 0, 0}};
  for (const auto& m : moves) {
    EXPECT_EQ(NextPage(m.page, m.pages), m.next) << m.page << " of " << m.pages;
    EXPECT_EQ(PreviousPage(m.page, m.pages), m.previous) << m.page << " of " << m.pages;
  }

  EXPECT_EQ(PageLabel(0, 3), "1/3");
  EXPECT_EQ(PageLabel(2, 3), "3/3");
  EXPECT_EQ(PageLabel(0, 0), "1/1");
  // Pages count from zero and the default page holds 8 items, so the third starts at item 16.
  EXPECT_EQ(FirstItemOnPage(2), 16);
}

}  // namespace
}  // namespace Kit
