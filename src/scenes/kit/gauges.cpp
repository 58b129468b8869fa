/*
 * Builds the ring gauge and the segment meter as children of a panel, and moves the ring to new
 * values. The gauge's builder lays a coloured ring over a dim one, puts the figure and caption in
 * the middle, and hands the parts to the component, whose later updates go through Set. The meter
 * is only assembled here; its segments are handed to the menu's own slider component, which does
 * the counting.
 */
#include "scenes/kit/gauges.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "ui/menu/discrete_slider.h"
#include "ui/menu/global_ui_settings.h"

namespace Kit {

using namespace Parts;

void RadialGauge::Set(float fraction, const std::string& figureText, bool animate) {
  // Stored before anything can return early, so Fraction() gives the final value even while the
  // ring is still moving. A share of 1.3 is kept as 1.
  target_ = std::clamp(fraction, 0.0f, 1.0f);
  if (auto* text = figure.Get()) text->SetText(figureText);
  auto* ring = fill.Get();
  if (!ring) return;
  // A running tween would go on writing its old values over the new ones, so it is stopped in the
  // unanimated case too.
  tween_.Kill();
  if (!animate) {
    ring->SetFillAmount(target_);
    return;
  }
  // The tween may outlast the image, so its callbacks hold a Ref by value and test it on each use.
  // The getter reads the present fill: a ring stopped at 0.4 on its way elsewhere goes on from 0.4
  // to the new target.
  engine::Ref<engine::Image> target(*ring);
  tween_ = engine::Tween::To([target] { return target ? target->FillAmount() : 0.0f; },
                             [target](float f) {
                               if (auto* t = target.Get()) t->SetFillAmount(f);
                             },
                             target_, Zentri::GlobalUISettings::StatsAnimTime())
               .SetEase(Zentri::GlobalUISettings::StatsEasing())
               .SetTarget(*ring);
}

RadialGauge& Panel::RadialGauge(float fraction, const std::string& figure,
                                const std::string& caption) const {
  const float side = T().ControlHeight() * 4;
  auto& object = Child("Gauge", *object_);
  auto& size = object.AddComponent<engine::LayoutElement>();
  // Equal sides with no flexible weight keep the ring round; stretching one side would turn it
  // into an ellipse.
  size.minWidth = size.preferredWidth = size.minHeight = size.preferredHeight = side;
  size.flexibleWidth = size.flexibleHeight = 0;
  // Inside Panel the plain name RadialGauge means this method, so the component's type needs its
  // namespace.
  auto& gauge = object.AddComponent<Kit::RadialGauge>();

  auto& track = Filling("Track", object).AddComponent<engine::Image>();
  track.SetTexture(IconTexture(Icon::Ring));
  track.SetColor(T().palette.line);
  track.raycastTarget = false;
  // Made after the track, with the same texture and area, so the filled arc covers the dim ring
  // exactly.
  auto& fill = Filling("Fill", object).AddComponent<engine::Image>();
  fill.SetTexture(IconTexture(Icon::Ring));
  fill.SetColor(T().palette.accent);
  fill.SetFillMethod(engine::FillMethod::Radial360);
  fill.fillOrigin = 2;  // from the top, clockwise like a clock's hand
  fill.fillClockwise = true;
  fill.SetFillAmount(0);
  fill.raycastTarget = false;
  gauge.fill = engine::Ref<engine::Image>(fill);

  auto& middle = Filling("Middle", object, side * 0.16f);
  auto& column = middle.AddComponent<engine::VerticalLayoutGroup>();
  column.childAlignment = engine::TextAnchor::MiddleCenter;
  column.childForceExpandHeight = false;
  auto& figureText = StyledText(Child("Figure", middle), figure, TextRole::Display);
  figureText.SetAlignment(engine::TextAnchor::MiddleCenter);
  figureText.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  gauge.figure = engine::Ref<engine::Text>(figureText);
  auto& captionText = StyledText(Child("Caption", middle), caption, TextRole::Caption);
  captionText.SetAlignment(engine::TextAnchor::MiddleCenter);
  // A long word gives up a little size rather than its line, never below the
  // smallest size a player reads.
  auto& fit = captionText.EditSettings();
  fit.bestFit = true;
  // The present size becomes the upper limit, so fitting can only shrink the caption. Rounding the
  // lower limit up keeps it from falling under the angle asked for.
  fit.maxSize = fit.fontSize;
  fit.minSize = std::ceil(UnitsForDegrees(1.02f));
  gauge.caption = engine::Ref<engine::Text>(captionText);

  // Must follow the assignment of `fill` and `figure`, since Set skips parts it does not have. The
  // first value appears at once, without counting up.
  gauge.Set(fraction, figure, false);
  return gauge;
}

Zentri::DiscreteSlider& Panel::SegmentMeter(int segments) const {
  auto& object = Child("Meter", *object_);
  auto& size = object.AddComponent<engine::LayoutElement>();
  size.minHeight = size.preferredHeight = T().spacing.loose;
  size.minWidth = size.preferredWidth = segments * T().spacing.loose * 1.6f;
  size.flexibleHeight = 0;
  auto& meter = object.AddComponent<Zentri::DiscreteSlider>();
  // The meter counts its segments from its last child back, so the last made is the first lit:
  // make them from the right, each in its share of the width with a gap between.
  const float gap = 0.12f / static_cast<float>(segments);
  for (int i = segments - 1; i >= 0; --i) {
    auto& slot = Child("Segment", object);
    auto& rect = *slot.GetComponent<engine::RectTransform>();
    const float from = static_cast<float>(i) / segments, to = static_cast<float>(i + 1) / segments;
    rect.SetAnchors({from + gap, 0}, {to - gap, 1});
    // With no size beyond the anchors, a segment's width follows the meter's.
    rect.SetSizeDelta({0, 0});
    auto& dark = slot.AddComponent<engine::Image>();
    dark.SetColor(T().palette.line);
    dark.SetCornerRadius(T().radii.control / 3);
    dark.raycastTarget = false;
    // The lit image is a child over the dark one, which stays in place and shows where a segment
    // is not lit. Its colour is set through the segment component, not on the image.
    auto& lit = Filling("Lit", slot).AddComponent<engine::Image>();
    lit.SetCornerRadius(T().radii.control / 3);
    lit.raycastTarget = false;
    auto& segment = lit.gameObject.AddComponent<Zentri::DiscreteSliderSegment>();
    segment.SetColor(T().palette.accent);
  }
  return meter;
}

}  // namespace Kit
