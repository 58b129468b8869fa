/*
 * Builds menu panels in a test world and checks what stands in them: texts that fit inside the
 * face, tints taken from the theme, sounds for a press and the knob of a switch. BuildSettings
 * gives the layout test and the picture test the same panel, first in English and then in
 * Japanese. The layout test reads rects and texts after a frame has run, while the picture test
 * renders through a camera into a texture and saves the result.
 */
#include "scenes/kit/panel.h"

#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/files/file_system.h"
#include "platform/image/png.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/parts.h"
#include "services/sound/ui_sound_effect_manager.h"
#include "support/world_fixture.h"

namespace Kit {
namespace {

struct Strings {
  // Not drawn on the panel: it names the failing case in traces and the saved picture.
  const char* language;
  const char* title;
  const char* music;
  const char* hint;
  const char* back;
  const char* save;
  const char* empty;
};

const Strings kEnglish{"en",
                       "SETTINGS",
                       "Music volume",
                       "Changes apply from the next class.",
                       "Back",
                       "Save",
                       "No saved classes yet: finish a class to keep it here."};
// The long texts here have no spaces, so breaking lines at spaces alone could not wrap them.
const Strings kJapanese{"ja",
                        "設定",
                        "音楽の音量",
                        "変更は次のクラスから適用されます。",
                        "戻る",
                        "保存",
                        "保存したクラスはまだありません。"};

/// A settings-like panel as a menu would build it, standing 2 m ahead of the eye.
Panel BuildSettings(const Strings& s) {
  // The height of 0 leaves the panel to grow with its contents. The text test's check against the
  // lower edge depends on that.
  auto panel = Panel::Create("Settings", {900, 0}, s.title);
  panel.Object().transform.SetPosition({0, 0, kMenuDistance});
  panel.Label(s.music, TextRole::Headline);
  panel.Slider(s.music, 0, 10, 7);
  panel.Toggle(s.hint, true);
  panel.ProgressBar(0.65f);
  panel.Label(s.hint, TextRole::Caption);
  panel.EmptyMessage(s.empty);
  auto buttons = panel.Row("Buttons");
  buttons.Button(s.back);
  buttons.Button(s.save, ButtonStyle::Primary);
  return panel;
}

class PanelTest : public kordo::testing::WorldTest {};

TEST_F(PanelTest, NoTextIsClippedAtTheThemesSizesInEitherLanguage) {
  for (const auto* strings : {&kEnglish, &kJapanese}) {
    auto panel = BuildSettings(*strings);
    Step();
    // Corner 0 is the lower left and corner 2 the upper right, so these two are enough for the
    // bounds below.
    const auto panelRect = panel.Object().GetComponent<engine::RectTransform>()->GetWorldCorners();
    for (auto* text : panel.Object().GetComponentsInChildren<engine::Text>()) {
      SCOPED_TRACE(std::string(strings->language) + ": " + text->GetText());
      EXPECT_TRUE(text->Layout().fits);
      // Takes the size the layout settled on, not the one asked for, so a text shrunk to fit must
      // still span more than a degree.
      EXPECT_GT(DegreesForUnits(text->FontSizeUsed()), 1.0f);
      const auto corners = text->GetRectTransform().GetWorldCorners();
      // The tolerance of a tenth of a millimetre absorbs rounding in the world positions.
      EXPECT_GE(corners[0].x, panelRect[0].x - 1e-4f);
      EXPECT_LE(corners[2].x, panelRect[2].x + 1e-4f);
      EXPECT_GE(corners[0].y, panelRect[0].y - 1e-4f) << "inside the panel's face";
    }
    world.Destroy(panel.Object());
    Step();
  }
}

TEST_F(PanelTest, ButtonsCarryTheThemesTintsForEveryState) {
  auto panel = Panel::Create("Menu", {600, 400}, "");
  auto& primary = panel.Button("Start", ButtonStyle::Primary);
  auto& secondary = panel.Button("Back");
  Step();
  const auto& theme = Theme::Current();
  EXPECT_EQ(primary.colors.highlightedColor, theme.PrimaryTints().highlightedColor);
  EXPECT_EQ(secondary.colors.pressedColor, theme.SecondaryTints().pressedColor);
  // The tints act on the target graphic, so it has to be the button's own face for the states to
  // show.
  EXPECT_EQ(primary.targetGraphic.Get(), primary.gameObject.GetComponent<engine::Image>());
  EXPECT_GE(primary.GetComponent<engine::RectTransform>()->Size().y, theme.ControlHeight());
  auto& slider = panel.Slider("Music", 0, 10, 7);
  auto& toggle = panel.Toggle("Left handed", false);
  Step();
  // The number is found as the last text under the slider's parent, so it must stay behind the
  // caption in the order of children.
  const auto* value =
      slider.transform.Parent()->gameObject.GetComponentsInChildren<engine::Text>().back();
  EXPECT_EQ(value->GetText(), "7");
  // Both rounding and cutting off give 3 here; the check is that no decimals show.
  slider.SetValue(3.4f);
  EXPECT_EQ(value->GetText(), "3") << "the label follows the value, in whole steps";
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(toggle.colors.highlightedColor, theme.SecondaryTints().highlightedColor);
  secondary.SetInteractable(false);
  Step();
  EXPECT_EQ(secondary.CurrentSelectionState(), engine::SelectionState::Disabled);
}

TEST_F(PanelTest, GoingBackAndTurningPagesSoundTheirOwnPress) {
  using Zentri::SoundEffects::SoundEffectId;
  using Zentri::SoundEffects::UISoundEffectOverride;
  auto panel = Panel::Create("Menu", {600, 400}, "");
  // A pager without rows still builds its arrows, which is all this test needs.
  const auto& pager = panel.Pager({});
  // Looks the arrow up by object name and uses the result directly, so the arrows must keep the
  // names "<" and ">".
  const auto pagerButton = [&](const char* name) {
    return pager.transform.Find(name)->gameObject.GetComponent<engine::Button>();
  };
  // An empty sound means the button must carry no override at all. The table keeps pointers to
  // buttons made one after another, so it relies on a component keeping its address while others
  // are added.
  const std::pair<engine::Button*, std::optional<SoundEffectId>> cases[] = {
      {&panel.Button("Back", Icon::Back), SoundEffectId::Kordo_UISelectBack},
      {&panel.Button("Help", Icon::Help), std::nullopt},
      {&panel.Button("Save"), std::nullopt},
      {&Parts::ArrowButton(panel.Object(), Icon::Next), SoundEffectId::Kordo_UINavigateForward},
      {&Parts::ArrowButton(panel.Object(), Icon::Previous),
       SoundEffectId::Kordo_UINavigateBackward},
      {pagerButton(">"), SoundEffectId::Kordo_UINavigateForward},
      {pagerButton("<"), SoundEffectId::Kordo_UINavigateBackward},
  };
  for (const auto& [button, press] : cases) {
    ASSERT_NE(button, nullptr);
    const auto* own = button->gameObject.GetComponent<UISoundEffectOverride>();
    // Compares presence first. Past this line, an override implies an expected sound, so reading
    // *press below is valid.
    ASSERT_EQ(own != nullptr, press.has_value()) << button->gameObject.name;
    if (own) EXPECT_EQ(own->buttonPressOverride, *press) << button->gameObject.name;
  }
}

TEST_F(PanelTest, ASwitchShowsItsKnobOnEitherSideAndSlidesWhenSwitched) {
  auto panel = Panel::Create("Menu", {600, 400}, "");
  auto& off = panel.Toggle("Cue words", false);
  auto& on = panel.Toggle("Dark menus", true);
  Step();
  const auto knob = [](engine::Toggle& toggle) {
    auto* object = toggle.transform.Find("Knob");
    return object ? object->gameObject.GetComponent<engine::Image>() : nullptr;
  };
  ASSERT_TRUE(knob(off) && knob(on));
  // Both ends are read after a single frame, so a switch built on must already stand at its end
  // and not slide there. They are kept as numbers because the first switch moves later.
  const float left = knob(off)->GetRectTransform().AnchoredPosition().x;
  const float right = knob(on)->GetRectTransform().AnchoredPosition().x;
  EXPECT_GT(right - left, knob(off)->GetRectTransform().Size().x * 0.5f) << "apart, not together";
  EXPECT_TRUE(knob(off)->IsActiveAndEnabled()) << "a switch that is off still shows its knob";
  EXPECT_NE(knob(off)->Color(), knob(on)->Color()) << "off dims its knob";

  off.SetIsOn(true);
  Step();
  const float moving = knob(off)->GetRectTransform().AnchoredPosition().x;
  EXPECT_GT(moving, left);
  EXPECT_LT(moving, right) << "it slides over a few frames";
  // Half a second has to cover the whole slide, since the knob must then rest exactly where the
  // other one stands.
  Run(0.5);
  EXPECT_FLOAT_EQ(knob(off)->GetRectTransform().AnchoredPosition().x, right);
  EXPECT_EQ(knob(off)->Color(), knob(on)->Color());
}

class PanelPicture : public kordo::testing::RenderTest {};

TEST_F(PanelPicture, ASettingsPanelSeenFromTwoMetres) {
  auto& eye = world.CreateObject("Eye");
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<engine::Camera>();
  // The wide view takes in the whole panel from the menu distance.
  camera.fieldOfView = 90;  // about a headset's
  camera.clear = engine::CameraClear::Color;
  camera.clearColor = Theme::Current().palette.backdrop;
  const int width = 960, height = 960;
  auto target = world.Own(std::make_unique<engine::Texture>(width, height));
  camera.targetTexture = target;
  for (const auto* strings : {&kEnglish, &kJapanese}) {
    auto panel = BuildSettings(*strings);
    Step();
    Step();
    platform::Image picture{width, height, renderer->ReadTexture(*target)};
    kordo::testing::Image shot{{width, height}, picture.rgba};
    // The language in the name keeps the second picture from replacing the first: kit_settings_en
    // and kit_settings_ja.
    shot.Save(std::string("kit_settings_") + strings->language);
    // The panel's charcoal face fills the middle; its title stands out white above.
    EXPECT_LT(kordo::testing::Luminance(
                  shot.Mean(width / 2 - 20, height / 2 - 20, width / 2 + 20, height / 2 + 20)),
              0.3f);
    // Without this, the first panel would still stand in the same place when the second language
    // is drawn.
    world.Destroy(panel.Object());
    Step();
  }
}

}  // namespace
}  // namespace Kit
