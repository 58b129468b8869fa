/*
 * Builds the camera rig in a scripted world and checks it from its first frame to play. Apart from
 * the missing-glove case, which assembles the hierarchy itself, the rig comes from BuildRig, which
 * has already run one frame when it returns. The controller state decides which of gloves,
 * controller models and laser pointers are active, so tests that need one of them set the state
 * before moving a hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fade/screen_fade.h"
#include "core/tools/objects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "rig_fixture.h"
#include "vr/calibration/glove_trigger.h"
#include "vr/events/global_events.h"
#include "vr/pointer/button_vr.h"
#include "vr/rig/hand_colours.h"

namespace kordo::testing {
namespace {

using platform::Pose;
using platform::VrHand;

TEST_F(RigTest, InitialisesItsPartsAndReportsReady) {
  LogCapture log;
  auto& rig = BuildRig();

  EXPECT_EQ(*Vorta::KordoCameraRig::instance, &rig);
  EXPECT_TRUE(rig.isInitialised());
  EXPECT_TRUE(log.Contains("Laser pointers attached"));
  EXPECT_TRUE(log.Contains("Camera rig ready"));
  EXPECT_EQ(rig.controllerState(), State::hidden);

  ASSERT_TRUE(rig.laserPointerLeft && rig.laserPointerRight);
  EXPECT_FALSE(rig.laserPointerLeft->ActiveSelf());
  EXPECT_FALSE(rig.laserPointerRight->ActiveSelf());
  EXPECT_EQ(rig.laserPointerLeft->transform.Parent(), rig.leftHandAnchor.Get());
  EXPECT_EQ(rig.laserPointerRight->transform.Parent(), rig.rightHandAnchor.Get());
  EXPECT_EQ(rig.laserPointerLeft->transform.LocalPosition(), glm::vec3(0, -0.005f, 0));

  ASSERT_TRUE(rig.hmd);
  EXPECT_EQ(rig.hmd->layer, Vorta::KordoCameraRig::kHeadLayer);
  auto* head = rig.hmd->GetComponent<engine::BoxCollider>();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->size, glm::vec3(0.2f));
  EXPECT_NE(rig.hmd->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(engine::Camera::Main(), rig.hmdCamera());
  EXPECT_EQ(rig.hmd->GetComponents<Zentri::ScreenFade>().size(), 1u) << "the head camera fades";

  for (const auto& glove : {rig.boxingGloveLeft, rig.boxingGloveRight}) {
    ASSERT_TRUE(glove);
    EXPECT_EQ(glove->tag, "Glove");
    EXPECT_FALSE(glove->ActiveSelf());
    EXPECT_NE(glove->GetComponent<engine::Rigidbody>(), nullptr);
  }
}

TEST_F(RigTest, EachStateShowsItsParts) {
  auto& rig = BuildRig();
  // colliders has its own column because it does not follow gloves: in the hidden row the glove
  // object is inactive while its collider component stays enabled. hooked is the isAttached flag
  // on both hand anchors.
  struct Case {
    State state;
    bool gloves, controllers, lasers, colliders, hooked;
  };
  // One rig walks through the rows in order, so each row after the first also tests the change
  // from the row before. Going from adjustGloves to hidden, for example, has to switch the glove
  // collider back on and clear isAttached.
  const Case cases[] = {
      {State::showLaser, false, true, true, false, false},
      {State::showGloves, true, false, false, true, false},
      // The laser stays while adjusting, for the adjustment panel's own controls.
      {State::adjustGloves, true, true, true, false, true},
      {State::hidden, false, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // No Step follows, so on a ready rig the setter must have applied the whole state by the time
    // it returns.
    rig.controllerState(c.state);
    EXPECT_EQ(Active(rig.boxingGloveLeft), c.gloves);
    EXPECT_EQ(Active(rig.boxingGloveRight), c.gloves);
    EXPECT_EQ(Active(rig.controllerModelLeft), c.controllers);
    EXPECT_EQ(Active(rig.controllerModelRight), c.controllers);
    EXPECT_EQ(Active(rig.laserPointerLeft), c.lasers);
    EXPECT_EQ(Active(rig.laserPointerRight), c.lasers);
    EXPECT_EQ(rig.boxingGloveLeft->GetComponent<engine::Collider>()->IsEnabled(), c.colliders);
    for (const auto& anchor : {rig.leftHandAnchor, rig.rightHandAnchor}) {
      EXPECT_EQ(anchor->gameObject.GetComponent<Vorta::GloveTrigger>()->isAttached, c.hooked);
    }
  }
}

TEST_F(RigTest, TheLastStateSetInAFrameWins) {
  auto& rig = BuildRig();
  rig.controllerState(State::showGloves);
  rig.controllerState(State::showLaser);
  Step();
  EXPECT_TRUE(Active(rig.laserPointerRight));
  EXPECT_FALSE(Active(rig.boxingGloveRight));
}

TEST_F(RigTest, ADisabledRigKeepsItsState) {
  auto& rig = BuildRig();
  rig.controllerState(State::showGloves);
  rig.SetEnabled(false);
  // A request made while the rig is disabled is dropped, not stored: the getter still returns
  // showGloves and a further frame does not bring the lasers out.
  rig.controllerState(State::showLaser);
  Step();
  EXPECT_EQ(rig.controllerState(), State::showGloves);
  EXPECT_TRUE(Active(rig.boxingGloveLeft));
  EXPECT_FALSE(Active(rig.laserPointerLeft));
}

TEST_F(RigTest, WithoutTuningValuesItNeverReportsReady) {
  LogCapture log;
  // Without Constants the rig starts but cannot finish, so isInitialised is true before the ready
  // message. Code that needs a working rig cannot go by that flag alone.
  auto& rig = BuildRig(false);
  Step(5);
  EXPECT_TRUE(rig.isInitialised());  // set as initialisation begins
  EXPECT_FALSE(log.Contains("Camera rig ready"));

  // The values arrive six frames late, one in BuildRig and five above, and initialisation must
  // still pick them up and finish within two more.
  engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
  Step(2);
  EXPECT_TRUE(log.Contains("Camera rig ready"));
}

TEST_F(RigTest, MissingGlovesAreReportedAndHoldStateChanges) {
  LogCapture log;
  engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
  // BuildRig steps the world before it returns, which is too late here: the glove has to lose its
  // name while the hierarchy is being built, before the rig's first frame.
  auto& root = world.Instantiate([](engine::Transform* parent) -> engine::GameObject& {
    auto& built = Zentri::BuildCameraRig(parent);
    Tools::Objects::FindChild(built, "Boxing Glove Left", true)->name = "Lost Glove";
    return built;
  });
  Step();
  auto& rig = *root.GetComponent<Vorta::KordoCameraRig>();
  EXPECT_TRUE(log.Contains("Boxing gloves missing from camera rig"));
  EXPECT_TRUE(log.Contains("Camera rig ready"));

  // The rig has reported ready even with a glove lost, yet this request stays without effect for
  // three frames.
  rig.controllerState(State::showLaser);
  Step(3);
  EXPECT_FALSE(Active(rig.laserPointerLeft));
}

// The player picks a swatch; the rig hears of it by itself and both gloves take its colours.
TEST_F(RigTest, ASwatchChangeRepaintsBothGloves) {
  auto& swatch = engine::CreateObject("Swatch").AddComponent<Zentri::Kordo::MoveCueColorSwatch>();
  auto& rig = BuildRig();
  // The gloves are checked with no Step in between, so the repaint must happen inside
  // SetPlayerColours.
  ASSERT_TRUE(swatch.SetPlayerColours("contrast"));
  const auto& chosen = swatch.colourOptions;
  // Guards the test itself: if this swatch had the same left colour as the library's first entry,
  // gloves that were never repainted could pass.
  ASSERT_NE(chosen.left1, Zentri::Kordo::MoveCueColorSwatch::DefaultLibrary().front().left1);
  for (const auto& [glove, colour] :
       {std::pair{rig.boxingGloveLeft, chosen.left1}, {rig.boxingGloveRight, chosen.right1}}) {
    const auto& material = *glove->GetComponent<engine::MeshRenderer>()->material;
    EXPECT_EQ(material.GetColor("_Color"), colour);
    EXPECT_EQ(material.GetColor("_EmissionColor"), colour);
  }
  EXPECT_FALSE(swatch.SetPlayerColours("no such swatch"));
  EXPECT_EQ(rig.boxingGloveLeft->GetComponent<engine::MeshRenderer>()->material->GetColor("_Color"),
            chosen.left1)
      << "an unknown swatch leaves the gloves as they were";
}

TEST_F(RigTest, HeadAndHandsFollowTheHeadset) {
  platform::ScriptedRuntime::Config config;
  config.viewCount = 2;
  platform::ScriptedRuntime twoEyes(config);
  world.GetService<Vorta::VrHost>().SetRuntime(&twoEyes);
  auto& rig = BuildRig();

  const Pose head{{0.1f, 1.62f, -0.2f}, engine::Euler(10, 30, 0)};
  const Pose left{{-0.2f, 1.3f, 0.25f}, engine::Euler(-20, 0, 0)};
  twoEyes.SetHead(head);
  twoEyes.SetGrip(VrHand::Left, left);
  twoEyes.BeginFrame();
  world.Frame();
  twoEyes.EndFrame();

  auto near = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; };
  EXPECT_TRUE(near(rig.hmd->transform.Position(), head.position));
  EXPECT_TRUE(near(rig.hmd->transform.Forward(), head.Forward()));
  EXPECT_TRUE(near(rig.leftHandAnchor->Position(), left.position));

  // The head camera sees all that either eye sees.
  const auto& views = twoEyes.Frame().Views();
  ASSERT_EQ(views.size(), 2u);
  ASSERT_TRUE(rig.hmdCamera()->frustum);
  // The left edge takes the smaller angle and the right edge the larger, which gives the widest
  // span. With left edges at -0.9 and -0.8, for instance, the head camera needs -0.9.
  EXPECT_FLOAT_EQ(rig.hmdCamera()->frustum->angleLeft,
                  std::min(views[0].fieldOfView.angleLeft, views[1].fieldOfView.angleLeft));
  EXPECT_FLOAT_EQ(rig.hmdCamera()->frustum->angleRight,
                  std::max(views[0].fieldOfView.angleRight, views[1].fieldOfView.angleRight));
  // twoEyes is a local and dies at the end of this body, while the world outlives it, so the host
  // must be pointed back at the fixture's runtime first.
  world.GetService<Vorta::VrHost>().SetRuntime(&runtime);
}

// A cue's trigger volume that notes which tags touched it.
class TouchLog : public engine::Component {
 public:
  std::vector<std::string> tags;
  void OnTriggerEnter(engine::Collider& other) override { tags.push_back(other.gameObject.tag); }
};

TEST_F(RigTest, CueTriggersSeeAPunchingGlove) {
  auto& rig = BuildRig();
  rig.controllerState(State::showGloves);
  auto& cue = engine::CreateObject("Cue");
  cue.transform.SetPosition({0.2f, 1.4f, 0.6f});
  cue.AddComponent<engine::BoxCollider>().isTrigger = true;
  cue.GetComponent<engine::BoxCollider>()->size = glm::vec3(0.25f, 0.25f, 0.02f);
  auto& touches = cue.AddComponent<TouchLog>();

  // A jab that crosses the thin cue between two frames.
  runtime.SetGrip(VrHand::Right, {{0.2f, 1.4f, 0.3f}, glm::quat(1, 0, 0, 0)});
  Step();
  // In one frame the hand goes from z 0.3 to 0.9, while the cue only fills 0.59 to 0.61. Both end
  // poses are 0.29 away from it, so the touch has to be found along the path.
  runtime.SetGrip(VrHand::Right, {{0.2f, 1.4f, 0.9f}, glm::quat(1, 0, 0, 0)});
  Step();
  EXPECT_EQ(touches.tags, std::vector<std::string>{"Glove"});
}

// A touchable button feels a controller, not a glove: it lights and swells while one is inside,
// and letting go of that controller's trigger there sends the game back to the main menu.
TEST_F(RigTest, AButtonInTheRoomIsPressedByLettingGoOfTheTriggerInsideIt) {
  auto& events = engine::CreateObject("GlobalEvents").AddComponent<Zentri::GlobalEvents>();
  int exits = 0;
  events.exitToMainMenu = [&] { ++exits; };
  auto& rig = BuildRig();
  rig.controllerState(State::showLaser);
  auto& object = engine::CreateObject("Button");
  object.transform.SetPosition({0.4f, 1.0f, 0.4f});
  object.AddComponent<engine::BoxCollider>().isTrigger = true;
  object.GetComponent<engine::BoxCollider>()->size = glm::vec3(0.15f);
  auto& button = object.AddComponent<Vorta::ButtonVr>();
  Step(2);

  const Pose inside{{0.4f, 1.0f, 0.4f}, glm::quat(1, 0, 0, 0)};
  // The button's box reaches 0.075 from its centre on each axis; this pose is 0.2 off in x and y
  // and 0.3 in z, so the hand's origin is well outside.
  const Pose away{{0.2f, 1.2f, 0.1f}, glm::quat(1, 0, 0, 0)};
  // A release away from the button does nothing.
  runtime.SetGrip(VrHand::Right, away);
  runtime.SetIndexTrigger(VrHand::Right, 1);
  Step(2);
  runtime.SetIndexTrigger(VrHand::Right, 0);
  Step(2);
  EXPECT_EQ(exits, 0);

  runtime.SetGrip(VrHand::Right, inside);
  Step(2);
  EXPECT_FLOAT_EQ(object.transform.LocalScale().x, button._enteredScale);
  // The press is counted on release: going from 0 to 1 inside the button leaves exits alone, and
  // going back to 0 raises it to 1.
  runtime.SetIndexTrigger(VrHand::Right, 1);
  Step(2);
  EXPECT_EQ(exits, 0) << "pulling the trigger is not yet the press";
  runtime.SetIndexTrigger(VrHand::Right, 0);
  Step(2);
  EXPECT_EQ(exits, 1);

  runtime.SetGrip(VrHand::Right, away);
  Step(2);
  EXPECT_FLOAT_EQ(object.transform.LocalScale().x, 1) << "back to its size once left";

  // Gloves out for boxing: the controllers are put away, and a glove presses nothing.
  rig.controllerState(State::showGloves);
  // The same pose and the same pull and release as the press that counted; only the controller
  // state differs, so that alone must keep exits at 1.
  runtime.SetGrip(VrHand::Right, inside);
  runtime.SetIndexTrigger(VrHand::Right, 1);
  Step(2);
  runtime.SetIndexTrigger(VrHand::Right, 0);
  Step(2);
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace kordo::testing
