// The in-game feedback pieces in a world on the virtual clock: the score popup, the tutorial
// message popups, the stance label and stand, and the power meter.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "session/feedback/feedback_message.h"
#include "session/feedback/hit_score_display_controller.h"
#include "session/feedback/power_meter.h"
#include "session/feedback/stance_text_view.h"
#include "session/feedback/stand_selector.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using kordo::testing::WorldTest;

// Named subclasses, so that an observable can be added to an object as a component.
class StanceValue : public ObservableValue<Stance> {};
class Multiplier : public ObservableIntValue {};

class FeedbackTest : public WorldTest {
 protected:
  // Creates a child object with the given name and returns the label on it, for components that
  // take their text from below themselves.
  engine::Text& TextBelow(engine::GameObject& parent, const char* name = "Text") {
    return engine::CreateObject(name, &parent.transform).AddComponent<engine::Text>();
  }
};

TEST(ScoreColour, TheColourFollowsTheUnmultipliedScoreAndTheLabelTheMultipliedOne) {
  const glm::vec4 low{1, 0, 0, 1}, middle{0, 1, 0, 1}, high{0, 0, 1, 1};
  struct Case {
    int score;
    glm::vec4 colour;
  };
  // Both limits belong to the lower band: 15 is still low and 30 still middle, while 16 and 31 are
  // the first of the next colour.
  for (const auto& c : {Case{15, low}, Case{16, middle}, Case{30, middle}, Case{31, high}}) {
    EXPECT_EQ(ScoreColour(c.score, 15, 30, low, middle, high), c.colour) << c.score;
  }
  EXPECT_EQ(ScoreLabel(100, 3), "+300");
}

TEST_F(FeedbackTest, TheScorePopupRisesFadesInHalfASecondAndRestartsAtTheNextHit) {
  auto& popup = engine::CreateObject("Popup");
  auto& canvas = engine::CreateObject("Canvas", &popup.transform).AddComponent<engine::Canvas>();
  auto& text = TextBelow(canvas.gameObject);
  auto& multiplier = engine::CreateObject("Multiplier").AddComponent<Multiplier>();
  multiplier.SetValue(2);
  auto& controller = popup.AddComponent<HitScoreDisplayController>();
  // Wired before the first frame, as the label is multiplied from the first hit on.
  controller.scoreMultiplier = multiplier;
  Step();
  controller.ShowScore(40, 40, {0, 1.4f, 0.4f});
  EXPECT_EQ(text.GetText(), "+80");
  // Half of the half-second fade, hence an alpha near 0.5. By now the popup has also risen more
  // than 0.05 from its start at 1.4.
  Run(0.25);
  EXPECT_TRUE(canvas.IsEnabled());
  EXPECT_GT(popup.transform.Position().y, 1.45f);
  EXPECT_NEAR(text.Color().a, 0.5f, 0.05f);
  // The second hit comes in the middle of the fade. Place and alpha must jump back at once, with
  // no frame between the call and the checks.
  controller.ShowScore(10, 10, {0.3f, 1.2f, 0.4f});
  EXPECT_EQ(popup.transform.Position(), glm::vec3(0.3f, 1.2f, 0.4f));
  EXPECT_EQ(text.Color().a, 1);
  // Longer than one full fade counted from the second hit, so the popup must be idle again.
  Run(0.6);
  EXPECT_EQ(controller.state, HitScoreDisplayController::State::idle);
  EXPECT_FALSE(canvas.IsEnabled());
}

// A hit puts its popup on its own side, between the lanes and the readouts, below the messages:
// a hook's drawn in, a jab's or a block's pushed out, one straight ahead to the right.
TEST(ScorePopup, StartsOnTheHitsSideBetweenTheLanesAndTheReadouts) {
  const glm::vec3 eyes{0, 1.55f, 0};
  const PopupBounds bounds;
  struct Case {
    glm::vec3 hit;
    float yaw, pitch;  // degrees, as expected
  };
  // The angle from the eyes to the hit is held within limits on both axes. The first hit lies
  // about 35 degrees left and 14 down and becomes -16 and -12. The third lies straight ahead, so
  // it is put 14 to the right, but its 5.44 degrees down are within range and stay. The last,
  // about 3 left and 3 down, is pushed out to -14 and -4.
  for (const auto& c : {Case{{-0.3f, 1.42f, 0.42f}, -16, -12}, Case{{0.18f, 1.12f, 0.42f}, 16, -12},
                        Case{{0, 1.51f, 0.42f}, 14, -5.44f}, Case{{-0.1f, 1.45f, 2}, -14, -4}}) {
    SCOPED_TRACE(c.hit.x);
    const glm::vec3 way = PopupStart(c.hit, eyes, bounds) - eyes;
    // The start is at a fixed distance from the eyes, whether the hit was 0.42 or 2 ahead.
    EXPECT_NEAR(glm::length(way), bounds.distance, 1e-4f);
    // Yaw is measured from the z axis towards x, so a positive angle is to the right.
    EXPECT_NEAR(glm::degrees(std::atan2(way.x, way.z)), c.yaw, 0.05f);
    EXPECT_NEAR(glm::degrees(std::asin(way.y / glm::length(way))), c.pitch, 0.05f);
  }
}

// Builds two popups, one for each side, that listen to a shared GlobalEvents object, and a cue
// factory whose tutorial flag decides whether messages show.
class MessageTest : public FeedbackTest {
 protected:
  MessageTest() {
    {
      // Wired before they wake, as a scene does.
      engine::World::BuildScope building(world);
      Build();
    }
    Step();
  }
  void Build() {
    factory = &engine::CreateObject("Factory").AddComponent<Kordo::MoveCueFactoryKordo>();
    events = &engine::CreateObject("GlobalEvents").AddComponent<GlobalEvents>();
    for (auto position : {MessagePosition::LEFT, MessagePosition::RIGHT}) {
      auto& object = engine::CreateObject("Message");
      // LEFT and RIGHT are 1 and 2, so taking one away gives the slots 0 and 1 of both arrays.
      label[static_cast<int>(position) - 1] = &TextBelow(object);
      auto& message = object.AddComponent<FeedbackMessage>();
      message.messagePosition = position;
      message.events = *events;
      popup[static_cast<int>(position) - 1] = &message;
    }
  }
  Kordo::MoveCueFactoryKordo* factory = nullptr;
  GlobalEvents* events = nullptr;
  FeedbackMessage* popup[2] = {};
  engine::Text* label[2] = {};
};

TEST_F(MessageTest, MessagesShowOnlyWhileTeachingAndABusyPopupDropsTheNext) {
  EXPECT_FALSE(popup[0]->gameObject.ActiveSelf()) << "hidden until a message comes";
  events->OnDisplayMessage.Invoke("pull back", MessagePosition::BOTH);
  EXPECT_FALSE(popup[0]->isBusy) << "outside the tutorial no message shows";

  // The popups are inactive at this point and must still hear the event, so their listening cannot
  // depend on the object being active.
  factory->_isTutorial = true;
  events->OnDisplayMessage.Invoke("pull back", MessagePosition::BOTH);
  EXPECT_TRUE(popup[0]->isBusy);
  EXPECT_TRUE(popup[1]->isBusy);
  EXPECT_EQ(label[0]->GetText(), "pull back") << "shown as written without a text for its key";
  // Dropped and not queued: the right popup keeps its first text and, once that is over, goes
  // inactive without showing this one.
  events->OnDisplayMessage.Invoke("other", MessagePosition::RIGHT);
  EXPECT_EQ(label[1]->GetText(), "pull back");
  // Covers the whole showing of the first message, with a little to spare.
  Run(1.25 + 4 + 1.3);
  EXPECT_FALSE(popup[1]->isBusy);
  EXPECT_FALSE(popup[1]->gameObject.ActiveSelf());
  // Sent to one side only, so the left popup must stay free.
  events->OnDisplayMessage.Invoke("other", MessagePosition::RIGHT);
  EXPECT_EQ(label[1]->GetText(), "other");
  EXPECT_FALSE(popup[0]->isBusy);
  // The key is the message in capitals with underscores for spaces.
  EXPECT_EQ(MessageKey("punch faster now"), "PUNCH_FASTER_NOW");
}

TEST_F(FeedbackTest, AStanceChangeBlinksTheLabelEndsOnItsTextAndMovesTheStand) {
  auto& stance = engine::CreateObject("Stance").AddComponent<StanceValue>();
  stance.SetValue(Stance::Left);
  auto& anchor = engine::CreateObject("PlayPanelAnchor");
  auto& label = TextBelow(anchor, "StanceValue");
  anchor.AddComponent<StanceTextView>()._stance = stance;

  auto& standObject = engine::CreateObject("Stand");
  auto& feet = engine::CreateObject("Feet", &standObject.transform);
  // The stand picks its feet by stance, and the checks below find them by these names.
  for (const char* name : {"Left", "Right", "Rest", "FromCue"}) {
    engine::CreateObject(name, &feet.transform);
  }
  auto& stands = feet.AddComponent<ChildSwitch>();
  auto& arrow = engine::CreateObject("ArrowChild", &standObject.transform);
  arrow.AddComponent<engine::MeshRenderer>();
  auto& stand = standObject.AddComponent<StandSelector>();
  stand._standSwitch = stands;
  stand._stance = stance;
  *GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;
  // The stance already set shows on the first frame without a blink.
  Step();
  EXPECT_EQ(label.GetText(), "LEFT");

  // The label and the feet react within SetValue itself, before any frame runs. The blink starts
  // with the label empty.
  stance.SetValue(Stance::Right);
  EXPECT_EQ(label.GetText(), "");
  EXPECT_TRUE(feet.transform.Find("Right")->gameObject.ActiveSelf());
  EXPECT_FALSE(feet.transform.Find("Left")->gameObject.ActiveSelf());
  Run(0.3);
  EXPECT_EQ(label.GetText(), "RIGHT");
  EXPECT_TRUE(arrow.ActiveSelf());
  Run(1.0);
  EXPECT_EQ(label.GetText(), "RIGHT") << "the blink ends on the text";

  // Rest has its own feet but no text, so the label is still empty after the blink.
  stance.SetValue(Stance::Rest);
  Run(1.2);
  EXPECT_EQ(label.GetText(), "");
  EXPECT_TRUE(feet.transform.Find("Rest")->gameObject.ActiveSelf());
  *GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Lobby;
  Step();
  EXPECT_FALSE(arrow.ActiveSelf()) << "the arrow shows only before and in a workout";
}

TEST(PowerMeterRule, SegmentsLightUpToTheLevelInColoursFromRedToGreen) {
  EXPECT_EQ(LitSegments(0, 10), 0);
  // 0.05 of ten segments is half a segment, and it already lights one. A level of 1.2 would ask
  // for twelve and is held to ten.
  EXPECT_EQ(LitSegments(0.05f, 10), 1);
  EXPECT_EQ(LitSegments(0.5f, 10), 5);
  EXPECT_EQ(LitSegments(1.2f, 10), 10);
  // The argument is the place where green is reached, so a level of 0.5 is fully green here.
  const auto gradient = PowerGradient(0.5f);
  EXPECT_EQ(gradient.GetColorAt(0), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(gradient.GetColorAt(0.5f), glm::vec4(0, 1, 0, 1));
}

TEST_F(FeedbackTest, TheMeterFlashesToThePunchSpeedAtAHitAndHoldsWhenItHasDecayed) {
  PointQueue history(10);
  // Evenly spaced points, so the queue has a speed above zero to sample.
  for (int i = 0; i < 10; ++i) history.Add({0, 0, 0.06f * static_cast<float>(i)});
  auto& object = engine::CreateObject("Meter");
  auto& meter = object.AddComponent<PowerMeter>();
  // The meter gets a pointer, not a copy, so the queue has to stay alive while frames run.
  meter._locationHistory = &history;
  meter._maxSpeedDisplay = 0.1f;
  for (int i = 0; i < 10; ++i) {
    meter._currentPowerSlider.emplace_back(
        engine::CreateObject("Segment", &object.transform).AddComponent<engine::Image>());
  }
  Step();
  // A miss must leave the sample alone; only the hit below takes the speed.
  Kordo::MoveCueControllerBase::onMoveCueEvent->Invoke(
      Kordo::MoveCueControllerBase::MoveCueEvent::missed, {});
  EXPECT_EQ(meter._sampledPower, 0);
  Kordo::MoveCueControllerBase::onMoveCueEvent->Invoke(
      Kordo::MoveCueControllerBase::MoveCueEvent::hit, {});
  EXPECT_FLOAT_EQ(meter._sampledPower, history._averageSpeed);
  Step();
  // The level is the sampled speed as a part of the top speed shown, so a speed of 0.05 would fill
  // half the meter. The tolerance allows for the decay of one frame.
  EXPECT_NEAR(meter._value, history._averageSpeed / 0.1f, 0.01f);
  Run(0.5);
  // Taken after the sample has decayed. The meter then stops changing and does not fall to zero,
  // so its first segment stays lit.
  const float held = meter._value;
  Run(0.5);
  EXPECT_EQ(meter._value, held) << "left as it was once the sample has decayed";
  EXPECT_NE(meter._currentPowerSlider[0]->Color(), meter.unlitColour);
  EXPECT_EQ(meter._currentPowerSlider[9]->Color(), meter.unlitColour);
}

}  // namespace
}  // namespace Zentri
