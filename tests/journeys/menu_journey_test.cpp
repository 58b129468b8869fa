// The main menu worked as a player works it: the real game on the virtual clock with the
// scripted headset, the laser aimed by hand poses and fired by the triggers, so every hover,
// click and drag goes through the real rays, raycasters and pointer module.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/game_host.h"
#include "core/fade/screen_fade.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/image/png.h"
#include "platform/vr/scripted_runtime.h"
#include "scenes/kit/panel.h"
#include "scenes/scene_list.h"
#include "services/popups/dialogue_popup_manager.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"
#include "vr/pointer/cp_ui_input_module.h"
#include "vr/pointer/ui_laser_pointer.h"
#include "vr/rig/kordo_camera_rig.h"

namespace kordo::testing {
namespace {

using platform::VrHand;

class MenuJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    Zentri::RegisterScenes();
    std::string error;
    host = GameHost::Open({.home = home.Path(), .scripted = true}, error);
    ASSERT_TRUE(host) << error;
    ASSERT_TRUE(host->World().LoadSceneAsync(Zentri::kFirstScene));
    ASSERT_TRUE(StepUntil(
        [] {
          auto* machine = *Zentri::GameStateManager::instance;
          auto* menu =
              machine ? dynamic_cast<Zentri::GameStateMenu*>(machine->activeState()) : nullptr;
          return menu && menu->IsReady() &&
                 *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off;
        },
        40));
    Steps(10);  // the canvases have bound their camera and lifted their controls
  }

  template <class F>
  bool StepUntil(F done, double seconds) {
    const double end = host->World().time.time + seconds;
    while (host->World().time.time < end) {
      if (!host->Step()) return done();
      if (done()) return true;
    }
    return false;
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) host->Step();
  }

  engine::GameObject* Find(const std::string& name) { return host->World().Find(name); }
  /// A control by its object's name, anywhere in the menu.
  engine::GameObject& Control(const std::string& panel, const std::string& name) {
    auto* root = Find(panel);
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

  /// Holds `hand` where a player at rest holds it and points it at `target`.
  void Aim(VrHand hand, glm::vec3 target) {
    const glm::vec3 from =
        hand == VrHand::Left ? glm::vec3(-0.2f, 1.2f, 0.3f) : glm::vec3(0.2f, 1.2f, 0.3f);
    const glm::vec3 dir = glm::normalize(target - from);
    host->Scripted()->SetGrip(hand, {from, platform::YawPitch(platform::YawDegrees(dir),
                                                              -glm::degrees(std::asin(dir.y)))});
    Steps(3);
  }
  void Trigger(VrHand hand, float value) {
    host->Scripted()->SetIndexTrigger(hand, value);
    Steps(2);
  }
  void Click(VrHand hand, const engine::GameObject& control) {
    Aim(hand, Centre(control));
    Trigger(hand, 1);
    Trigger(hand, 0);
    Steps(3);
  }
  bool Shown(const std::string& panel) {
    auto* object = Find(panel);
    return object && object->ActiveInHierarchy();
  }

  /// Saves what the player sees where KORDO_SCREENSHOTS names a folder.
  void Look(const std::string& name) {
    const char* folder = std::getenv("KORDO_SCREENSHOTS");
    if (!folder) return;
    platform::Image image{1280, 720, host->Screenshot(1280, 720)};
    const auto png = platform::EncodePng(image);
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.bytes.data()),
               static_cast<std::streamsize>(png.bytes.size()));
  }

  LogCapture log;
  TempFolder home;
  std::unique_ptr<GameHost> host;
};

TEST_F(MenuJourney, HoverLightsAButtonAndAClickOpensItsPanel) {
  ASSERT_TRUE(Shown("Panel_HOME"));
  EXPECT_FALSE(Shown("Panel_HELP"));
  Look("menu-home");

  auto& help = Control("Panel_HOME", "Help");
  auto& button = *help.GetComponent<engine::Button>();
  Aim(VrHand::Right, Centre(help) + glm::vec3(0, 1, 0));  // past the menu
  Steps(12);
  EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Normal);
  const glm::vec4 resting = button.targetGraphic->Tint();
  Aim(VrHand::Right, Centre(help));
  EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Highlighted);
  Steps(12);
  EXPECT_NE(button.targetGraphic->Tint(), resting) << "hover shows";
  Look("menu-home-hover");

  Trigger(VrHand::Right, 1);
  EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Pressed);
  Trigger(VrHand::Right, 0);
  Steps(3);
  EXPECT_TRUE(Shown("Panel_HELP"));
  EXPECT_FALSE(Shown("Panel_HOME")) << "one panel at a time";
  Steps(20);
  Look("menu-help");

  Click(VrHand::Right, Control("Panel_HELP", "Back"));
  EXPECT_TRUE(Shown("Panel_HOME"));
  EXPECT_FALSE(Shown("Panel_HELP"));
}

TEST_F(MenuJourney, TheClassesButtonOpensTheBrowser) {
  auto& classes = *Control("Panel_HOME", "Classes").GetComponent<engine::Button>();
  EXPECT_TRUE(classes.IsInteractable());
  Click(VrHand::Right, classes.gameObject);
  EXPECT_TRUE(Shown("Panel_CLASSES"));
  EXPECT_FALSE(Shown("Panel_HOME"));
}

TEST_F(MenuJourney, BackOnTheControllerReturnsToTheHome) {
  Click(VrHand::Right, Control("Panel_HOME", "Help"));
  ASSERT_TRUE(Shown("Panel_HELP"));
  host->Scripted()->Press(VrHand::Right, platform::VrButton::Back);
  Steps(4);  // held over several frames: still one step back
  host->Scripted()->Release(VrHand::Right, platform::VrButton::Back);
  Steps(3);
  EXPECT_TRUE(Shown("Panel_HOME"));
  EXPECT_EQ((*Zentri::MenuChildSwitch::instance)->history, std::vector<std::string>{"Panel_HOME"});
}

TEST_F(MenuJourney, ExitAsksFirstAndOnlyYesQuits) {
  auto* popup = Find("Panel_YesNoDialogue");
  ASSERT_NE(popup, nullptr);
  const auto* canvas = popup->GetComponent<engine::Canvas>();
  EXPECT_FALSE(canvas->IsEnabled());

  Click(VrHand::Right, Control("Panel_HOME", "Exit"));
  ASSERT_TRUE(canvas->IsEnabled());
  const auto texts = popup->GetComponentsInChildren<engine::Text>();
  EXPECT_EQ(texts.front()->GetText(), "Are you sure you want to exit the game?");
  auto& help = *Control("Panel_HOME", "Help").GetComponent<engine::Button>();
  Aim(VrHand::Right, Centre(help.gameObject));
  EXPECT_NE(help.CurrentSelectionState(), engine::SelectionState::Highlighted)
      << "the panels behind the question ignore the laser";
  Steps(10);
  Look("menu-exit-popup");

  // "No" closes it and the game goes on.
  std::vector<engine::Selectable*> options = popup->GetComponentsInChildren<engine::Selectable>();
  ASSERT_EQ(options.size(), 2u);
  Click(VrHand::Right, options[1]->gameObject);
  EXPECT_FALSE(canvas->IsEnabled());
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  Aim(VrHand::Right, Centre(help.gameObject));
  EXPECT_EQ(help.CurrentSelectionState(), engine::SelectionState::Highlighted) << "and then not";

  Click(VrHand::Right, Control("Panel_HOME", "Exit"));
  ASSERT_TRUE(canvas->IsEnabled());
  Click(VrHand::Right, options[0]->gameObject);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(log.Contains("Calling Application Quit"));
}

TEST_F(MenuJourney, TheOtherHandsTriggerTakesTheLaser) {
  auto* rig = *Vorta::KordoCameraRig::instance;
  auto* module = *Vorta::CPUIInputModule::instance;
  ASSERT_TRUE(rig && module);
  auto& help = *Control("Panel_HOME", "Help").GetComponent<engine::Button>();
  Aim(VrHand::Right, Centre(help.gameObject));
  ASSERT_EQ(module->activeController, Vorta::Device::RHand);
  auto beam = [](const engine::Ref<engine::GameObject>& pointer) {
    return pointer->GetComponent<Vorta::UILaserPointer>()
        ->laserBeamTransform->gameObject.ActiveSelf();
  };
  EXPECT_TRUE(beam(rig->laserPointerRight));

  auto& exit = *Control("Panel_HOME", "Exit").GetComponent<engine::Button>();
  Aim(VrHand::Left, Centre(exit.gameObject));
  EXPECT_NE(exit.CurrentSelectionState(), engine::SelectionState::Highlighted)
      << "the idle hand points at nothing";
  // The left hand takes the laser with a pull aimed past the menu, then points at Exit.
  Aim(VrHand::Left, Centre(exit.gameObject) + glm::vec3(0, 1, 0));
  Trigger(VrHand::Left, 1);
  Trigger(VrHand::Left, 0);
  EXPECT_EQ(module->activeController, Vorta::Device::LHand);
  EXPECT_FALSE(beam(rig->laserPointerRight));
  EXPECT_TRUE(beam(rig->laserPointerLeft));
  Aim(VrHand::Left, Centre(exit.gameObject));
  EXPECT_EQ(exit.CurrentSelectionState(), engine::SelectionState::Highlighted);
  EXPECT_NE(help.CurrentSelectionState(), engine::SelectionState::Highlighted);
  EXPECT_TRUE(log.Contains("Controller changover"));
}

TEST_F(MenuJourney, ASliderOfTheKitDragsWithTheLaser) {
  // A settings-like panel of the kit set up beside the real menu, worked by the real pointer.
  auto panel = Kit::Panel::Create("Panel_Try", {700, 0}, "");
  panel.Object().transform.SetPosition({0, 1.0f, 1.9f});
  auto& slider = panel.Slider("Music volume", 0, 10, 2);
  Steps(10);
  auto& track = slider.gameObject;
  Aim(VrHand::Right, Centre(track, {0.2f, 0.5f}));
  Trigger(VrHand::Right, 1);
  const float pressed = slider.Value();
  for (float at = 0.25f; at <= 0.9f; at += 0.05f) Aim(VrHand::Right, Centre(track, {at, 0.5f}));
  Trigger(VrHand::Right, 0);
  EXPECT_LE(pressed, 3);
  EXPECT_GE(slider.Value(), 8) << "the value followed the laser along the track";
}

}  // namespace
}  // namespace kordo::testing
