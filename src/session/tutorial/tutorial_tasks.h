// The leaves the tree tutorials are built from: cues by name, sequences of cues that must all be
// met, the instructor's spoken prompts, who the cues aim at, chaining to the next tutorial and
// the way back to the lobby.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/behaviour_task.h"
#include "engine/core/event.h"
#include "music/actions/music_action_performer.h"
#include "rhythm/cues/move_cue_controller_base.h"

namespace Zentri::TutorialSystem {

/// Spawns the legacy cue of a move name in the current stance.
void SpawnLegacyCue(const std::string& cueName);

/// Spawns its cues `cueInterval` apart and waits until each has been hit or missed; fails when
/// any was missed. It counts every cue event, so it should be the only source of cues meanwhile.
class ExecuteCueSequence : public engine::ActionTask {
 public:
  struct CueEvent {
    std::string cue;
    Kordo::MoveCueControllerBase::MoveCueEvent moveCueEvent =
        Kordo::MoveCueControllerBase::MoveCueEvent::spawned;
  };
  ExecuteCueSequence(float interval, std::vector<std::string> cues);
  float cueInterval = 1;
  std::vector<CueEvent> cueList;
  int currentPlayIndex = 0;
  int currentHitIndex = 0;
  bool hasErrors = false;
  float timer = 0;

  void OnCueEvent(Kordo::MoveCueControllerBase::MoveCueEvent event);

 protected:
  engine::NodeStatus OnExecute() override;
  engine::NodeStatus OnUpdate() override;
  void OnStop() override;

 private:
  void Unsubscribe();
  engine::ListenerId listener_ = 0;
};

/// The instructor says a voice prompt; done once it has stopped speaking.
class PlayerPrompt : public engine::ActionTask {
 public:
  explicit PlayerPrompt(std::string clip) : voiceClipId(std::move(clip)) {}
  std::string voiceClipId;
  MessagePosition position = MessagePosition::LEFT;
  bool starting = false;

 protected:
  engine::NodeStatus OnExecute() override;
  engine::NodeStatus OnUpdate() override;
};

class SelectAvatar : public engine::ActionTask {
 protected:
  engine::NodeStatus OnUpdate() override;
};

class SelectPlayer : public engine::ActionTask {
 protected:
  engine::NodeStatus OnUpdate() override;
};

class SetAvatarIK : public engine::ActionTask {
 public:
  explicit SetAvatarIK(bool enabled) : ikEnabled(enabled) {}
  bool ikEnabled = true;

 protected:
  engine::NodeStatus OnUpdate() override;
};

class StartNewTutorial : public engine::ActionTask {
 public:
  explicit StartNewTutorial(std::string name) : tutorialName(std::move(name)) {}
  std::string tutorialName;

 protected:
  engine::NodeStatus OnUpdate() override;
};

class ReturnToLobby : public engine::ActionTask {
 protected:
  engine::NodeStatus OnUpdate() override;
};

}  // namespace Zentri::TutorialSystem
