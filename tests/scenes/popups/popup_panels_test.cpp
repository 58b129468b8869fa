/*
 * Works the keyboard popup and the question popup as a player would, with a simulated laser and
 * trigger, and checks what they report back. A click sets the ray of the raycaster on the panel;
 * the input module then casts it each frame, turns the trigger's level into presses and releases,
 * and hands them to the toolkit. The panel must be placed before the first click, since placing it
 * adds that raycaster. Other tests follow a question from the lobby into play, and draw both
 * popups and look for their accent colour.
 */
#include "scenes/popups/popup_panels.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/constants/constants.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/menu_panels.h"
#include "services/popups/dialogue_popup_manager.h"
#include "services/popups/keyboard_popup.h"
#include "support/world_fixture.h"

namespace Kit {
namespace {

using Zentri::Kordo::DialoguePopupManager;
using Zentri::Kordo::KeyboardPopup;

/// A laser from the eye: hits the graphics of its canvas that the ray passes through.
class Laser : public engine::GraphicRaycaster {
 public:
  // In world space, set anew by each click. It starts at the origin, where the eye stands.
  engine::Ray ray;
  void Raycast(engine::PointerEventData&, std::vector<engine::RaycastResult>& results) override {
    for (engine::Graphic* graphic : GetCanvas()->Graphics()) {
      if (graphic->Depth() == -1 || !graphic->raycastTarget) continue;
      // Corner 0 is shared by the bottom edge, which ends at corner 3, and the left edge, which
      // ends at corner 1.
      const auto c = graphic->GetRectTransform().GetWorldCorners();
      const glm::vec3 bottom = c[3] - c[0], left = c[1] - c[0];
      const float distance = engine::IntersectPlane(ray, c[0], glm::cross(left, bottom));
      // A negative distance counts as a miss.
      if (distance < 0) continue;
      const glm::vec3 p = engine::PointOnRay(ray, distance) - c[0];
      // The dot products are not divided by the edge length, so they are compared with its square.
      // On an edge 2 long, a point 0.5 along gives 1 against a limit of 4. This holds for
      // rectangles, whose edges are perpendicular.
      const float u = glm::dot(p, bottom), v = glm::dot(p, left);
      if (u < 0 || v < 0 || u >= glm::dot(bottom, bottom) || v >= glm::dot(left, left)) continue;
      engine::RaycastResult result;
      result.gameObject = engine::Ref<engine::GameObject>(graphic->gameObject);
      result.module = engine::Ref<engine::BaseRaycaster>(this);
      result.distance = distance;
      result.depth = graphic->Depth();
      // The position in the shared result list, taken before the push, so the first hit gets 0.
      result.index = static_cast<float>(results.size());
      result.worldPosition = engine::PointOnRay(ray, distance);
      results.push_back(result);
    }
  }
};

/// The trigger of the hand holding the laser, through the toolkit's pointer protocol.
class LaserModule : public engine::PointerInputModule {
 public:
  // The trigger's level, not an event: it stays as set until changed, and Process works out the
  // edges.
  bool trigger = false;
  void Process() override {
    engine::PointerEventData* pointer = nullptr;
    GetPointerData(kMouseLeftId, pointer, true);
    pointer->Reset();
    GetEventSystem().RaycastAll(*pointer, raycastResultCache);
    pointer->pointerCurrentRaycast = FindFirstRaycast(raycastResultCache);
    // The cache is a member that outlives the call, so it is emptied once the first hit has been
    // taken.
    raycastResultCache.clear();
    // The toolkit works in screen positions, so the hit point is projected through the main
    // camera. This is why the fixture tags its eye.
    const glm::vec2 now =
        WorldToScreenPoint(engine::Camera::Main(), pointer->pointerCurrentRaycast.worldPosition);
    // Must come before the position is overwritten, or the movement would always be zero.
    pointer->delta = now - pointer->position;
    pointer->position = now;
    // Compares this frame's level with the last one: up then down is a press, down then up a
    // release, and an equal level is no change.
    const auto state = trigger == wasDown_ ? engine::FramePressState::NotChanged
                       : trigger           ? engine::FramePressState::Pressed
                                           : engine::FramePressState::Released;
    wasDown_ = trigger;
    mouseState.SetButtonState(engine::InputButton::Left, state, *pointer);
    ProcessMousePress(mouseState.GetButtonState(engine::InputButton::Left));
    ProcessMove(*pointer);
  }

 private:
  bool wasDown_ = false;
};

// Holds an eye, an input module and the laser of the panel under test. The module's object is made
// by its member initialiser, which runs after the base fixture is constructed and before the
// constructor body adds the eye.
class PopupPanelsTest : public kordo::testing::WorldTest {
 protected:
  PopupPanelsTest() {
    auto& eye = engine::CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>().fieldOfView = 90;
  }
  /// Points at the middle of `target` and pulls and releases the trigger.
  void Click(engine::GameObject& target) {
    const auto c = target.GetComponent<engine::RectTransform>()->GetWorldCorners();
    // The mean of two opposite corners is the centre of the target.
    laser->ray = {{0, 0, 0}, glm::normalize((c[0] + c[2]) / 2.0f)};
    // Aim, press and release each get a frame of their own. Set and cleared without a step
    // between, the trigger would look unchanged to the module and nothing would be clicked.
    Step();
    module->trigger = true;
    Step();
    module->trigger = false;
    Step();
  }
  void Place(engine::GameObject& panel) {
    panel.transform.SetPosition({0, 0, kMenuDistance});
    laser = &panel.AddComponent<Laser>();
  }
  // Null until Place is called, and then the laser of the panel placed last.
  Laser* laser = nullptr;
  LaserModule* module = &engine::CreateObject("Input").AddComponent<LaserModule>();
};

// The limit is 6 characters. ANNA plus K and O fills it and the X is refused; Back takes off the
// O, and the 1 makes ANNAK1.
TEST_F(PopupPanelsTest, TypingANameOnThePopupKeyboardWithTheLaser) {
  auto& keyboard = BuildKeyboardPopup();
  Place(keyboard.gameObject);
  Step();
  std::string result;
  keyboard.onEditComplete.Add([&](const std::string& text) { result = text; });
  keyboard.Activate("ANNA", 6);
  Step();
  const auto key = [&](char c) -> engine::GameObject& {
    // The keys lie in the order of validChars, so a character's position there is the index of its
    // key. It must be one of them, since a failed find gives no usable index.
    return *keyboard.keys[keyboard.validChars.find(c)];
  };
  for (const char c : std::string("KOX")) Click(key(c));  // the X is over the limit
  EXPECT_EQ(keyboard.fieldData, "ANNAKO");
  Click(*engine::World::Current().Find("Back"));
  Click(key('1'));
  Click(*engine::World::Current().Find("Done"));
  EXPECT_EQ(result, "ANNAK1");
  EXPECT_FALSE(keyboard.IsEditing());
}

TEST_F(PopupPanelsTest, AnsweringTheQuestionPopupWithTheLaser) {
  auto& manager = engine::CreateObject("Popups").AddComponent<DialoguePopupManager>();
  auto& view = BuildYesNoDialogue();
  Place(view.gameObject);
  Step();
  EXPECT_FALSE(view.canvas->IsEnabled());
  int quit = 0;
  manager.Activate("Quit the class?", "Quit", "Keep going", 3);
  // Added after Activate, once the question has been put; the ask helper in the next test keeps
  // the same order.
  manager.onOption1ButtonClicked.Add([&] { ++quit; });
  Step();
  EXPECT_TRUE(view.canvas->IsEnabled());
  for (auto* text : view.gameObject.GetComponentsInChildren<engine::Text>()) {
    EXPECT_TRUE(text->Layout().fits) << text->GetText();
  }
  // The click goes to the parent of the label, the object that holds the button.
  Click(view.option1Text->transform.Parent()->gameObject);
  EXPECT_EQ(quit, 1);
  EXPECT_FALSE(view.canvas->IsEnabled());
}

TEST_F(PopupPanelsTest, AQuestionOfTheLobbyStillOpenWhenPlayBeginsGoesAwayUnanswered) {
  using GlobalStates = Zentri::GlobalStateTracking::GlobalStates;
  auto& manager = engine::CreateObject("Popups").AddComponent<DialoguePopupManager>();
  auto& view = BuildYesNoDialogue();
  engine::CreateObject("Menu").AddComponent<Zentri::MenuPopupGuard>();
  int answered = 0;
  // Counts an answer of either kind, so that zero below means neither handler ran.
  const auto ask = [&] {
    manager.Activate("Do you want to play the tutorial?", "Yes", "No", 3);
    manager.onOption1ButtonClicked.Add([&] { ++answered; });
    manager.onOption2ButtonClicked.Add([&] { ++answered; });
    Step();
  };
  ask();
  ASSERT_TRUE(view.canvas->IsEnabled());
  // Asked in the lobby, it waits for its answer.
  Step(5);
  EXPECT_TRUE(view.canvas->IsEnabled());

  for (const auto phase : {GlobalStates::PreWorkout, GlobalStates::Workout}) {
    *Zentri::GlobalStateTracking::globalState = GlobalStates::Lobby;
    // The state is set back to the lobby first, as the question must be asked there and only then
    // overtaken by play.
    ask();
    *Zentri::GlobalStateTracking::globalState = phase;
    Step(2);
    EXPECT_FALSE(view.canvas->IsEnabled()) << static_cast<int>(phase);
    EXPECT_TRUE(manager.finished);
    // A later answer runs nothing of it.
    manager.ChooseOption1();
    // The count is not reset between the two phases, so it also covers the handlers of the first
    // round.
    EXPECT_EQ(answered, 0);
  }

  // What play itself asks waits for its answer, and a notice is left to close by itself.
  manager.Activate("Your progress could not be saved.", "OK", "", 0);
  // The state is still Workout from the last pass of the loop, so this question counts as asked
  // during play.
  Step(5);
  EXPECT_TRUE(view.canvas->IsEnabled());
  // Both answers are empty, which makes it a notice with nothing to choose.
  manager.Activate("Anna left the room", "", "", 3);
  Step(2);
  EXPECT_TRUE(view.canvas->IsEnabled());
  *Zentri::GlobalStateTracking::globalState = GlobalStates::Lobby;
}

class PopupPictures : public kordo::testing::RenderTest {};

TEST_F(PopupPictures, TheQuestionPopupAndTheKeyboardSeenFromTwoMetres) {
  auto& eye = world.CreateObject("Eye");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.clear = engine::CameraClear::Color;
  camera.clearColor = Theme::Current().palette.backdrop;
  const int size = 960;
  camera.targetTexture = world.Own(std::make_unique<engine::Texture>(size, size));
  auto& manager = world.CreateObject("Popups").AddComponent<DialoguePopupManager>();
  auto& view = BuildYesNoDialogue();
  // One panel is raised and the other lowered, so that both are in the picture.
  view.transform.SetPosition({0, 0.25f, kMenuDistance});
  auto& keyboard = BuildKeyboardPopup();
  keyboard.transform.SetPosition({0, -0.3f, kMenuDistance});
  Step();
  manager.Activate("Delete this playlist?", "Delete", "Keep", 3);
  keyboard.Activate("MORNING", 9);
  Step();
  Step();
  kordo::testing::Image shot{{size, size}, renderer->ReadTexture(*camera.targetTexture)};
  shot.Save("kit_popups");
  // Both panels are up: the primary buttons (Delete, Done) show the accent.
  int accent = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Adds 1 for each pixel close to the accent, about (0.94, 0.65, 0.23) on a scale of 0 to 1.
      // The tolerance also takes in slightly blended pixels.
      accent += glm::distance(shot.At(x, y), glm::vec3(0xF0, 0xA6, 0x3A) / 255.0f) < 0.08f;
    }
  }
  // Of 921600 pixels, 2000 are about 0.2 percent.
  EXPECT_GT(accent, 2000);
}

}  // namespace
}  // namespace Kit
