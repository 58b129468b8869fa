// The desktop keys through a whole shipped class in the real game: a player at a window who
// presses each cue's key on its beat, hooks and uppercuts too, plays every cue at the headset's
// frame rate, and the punches at a slow window's; one who presses each a good while late plays
// none. At a slow window's rate too, the punch keys pressed on their beats take a newcomer
// through the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "journeys/journey_fixture.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "session/tutorial/game_state_tutorial.h"
#include "vr/input/desktop_body.h"
#include "vr/input/desktop_body_keys.h"

namespace kordo::testing {
namespace {

using Zentri::Body::Action;
using Zentri::Body::Level;
using Zentri::Body::Move;
using Zentri::Body::Side;
using Zentri::Kordo::CueHand;
using Zentri::Kordo::MoveCueControllerBase;
using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

/// The move a cue asks for, as the keys name it; none for rests and stance changes.
std::optional<Action> ActionFor(const MoveCueControllerBase& cue) {
  const auto channel = cue.moveAction.moveChannel;
  const bool low = channel == MoveChannel::Kordo_Front_Low ||
                   channel == MoveChannel::Kordo_Center_Low ||
                   channel == MoveChannel::Kordo_Back_Low;
  const Side side = cue.hand == CueHand::Left ? Side::Left : Side::Right;
  const Level level = low ? Level::Low : Level::High;
  switch (cue.moveAction.moveType) {
    case MoveType::Boxing_Jab:
      return Action{Move::Jab, side, level};
    case MoveType::Boxing_Hook:
      return Action{Move::Hook, side, level};
    case MoveType::Boxing_UpperCut:
      return Action{Move::Uppercut, side, level};
    case MoveType::Boxing_Block:
      return Action{Move::Block};
    case MoveType::Boxing_Dodge:
      return Action{cue.hand == CueHand::Left ? Move::DodgeLeft : Move::DodgeRight};
    case MoveType::Boxing_Squat:
      return Action{Move::Squat};
    default:
      return std::nullopt;
  }
}

const Zentri::DesktopBodyBinding& BindingFor(const Action& action) {
  for (const auto& binding : Zentri::DesktopBodyBindings()) {
    const auto& a = binding.action;
    const bool sided = action.IsPunch();
    if (a.move == action.move && (!sided || (a.side == action.side && a.level == action.level))) {
      return binding;
    }
  }
  return Zentri::DesktopBodyBindings().front();
}

class DesktopKeysJourney : public JourneyFromMenu {
 protected:
  struct Press {
    double at;
    double release;  // held keys only
    platform::Key key;
    bool down = false;
  };

  /// Plays the shortest class by keys alone, each pressed `late` seconds after its time;
  /// counts what the cues that ask for a move did.
  void Play(double late) {
    player->UseKeys();
    ASSERT_TRUE(player->StartClass()) << player->Failure();
    Box(late, "GameStateExerciseResults");
  }

  /// Answers every cue by its key, pressed `late` seconds after its time, until `until` runs;
  /// a punch cue that stops before the player and still waits a while later has its key pressed
  /// again, counted in `again`.
  void Box(double late, const std::string& until) {
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this, late](CueEvent event, const Zentri::MusicActions::MoveAction&) {
          if (event != CueEvent::spawned) return;
          auto& cue = (*Zentri::Kordo::MoveCueFactoryKordo::instance)->latestCue();
          const auto action = ActionFor(cue);
          if (!action) return;
          ++asked;
          if (action->move == Move::Hook || action->move == Move::Uppercut) ++swings;
          const double now = World().time.fixedTime;
          const double beat = now + (1.0 - cue._distanceNormalized) / cue._speedNormalized;
          const auto& binding = BindingFor(*action);
          asks.push_back({engine::Ref<MoveCueControllerBase>(cue), beat, binding.code, binding.held,
                          action->IsPunch() ? std::optional(action->side) : std::nullopt});
          // A block or a squat is held through its cue; a late one only briefly, so that it does
          // not stand in for the next cue's.
          const double hold = late > 0 ? 0.1 : 0.3;
          presses.push_back({beat + late, binding.held ? beat + late + hold : -1, binding.code});
        });
    // The cue that raised `hit` has just ended its flight; one that missed is still flying.
    MoveCueControllerBase::onMoveCueEvent->Add([this](CueEvent event,
                                                      const Zentri::MusicActions::MoveAction&) {
      for (auto& ask : asks) {
        auto* cue = ask.cue.Get();
        if (!cue || ask.decided || !cue->triggered) continue;
        ask.decided = true;
        ask.hit =
            event == CueEvent::hit && cue->_movePhase == MoveCueControllerBase::MovePhase::Destroy;
      }
    });
    const double frame = player->Host().FrameSeconds();
    const double end = World().time.time + 900;
    while (player->State() != until) {
      ASSERT_LT(World().time.time, end) << until << " comes";
      const double next = World().time.fixedTime + frame;
      for (auto& ask : asks) {
        auto* cue = ask.cue.Get();
        if (!cue || ask.decided || !cue->_paused || !ask.punchingHand) continue;
        if (next < ask.beat + 3 * (ask.again + 1)) continue;
        ++ask.again;
        ++again;
        presses.push_back({next, ask.held ? next + 0.3 : -1, ask.key});
      }
      for (auto& press : presses) {
        if (!press.down && press.at <= next) {
          player->PressKey(press.key);
          press.down = true;
        }
        if (press.down && press.release > 0 && press.release <= next) {
          player->ReleaseKey(press.key);
          press.release = -1;
        }
      }
      std::erase_if(presses, [](const Press& p) { return p.down && p.release < 0; });
      if (asked == 12 && !looked) looked = Look("desktop-keys") >= 0;
      ASSERT_TRUE(player->Wait(frame)) << player->Failure();
    }
  }

  /// Cues asking for a punch or a dodge that no other cue asks of the same key within `apart`
  /// seconds.
  int Lone(double apart, bool onlyHit) const {
    int n = 0;
    for (const auto& ask : asks) {
      if (ask.held) continue;
      bool alone = true;
      for (const auto& other : asks) {
        if (&other != &ask && other.key == ask.key && std::abs(other.beat - ask.beat) < apart) {
          alone = false;
        }
      }
      if (alone && (!onlyHit || ask.hit)) ++n;
    }
    return n;
  }
  /// Starts the game again drawing `fps` frames a second, at the menu.
  void DrawAt(double fps) {
    frameRate = fps;
    Restart();
    ToMenu();
    player->UseKeys();
  }
  /// Of the punches that the same hand is asked for no other within `apart` seconds of: how
  /// many, or how many of them were played.
  int LoneInHand(double apart, bool onlyHit) const {
    int n = 0;
    for (const auto& ask : asks) {
      if (!ask.punchingHand) continue;
      const bool alone = std::none_of(asks.begin(), asks.end(), [&](const Ask& other) {
        return &other != &ask && other.punchingHand == ask.punchingHand &&
               std::abs(other.beat - ask.beat) < apart;
      });
      if (alone && (!onlyHit || ask.hit)) ++n;
    }
    return n;
  }
  /// The cues that were not played, by their move and the second of their beat.
  std::string Unplayed() const {
    std::string list;
    for (const auto& ask : asks) {
      if (ask.hit) continue;
      auto* cue = ask.cue.Get();
      list += (cue ? cue->moveAction.ToString() : std::string("?")) + " at " +
              std::to_string(ask.beat) + "; ";
    }
    return list;
  }
  int Played() const {
    return static_cast<int>(
        std::count_if(asks.begin(), asks.end(), [](const Ask& a) { return a.hit; }));
  }

  struct Ask {
    engine::Ref<MoveCueControllerBase> cue;
    double beat;
    platform::Key key;
    bool held;
    std::optional<Side> punchingHand;
    bool decided = false;
    bool hit = false;
    int again = 0;
  };
  std::vector<Press> presses;
  std::vector<Ask> asks;
  int asked = 0;
  int again = 0;
  int swings = 0;  // of them hooks and uppercuts
  bool looked = false;
};

TEST_F(DesktopKeysJourney, KeysPressedOnTheBeatPlayEveryCueOfAClass) {
  Play(0);
  EXPECT_GT(asked, 20);
  EXPECT_GT(swings, 4);
  EXPECT_EQ(Played(), asked);
}

TEST_F(DesktopKeysJourney, KeysPressedOnTheBeatPlayEveryCueOfAClassInASlowWindow) {
  for (double fps : {45.0, 30.0}) {
    SCOPED_TRACE(std::to_string(fps) + " frames a second");
    asks.clear();
    presses.clear();
    asked = 0;
    DrawAt(fps);
    Play(0);
    EXPECT_GT(asked, 20);
    // Each punch that its hand is not asked for again within a beat plays; at 30 frames a
    // second a few hooks and uppercuts still go by.
    EXPECT_GT(LoneInHand(0.6, false), 50);
    EXPECT_GE(LoneInHand(0.6, true), LoneInHand(0.6, false) - (fps < 40 ? 3 : 0)) << Unplayed();
  }
}

// The tutorial stops each cue before the player and waits for its move: a press of a punch's
// key on its beat plays its cue, and the lesson goes on to the end.
TEST_F(DesktopKeysJourney, PunchKeysOnTheBeatTakeANewcomerThroughTheTutorialInASlowWindow) {
  for (double fps : {45.0, 30.0}) {
    SCOPED_TRACE(std::to_string(fps) + " frames a second");
    asks.clear();
    presses.clear();
    asked = 0;
    again = 0;
    DrawAt(fps);
    int completed = 0;
    int hits = 0;
    int misses = 0;
    std::string missed;
    const auto done = Zentri::GameStateTutorial::onTutorialCompleted->Add([&] { ++completed; });
    const auto counted = MoveCueControllerBase::onMoveCueEvent->Add(
        [&](CueEvent event, const Zentri::MusicActions::MoveAction& action) {
          const auto type = action.moveType;
          if (type != MoveType::Boxing_Jab && type != MoveType::Boxing_Hook &&
              type != MoveType::Boxing_UpperCut) {
            return;
          }
          if (event == CueEvent::hit) ++hits;
          if (event != CueEvent::missed) return;
          ++misses;
          missed += action.ToString() + " at " + std::to_string(World().time.fixedTime) + "; ";
        });
    ASSERT_TRUE(player->StartTutorial()) << player->Failure();
    Box(0, "GameStateMenu");
    Zentri::GameStateTutorial::onTutorialCompleted->Remove(done);
    MoveCueControllerBase::onMoveCueEvent->Remove(counted);
    EXPECT_EQ(completed, 1);
    const auto punches = std::count_if(asks.begin(), asks.end(),
                                       [](const Ask& ask) { return ask.punchingHand.has_value(); });
    EXPECT_GT(punches, 15);
    // Of the lesson's punches one uppercut may still need its key pressed again.
    EXPECT_GE(hits, punches - 1) << missed;
    EXPECT_LE(misses, 1) << missed;
    EXPECT_LE(again, 2);
  }
}

// A late press may still be in time for the next cue that asks for the same key, so only the
// punches and dodges that stand alone in their key are told.
TEST_F(DesktopKeysJourney, KeysPressedWellLatePlayNone) {
  Play(0.35);
  EXPECT_GT(Lone(1.0, false), 10);
  EXPECT_EQ(Lone(1.0, true), 0);
}

}  // namespace
}  // namespace kordo::testing
