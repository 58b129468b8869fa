// The main menu worked as a player works it: the real game on the virtual clock with the
// scripted headset, the laser aimed by hand poses and fired by the triggers, so every hover,
// click and drag goes through the real rays, raycasters and pointer module.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/workouts/playlist_manager.h"
#include "core/fade/screen_fade.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/account_manager.h"
#include "scenes/kit/panel.h"
#include "services/popups/keyboard_popup.h"
#include "vr/pointer/cp_ui_input_module.h"
#include "vr/pointer/ui_laser_pointer.h"
#include "vr/rig/kordo_camera_rig.h"

namespace kordo::testing {
namespace {

using platform::VrHand;

class MenuJourney : public JourneyFromMenu {
 protected:
  void SetUp() override {
    JourneyFromMenu::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Frames(10));  // the canvases have bound their camera and lifted their controls
  }

  /// A control by its object's name, anywhere on the panel.
  engine::GameObject& Control(const std::string& panel, const std::string& name) {
    auto* root = World().Find(panel);
    EXPECT_NE(root, nullptr) << panel;
    for (auto* button : root->GetComponentsInChildren<engine::Selectable>(true)) {
      if (button->gameObject.name == name) return button->gameObject;
    }
    ADD_FAILURE() << "no control " << name << " on " << panel;
    return *root;
  }
  static glm::vec3 Centre(const engine::GameObject& object, glm::vec2 at = {0.5f, 0.5f}) {
    const auto c = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return c[0] + (c[3] - c[0]) * at.x + (c[1] - c[0]) * at.y;
  }
  /// Points `hand` at the control and pulls its trigger; what the click did is for the caller
  /// to see, even when it ended the game.
  void ClickWith(VrHand hand, const engine::GameObject& control) {
    if (player->Point(hand, Centre(control)) && player->Pull(hand, 1) && player->Pull(hand, 0)) {
      Frames(3);
    }
  }
};

TEST_F(MenuJourney, HoverLightsAButtonAndAClickOpensItsPanel) {
  ASSERT_TRUE(Shown("Panel_HOME"));
  EXPECT_FALSE(Shown("Panel_HELP"));
  Look("menu-home");

  auto& help = Control("Panel_HOME", "Help");
  auto& button = *help.GetComponent<engine::Button>();
  player->Point(VrHand::Right, Centre(help) + glm::vec3(0, 1, 0));  // past the menu
  Frames(12);
  EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Normal);
  const glm::vec4 resting = button.targetGraphic->Tint();
  player->Point(VrHand::Right, Centre(help));
  EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Highlighted);
  Frames(12);
  EXPECT_NE(button.targetGraphic->Tint(), resting) << "hover shows";
  Look("menu-home-hover");

  player->Pull(VrHand::Right, 1);
  EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Pressed);
  player->Pull(VrHand::Right, 0);
  Frames(3);
  EXPECT_TRUE(Shown("Panel_HELP"));
  EXPECT_FALSE(Shown("Panel_HOME")) << "one panel at a time";
  Frames(20);
  Look("menu-help");

  ClickWith(VrHand::Right, Control("Panel_HELP", "Back"));
  EXPECT_TRUE(Shown("Panel_HOME"));
  EXPECT_FALSE(Shown("Panel_HELP"));
}

TEST_F(MenuJourney, TheClassesButtonOpensTheBrowser) {
  auto& classes = *Control("Panel_HOME", "Classes").GetComponent<engine::Button>();
  EXPECT_TRUE(classes.IsInteractable());
  ClickWith(VrHand::Right, classes.gameObject);
  EXPECT_TRUE(Shown("Panel_CLASSES"));
  EXPECT_FALSE(Shown("Panel_HOME"));
}

TEST_F(MenuJourney, BackOnTheControllerReturnsToTheHome) {
  ClickWith(VrHand::Right, Control("Panel_HOME", "Help"));
  ASSERT_TRUE(Shown("Panel_HELP"));
  ASSERT_TRUE(player->PressBack());  // held over several frames: still one step back
  Frames(3);
  EXPECT_TRUE(Shown("Panel_HOME"));
  EXPECT_EQ((*Zentri::MenuChildSwitch::instance)->history, std::vector<std::string>{"Panel_HOME"});
}

// No panel the home panel opens is a dead end: each has a control of its own that leads home,
// for a player who does not know the controller's Back.
TEST_F(MenuJourney, EveryPanelOfTheHomeHasAWayBackOnIt) {
  struct WayBack {
    const char* button;
    const char* panel;
    const char* back;
  };
  constexpr WayBack kPanels[] = {
      {"Classes", "Panel_CLASSES", "Rail Back"},     {"TrainingButton", "Panel_MYCLASSES", "Back"},
      {"Box together", "Panel_MULTIPLAYER", "Back"}, {"Help", "Panel_HELP", "Back"},
      {"Profile", "Panel_PROFILE", "Back"},          {"Settings", "Panel_SETTINGS", "SettingsDone"},
      {"Class packs", "Panel_SHOWCASE", "Back"},     {"Credits", "Panel_CREDITS", "Back"},
  };
  for (const auto& [button, panel, back] : kPanels) {
    SCOPED_TRACE(panel);
    ASSERT_TRUE(player->Click(button)) << player->Failure();
    ASSERT_TRUE(player->Wait(1));
    ASSERT_TRUE(Shown(panel));
    ASSERT_TRUE(player->Click(back)) << player->Failure();
    ASSERT_TRUE(player->Wait(1));
    EXPECT_TRUE(Shown("Panel_HOME"));
  }
}

// The keyboard stands over the whole menu; a rename left open by Back goes with its panel, and
// Done pressed afterwards renames nothing and troubles no hidden panel.
TEST_F(MenuJourney, BackWhileTheKeyboardIsOpenGivesTheRenameUp) {
  struct Case {
    const char* what;
    std::vector<std::string> toTheKeyboard;
    std::function<std::string()> name;
  };
  const auto playlistName = [] {
    auto* store = *Zentri::WorkoutDefinition::PlaylistManager::instance;
    return store && !store->workoutPlaylists.empty()
               ? store->workoutPlaylists.front()->definition->workoutName
               : std::string();
  };
  const auto profileName = [] {
    auto* profile = (*Zentri::Profiles::AccountManager::instance)->CurrentProfile();
    return profile ? profile->profileName : std::string();
  };
  const Case cases[] = {
      {"a playlist", {"TrainingButton", "NewPlaylistButton", "RenameButton"}, playlistName},
      {"a profile",
       {"Profile", "NewProfile", "FirstRunDone", "Profile", "ProfileName"},
       profileName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& control : c.toTheKeyboard) {
      const auto offered = [&] {
        for (const auto& shown : player->Controls()) {
          if (shown.name == control) return true;
        }
        return false;
      };
      ASSERT_TRUE(Until(offered, 10)) << control;
      ASSERT_TRUE(player->Click(control)) << player->Failure();
      ASSERT_TRUE(player->Wait(0.5));
    }
    auto* keyboard = *Zentri::Kordo::KeyboardPopup::instance;
    ASSERT_TRUE(keyboard && keyboard->IsEditing());
    const std::string before = c.name();
    ASSERT_TRUE(player->Click("Z"));
    ASSERT_TRUE(player->PressBack());
    ASSERT_TRUE(player->Wait(1));
    EXPECT_FALSE(keyboard->IsEditing()) << "the keyboard left with its panel";
    keyboard->OnDoneClicked();  // a press that was on its way
    ASSERT_TRUE(player->Wait(0.5));
    EXPECT_EQ(c.name(), before);
    ASSERT_TRUE(player->PressBack());
    ASSERT_TRUE(Until([&] { return Shown("Panel_HOME"); }, 5));
  }
}

TEST_F(MenuJourney, ExitAsksFirstAndOnlyYesQuits) {
  auto* popup = World().Find("Panel_YesNoDialogue");
  ASSERT_NE(popup, nullptr);
  const auto* canvas = popup->GetComponent<engine::Canvas>();
  EXPECT_FALSE(canvas->IsEnabled());

  ClickWith(VrHand::Right, Control("Panel_HOME", "Exit"));
  ASSERT_TRUE(canvas->IsEnabled());
  const auto texts = popup->GetComponentsInChildren<engine::Text>();
  EXPECT_EQ(texts.front()->GetText(), "Are you sure you want to exit the game?");
  auto& help = *Control("Panel_HOME", "Help").GetComponent<engine::Button>();
  player->Point(VrHand::Right, Centre(help.gameObject));
  EXPECT_NE(help.CurrentSelectionState(), engine::SelectionState::Highlighted)
      << "the panels behind the question ignore the laser";
  Frames(10);
  Look("menu-exit-popup");

  // "No" closes it and the game goes on.
  std::vector<engine::Selectable*> options = popup->GetComponentsInChildren<engine::Selectable>();
  ASSERT_EQ(options.size(), 2u);
  ClickWith(VrHand::Right, options[1]->gameObject);
  EXPECT_FALSE(canvas->IsEnabled());
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  player->Point(VrHand::Right, Centre(help.gameObject));
  EXPECT_EQ(help.CurrentSelectionState(), engine::SelectionState::Highlighted) << "and then not";

  ClickWith(VrHand::Right, Control("Panel_HOME", "Exit"));
  ASSERT_TRUE(canvas->IsEnabled());
  ClickWith(VrHand::Right, options[0]->gameObject);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(log.Contains("Calling Application Quit"));
}

TEST_F(MenuJourney, TheOtherHandsTriggerTakesTheLaser) {
  auto* rig = *Vorta::KordoCameraRig::instance;
  auto* module = *Vorta::CPUIInputModule::instance;
  ASSERT_TRUE(rig && module);
  auto& help = *Control("Panel_HOME", "Help").GetComponent<engine::Button>();
  player->Point(VrHand::Right, Centre(help.gameObject));
  ASSERT_EQ(module->activeController, Vorta::Device::RHand);
  auto beam = [](const engine::Ref<engine::GameObject>& pointer) {
    return pointer->GetComponent<Vorta::UILaserPointer>()
        ->laserBeamTransform->gameObject.ActiveSelf();
  };
  EXPECT_TRUE(beam(rig->laserPointerRight));

  auto& exit = *Control("Panel_HOME", "Exit").GetComponent<engine::Button>();
  player->Point(VrHand::Left, Centre(exit.gameObject));
  EXPECT_NE(exit.CurrentSelectionState(), engine::SelectionState::Highlighted)
      << "the idle hand points at nothing";
  // The left hand takes the laser with a pull aimed past the menu, then points at Exit.
  player->Point(VrHand::Left, Centre(exit.gameObject) + glm::vec3(0, 1, 0));
  player->Pull(VrHand::Left, 1);
  player->Pull(VrHand::Left, 0);
  EXPECT_EQ(module->activeController, Vorta::Device::LHand);
  EXPECT_FALSE(beam(rig->laserPointerRight));
  EXPECT_TRUE(beam(rig->laserPointerLeft));
  player->Point(VrHand::Left, Centre(exit.gameObject));
  EXPECT_EQ(exit.CurrentSelectionState(), engine::SelectionState::Highlighted);
  EXPECT_NE(help.CurrentSelectionState(), engine::SelectionState::Highlighted);
  EXPECT_TRUE(log.Contains("Controller changover"));
}

TEST_F(MenuJourney, APullWhileTheScreenIsStillDarkPressesNothing) {
  using Fade = Zentri::ScreenFade;
  const auto state = [](Fade::FadeState wanted) {
    return [=] { return *Fade::fadeState == wanted; };
  };
  auto& help = Control("Panel_HOME", "Help");
  Fade::FadeOut(0.2f);
  ASSERT_TRUE(Until(state(Fade::FadeState::faded), 5));
  ClickWith(VrHand::Right, help);
  EXPECT_FALSE(Shown("Panel_HELP")) << "a click in the dark";

  // A pull begun as the view clears is not a press when the menu shows, even held through it.
  Fade::FadeIn(0.5f);
  ASSERT_TRUE(Until(state(Fade::FadeState::fadeIn), 5));
  ASSERT_TRUE(player->Point(VrHand::Right, Centre(help)) && player->Pull(VrHand::Right, 1));
  ASSERT_TRUE(Until(state(Fade::FadeState::off), 5));
  player->Pull(VrHand::Right, 0);
  Frames(3);
  EXPECT_FALSE(Shown("Panel_HELP")) << "a click begun while the screen was covered";

  ClickWith(VrHand::Right, help);
  EXPECT_TRUE(Shown("Panel_HELP")) << "once the menu shows, it takes the click";
}

TEST_F(MenuJourney, ASliderOfTheKitDragsWithTheLaser) {
  // A settings-like panel of the kit set up beside the real menu, worked by the real pointer.
  auto panel = Kit::Panel::Create("Panel_Try", {700, 0}, "");
  panel.Object().transform.SetPosition({0, 1.0f, 1.9f});
  auto& slider = panel.Slider("Music volume", 0, 10, 2);
  Frames(10);
  auto& track = slider.gameObject;
  player->Point(VrHand::Right, Centre(track, {0.2f, 0.5f}));
  player->Pull(VrHand::Right, 1);
  const float pressed = slider.Value();
  for (float at = 0.25f; at <= 0.9f; at += 0.05f)
    player->Point(VrHand::Right, Centre(track, {at, 0.5f}));
  player->Pull(VrHand::Right, 0);
  EXPECT_LE(pressed, 3);
  EXPECT_GE(slider.Value(), 8) << "the value followed the laser along the track";
}

}  // namespace
}  // namespace kordo::testing
