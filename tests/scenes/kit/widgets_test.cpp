// The kit's widgets as panels use them: what each shows in its states, and a gallery of all of
// them drawn from the menu distance for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/kit/gauges.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/scroll_list.h"
#include "scenes/kit/tabs.h"
#include "scenes/kit/tile.h"
#include "support/world_fixture.h"
#include "ui/menu/discrete_slider.h"
#include "ui/menu/global_ui_settings.h"
#include "ui/menu/hover_stroke.h"

namespace Kit {
namespace {

// Both the shape test and the gallery walk this list, so an icon left out of it is neither
// measured nor drawn.
constexpr Icon kIcons[] = {Icon::Play,   Icon::Back,     Icon::Next,  Icon::Previous, Icon::Exit,
                           Icon::Help,   Icon::Settings, Icon::Clock, Icon::Flame,    Icon::Star,
                           Icon::Lock,   Icon::Check,    Icon::Close, Icon::Music,    Icon::Person,
                           Icon::Up,     Icon::Down,     Icon::Heart, Icon::Ring,     Icon::Globe,
                           Icon::Swatch, Icon::Glove,    Icon::Screen};

// Samples the icon at the centres of a 32 by 32 grid and returns the share that is covered.
// Centres keep the samples off the outer edge of the unit square.
float Coverage(Icon icon) {
  int in = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) in += IconCovers(icon, {(x + 0.5f) / 32, (y + 0.5f) / 32});
  }
  return static_cast<float>(in) / (32 * 32);
}

TEST(Icons, EachIsAShapeNotABlankOrABlockAndKeepsItsTellingParts) {
  for (const auto icon : kIcons) {
    SCOPED_TRACE(static_cast<int>(icon));
    // Of 1024 samples, at least 41 and at most 614 must be covered, which rules out an empty icon
    // and a filled square.
    EXPECT_GT(Coverage(icon), 0.04f);
    EXPECT_LT(Coverage(icon), 0.6f);
  }
  // A spot that tells an icon from its neighbours, in the unit square with y upwards: Up is
  // covered at 0.64 and open at 0.36, where Down is covered. The open spots check holes, such as
  // the middle of the ring.
  struct Point {
    Icon icon;
    glm::vec2 at;
    bool covered;
  };
  for (const auto& [icon, at, covered] : std::vector<Point>{{Icon::Play, {0.5f, 0.5f}, true},
                                                            {Icon::Play, {0.15f, 0.85f}, false},
                                                            {Icon::Next, {0.64f, 0.5f}, true},
                                                            {Icon::Previous, {0.36f, 0.5f}, true},
                                                            {Icon::Up, {0.5f, 0.64f}, true},
                                                            {Icon::Up, {0.5f, 0.36f}, false},
                                                            {Icon::Down, {0.5f, 0.36f}, true},
                                                            {Icon::Ring, {0.94f, 0.5f}, true},
                                                            {Icon::Ring, {0.5f, 0.5f}, false},
                                                            {Icon::Lock, {0.5f, 0.36f}, false},
                                                            {Icon::Lock, {0.25f, 0.2f}, true},
                                                            {Icon::Settings, {0.5f, 0.5f}, false},
                                                            {Icon::Help, {0.5f, 0.14f}, true},
                                                            {Icon::Exit, {0.5f, 0.14f}, true},
                                                            {Icon::Exit, {0.5f, 0.3f}, false}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(icon) << " at " << at.x << "," << at.y);
    EXPECT_EQ(IconCovers(icon, at), covered);
  }
}

class WidgetsTest : public kordo::testing::WorldTest {
 protected:
  Panel panel = Panel::Create("Widgets", {1200, 0}, "");
};

TEST_F(WidgetsTest, TabsSelectOneAndSayWhichAndADisabledTabCannotBeChosen) {
  auto& tabs = panel.Tabs({"All", "Short", "Long"}, 0);
  std::vector<int> chosen;
  tabs.onSelect.Add([&](int i) { chosen.push_back(i); });
  // Tab 0 is selected at first, so this click has to take the mark off one tab as well as put it
  // on another.
  tabs.tabs[2].button->onClick.Invoke();
  EXPECT_EQ(tabs.Selected(), 2);
  // Comparing the whole list also catches a click that is reported twice.
  EXPECT_EQ(chosen, std::vector<int>{2});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs.tabs[i].mark->gameObject.ActiveSelf(), i == 2) << "the accent line on " << i;
  }
  EXPECT_EQ(tabs.tabs[2].label->Color(), Theme::Current().palette.text);
  EXPECT_EQ(tabs.tabs[0].label->Color(), Theme::Current().palette.mutedText);

  // Tab 1 is not selected, so without its disabled look it would have the muted colour tested
  // against below.
  tabs.SetTabInteractable(1, false);
  EXPECT_FALSE(tabs.tabs[1].button->IsInteractable());
  EXPECT_NE(tabs.tabs[1].label->Color(), Theme::Current().palette.mutedText) << "fainter still";
}

TEST_F(WidgetsTest, ATileShowsItsBadgeOnlyWhenItHasOneAndItsPictureBySeed) {
  // The fields are the title, the line below it, the badge and the seed of the picture.
  auto& tile = panel.Tile({"Power Hour", "45 min · Hard", "NEW", 3});
  EXPECT_TRUE(tile.badge->ActiveSelf());
  EXPECT_EQ(tile.badgeText->GetText(), "NEW");
  // Fills the same tile again, as a list does when its page turns, so nothing of the earlier badge
  // may remain.
  tile.Set({"Warm Up", "10 min", "", 4});
  EXPECT_FALSE(tile.badge->ActiveSelf());
  EXPECT_EQ(tile.title->GetText(), "Warm Up");
  // Compares the texture itself, not its pixels: asking twice for seed 4 must give the same
  // object.
  EXPECT_EQ(tile.picture->GetTexture(), TilePicture(4)) << "one texture per seed";
  EXPECT_NE(TilePicture(4)->pixels, TilePicture(5)->pixels) << "and a different one per seed";

  auto* stroke = tile.gameObject.GetComponent<Zentri::HoverStroke>()->hoverStroke.Get();
  engine::PointerEventData pointer(engine::EventSystem::Current());
  EXPECT_FALSE(stroke->IsEnabled());
  // The pointer calls are made directly, so no camera or laser is needed to hover over the tile.
  tile.gameObject.GetComponent<Zentri::HoverStroke>()->OnPointerEnter(pointer);
  EXPECT_TRUE(stroke->IsEnabled()) << "outlined while the laser is over it";
  tile.gameObject.GetComponent<Zentri::HoverStroke>()->OnPointerExit(pointer);
  EXPECT_FALSE(stroke->IsEnabled());
  // The outline is already off after the exit above, so what follows tests that entering a
  // disabled tile does not turn it on.
  tile.button->SetInteractable(false);
  tile.gameObject.GetComponent<Zentri::HoverStroke>()->OnPointerEnter(pointer);
  EXPECT_FALSE(stroke->IsEnabled()) << "not when it cannot be used";
}

TEST_F(WidgetsTest, AGaugeCountsUpToItsFractionAndClampsIt) {
  // 1.7 is past the full circle and must be held at 1. No frame has run yet, so a new gauge shows
  // its value at once.
  auto& gauge = panel.RadialGauge(1.7f, "100%", "Hits");
  EXPECT_FLOAT_EQ(gauge.fill->FillAmount(), 1);
  gauge.Set(0.4f, "40%");
  // Must stay shorter than the animation time, or the gauge would have arrived before it is seen
  // moving from 1 towards 0.4.
  Run(0.1);
  EXPECT_GT(gauge.fill->FillAmount(), 0.4f) << "on its way down";
  // Together with the 0.1 s already run, this goes past the end of the animation, so the fill must
  // match exactly.
  Run(Zentri::GlobalUISettings::kStatsAnimTime);
  EXPECT_FLOAT_EQ(gauge.fill->FillAmount(), 0.4f);
  EXPECT_EQ(gauge.figure->GetText(), "40%");
}

TEST_F(WidgetsTest, ASliderShowsItsHandleInsideTheTrackAtEitherEnd) {
  auto& slider = panel.Slider("Volume", 0, 10, 0);
  auto* handle = slider.handleRect.Get();
  ASSERT_NE(handle, nullptr);
  const auto& track = *slider.GetComponent<engine::RectTransform>();
  for (const float value : {0.0f, 5.0f, 10.0f}) {
    SCOPED_TRACE(value);
    slider.SetValue(value);
    Step(1);
    const auto outer = track.GetWorldCorners();
    const auto inner = handle->GetWorldCorners();
    // A handle without width would pass both edge checks below while showing nothing.
    EXPECT_GT(handle->Size().x, 0);
    EXPECT_GE(inner[0].x, outer[0].x - 1e-4f);
    EXPECT_LE(inner[2].x, outer[2].x + 1e-4f);
    // Where along the track the handle's middle is follows the value.
    const float middle = (inner[0].x + inner[2].x) / 2;
    // The handle's middle as a share of the track, 0 at the left edge and 1 at the right.
    const float along = (middle - outer[0].x) / (outer[2].x - outer[0].x);
    // The handle stays inside the track, so its middle cannot reach the ends. The expected places
    // are 0.1, 0.5 and 0.9 for 0, 5 and 10, with a tolerance that leaves room for the handle's
    // width.
    EXPECT_NEAR(along, 0.1f + 0.8f * value / 10, 0.1f);
  }
}

class WidgetPictures : public kordo::testing::RenderTest {};

TEST_F(WidgetPictures, TheKitSeenFromTwoMetres) {
  auto& eye = world.CreateObject("Eye");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 60;
  camera.clear = engine::CameraClear::Color;
  camera.clearColor = Theme::Current().palette.backdrop;
  // The size must match the one given to the image at the end, which reads this texture's pixels
  // back.
  camera.targetTexture = world.Own(std::make_unique<engine::Texture>(1280, 720));

  auto panel = Panel::Create("Gallery", {1500, 0}, "Classes");
  panel.Object().transform.SetPosition({0, 0, kMenuDistance});
  // Selecting one tab and disabling another puts all three looks of a tab in the picture.
  panel.Tabs({"All", "Short", "Medium", "Long", "Survival"}, 1).SetTabInteractable(4, false);
  auto list = panel.ScrollList("Classes", {360, 280}, 3);
  const std::vector<TileContent> classes{{"Warm Up", "10 min · Easy", "", 1},
                                         {"Power Hour", "45 min · Hard", "NEW", 2},
                                         {"Speed Bag", "20 min · Medium", "", 3},
                                         {"Cool Down", "8 min · Easy", "", 4}};
  // The tile's title also serves as the name of its list item.
  for (const auto& content : classes) list.Item(content.title).Tile(content);
  auto readouts = panel.Row("Readouts");
  readouts.RadialGauge(0.72f, "72%", "Hits");
  readouts.SegmentMeter(9).SetValue(0.55f);
  auto icons = panel.Row("Icons");
  for (const auto icon : kIcons) icons.IconImage(icon);
  auto buttons = panel.Row("Buttons");
  buttons.Button("Back", Icon::Back);
  buttons.Button("Play", Icon::Play, ButtonStyle::Primary);
  buttons.Button("Locked", Icon::Lock).SetInteractable(false);
  Step(3);

  // The fit of the texts is all that is asserted here; the picture is saved for a person to judge
  // and is not compared with anything.
  for (auto* text : panel.Object().GetComponentsInChildren<engine::Text>()) {
    EXPECT_TRUE(text->Layout().fits) << text->GetText() << " on " << text->gameObject.name;
  }
  kordo::testing::Image shot{{1280, 720}, renderer->ReadTexture(*camera.targetTexture)};
  shot.Save("kit_widgets");
}

}  // namespace
}  // namespace Kit
