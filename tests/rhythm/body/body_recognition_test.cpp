// The simulated body's moves, sampled as a headset samples a controller and handed to the glove's
// real short memory: each punch is recognised as itself and as no other at every frame rate and
// player height the game supports, at the moment its cue first touches the glove.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "rhythm/scoring/motion_vector_gate.h"
#include "vr/input/body/simulated_body.h"

namespace Zentri::Body {
namespace {

using Hand = Vorta::ControllerMotionTracker::Hand;
using MusicActions::MoveType;

// A punch cue's scoring sphere and the glove's own, and the cue's speed over its flight.
constexpr float kContactDistance = 0.17f + 0.065f;
constexpr float kCueSpeed = (12 - 0.42f) / 2;
constexpr double kMark = 1.0;

MoveType TypeOf(Move move) {
  return move == Move::Jab    ? MoveType::Boxing_Jab
         : move == Move::Hook ? MoveType::Boxing_Hook
                              : MoveType::Boxing_UpperCut;
}

const char* Name(Move move) {
  return move == Move::Jab ? "jab" : move == Move::Hook ? "hook" : "uppercut";
}

struct Contact {
  bool touched = false;
  bool asked = false;
  MoveType seen = MoveType::None;
  bool uppercut = false;
  float peakStep = 0;
  double time = 0;
};

/// Throws `action` at its lane and follows the cue in until it first touches the glove.
Contact Throw(const Action& action, double fps, float height) {
  engine::VirtualClock clock;
  engine::World world({.clock = &clock, .fixedDeltaTime = 1.0 / fps});
  auto& glove = engine::CreateObject("Glove");
  auto& gate = glove.AddComponent<MotionVectorGate>();
  const float eye = EyeHeightFor(height);
  SimulatedBody body(eye);
  body.Perform(action, kMark, 0);
  const glm::vec3 mark = MarkOf(action, eye);
  const auto side = static_cast<std::size_t>(action.side);
  const Hand hand = action.side == Side::Left ? Hand::Left : Hand::Right;

  Contact contact;
  for (int frame = 0; frame < static_cast<int>(2 * fps); ++frame) {
    const double t = frame / fps;
    const glm::vec3 at = body.PoseAt(t).hands[side].position;
    glove.transform.SetPosition(at);
    const glm::vec3 cue = mark + glm::vec3(0, 0, kCueSpeed * static_cast<float>(kMark - t));
    if (frame > 30 && glm::distance(at, cue) < kContactDistance) {
      contact.touched = true;
      contact.asked = gate.IsPunchOfType(TypeOf(action.move), hand);
      contact.seen = gate.GetPunchType();
      contact.uppercut = gate.IsPunchOfType(MoveType::Boxing_UpperCut, hand);
      contact.peakStep = gate.PeakVelocity();
      contact.time = t;
      return contact;
    }
    clock.Advance(world.time.fixedDeltaTime);
    world.Frame();
  }
  return contact;
}

TEST(BodyRecognition, EveryPunchIsItselfAtEveryRateAndHeight) {
  for (Move move : {Move::Jab, Move::Hook, Move::Uppercut}) {
    for (Side side : {Side::Left, Side::Right}) {
      for (Level level : {Level::High, Level::Low}) {
        for (double fps : {72.0, 90.0, 120.0}) {
          for (float height : {1.5f, 1.66f, 2.0f}) {
            SCOPED_TRACE(std::string(Name(move)) + (side == Side::Left ? " left " : " right ") +
                         (level == Level::High ? "high " : "low ") + std::to_string(fps) + " fps " +
                         std::to_string(height) + " m");
            const Contact c = Throw({move, side, level}, fps, height);
            ASSERT_TRUE(c.touched);
            EXPECT_TRUE(c.asked) << "the cue's own test";
            EXPECT_EQ(c.seen, TypeOf(move)) << "and no other punch";
            if (move != Move::Uppercut) EXPECT_FALSE(c.uppercut) << "a level punch";
            // On the beat, give or take a frame of the cue's approach; and struck, not placed.
            EXPECT_NEAR(c.time, kMark, 0.06);
            EXPECT_GT(c.peakStep * fps, 2.5) << "metres per second";
          }
        }
      }
    }
  }
}

// People reach with bounded speed: no limb of any move outruns a fast human fist.
TEST(BodyRecognition, NoMoveIsFasterThanAPerson) {
  const Action actions[] = {{Move::Jab, Side::Left, Level::High},
                            {Move::Hook, Side::Right, Level::Low},
                            {Move::Uppercut, Side::Left, Level::Low},
                            {Move::Block},
                            {Move::DodgeLeft},
                            {Move::DodgeRight},
                            {Move::Squat}};
  for (const auto& action : actions) {
    for (float height : {1.5f, 2.0f}) {
      SimulatedBody body(EyeHeightFor(height));
      body.Perform(action, kMark, 0);
      const double dt = 1.0 / 240;
      BodyPose last = body.PoseAt(0);
      float fastestHand = 0;
      float fastestHead = 0;
      for (double t = dt; t < 2.5; t += dt) {
        const BodyPose pose = body.PoseAt(t);
        for (std::size_t h = 0; h < 2; ++h) {
          fastestHand =
              std::max(fastestHand, glm::distance(pose.hands[h].position, last.hands[h].position) /
                                        static_cast<float>(dt));
        }
        fastestHead = std::max(fastestHead, glm::distance(pose.head.position, last.head.position) /
                                                static_cast<float>(dt));
        last = pose;
      }
      EXPECT_LT(fastestHand, 8.0f) << static_cast<int>(action.move);
      EXPECT_LT(fastestHead, 2.5f) << static_cast<int>(action.move);
      // And every move ends where it began, at rest.
      EXPECT_LT(glm::distance(last.head.position, RestHead(EyeHeightFor(height))), 1e-4f);
    }
  }
}

}  // namespace
}  // namespace Zentri::Body
