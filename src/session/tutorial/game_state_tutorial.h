// The scripted tutorial: after a few welcome messages it sends the moves one at a time, names
// each in a message popup, holds a cue in front of the player until it is punched when the entry
// asks for it, and repeats each entry a fixed number of times before the next. The music loops
// meanwhile; 5 s after the last cue the player is back in the menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "music/actions/music_action_performer.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/legacy/move_demo.h"
#include "session/states/game_state.h"

namespace Zentri {

namespace WorkoutDefinition {
class TrackDefinition;
}

namespace Tutorial {
/// Which cue of an entry `x` is, counted by `count` cues per entry: x mod count, 0 for a count
/// of -1 and x itself for a count of 0.
int DemoRemainder(int x, int count);
/// Where a message goes: `requested`, unless it is NONE, which takes the side the last message
/// did not (RIGHT after LEFT, else LEFT).
MessagePosition NextMessagePosition(MessagePosition requested, MessagePosition last);
}  // namespace Tutorial

class GameStateTutorial : public GameState {
 public:
  struct TutorialWelcomeMessage {
    std::string message;
    float displayTime = 1;
    MessagePosition messagePosition = MessagePosition::LEFT;
  };

  /// The state object's name; the menu posts it.
  static constexpr const char* kStateName = "GameStateTutorial_original";

  /// Raised when a player has been through the whole tutorial.
  static inline engine::Static<engine::Event<>> onTutorialCompleted;

  engine::Ref<engine::AudioClip> _audioTrack;
  engine::Ref<engine::AudioSource> _audioSource;
  /// The library track whose music loops here, loaded when the tutorial starts.
  std::string musicTrackId;
  int _demoCountPerMove = 1;
  int activeCueCollection = 1;
  int prevActiveCueCollection = 0;
  float middlePausingTime = 1;
  float gameDelay = 0;
  float delayBetweenMessages = 1.25f;
  std::vector<TutorialWelcomeMessage> welcomeMessages;
  std::vector<MoveDemo> _moveDemo;
  int _demoIndex = 0;
  int _beatIndex = 0;
  MoveDemo currentMoveDemo;
  bool isLastCue = false;
  MessagePosition lastMessagePosition = MessagePosition::NONE;

  void OnEnableGameState() override;
  void OnDisableGameState() override;
  void OnExitToMainMenu() override;
  void OnPauseState() override;
  void OnUnPauseState() override;

  void OnMoveCueEvent(Kordo::MoveCueControllerBase::MoveCueEvent moveCueEvent,
                      MusicActions::MoveAction moveId);
  /// Spawns the cue of the current entry and names its move.
  void OnBeat();
  void DisplayMessage(const std::string& message, MessagePosition messagePosition);
  /// Loops the tutorial's music; the argument is not used.
  void PlayClip(const engine::Ref<engine::AudioClip>& clip);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Welcome();
  engine::Routine ResumeAfterMiddlePause();
  engine::Routine Finish();
  engine::Routine LoadMusic();
  void CountCue();
  bool CurrentIsTextOnly() const;
  void Unsubscribe();
  engine::ListenerId cueListener_ = 0;
  bool running_ = false;
  std::shared_ptr<WorkoutDefinition::TrackDefinition> loadedMusic_;
};

}  // namespace Zentri
