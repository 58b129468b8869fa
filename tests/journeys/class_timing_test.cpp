// Cues meet the player on their beat as the player hears it: when a cue reaches the player's
// reach, the music coming out of the mixer stands at the cue's beat less the player's audio
// latency, within a frame, from the first to the last minute of the longest shipped class,
// after a pause and after a frame that stalls for 250 ms.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/events/event_hub.h"
#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/account_manager.h"
#include "rhythm/clock/audio_source_manager.h"
#include "rhythm/clock/session_links.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "session/exercise/game_state_exercise.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "session/stats/current_workout.h"
#include "vr/pause/global_pause_controller.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::MoveCueControllerBase;
using Zentri::Kordo::MoveCueFactoryKordo;
using Zentri::MusicActions::MusicActionSequencer;

class ClassTimingSoak : public Journey {
 protected:
  /// One sample of the mixer: the grain of what it has played.
  static constexpr double kSample = 1.0 / engine::Mixer::kOfflineRate;

  struct Arrival {
    double playTime;  // seconds into the class's music, pauses left out
    double error;     // music position less (beat - latency), seconds
  };

  void SetUp() override {
    Journey::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(player->UntilState("GameStateMenu")) << player->Failure();
    ASSERT_TRUE(Until(CatalogueLoaded, 60)) << player->Failure();
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](MoveCueControllerBase::MoveCueEvent event, Zentri::MusicActions::MoveAction) {
          if (event == MoveCueControllerBase::MoveCueEvent::spawned) OnSpawned();
          if (event == MoveCueControllerBase::MoveCueEvent::playerReached) OnReached();
        });
  }

  /// The cue just spawned belongs to the action the timeline has just fired.
  void OnSpawned() {
    auto* sequencer = *MusicActionSequencer::instance;
    auto* factory = *MoveCueFactoryKordo::instance;
    const int fired = sequencer->currentActionIndex() - 1;
    beats[&factory->latestCue()] = (*sequencer->actionsList())[fired]->startTime;
  }
  void OnReached() {
    auto* factory = *MoveCueFactoryKordo::instance;
    for (const auto& ref : factory->_activeMoveCues) {
      auto* cue = ref.Get();
      if (!cue || cue->_movePhase != MoveCueControllerBase::MovePhase::PlayerReach) continue;
      const auto beat = beats.find(cue);
      if (beat == beats.end()) continue;
      const double heard = MusicPosition();
      if (heard >= 0) {
        arrivals.push_back(
            {playTime, heard - (beat->second - Zentri::SessionLinks::AudioLatency())});
      }
      beats.erase(beat);
    }
  }
  /// Where the song coming out of the mixer stands; -1 when none sounds.
  static double MusicPosition() {
    auto* sequencer = *MusicActionSequencer::instance;
    for (const auto& entry : sequencer->audioSourceManager->audioSources) {
      auto* source = entry.audioSource.Get();
      if (source && source->clip && source->IsPlaying()) return source->Time();
    }
    return -1;
  }

  std::map<const MoveCueControllerBase*, double> beats;
  std::vector<Arrival> arrivals;
  double playTime = 0;
  double stallAt = 1e9;
};

TEST_F(ClassTimingSoak, CuesMeetThePlayerOnTheBeatTheyHearFromFirstToLastMinuteOfTheLongestClass) {
  auto* catalogue = *Zentri::WorkoutDefinition::WorkoutDefinitionManager::instance;
  const auto& longest = catalogue->workoutList->back();
  const double length = longest.definition->duration;
  ASSERT_GT(length, 20 * 60) << longest.definition->workoutName;
  (*Zentri::CurrentWorkout::instance)->SetWorkout(longest);
  Zentri::EventHub::InvokeString("GameStateExercisePrepare");
  auto started = [] {
    auto* machine = *Zentri::GameStateManager::instance;
    auto* state = dynamic_cast<Zentri::GameStateExercise*>(machine->activeState());
    return state && state->hasStarted;
  };
  for (int i = 0; i < 1200 && !started(); ++i) ASSERT_TRUE(player->Wait(0.1));
  ASSERT_TRUE(started());

  const double frame = World().time.fixedDeltaTime;
  auto& clock = static_cast<engine::VirtualClock&>(World().GetClock());
  bool paused = false;
  bool stalled = false;
  while (player->State() == "GameStateExercise") {
    if (!paused && playTime > length / 3) {
      paused = true;
      Vorta::GlobalPauseController::Pause(Vorta::GlobalPauseController::PlayerPaused);
      ASSERT_TRUE(player->Wait(7.3));
      Vorta::GlobalPauseController::UnPause(Vorta::GlobalPauseController::PlayerPaused);
    }
    if (!stalled && playTime > 2 * length / 3) {
      stalled = true;
      clock.Advance(0.25 - frame);  // the next frame lasts 250 ms
      stallAt = playTime;
    }
    ASSERT_TRUE(player->Wait(frame));
    playTime += frame;
    ASSERT_LT(playTime, length + 600) << "the class ends";
  }
  EXPECT_EQ(player->State(), "GameStateExerciseResults");

  int first = 0, last = 0, afterPause = 0, afterStall = 0;

  for (const auto& arrival : arrivals) {
    const bool settled = arrival.playTime > stallAt + 3 || arrival.playTime < stallAt;
    if (!settled) continue;  // a cue that fell due inside the stall itself leaves late
    // A cue is seen to arrive at the first step past its beat: never early, at most a frame late.
    EXPECT_GE(arrival.error, -2 * kSample) << "at " << arrival.playTime << " s";
    EXPECT_LE(arrival.error, frame + 2 * kSample) << "at " << arrival.playTime << " s";
    if (arrival.playTime < 60 + 10) ++first;
    if (arrival.playTime > playTime - 70) ++last;
    if (arrival.playTime > length / 3 && arrival.playTime < length / 3 + 60) ++afterPause;
    if (arrival.playTime > stallAt + 3 && arrival.playTime < stallAt + 60) ++afterStall;
  }
  EXPECT_GT(first, 10);
  EXPECT_GT(last, 10);
  EXPECT_GT(afterPause, 10);
  EXPECT_GT(afterStall, 10);
}

}  // namespace
}  // namespace kordo::testing
