/*
 * Runs tweens frame by frame on a virtual clock and checks the values, callbacks and lifetimes
 * that result. A test builds a tween through the static Tween functions, moves time on with
 * Advance, and then looks at what the setters wrote. World frames drive the tweens, so nothing
 * changes between a call to Tween::To and the next frame, except where a tween is killed with
 * completion. The cases go from single tweens through loops, targets and sequences to coroutines
 * that await a tween.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tween_service.h"
#include "engine/core/transform.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::LogCapture;

class TweenTest : public kordo::testing::WorldTest {
 protected:
  /// Frames of exactly `step` seconds, so that times land on known fractions.
  void Advance(double seconds, double step = 0.125) {
    // The clock moves before the frame, so the frame already sees the new time. The small margin
    // keeps rounding in t from adding a frame; Advance(0.25) is two frames of 0.125, which are
    // exact in binary.
    for (double t = 0; t < seconds - 1e-9; t += step) {
      clock.Advance(step);
      world.Frame();
    }
  }
  float value = 0;
  // The getter supplies the start value and the setter receives each blended one, both on the
  // fixture's value, so a test can set value beforehand to choose the start.
  Tween Fill(float to, float duration) {
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, to, duration);
  }
};

TEST_F(TweenTest, ValueFollowsTheEaseAfterTheDelay) {
  value = 2;
  bool completed = false;
  Fill(4, 1).SetDelay(0.5f).SetEase(Ease::InQuad).OnComplete([&] { completed = true; });
  Advance(0.25);
  EXPECT_FLOAT_EQ(value, 2) << "waiting for the delay";
  value = 0;  // the start is read when the delay is over, not when the tween is made
  Advance(0.5);
  // 0.75 s have passed, 0.25 of them after the delay, and InQuad gives 0.25^2 = 0.0625 of the way.
  // A start of 2 would have given 2.125 instead of 0.25.
  EXPECT_FLOAT_EQ(value, 4 * 0.0625f);
  Advance(0.5);
  EXPECT_FLOAT_EQ(value, 4 * 0.5625f);
  EXPECT_FALSE(completed);
  Advance(0.25);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_TRUE(completed);
  // A completed tween is dropped by the service, not merely left idle.
  EXPECT_EQ(world.GetService<TweenService>().Count(), 0);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // after each quarter second
  };
  // Two loops of 1 s fill eight quarters; the ninth shows that the final value holds. The end of a
  // Restart pass reads 1, not the 0 of the next pass, and Yoyo finishes back at its start.
  const Case cases[] = {
      {LoopType::Restart, {0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1, 1}},
      {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}},
  };
  for (const auto& c : cases) {
    // The first case leaves value at 1; without the reset the next tween would run from 1 to 1 and
    // never move.
    value = 0;
    int completions = 0;
    const auto tween = Fill(1, 1).SetLoops(2, c.type).OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(tween.TotalDuration(), 2);
    std::vector<float> seen;
    for (int i = 0; i < 9; ++i) {
      Advance(0.25, 0.25);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, EveryKindOfValueBlendsFromWhereItIs) {
  glm::vec2 v2{0};
  glm::vec3 v3{1, 1, 1};
  glm::vec4 colour{1, 0, 0, 1};
  // glm takes w first, so this is the identity rotation.
  glm::quat turn{1, 0, 0, 0};
  Tween::To([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(2, 4), 1);
  Tween::To([&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, glm::vec3(3), 1);
  Tween::To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0, 0, 1, 0), 1);
  Tween::To([&] { return turn; }, [&](glm::quat q) { turn = q; }, Euler(0, 90, 0), 1);
  auto& cube = CreateObject("cube");
  cube.transform.SetLocalScale(glm::vec3(2));
  Tween::Scale(cube.transform, glm::vec3(4), 1);
  Tween::Move(cube.transform, {0, 0, 10}, 1);
  // Half of every 1 s tween, so each result is the midpoint of start and target: the scale goes
  // from 2 to 4 and reads 3. Move and Scale run on the same transform without disturbing each
  // other.
  Advance(0.5);
  EXPECT_EQ(v2, glm::vec2(1, 2));
  EXPECT_EQ(v3, glm::vec3(2));
  EXPECT_EQ(colour, glm::vec4(0.5f, 0, 0.5f, 0.5f));
  EXPECT_NEAR(EulerAngles(turn).y, 45, 1e-3f);
  EXPECT_EQ(cube.transform.LocalScale(), glm::vec3(3));
  EXPECT_FLOAT_EQ(cube.transform.Position().z, 5);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
  float scaled = 0;
  Tween::Value(0, 1, 1, [&](float v) { scaled = v; });
  Fill(1, 1).SetUnscaled();
  // Scaled time stops while the clock still advances, so the plain tween serves as the control for
  // the unscaled one.
  world.time.timeScale = 0;
  Advance(0.5);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(scaled, 0);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCallingIt) {
  auto& cube = CreateObject("cube");
  auto& other = CreateObject("other");
  int calls = 0;
  Tween::MoveLocal(cube.transform, {0, 2, 0}, 1).OnUpdate([&] { ++calls; });
  // Completion counts as a call too, so finishing the tween on the dead target would also be
  // noticed.
  Tween::Scale(cube.transform, glm::vec3(3), 1).OnComplete([&] { ++calls; });
  const auto kept = Tween::MoveLocal(other.transform, {1, 0, 0}, 1);
  Advance(0.5);
  EXPECT_FLOAT_EQ(cube.transform.LocalPosition().y, 1);
  Destroy(cube);
  Step();  // the cube goes at the end of this frame
  // Taken after the frame that removes the cube, since updates up to then are still legitimate.
  const int before = calls;
  Advance(1);
  EXPECT_EQ(calls, before) << "nothing was called once the target was gone";
  EXPECT_FALSE(kept.IsActive()) << "completed";
  EXPECT_EQ(other.transform.LocalPosition(), glm::vec3(1, 0, 0));
}

TEST_F(TweenTest, KillStopsOneOrAllOfATarget) {
  auto& cube = CreateObject("cube");
  const auto move = Tween::MoveLocal(cube.transform, {0, 4, 0}, 1);
  const auto spin = Tween::RotateLocal(cube.transform, Euler(0, 90, 0), 1);
  auto own = Fill(10, 1);
  bool completed = false;
  own.OnComplete([&] { completed = true; });
  Advance(0.25);
  // Kill(true) writes the end value and runs OnComplete at once, with no frame needed.
  own.Kill(true);
  EXPECT_FLOAT_EQ(value, 10) << "killing with complete jumps to the end";
  EXPECT_TRUE(completed);
  // The two are move and spin; Fill's tween is not tied to the cube. KillAll leaves the cube where
  // it was, a quarter of the way to 4, so y stays at 1.
  EXPECT_EQ(Tween::KillAll(cube.transform), 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(spin.IsActive());
  const auto y = cube.transform.LocalPosition().y;
  Advance(1);
  EXPECT_FLOAT_EQ(cube.transform.LocalPosition().y, y);
  EXPECT_FLOAT_EQ(y, 1);
}

TEST_F(TweenTest, SequencesPlaceTweensAndCallbacksInTime) {
  std::vector<std::string> events;
  float a = 0;
  float b = 0;
  auto sequence = Tween::Sequence();
  // The timeline is: a rises over 0 to 1; b is joined at 0 and, after its delay, runs from 0.25 to
  // 0.75; the gap lasts to 1.5; a falls from 1.5 to 2. InsertCallback takes an absolute time, so
  // "at 0.5" fires first although it is added late.
  sequence.Append(Tween::Value(0, 1, 1, [&](float v) { a = v; }))
      .Join(Tween::Value(0, 1, 0.5f, [&](float v) { b = v; }).SetDelay(0.25f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { events.push_back("at 1.5"); })
      .Append(Tween::Value(1, 0, 0.5f, [&](float v) { a = v; }))
      .InsertCallback(0.5f, [&] { events.push_back("at 0.5"); })
      .OnComplete([&] { events.push_back("done"); });
  EXPECT_FLOAT_EQ(sequence.TotalDuration(), 2);
  Advance(0.5);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f) << "joined with its own delay";
  EXPECT_EQ(events, (std::vector<std::string>{"at 0.5"}));
  Advance(1);
  EXPECT_FLOAT_EQ(a, 1) << "held through the interval";
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(events.size(), 2u);
  Advance(0.25);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Advance(0.25);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"at 0.5", "at 1.5", "done"}));
  EXPECT_EQ(world.GetService<TweenService>().Count(), 0);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsCallbacks) {
  int beats = 0;
  float a = 0;
  auto sequence = Tween::Sequence();
  sequence.AppendCallback([&] { ++beats; })
      .Append(Tween::Value(0, 1, 0.5f, [&](float v) { a = v; }))
      .SetLoops(3);
  // The passes begin at 0, 0.5 and 1.0, which makes three beats, and 1.25 is halfway through the
  // last pass.
  Advance(1.25);
  EXPECT_EQ(beats, 3);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_THROW(sequence.Append(Tween::Interval(1)), std::logic_error) << "already started";
}

class Awaiter : public Component {
 public:
  std::vector<std::string> log;
  // The tweens are taken by value, so the coroutine frame holds its own handles across each
  // suspension.
  Routine Run(Tween first, Tween second) {
    co_await first;
    log.push_back("first over at " + std::to_string(Time().time));
    co_await second;
    log.push_back("second over");
  }
};

TEST_F(TweenTest, ARoutineAwaitsCompletionOrKill) {
  auto& object = CreateObject("waiter");
  auto& waiter = object.AddComponent<Awaiter>();
  auto first = Fill(1, 0.5f);
  auto second = Tween::Interval(10);
  waiter.StartRoutine(waiter.Run(first, second));
  Advance(0.25);
  EXPECT_TRUE(waiter.log.empty());
  Advance(0.25);
  // Fatal on failure, because the next check indexes the log.
  ASSERT_EQ(waiter.log.size(), 1u) << "resumed in the frame the tween completed";
  EXPECT_EQ(waiter.log[0], "first over at 0.500000");
  // The interval has most of its 10 s left, so only the kill can wake the routine; the frame after
  // it lets the routine resume.
  second.Kill();
  Advance(0.125);
  EXPECT_EQ(waiter.log.back(), "second over");
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndEndsOnlyItsTween) {
  LogCapture log;
  Tween::Value(0, 1, 1, [](float) { throw std::runtime_error("bad setter"); });
  // Created after the failing tween and run in the same frames, it must still reach its end.
  Fill(1, 1);
  Advance(1);
  EXPECT_TRUE(log.Contains("bad setter"));
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_THROW(Fill(1, -1), std::invalid_argument);
}

}  // namespace
}  // namespace engine
