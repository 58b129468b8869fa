/*
 * Builds the settings panel, as a grid of section buttons with one hidden view behind each, and
 * the smaller first-run panel that asks for height and weight. A table of sections drives the
 * work: a helper per section lays out its controls and hands them to the components that act on
 * them. Opening a section swaps the grid for its view and tells the panel's UserSettingsView that
 * it is in a sub menu; that component's SubMenuBackPressed event swaps them back, and its
 * BackPressed event leaves the panel. The back press of the surrounding menu goes through
 * SettingsTakeBack, which finds the panel by its name and reports whether the press was used up.
 */
#include "scenes/menus/settings_panel.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/panels/menu_child_switch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/glove_adjustment_panel.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_text.h"
#include "ui/settings/body_sliders.h"
#include "ui/settings/colour_swatch_view.h"
#include "ui/settings/game_setting_switches.h"
#include "ui/settings/initial_settings_view.h"
#include "ui/settings/localisation_selector.h"
#include "ui/settings/user_settings_view.h"
#include "ui/settings/volume_sliders.h"
#include "vr/calibration/glove_adjustment.h"
#include "vr/calibration/latency_slider.h"
#include "vr/calibration/profile_calibration.h"
#include "vr/cameras/recenter_room.h"

namespace Kit {

namespace {

using namespace Parts;

// Two section cells of 652 take 1304 of these 1400, which leaves 96 for the gap between them and
// the panel's padding. A wider cell or a third column needs a wider panel.
constexpr glm::vec2 kSettingsSize{1400, 0};
constexpr int kSectionColumns = 2;
constexpr int kOverReadoutsSortingOrder = 5;
// Room for the section's name and two lines of what it holds, in every language.
constexpr glm::vec2 kSectionCell{652, 196};
// Shared by each section's view and the first-run panel, which derives its own width from it.
constexpr float kColumnWidth = 860;
// Three of these take 810 of the 860 column, leaving 50 for the two gaps between them.
constexpr glm::vec2 kLanguageSize{270, 72};
constexpr int kLanguageColumns = 3;
// Rows kept for the languages, which arrive after the panel is laid out.
constexpr int kLanguageRows = 2;
constexpr float kMaxLatency = 0.3f;
// The sliders work in centimetres and kilograms; feet and pounds appear only as captions beside
// them.
constexpr float kMinHeightCm = 120, kMaxHeightCm = 220;
constexpr float kMinWeightKg = 30, kMaxWeightKg = 200;
constexpr glm::vec2 kSwatchSize{480, 160};
constexpr int kSwatchColumns = 2;
constexpr glm::vec2 kQualitySize{250, 72};

// A localisation key with its English words. Both are bare pointers, so they must point at text
// that outlives the panel, as the string literals in the tables here do.
struct Choice {
  const char* key;
  const char* english;
};
// One per level of the renderer, in its order.
constexpr Choice kQualities[] = {
    {"SETTINGS_QUALITY_LOW", "Low"},
    {"SETTINGS_QUALITY_MEDIUM", "Medium"},
    {"SETTINGS_QUALITY_HIGH", "High"},
};

// The label is made empty because Localise supplies the words from the key and the English text,
// and hands the same label back.
engine::Text& Heading(const Panel& column, const char* key, const char* english) {
  auto& heading = column.Label("", TextRole::Headline);
  heading.SetColor(T().palette.accentHover);
  return Zentri::Localise(heading, key, english);
}

// A column whose minimum equals its preferred width, so that a layout short of room does not
// squeeze it. All section views are made this way and so keep one width as the player moves
// between them.
Panel FixedColumn(const Panel& parent, const std::string& name) {
  auto column = parent.Column(name);
  auto& size = column.Object().AddComponent<engine::LayoutElement>();
  size.preferredWidth = size.minWidth = kColumnWidth;
  return column;
}

// The three sliders run from 0 to the range VolumeSliders itself defines and start at the top of
// it. The component gets references to them at the end, so a further volume needs both a slider
// here and a field there.
void Volumes(const Panel& column) {
  auto& view = column.Add<Zentri::VolumeSliders>();
  const float range = Zentri::VolumeSliders::kSliderRange;
  auto& global = column.Slider("Music", 0, range, range);
  global.gameObject.name = "GlobalVolumeSlider";
  KeepRow(global, "SETTINGS_VOLUME_GLOBAL", "Music");
  auto& effects = column.Slider("Effects", 0, range, range);
  effects.gameObject.name = "SoundEffectsVolumeSlider";
  KeepRow(effects, "SETTINGS_VOLUME_EFFECTS", "Effects");
  auto& ambience = column.Slider("Ambience", 0, range, range);
  ambience.gameObject.name = "AmbientVolumeSlider";
  KeepRow(ambience, "SETTINGS_VOLUME_AMBIENCE", "Ambience");
  view.globalVolumeSlider = global;
  view.sfxVolumeSlider = effects;
  view.ambientVolumeSlider = ambience;
}

// Called from the Play section, so latency has no section of its own. The component that handles
// the slider sits on the row around it, not on the slider.
void Latency(const Panel& column) {
  auto& slider = column.Slider("Audio latency", 0, kMaxLatency, 0);
  KeepRow(slider, "SETTINGS_LATENCY", "Audio latency");
  // The whole range is 0 to 0.3, so a slider held to whole numbers could only ever stand at 0.
  slider.SetWholeNumbers(false);
  slider.gameObject.name = "LatencySlider";
  auto* readout = SliderReadout(slider);
  if (readout) {
    readout->gameObject.name = "LatencyValue";
    // Widens the figure beside the slider to 1.6 times its usual width. The readout is expected to
    // carry a layout element already, since the lookup is used directly.
    readout->gameObject.GetComponent<engine::LayoutElement>()->preferredWidth *= 1.6f;
  }
  auto& row = slider.transform.Parent()->gameObject;
  auto& latency = row.AddComponent<Vorta::LatencySlider>();
  // The latency view is the slider's only listener: it rounds and shows the stored value.
  slider.onValueChanged.Clear();
  slider.onValueChanged.Add(latency, [&latency](float value) { latency.OnChangeValue(value); });
}

/// A body measure: its slider with a wide readout in one unit, and a caption below in the other.
struct BodyMeasure {
  // The references point into objects owned by the panel, so a measure is meant to be used while
  // building and not stored. The readout is a pointer because a slider may come without one; check
  // it before use.
  engine::Slider& slider;
  engine::Text* readout;
  engine::Text& otherUnit;
};

// Lays out one measure and leaves the wiring to the caller, as height and weight are driven by
// different components. The slider starts at its lower bound, for example 120 for height.
BodyMeasure Measure(const Panel& column, const char* name, const char* key, const char* english,
                    float min, float max) {
  auto& slider = column.Slider(english, min, max, min);
  KeepRow(slider, key, english);
  slider.gameObject.name = name;
  auto* readout = SliderReadout(slider);
  if (readout) readout->gameObject.GetComponent<engine::LayoutElement>()->preferredWidth *= 2;
  auto& otherUnit = column.Label("", TextRole::Caption);
  otherUnit.SetAlignment(engine::TextAnchor::MiddleRight);
  return {slider, readout, otherUnit};
}

// Serves both the settings panel's body section and the first-run panel, so a change here shows in
// both. Each view component sits on its own slider's object and gets the slider, the metric
// readout if there is one, and the caption for the other unit.
void Body(const Panel& column) {
  const auto height =
      Measure(column, "HeightSlider", "SETTINGS_HEIGHT", "Height", kMinHeightCm, kMaxHeightCm);
  auto& heightView = height.slider.gameObject.AddComponent<Zentri::HeightSliderView>();
  heightView._cmSlider = height.slider;
  if (height.readout) heightView._cmLabel = *height.readout;
  heightView._ftLabel = height.otherUnit;

  const auto weight =
      Measure(column, "WeightSlider", "SETTINGS_WEIGHT", "Weight", kMinWeightKg, kMaxWeightKg);
  auto& weightView = weight.slider.gameObject.AddComponent<Zentri::WeightSliderView>();
  weightView._slider = weight.slider;
  if (weight.readout) weightView._kgLabel = *weight.readout;
  weightView._lbsLabel = weight.otherUnit;
}

/// A pill toggle that fills with the accent when on.
engine::GameObject& ChoicePill(const std::string& name, engine::GameObject& parent) {
  // The fill is a child laid over the pill's face and set as the toggle's graphic, so the toggle's
  // state decides whether it shows. It is no raycast target, which leaves the pointer to the pill
  // beneath it. Languages, swatches and quality levels are all built on this pill.
  auto& button = Child(name, parent);
  auto& toggle = OnRaisedFace<engine::Toggle>(button);
  auto& fill = Filling("On", button).AddComponent<engine::Image>();
  fill.SetColor(T().palette.accent);
  fill.SetCornerRadius(T().radii.control);
  fill.raycastTarget = false;
  toggle.graphic = fill;
  return button;
}

/// The hidden language button the list clones: a pill that fills with the accent when chosen.
engine::GameObject& LanguageTemplate(const Panel& grid) {
  // Anchors from corner to corner with a zero size delta stretch the label over the whole pill, so
  // centred text stays centred whatever size the grid gives the cell. Overflow keeps a long
  // language name on one line.
  auto& button = ChoicePill("LanguageButton", grid.Object());
  auto& label = StyledText(Child("Label", button), "", TextRole::Body);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  label.GetRectTransform().SetAnchors({0, 0}, {1, 1});
  label.GetRectTransform().SetSizeDelta({0, 0});
  button.AddComponent<Zentri::LocalisationSelector>();
  return button;
}

void Languages(const Panel& column) {
  auto grid = column.Grid("Languages", kLanguageColumns, kLanguageSize);
  auto& room = grid.Object().AddComponent<engine::LayoutElement>();
  // Two rows of 72 with one gap between them make 144 plus the tight spacing. Fixing the minimum
  // as well as the preferred height keeps the view from changing size when the buttons are added.
  room.preferredHeight = room.minHeight =
      kLanguageRows * kLanguageSize.y + (kLanguageRows - 1) * T().spacing.tight;
  auto& view = grid.Add<Zentri::LocalisationView>();
  view.toggleTemplate = LanguageTemplate(grid);
}

// The head hit toggle goes to the graphics component passed in, not to one of this column's own,
// because the picture quality levels in another section belong to that same component. The cue
// word switch has no such partner and lives on the column.
void Play(const Panel& column, Zentri::GraphicsOptionsView& graphics) {
  auto& messages = column.Toggle("Cue words", false);
  KeepRow(messages, "SETTINGS_CUE_MESSAGES", "Cue words");
  messages.gameObject.name = "CueMessagesToggle";
  column.Add<Zentri::GameSettingPunchMessagesSwitch>()._CueMessages = messages;
  auto& headHits = column.Toggle("Head hit effect", true);
  KeepRow(headHits, "SETTINGS_HEAD_HITS", "Head hit effect");
  headHits.gameObject.name = "HeadHitToggle";
  graphics.headHitToggle = headHits;
  Latency(column);
}

/// The hidden swatch button the colour list clones: the left hand's colour over the right's,
/// on a pill that lights when chosen, with the swatch's name below.
void SwatchPrototype(const Panel& grid) {
  auto& button = ChoicePill(Zentri::Kordo::ColourSwatchView::kPrototype, grid.Object());
  // The two hands side by side, above the name.
  for (const auto& [half, from, to] :
       {std::tuple{"FGImage", 0.0f, 0.5f}, std::tuple{"BGImage", 0.5f, 1.0f}}) {
    // Each half is anchored to one side of the pill's upper half. In a cell of 480 by 160 that is
    // 240 by 80, and the size delta of -16 and -14 leaves a block of 224 by 66.
    auto& image = Child(half, button).AddComponent<engine::Image>();
    image.SetCornerRadius(T().radii.control * 0.5f);
    image.raycastTarget = false;
    auto& rect = image.GetRectTransform();
    rect.SetAnchors({from, 0.5f}, {to, 1});
    rect.SetSizeDelta({-16, -14});
    // Pushes both blocks 4 towards the middle and 2 down. With centred pivots the left block then
    // runs from 12 to 236 and the right one from 244 to 468: 12 free at the outer edges and 8
    // between the colours.
    rect.SetAnchoredPosition({from == 0 ? 4.0f : -4.0f, -2});
  }
  auto& label = StyledText(Child("Label", button), "", TextRole::Body);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  // The name takes the lower half of the pill, below the two colour blocks.
  label.GetRectTransform().SetAnchors({0, 0}, {1, 0.5f});
  label.GetRectTransform().SetSizeDelta({0, 0});
  button.AddComponent<Zentri::Kordo::ColourSwatchButton>();
}

void CueColours(const Panel& column) {
  auto grid = column.Grid("Swatches", kSwatchColumns, kSwatchSize);
  auto& room = grid.Object().AddComponent<engine::LayoutElement>();
  room.preferredHeight = room.minHeight = kSwatchSize.y;
  SwatchPrototype(grid);
  grid.Add<Zentri::Kordo::ColourSwatchView>();
}

void Graphics(const Panel& column, Zentri::GraphicsOptionsView& view) {
  // A row as the other settings have: its name on the left, the levels on the right.
  auto row = column.Row("Quality");
  row.Object().GetComponent<engine::HorizontalLayoutGroup>()->spacing = T().spacing.tight;
  auto& caption = row.Label("", TextRole::Body);
  caption.SetAlignment(engine::TextAnchor::MiddleLeft);
  // The caption takes all the width the pills leave over, which pushes them to the right end of
  // the row. The pills have a flexible width of 0 and so keep their size.
  caption.gameObject.AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  Zentri::Localise(caption, "SETTINGS_QUALITY", "Picture quality");
  // One group for all the levels, so that choosing one pill releases the others.
  auto& group = row.Object().AddComponent<engine::ToggleGroup>();
  for (const auto& quality : kQualities) {
    auto& pill = ChoicePill(std::string("Quality ") + quality.english, row.Object());
    auto& size = pill.AddComponent<engine::LayoutElement>();
    size.preferredWidth = size.minWidth = kQualitySize.x;
    size.preferredHeight = size.minHeight = kQualitySize.y;
    size.flexibleWidth = 0;
    auto& label = StyledText(Child("Label", pill), "", TextRole::Body);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.GetRectTransform().SetAnchors({0, 0}, {1, 1});
    label.GetRectTransform().SetSizeDelta({0, 0});
    // On one line: a word too long for its pill is told as not fitting, never broken.
    label.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    Zentri::Localise(label, quality.key, quality.english);
    auto& toggle = *pill.GetComponent<engine::Toggle>();
    // Switched off silently and before joining the group, so that building the row does not count
    // as the player picking a level.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(&group);
    auto& pick = pill.AddComponent<Zentri::QualityLevelPick>();
    pick.view = view;
    // The level is the number of toggles registered so far, so it must be read before this one is
    // appended: Low gets 0, Medium 1 and High 2. This relies on the component's list being empty
    // when the loop starts, and on the table keeping the renderer's order.
    pick.level = static_cast<int>(view.orderedQualityToggles.size());
    view.orderedQualityToggles.emplace_back(toggle);
  }
  auto& dark = column.Toggle("Dark menus", true);
  KeepRow(dark, "SETTINGS_DARK_MENUS", "Dark menus");
  dark.gameObject.name = "LightingToggle";
  column.Add<Zentri::GameSettingUISwitch>()._LightingMode = dark;
}

/// Where the gloves sit on the hands. In the lobby the player re-seats them here; during a class
/// that is the pause menu's own button, and this section only puts them back as a new profile
/// has them.
void Gloves(const Panel& column, SettingsPlace place) {
  // The hint and the buttons share a column of their own so that they can be hidden together while
  // the gloves are being adjusted.
  auto resting = column.Column("GlovesResting");
  auto& hint = resting.Label("", TextRole::Caption);
  // Stays null outside the lobby. The check further down uses it to skip everything that belongs
  // to adjusting.
  engine::Button* adjust = nullptr;
  if (place == SettingsPlace::Lobby) {
    Zentri::Localise(hint, "SETTINGS_GLOVES_ADJUST_HINT",
                     "Seat each glove where it feels right on your hand.");
    adjust = &Keep(resting.Button(Localised("SETTINGS_GLOVES_ADJUST", "Adjust gloves"), Icon::Glove,
                                  ButtonStyle::Primary),
                   "SETTINGS_GLOVES_ADJUST", "Adjust gloves");
    adjust->gameObject.name = "AdjustGloves";
  } else {
    Zentri::Localise(hint, "SETTINGS_GLOVES_HINT",
                     "Adjust the gloves on your hands from the pause menu during a class.");
  }
  auto& reset = Keep(resting.Button(Localised("SETTINGS_GLOVES_RESET", "Reset gloves"), Icon::Glove,
                                    ButtonStyle::Secondary),
                     "SETTINGS_GLOVES_RESET", "Reset gloves");
  reset.gameObject.name = "ResetGloves";
  // Looks up the account and profile at the moment of the click, so it acts on whoever is playing
  // then and not on whoever was when the panel was built. With no account manager or no profile it
  // does nothing.
  reset.onClick.Add(reset, [] {
    auto* accounts = *Zentri::Profiles::AccountManager::instance;
    auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
    if (!profile) return;
    auto& gloves = profile->settings.kordo;
    gloves.ResetGloves();
    // The rig works from the calibration's copy, which is written back to the profile on saving.
    if (auto* calibration = *Vorta::ProfileCalibration::current) {
      // The copy must be brought up to date before the save below. Left with the old offsets, it
      // would put them back into the profile that was just reset. The event comes after all four
      // values are set, so listeners see a complete reset.
      calibration->leftController_offset = gloves.leftController_offset;
      calibration->leftController_lea = gloves.leftController_lea;
      calibration->rightController_offset = gloves.rightController_offset;
      calibration->rightController_lea = gloves.rightController_lea;
      Vorta::ProfileCalibration::onProfileChanged->Invoke();
    }
    Zentri::Profiles::Profile::SaveChanges();
  });
  if (!adjust) return;

  auto& adjustment = column.Add<Vorta::GloveAdjustment_UI>();
  auto adjusting = column.Column("GlovesAdjusting");
  // How to re-seat a glove, the grip angle that tilts both, and the way out.
  GloveAdjustmentControls(adjusting).onClick.Add(adjustment,
                                                 &Vorta::GloveAdjustment_UI::EndAdjustment);
  // Starts hidden, and the component is then given both halves: the adjusting column as its
  // container and the whole resting column, hint and reset button included, as its start button.
  adjusting.Object().SetActive(false);
  adjustment.adjustmentUIContainer = adjusting.Object();
  adjustment.startButton = resting.Object();
  adjust->onClick.Add(adjustment, &Vorta::GloveAdjustment_UI::StartAdjustment);
}

// A new kind needs an entry in the section table and a case in the switch of BuildSettingsPanel,
// which has no default to catch it.
enum class SectionKind { Sound, CueColours, Play, Body, Language, Graphics, Gloves };

/// One section of the panel: its button on the list, with what it holds in a line below the
/// name, and the view it opens.
struct Section {
  SectionKind kind;
  const char* name;  // the button's object; its view is the same name with "View"
  Icon icon;
  Choice title;
  Choice summary;
};
// The order here is the order of the buttons. In two columns the seven sections fill three rows
// and start a fourth; the pause menu drops the language and fills exactly three.
constexpr Section kSections[] = {
    {SectionKind::Sound,
     "SettingsSound",
     Icon::Music,
     {"SETTINGS_SOUND", "Sound"},
     {"SETTINGS_SOUND_SUMMARY", "Music, effects and ambience"}},
    {SectionKind::CueColours,
     "SettingsCueColours",
     Icon::Swatch,
     {"SETTINGS_CUE_COLOURS", "Cue colours"},
     {"SETTINGS_CUE_COLOURS_SUMMARY", "The colour of each hand"}},
    {SectionKind::Play,
     "SettingsPlay",
     Icon::Play,
     {"SETTINGS_PLAY", "Play"},
     {"SETTINGS_PLAY_SUMMARY", "Cue words, head hits, latency"}},
    {SectionKind::Body,
     "SettingsBody",
     Icon::Person,
     {"SETTINGS_BODY", "You"},
     {"SETTINGS_BODY_SUMMARY", "Height and weight"}},
    {SectionKind::Language,
     "SettingsLanguage",
     Icon::Globe,
     {"SETTINGS_LANGUAGE", "Language"},
     {"SETTINGS_LANGUAGE_SUMMARY", "The language of the game"}},
    {SectionKind::Graphics,
     "SettingsGraphics",
     Icon::Screen,
     {"SETTINGS_GRAPHICS", "Graphics"},
     {"SETTINGS_GRAPHICS_SUMMARY", "Picture quality and menu light"}},
    {SectionKind::Gloves,
     "SettingsGloves",
     Icon::Glove,
     {"SETTINGS_GLOVES", "Gloves"},
     {"SETTINGS_GLOVES_SUMMARY", "Put the gloves back in place"}},
};

/// A section's button: its icon in the accent, its name, and what it holds below.
engine::Button& SectionButton(const Panel& list, const Section& section) {
  // Turns a plain layout row into the button itself, so that the whole card can be pressed and its
  // icon and words are arranged by the row's layout group.
  auto card = list.Row(section.name);
  auto& object = card.Object();
  auto& group = *object.GetComponent<engine::HorizontalLayoutGroup>();
  group.childAlignment = engine::TextAnchor::MiddleLeft;
  group.padding = {T().spacing.loose, T().spacing.normal, 0, 0};
  group.spacing = T().spacing.normal * 1.5f;
  auto& button = OnRaisedFace<engine::Button>(object);
  auto& icon = card.IconImage(section.icon, T().FontSize(TextRole::Headline) * 1.2f);
  icon.SetColor(T().palette.accent);
  auto words = card.Column("Words");
  // Lets the words take the width that the icon leaves.
  words.Object().AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  words.Object().GetComponent<engine::VerticalLayoutGroup>()->spacing = T().spacing.tight / 2;
  auto& name = words.Label("", TextRole::Body);
  name.EditSettings().bold = true;
  Zentri::Localise(name, section.title.key, section.title.english);
  auto& summary = words.Label("", TextRole::Caption);
  summary.SetColor(T().palette.mutedText);
  Zentri::Localise(summary, section.summary.key, section.summary.english);
  return button;
}

/// The view a section opens in place of the list, headed by the section's name.
Panel SectionView(const Panel& panel, const Section& section) {
  // Takes its object name from the section's, for example "SettingsPlay" gives "SettingsPlayView".
  auto view = FixedColumn(panel, std::string(section.name) + "View");
  Heading(view, section.title.key, section.title.english);
  return view;
}

}  // namespace

// Builds all the section views up front and hides them; opening a section later only switches
// objects on and off. An empty `leave` falls back to the menu's previous panel.
engine::GameObject& BuildSettingsPanel(engine::Transform* parent, SettingsPlace place,
                                       std::function<void()> leave) {
  auto panel =
      Panel::Create(kSettingsPanel, kSettingsSize, Localised("SETTINGS_TITLE", "Settings"), parent);
  // The title is the panel's only text so far.
  if (auto* title = panel.Object().GetComponentInChildren<engine::Text>()) {
    Zentri::Localise(*title, "SETTINGS_TITLE", "Settings");
  }
  auto& view = panel.Add<Zentri::UserSettingsView>();
  auto& song = panel.Label("", TextRole::Caption);
  song.gameObject.name = "SettingsTrack";
  song.SetColor(T().palette.mutedText);
  song.SetAlignment(engine::TextAnchor::MiddleCenter);
  song.gameObject.SetActive(false);
  view.trackDisplaytext = song;

  // The list of sections, and each section's own view in its place.
  auto list = panel.Grid("Sections", kSectionColumns, kSectionCell);
  std::vector<engine::Ref<engine::GameObject>> views;
  // Its switches stand in two sections, so it lives on the panel, which shows them both.
  auto& graphics = panel.Add<Zentri::GraphicsOptionsView>();
  // Holds pointers into the static table, which stay valid for the whole run.
  std::vector<const Section*> sections;
  for (const auto& section : kSections) {
    // Skipping comes before either list is added to, so `sections` and `views` stay in step and
    // one index serves both.
    if (place == SettingsPlace::PauseMenu && section.kind == SectionKind::Language) continue;
    sections.push_back(&section);
    // Inside this loop `view` is the section's column and hides the outer settings component of
    // the same name.
    auto view = SectionView(panel, section);
    switch (section.kind) {
      case SectionKind::Sound:
        Volumes(view);
        break;
      case SectionKind::CueColours:
        CueColours(view);
        break;
      case SectionKind::Play:
        Play(view, graphics);
        break;
      case SectionKind::Body:
        Body(view);
        break;
      case SectionKind::Language:
        Languages(view);
        break;
      case SectionKind::Graphics:
        Graphics(view, graphics);
        break;
      case SectionKind::Gloves:
        Gloves(view, place);
        break;
    }
    view.Object().SetActive(false);
    views.emplace_back(view.Object());
  }
  // The handlers keep these references and test them at each click instead of holding on to the
  // objects directly, so an object that is gone is passed over.
  engine::Ref<engine::GameObject> listShown(list.Object());
  engine::Ref<Zentri::UserSettingsView> owner(view);
  // A second pass, because each handler takes its own copy of `views`. Connected in the first
  // loop, the first button would know only the first view and could not hide the later ones.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    auto& open = SectionButton(list, *sections[i]);
    open.onClick.Add(view, [listShown, views, owner, i] {
      if (auto* shown = listShown.Get()) shown->SetActive(false);
      for (std::size_t j = 0; j < views.size(); ++j) {
        // Shows the chosen view and hides the rest in one sweep. For the third section i is 2, so
        // only the view at index 2 ends up active.
        if (auto* other = views[j].Get()) other->SetActive(j == i);
      }
      if (auto* settings = owner.Get()) settings->SetIsInSubMenu(true);
    });
  }
  // Undoes what a section button does. It hides every view, so it need not know which one was
  // open.
  view.SubMenuBackPressed.Add(view, [listShown, views, owner] {
    for (const auto& each : views) {
      if (auto* shown = each.Get()) shown->SetActive(false);
    }
    if (auto* shown = listShown.Get()) shown->SetActive(true);
    if (auto* settings = owner.Get()) settings->SetIsInSubMenu(false);
  });
  if (!leave) {
    leave = [] {
      // Looks the menu switch up when it is called, and does nothing if there is none.
      if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->SelectPrevious();
    };
  }
  // The callback is moved away here, so `leave` must not be used after this line.
  view.BackPressed.Add(view, std::move(leave));

  auto actions = panel.Row("Actions");
  actions.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::MiddleCenter;
  auto& recentre = actions.Button(Localised("SETTINGS_RECENTRE", "Recentre"), Icon::Person);
  if (auto* label = recentre.gameObject.GetComponentInChildren<engine::Text>()) {
    Zentri::Localise(*label, "SETTINGS_RECENTRE", "Recentre");
  }
  recentre.gameObject.name = "RecentreButton";
  auto& room = recentre.gameObject.AddComponent<Vorta::RecenterRoomUI>();
  recentre.onClick.Add(room, &Vorta::RecenterRoomUI::OnRecenterRoom);
  auto& done = actions.Button(Localised("GENERIC_OK", "OK"), Icon::Check, ButtonStyle::Primary);
  if (auto* label = done.gameObject.GetComponentInChildren<engine::Text>()) {
    Zentri::Localise(*label, "GENERIC_OK", "OK");
  }
  done.gameObject.name = "SettingsDone";
  // The same handler that SettingsTakeBack calls, so the button and the back press leave a section
  // in the same way.
  done.onClick.Add(view, &Zentri::UserSettingsView::OnOkClicked);
  // Over the pause menu it is wider than the pause panel: it draws over the session's readouts.
  if (auto* canvas = panel.Canvas(); canvas && place == SettingsPlace::PauseMenu) {
    canvas->sortingOrder = kOverReadoutsSortingOrder;
  }
  return panel.Object();
}

// Returns true when the press was used here and the caller should do nothing more with it. With
// the panel missing or hidden, or with the section list showing, it returns false and leaves the
// press to the caller.
bool SettingsTakeBack(engine::GameObject& menu) {
  auto* panel = menu.transform.Find(kSettingsPanel);
  if (!panel || !panel->gameObject.ActiveInHierarchy()) return false;
  // Back while the gloves are being adjusted ends the adjustment and nothing more.
  for (auto* gloves : panel->gameObject.GetComponentsInChildren<Vorta::GloveAdjustment_UI>()) {
    // Asked before the sub menu check, because adjusting happens inside an open section: in the
    // other order, back would close the section in the middle of an adjustment.
    if (gloves->HoldsBack()) return true;
  }
  auto* view = panel->gameObject.GetComponent<Zentri::UserSettingsView>();
  if (!view || !view->isInSubMenu) return false;
  view->OnOkClicked();
  return true;
}

}  // namespace Kit

namespace Kit {

// Asks for the body data with the same controls as the settings panel's body section. The panel is
// the column's 860 plus the padding on both sides, so the fixed column fits it exactly.
engine::GameObject& BuildFirstRunPanel(engine::Transform* parent) {
  auto panel = Panel::Create(kFirstRunPanel, {kColumnWidth + 2 * T().spacing.panelPadding, 0},
                             Localised("FIRSTRUN_TITLE", "Welcome to the gym"), parent);
  // Must run before the prompt label is added, while the title is still the only text to be found.
  if (auto* title = panel.Object().GetComponentInChildren<engine::Text>()) {
    Zentri::Localise(*title, "FIRSTRUN_TITLE", "Welcome to the gym");
  }
  auto& why = panel.Label("");
  Zentri::Localise(why, "FIRSTRUN_BODY_PROMPT",
                   "Tell us your height and weight: the cues meet you at your height, and your "
                   "calories are counted from your weight.");
  auto column = FixedColumn(panel, "Body");
  Body(column);
  auto actions = panel.Row("Actions");
  auto& done = actions.Button(Localised("FIRSTRUN_DONE", "Let's box"), ButtonStyle::Primary);
  if (auto* label = done.gameObject.GetComponentInChildren<engine::Text>()) {
    Zentri::Localise(*label, "FIRSTRUN_DONE", "Let's box");
  }
  done.gameObject.name = "FirstRunDone";
  done.onClick.Add(done, [] {
    // Finds the settings component on the menu switch's own object at the time of the click;
    // without either of them the button does nothing.
    if (auto* menus = *Zentri::MenuChildSwitch::instance) {
      if (auto* view = menus->gameObject.GetComponent<Zentri::InitialSettingsView>()) {
        view->SaveSettings();
      }
    }
  });
  return panel.Object();
}

}  // namespace Kit
