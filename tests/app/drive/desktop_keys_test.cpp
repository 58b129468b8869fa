// The desktop keys against the game's own cues: each key, pressed as its cue comes in, moves the
// simulated body so that the real rig and recognition score the move it names, and only that.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/coming_cues.h"
#include "app/drive/cue_range_fixture.h"
#include "vr/input/desktop_body.h"
#include "vr/input/desktop_body_keys.h"

namespace kordo::testing {
namespace {

using Zentri::Body::Move;
using Zentri::Body::Side;

/// The cue that asks for a binding's move, with the player in the left stance.
std::pair<MoveType, MoveChannel> CueFor(const Zentri::Body::Action& action) {
  const bool low = action.level == Zentri::Body::Level::Low;
  const bool left = action.side == Side::Left;
  const MoveChannel punch = left ? (low ? MoveChannel::Kordo_Front_Low : MoveChannel::Kordo_Front)
                                 : (low ? MoveChannel::Kordo_Back_Low : MoveChannel::Kordo_Back);
  switch (action.move) {
    case Move::Jab:
      return {MoveType::Boxing_Jab, punch};
    case Move::Hook:
      return {MoveType::Boxing_Hook, punch};
    case Move::Uppercut:
      return {MoveType::Boxing_UpperCut, punch};
    case Move::Block:
      return {MoveType::Boxing_Block, MoveChannel::Kordo_Center};
    case Move::DodgeLeft:
      return {MoveType::Boxing_Dodge, MoveChannel::Kordo_Front};
    case Move::DodgeRight:
      return {MoveType::Boxing_Dodge, MoveChannel::Kordo_Back};
    case Move::Squat:
      return {MoveType::Boxing_Squat, MoveChannel::Kordo_Center};
  }
  return {};
}

/// The pace a key throws its move at.
constexpr Zentri::Body::Manner kKeyManner{.speed = Zentri::DesktopBody::kKeyPace};

struct KeyRun {
  CueRange range;
  Zentri::DesktopBody desktop;
  platform::InputState input;

  explicit KeyRun(float height, double drawnFps = 0)
      : range(72, height, drawnFps), desktop(Zentri::Body::EyeHeightFor(height)) {
    range.body = [this](double t) {
      desktop.SeeComing(ComingCues(&range.TrackingSpace()), range.Now());
      auto pose = desktop.Update(input, t, true);
      input.BeginFrame();
      return *pose;
    };
  }

  /// Presses `binding`'s key at `press` and, for a held move, lets go at `release`.
  void Play(const Zentri::DesktopBodyBinding& binding, double press, double release) {
    const int code = static_cast<int>(binding.code);
    while (range.Now() + range.FrameSeconds() < press) range.Frames(1);
    input.pressed.set(code);
    input.held.set(code);
    range.Frames(1);
    if (binding.held) {
      while (range.Now() + range.FrameSeconds() < release) range.Frames(1);
      input.held.reset(code);
      input.released.set(code);
    }
  }
};

TEST(DesktopKeys, EachKeyScoresItsOwnCue) {
  for (float height : {1.5f, 2.0f}) {
    const auto keys = Zentri::DesktopBodyKeys();
    const auto bindings = Zentri::DesktopBodyBindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
      SCOPED_TRACE(std::string(keys[i].key) + " at " + std::to_string(height) + " m");
      KeyRun run(height);
      const auto [type, channel] = CueFor(bindings[i].action);
      const double beat = run.range.Spawn(type, channel);
      // The move's lead, and the frame in which the key is read.
      const double lead =
          run.desktop.Simulated().Lead(bindings[i].action, kKeyManner) + run.range.FrameSeconds();
      run.Play(bindings[i], beat - lead, beat + 0.2);
      run.range.Run(1.5);
      const auto tally = run.range.Counts();
      EXPECT_EQ(tally.spawned, 1);
      EXPECT_EQ(tally.hit, 1);
      EXPECT_GT(tally.points, 0);
    }
  }
}

// A key pressed as its cue reaches the player, on its beat, plays it: its move lands in the
// moments after the press, while the cue is still in reach; a hook or an uppercut is thrown
// from the fist the body wound up as it saw the cue coming. Pressed a good while before or
// after, no key plays its cue.
TEST(DesktopKeys, AKeyPressedOnItsBeatPlaysItsCueAndOneWellOffDoesNot) {
  const auto keys = Zentri::DesktopBodyKeys();
  const auto bindings = Zentri::DesktopBodyBindings();
  for (float height : {1.5f, 2.0f}) {
    for (double offset : {-0.02, 0.0, -0.35, 0.35}) {
      for (std::size_t i = 0; i < bindings.size(); ++i) {
        SCOPED_TRACE(std::string(keys[i].key) + " pressed " + std::to_string(offset) +
                     " s off at " + std::to_string(height) + " m");
        KeyRun run(height);
        const auto [type, channel] = CueFor(bindings[i].action);
        const double beat = run.range.Spawn(type, channel);
        // A held block or squat let go well before the cue comes plays nothing either.
        const double hold = offset < -0.1 ? 0.15 : 0.4;
        run.Play(bindings[i], beat + offset, beat + offset + hold);
        run.range.Run(1.5);
        EXPECT_EQ(run.range.Counts().hit, std::abs(offset) < 0.1 ? 1 : 0);
      }
    }
  }
}

// The game reads a punch from the glove's place once a drawn frame, while the cues move in
// fixed steps: in a slow window a key's punch, pressed on its cue's beat or a little after, still
// reads as a clean punch of its kind and plays its cue.
TEST(DesktopKeys, APunchKeyPlaysItsCueWhateverTheWindowsFrameRate) {
  const auto keys = Zentri::DesktopBodyKeys();
  const auto bindings = Zentri::DesktopBodyBindings();
  for (double fps : {72.0, 45.0, 30.0}) {
    for (double offset : {0.0, 0.03}) {
      for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (!bindings[i].action.IsPunch()) continue;
        SCOPED_TRACE(std::string(keys[i].key) + " pressed " + std::to_string(offset) +
                     " s late at " + std::to_string(fps) + " frames a second");
        KeyRun run(1.75f, fps);
        const auto [type, channel] = CueFor(bindings[i].action);
        const double beat = run.range.Spawn(type, channel);
        run.Play(bindings[i], beat + offset, 0);
        run.range.Run(1.5);
        const auto tally = run.range.Counts();
        EXPECT_EQ(tally.punchesHit, 1);
        EXPECT_GT(tally.points, 0);
      }
    }
  }
}

// A key thrown at a cue that asks for another punch of the same hand scores nothing.
TEST(DesktopKeys, APunchIsNotAnotherPunch) {
  using Zentri::Body::Action;
  using Zentri::Body::Level;
  const struct {
    Action thrown;
    MoveType asked;
  } cases[] = {
      {{Move::Hook, Side::Left, Level::High}, MoveType::Boxing_UpperCut},
      {{Move::Hook, Side::Right, Level::Low}, MoveType::Boxing_UpperCut},
      {{Move::Uppercut, Side::Left, Level::High}, MoveType::Boxing_Hook},
      {{Move::Jab, Side::Right, Level::High}, MoveType::Boxing_Hook},
  };
  for (const auto& c : cases) {
    KeyRun run(1.66f);
    const auto channel = CueFor(c.thrown).second;
    const double beat = run.range.Spawn(c.asked, channel);
    for (const auto& binding : Zentri::DesktopBodyBindings()) {
      if (binding.action.move != c.thrown.move || binding.action.side != c.thrown.side ||
          binding.action.level != c.thrown.level) {
        continue;
      }
      run.Play(binding, beat - run.desktop.Simulated().Lead(binding.action, kKeyManner), 0);
    }
    run.range.Run(1.5);
    EXPECT_EQ(run.range.Counts().hit, 0) << static_cast<int>(c.thrown.move);
  }
}

}  // namespace
}  // namespace kordo::testing
