#include "scenes/menus/glove_adjustment_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/menus/localised.h"
#include "vr/calibration/glove_slider_view.h"

namespace Kit {
namespace {

/// The grip angle tilts the gloves about the forearm; beyond this either way a fist is no
/// longer a fist.
constexpr float kGripMin = -30;
constexpr float kGripMax = 30;

}  // namespace

engine::GameObject& BuildGloveAdjustmentPanel(engine::Transform* parent,
                                              std::function<void()> onDone) {
  const auto& theme = Theme::Current();
  auto panel = Panel::Create(kGloveAdjustmentPanel, {900, 0},
                             Localised("GLOVEADJUST_TITLE", "Adjust your gloves"), parent);
  panel.Label(Localised("GLOVEADJUST_HOW",
                        "Hold a controller's trigger, move that glove to where it feels right, "
                        "then let go. It stays there for every class."));

  auto& grip = panel.Add<Vorta::GloveSliderView>();
  auto& slider = panel.Slider(Localised("GLOVEADJUST_GRIP", "Grip angle"), kGripMin, kGripMax, 0);
  grip._degSlider = slider;
  slider.onValueChanged.Add(grip, [&grip](float) { grip.UpdateValue(); });

  panel.Label(Localised("GLOVEADJUST_BACKHINT", "Press Back when you are done."), TextRole::Caption)
      .SetColor(theme.palette.mutedText);
  auto actions = panel.Row("Actions");
  auto& done = actions.Button(Localised("GLOVEADJUST_DONE", "Done"), ButtonStyle::Primary);
  done.onClick.Add(grip, [onDone = std::move(onDone)] {
    if (onDone) onDone();
  });
  return panel.Object();
}

}  // namespace Kit
