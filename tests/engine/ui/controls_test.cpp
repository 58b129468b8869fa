/*
 * Drives buttons, toggles, sliders, scroll views and input fields through simulated pointer and
 * keyboard input and checks both their state and the callbacks they fire. Input is set first and a
 * step then lets the controls see it, so a check made before the step would read the old state. A
 * pointer gesture is a run of frames: a press, moves while held, and a release at the end.
 * Positions are in canvas units with y upwards, and most expected values follow from the rects
 * given to the controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using kordo::testing::UiTest;
using platform::Key;

class ControlsTest : public UiTest {
 protected:
  // With no fade the tint reaches its target at once, so tests can compare it exactly and without
  // waiting.
  Button& MakeButton(const std::string& name, Rect at) {
    auto& image = Box(name, at);
    auto& button = image.gameObject.AddComponent<Button>();
    button.colors.fadeDuration = 0;
    return button;
  }
  // Sends one key stroke. The key is both held and newly pressed during the step, and the input
  // frame is closed only afterwards, or the controls would miss the press. The held bit is cleared
  // by hand so that the key does not stay down for the next stroke.
  void Press(Key key) {
    input.keys.held.set(static_cast<int>(key));
    input.keys.pressed.set(static_cast<int>(key));
    Step();
    input.EndFrame();
    input.keys.held.reset(static_cast<int>(key));
  }
};

TEST_F(ControlsTest, AButtonShowsEveryStateAndClicksOnlyWhenInteractable) {
  auto& button = MakeButton("play", {100, 100, 200, 60});
  auto& image = *button.GetComponent<Image>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Step();
  struct Expect {
    const char* what;
    SelectionState state;
    glm::vec4 tint;
  };
  // Compares the logical state and the tint together, since a button could change one without the
  // other.
  auto check = [&](const Expect& e) {
    EXPECT_EQ(button.CurrentSelectionState(), e.state) << e.what;
    EXPECT_EQ(image.Tint(), e.tint) << e.what;
  };
  check({"at rest", SelectionState::Normal, button.colors.normalColor});
  // The two flags of Frame are press and release. Left out, the pointer just moves or keeps its
  // button as it was.
  Frame({150, 130});
  check({"hovered", SelectionState::Highlighted, button.colors.highlightedColor});
  Frame({150, 130}, true);
  check({"held down", SelectionState::Pressed, button.colors.pressedColor});
  Frame({150, 130}, false, true);
  // The pointer is still over the button, so this also shows that being selected outranks being
  // hovered.
  check({"clicked, it holds the selection", SelectionState::Selected, button.colors.selectedColor});
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  // No step lies between the switch and this check: the change has to show at once.
  check({"disabled", SelectionState::Disabled, button.colors.disabledColor});
  Click({150, 130});
  EXPECT_EQ(clicks, 1) << "a disabled button does not click";

  button.SetInteractable(true);
  auto& group = canvas->gameObject.AddComponent<CanvasGroup>();
  // The button's own flag is on again by now, so only the group on its parent can disable it. The
  // group's flag is a plain field, and the step is what lets the button notice it.
  group.interactable = false;
  Step();
  check(
      {"a locked canvas group disables it", SelectionState::Disabled, button.colors.disabledColor});
}

TEST_F(ControlsTest, ArrowsMoveTheSelectionAndEnterSubmits) {
  auto& left = MakeButton("left", {100, 100, 100, 50});
  auto& right = MakeButton("right", {300, 100, 100, 50});
  // Since y grows upwards, the button at y = 0 lies beneath the one at y = 100.
  MakeButton("below", {100, 0, 100, 50});
  int submitted = 0;
  right.onClick.Add([&] { ++submitted; });
  left.Select();
  Step();
  EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), &left.gameObject);
  Press(Key::Right);
  EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), &right.gameObject);
  Press(Key::Enter);
  EXPECT_EQ(submitted, 1);
  // Going back to the left first means that Down starts straight above the button it should reach.
  Press(Key::Left);
  Press(Key::Down);
  EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject()->name, "below");
}

TEST_F(ControlsTest, TogglesInAGroupKeepExactlyOneOn) {
  auto& groupObject = world.CreateObject("tabs", &canvas->transform);
  auto& group = groupObject.AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // The tabs lie 100 apart and are 90 wide, so the clicks at x = 150 below hit the second one,
    // which spans 100 to 190.
    auto& toggle =
        Box(fmt::format("tab{}", i), {i * 100.0f, 0, 90, 40}).gameObject.AddComponent<Toggle>();
    toggle.SetGroup(&group);
    // The index is captured by value, because the loop variable is gone by the time the callback
    // runs.
    toggle.onValueChanged.Add([&, i](bool on) { changes.push_back(fmt::format("{}{}", i, on)); });
    tabs.push_back(&toggle);
  }
  tabs[0]->SetIsOn(true);
  Click({150, 20});
  EXPECT_FALSE(tabs[0]->IsOn());
  EXPECT_TRUE(tabs[1]->IsOn());
  Click({150, 20});
  EXPECT_TRUE(tabs[1]->IsOn()) << "the only tab on cannot be switched off";
  // The order is part of the check: the old tab reports off before the new one reports on. The
  // second click on the same tab changes nothing and so adds no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"0true", "0false", "1true"}));
  group.allowSwitchOff = true;
  Click({150, 20});
  EXPECT_FALSE(group.AnyTogglesOn());
}

// The track spans x from 100 to 300, so a pointer at x stands for (x - 100) / 200 of the range
// from 0 to 10.
TEST_F(ControlsTest, ASliderFollowsClicksAndDragsAndSnapsToWholeNumbers) {
  auto& track = Element("track", {100, 100, 200, 20});
  track.gameObject.AddComponent<Image>();
  auto& slider = track.gameObject.AddComponent<Slider>();
  auto& fillArea = Element("fill area", {0, 0, 200, 20}, &track.transform);
  // The fill is stretched over its area, and the slider then sets how much of it is covered.
  auto& fill = world.CreateObject("fill", &fillArea.transform).AddComponent<RectTransform>();
  fill.Stretch();
  fill.gameObject.AddComponent<Image>();
  slider.fillRect = Ref<RectTransform>(fill);
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.Add([&](float v) { values.push_back(v); });

  Frame({150, 110}, true);  // a quarter along
  EXPECT_EQ(slider.Value(), 3) << "2.5 rounds to a whole number";
  // The fill follows the rounded value, not the pointer: 3 / 10 of 200 is 60, where the pointer
  // itself is at 50.
  EXPECT_NEAR(fill.Size().x, 60, 0.01f);
  Frame({260, 110});
  Frame({400, 110});  // past the end
  Frame({400, 110}, false, true);
  EXPECT_EQ(slider.Value(), 10);
  // x = 260 gives 0.8 and so 8, and x = 400 is held at the end of the range. The release at the
  // same spot reports nothing more.
  EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));

  // The share is now measured from the right: 1 - 0.25 = 0.75, which is 7.5 and rounds to 8.
  slider.direction = SliderDirection::RightToLeft;
  Frame({150, 110}, true);
  EXPECT_EQ(slider.Value(), 8) << "reversed, a quarter from the left is three quarters";
  Frame({150, 110}, false, true);
}

// The rows run in order on the same two controls, so each expected value builds on the row before.
// The slider goes 5, 6, 5, 4 and stays at 4; the scrollbar goes 0, 0.25, 0 and stays at 0. Adding
// or moving a row shifts those after it.
TEST_F(ControlsTest, ArrowsStepASelectedSliderOrScrollbarAlongItsAxisOnly) {
  auto& track = Element("track", {100, 100, 200, 20});
  track.gameObject.AddComponent<Image>();
  auto& slider = track.gameObject.AddComponent<Slider>();
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  slider.SetValue(5);
  auto& barTrack = Element("bar", {400, 0, 20, 200});
  barTrack.gameObject.AddComponent<Image>();
  auto& bar = barTrack.gameObject.AddComponent<Scrollbar>();
  bar.direction = SliderDirection::BottomToTop;
  // Five steps leave four gaps between 0 and 1, so one key press moves the bar by 0.25.
  bar.numberOfSteps = 5;

  const struct {
    Selectable* control;
    SliderDirection direction;
    Key key;
    float expected;
  } cases[] = {
      {&slider, SliderDirection::LeftToRight, Key::Right, 6},
      {&slider, SliderDirection::LeftToRight, Key::Left, 5},
      {&slider, SliderDirection::RightToLeft, Key::Right, 4},
      {&slider, SliderDirection::LeftToRight, Key::Up, 4},  // across it: the value stays
      {&bar, SliderDirection::BottomToTop, Key::Up, 0.25f},
      {&bar, SliderDirection::TopToBottom, Key::Up, 0},
      {&bar, SliderDirection::BottomToTop, Key::Right, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control == &slider ? "slider" : "scrollbar");
    // Arrow keys go to the selected control, so it is selected and stepped once before the key is
    // sent. This also brings the selection back if the row before moved it.
    c.control->Select();
    Step();
    if (c.control == &slider) {
      slider.direction = c.direction;
      Press(c.key);
      EXPECT_EQ(slider.Value(), c.expected);
    } else {
      bar.direction = c.direction;
      Press(c.key);
      EXPECT_NEAR(bar.Value(), c.expected, 1e-6f);
    }
  }
}

// The view is 200 high and the content 1000, which leaves 800 to scroll. The normalized position
// is 1 at the top and 0 at the bottom, while the content's anchored y runs the other way, from 0
// to 800.
TEST_F(ControlsTest, AScrollViewScrollsDragsAndSpringsBack) {
  auto& view = Element("view", {0, 0, 200, 200});
  view.gameObject.AddComponent<RectMask>();
  view.gameObject.AddComponent<Image>();
  auto& scroll = view.gameObject.AddComponent<ScrollRect>();
  auto& content = world.CreateObject("content", &view.transform).AddComponent<RectTransform>();
  // Anchored along the top edge with the pivot at its top left corner, the content is as wide as
  // the view, and its anchored y is the distance scrolled.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0, 1});
  content.SetSizeDelta({0, 1000});
  scroll.content = Ref<RectTransform>(content);
  scroll.horizontal = false;
  auto& barTrack = Element("scrollbar", {200, 0, 10, 200});
  auto& handle = world.CreateObject("handle", &barTrack.transform).AddComponent<RectTransform>();
  handle.gameObject.AddComponent<Image>();
  auto& bar = barTrack.gameObject.AddComponent<Scrollbar>();
  bar.handleRect = Ref<RectTransform>(handle);
  bar.direction = SliderDirection::BottomToTop;
  scroll.verticalScrollbar = Ref<Scrollbar>(bar);
  scroll.SetEnabled(false);
  scroll.SetEnabled(true);  // takes up the scrollbar
  Step();
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f) << "starts at the top";
  EXPECT_NEAR(bar.Size(), 0.2f, 1e-4f) << "a fifth of the content is in view";
  EXPECT_NEAR(bar.Value(), 1, 1e-4f);
  bar.SetValue(0.5f);
  EXPECT_NEAR(content.AnchoredPosition().y, 400, 0.01f) << "the scrollbar moves the content";
  scroll.SetVerticalNormalizedPosition(1);
  Step();

  input.scroll = {0, -2};  // two notches down
  // The wheel acts on what lies under the pointer, so the frame puts it inside the view.
  Frame({100, 100});
  EXPECT_NEAR(content.AnchoredPosition().y, 2 * scroll.scrollSensitivity, 0.01f);

  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content.AnchoredPosition().y, 800, 0.01f);

  // Pull the top of the list down past its edge; let go and it springs back.
  scroll.SetVerticalNormalizedPosition(1);
  // A press followed by two moves makes the drag. The pointer goes down by 50 in all, 40 of it in
  // the last move, and the content must follow by less than that 40. Its y is negative because it
  // is pulled beyond the top.
  Frame({100, 100}, true);
  Frame({100, 90});
  Frame({100, 50});
  EXPECT_LT(content.AnchoredPosition().y, 0);
  EXPECT_GT(content.AnchoredPosition().y, -40) << "the rubber band gives less than the pull";
  Frame({100, 50}, false, true);
  // Letting go only starts the return, so time has to pass before the content is back at its edge.
  Run(1);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ControlsTest, AnInputFieldTakesTypingAndKeyboardCallsWithinItsRules) {
  auto& box = Box("name", {100, 100, 300, 50});
  auto& field = box.gameObject.AddComponent<InputField>();
  auto& label = world.CreateObject("text", &box.transform).AddComponent<Text>();
  label.GetRectTransform().Stretch();
  field.textComponent = Ref<Text>(label);
  field.characterLimit = 8;
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });

  Click({150, 120});
  EXPECT_TRUE(field.IsFocused());
  input.typed = "Ana ";
  Step();
  input.EndFrame();
  // Four characters are already there, so four more fit: "Müll". The text is then 8 characters but
  // 9 bytes in UTF-8.
  field.Append("Müller-Lüdenscheid");
  EXPECT_EQ(field.GetText(), "Ana Müll") << "the limit counts characters, not bytes";
  field.Backspace();
  // After the backspace the text is "Ana Mül" with the caret at 7. Two back puts it at 5, between
  // M and ü, and the x brings the text to the limit of 8 again.
  field.MoveCaret(-2);
  field.Append("x");
  EXPECT_EQ(field.GetText(), "Ana Mxül");
  Press(Key::Enter);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"Ana Mxül"});

  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* kept;
  };
  // Characters that do not suit the type are dropped one by one and the rest is kept: a second
  // minus or point, a letter in a number, a space in an address. The password row has to stay
  // last, as the check after the loop reads the label it leaves behind.
  for (const Case& c : {Case{InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
                        Case{InputField::ContentType::DecimalNumber, "1.5.2", "1.52"},
                        Case{InputField::ContentType::EmailAddress, "a b@c.de", "ab@c.de"},
                        Case{InputField::ContentType::Password, "geheim", "geheim"}}) {
    // Zero means no limit, not an empty field.
    field.characterLimit = 0;
    // The type is set before the text, because the filter works on characters as they are added.
    field.contentType = c.type;
    field.SetText("");
    field.Append(c.typed);
    EXPECT_EQ(field.GetText(), c.kept) << c.typed;
  }
  // Only the label is masked: the field itself still gave back the six letters in the loop.
  EXPECT_EQ(label.GetText(), "******") << "a password shows stars";
}

}  // namespace
}  // namespace engine
