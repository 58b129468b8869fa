/*
 * Builds the controls for re-seating the gloves, and a panel of its own to hold them.
 * GloveAdjustmentControls fills whatever column it is given and returns its button with no action
 * attached, so each caller decides what finishing means; BuildGloveAdjustmentPanel attaches the
 * callback it was handed.
 */
#include "scenes/menus/glove_adjustment_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/menus/localised.h"
#include "vr/calibration/glove_slider_view.h"

namespace Kit {
namespace {

constexpr float kHowToLines = 3;

}  // namespace

engine::Button& GloveAdjustmentControls(const Panel& column) {
  const auto& theme = Theme::Current();
  // Built once with the lobby and the gym: the words follow a language chosen later.
  auto& how = Keep(column.Label(""), "GLOVEADJUST_HOW",
                   "Point away from this panel, hold a trigger, move that glove to where it feels "
                   "right, let go.");
  // Room for the longest language's lines, measured before the panel has its width.
  how.gameObject.AddComponent<engine::LayoutElement>().minHeight =
      theme.FontSize(TextRole::Body) * 1.4f * kHowToLines;

  auto& grip = column.Add<Vorta::GloveSliderView>();
  auto& slider =
      column.Slider(Localised("GLOVEADJUST_GRIP", "Grip angle"), Vorta::GloveSliderView::kMinAngle,
                    Vorta::GloveSliderView::kMaxAngle, 0);
  KeepRow(slider, "GLOVEADJUST_GRIP", "Grip angle");
  slider.gameObject.name = "GripSlider";
  grip._degSlider = slider;
  // Shown from the profile, as the slider is.
  if (auto* readout = SliderReadout(slider)) grip._valueLabel = *readout;
  // Attached once the view holds its slider and label, so a drag finds both wired. The float is
  // dropped because UpdateValue takes no argument.
  slider.onValueChanged.Add(grip, [&grip](float) { grip.UpdateValue(); });

  Keep(column.Label("", TextRole::Caption), "GLOVEADJUST_BACKHINT", "Press Back when you are done.")
      .SetColor(theme.palette.mutedText);
  auto actions = column.Row("Actions");
  auto& done =
      Keep(actions.Button(Localised("GLOVEADJUST_DONE", "Done"), Icon::Check, ButtonStyle::Primary),
           "GLOVEADJUST_DONE", "Done");
  done.gameObject.name = "GlovesAdjusted";
  return done;
}

engine::GameObject& BuildGloveAdjustmentPanel(engine::Transform* parent,
                                              std::function<void()> onDone) {
  auto panel = Panel::Create(kGloveAdjustmentPanel, {1000, 0},
                             Localised("GLOVEADJUST_TITLE", "Adjust your gloves"), parent);
  KeepTitle(panel, "GLOVEADJUST_TITLE", "Adjust your gloves");
  auto& done = GloveAdjustmentControls(panel);
  // The button outlives this call, so the callback is moved into the listener. An empty one must
  // be tested for: calling an empty std::function throws.
  done.onClick.Add(done, [onDone = std::move(onDone)] {
    if (onDone) onDone();
  });
  return panel.Object();
}

}  // namespace Kit
