/*
 * Puts together two alternative columns under one switch, the details of a playable playlist and
 * an error message, above a row with Back and the way on. Building just creates the widgets and
 * hands references to the views, which are expected to fill the labels left empty here. The
 * intensity slider feeds its view on every change. Both buttons look up the menu switch when
 * clicked, so the panel can be built before that switch is there.
 */
#include "scenes/menus/training_prep_panel.h"

#include "core/panels/child_switch.h"
#include "core/panels/menu_child_switch.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "ui/playlists/playlist_manager_view.h"
#include "ui/playlists/track_select_view.h"
#include "ui/training/training_preprocess_view.h"
#include "ui/training/waveform_texture.h"

namespace Kit {
namespace {

using Zentri::Kordo::UI::TrainingDifficultyView;
using Zentri::Kordo::UI::TrainingPreprocessView;

constexpr float kWidth = 1100;
// A fixed size that does not follow kWidth: 1100 less 1020 leaves 80 for both side margins
// together, so a narrower panel needs a narrower waveform.
constexpr glm::vec2 kWaveformSize{1020, 120};
// Wide enough for the longest intensity name in every language.
constexpr float kIntensityNameWidth = 220;

}  // namespace

engine::GameObject& BuildTrainingPrepPanel(engine::Transform* menu) {
  auto panel = Panel::Create(Zentri::Kordo::PlaylistManagerView::kPreparePanel, {kWidth, 0},
                             Localised("TRAINING_PREP_TITLE", "Ready to train"), menu);
  // Repeats the key and English text given to Create; change both places together.
  KeepTitle(panel, "TRAINING_PREP_TITLE", "Ready to train");
  auto& view = panel.Add<TrainingPreprocessView>();

  auto states = panel.Column("States");
  auto& errorSwitch = states.Add<Zentri::ChildSwitch>();
  view._errorSwitch = errorSwitch;

  auto ok = states.Column("Ok");
  view._trackNameLabel = ok.Label("", TextRole::Headline);
  auto& tempo = ok.Add<Zentri::Kordo::UI::BpmView>();
  tempo._bpmLabel = ok.Label("0 BPM", TextRole::Body);
  view._bpmView = tempo;
  // The first song's loudness from start to end, in the accent colour.
  auto& waveform = ok.Add<Zentri::Kordo::UI::WaveformTexture>();
  view.waveform = waveform;
  auto& picture = Parts::Fixed(Parts::Child("Waveform", ok.Object()), kWaveformSize,
                               Theme::Current().palette.accent, Theme::Current().radii.control);
  picture.raycastTarget = false;
  // Ties the image to the same WaveformTexture that the view holds, so the view and the picture
  // share one source.
  auto& shows = picture.gameObject.AddComponent<Zentri::Kordo::UI::EnergyImage>();
  shows._image = picture;
  shows._generatedTexture = waveform;

  auto& intensity = ok.Add<TrainingDifficultyView>();
  auto& slider = ok.Slider(Localised("MYCLASSES_INTENSITY", "Intensity"), 0, 2, 0);
  KeepRow(slider, "MYCLASSES_INTENSITY", "Intensity");
  slider.gameObject.name = "IntensitySlider";
  intensity._Slider = slider;
  // The intensity's name stands where the slider's number would: a number says nothing here.
  // The view writes the name after the slider has written its number, on every change.
  auto* number =
      slider.transform.Parent()->Children().back()->gameObject.GetComponent<engine::Text>();
  // The slider is itself a child of that row, so back() has an element to return. If the last
  // child carries no Text, a caption in the column takes its place, and _valueLabel is set either
  // way.
  if (number) {
    auto* size = number->gameObject.GetComponent<engine::LayoutElement>();
    if (size) size->preferredWidth = size->minWidth = kIntensityNameWidth;
    intensity._valueLabel = *number;
  } else {
    intensity._valueLabel = ok.Label("", TextRole::Caption);
  }
  slider.onValueChanged.Add(intensity, [&intensity](float) { intensity.UpdateValue(); });

  auto error = states.Column("Error");
  view._errorLabel = error.Label("", TextRole::Headline);
  // Runs after both columns are made, so Ok and Error are already children of the switch's object.
  errorSwitch.Init();

  auto buttons = panel.Row("Buttons");
  Keep(buttons.Button(Localised("GENERIC_BACK", "Back"), Icon::Back), "GENERIC_BACK", "Back")
      .onClick.Add(view, [] {
        // With no menu switch alive the click does nothing.
        if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->SelectPrevious();
      });
  auto& go = Keep(buttons.Button(Localised("TRAINING_CHOOSE_ROOM", "Choose a room"), Icon::Next,
                                 ButtonStyle::Primary),
                  "TRAINING_CHOOSE_ROOM", "Choose a room");
  go.gameObject.name = "TrainingStartButton";
  // Lets this button grow into the row's spare width; it relies on Button having added a
  // LayoutElement.
  go.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  go.onClick.Add(view, [] {
    if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->Select("Panel_ENVIRONMENT");
  });
  view._advanceButton = go.gameObject;
  return panel.Object();
}

}  // namespace Kit
