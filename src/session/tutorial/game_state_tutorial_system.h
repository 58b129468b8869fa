// The tutorials led by the instructor: each is a behaviour tree of the scene named after its
// tutorial. Entering the state waits for the instructor, then runs the tree named by
// `tutorialName`; a tree may chain to another behind a dip to black, and ends back in the lobby.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/behaviour_tree_owner.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/ui/text.h"
#include "session/states/game_state.h"

namespace Zentri {

class GameStateTutorialSystem : public GameState {
 public:
  static constexpr const char* kStateName = "GameStateTutorial";
  static inline engine::Static<std::string> tutorialName{"Tutorial1"};

  float dipToBlackTime = 0.5f;
  /// Each on its own object, named after its tutorial.
  std::vector<engine::Ref<engine::BehaviourTreeOwner>> behaviorTrees;
  engine::Ref<engine::BehaviourTreeOwner> behaviorTree;
  /// The runtime's manager: disabled, every tree stands still.
  engine::Ref<engine::BehaviourTreeManager> manager;

  void SwitchToWorkout(const std::string& workoutName);
  engine::Routine Initialise(bool fadeToBlack);

  void OnEnableGameState() override;
  void OnDisableGameState() override;
  void OnExitToMainMenu() override {}
  void OnPauseState() override;
  void OnUnPauseState() override;
};

/// A menu button that starts one tree tutorial.
class TutorialButton : public engine::Component {
 public:
  std::string tutorialName;
  engine::Ref<engine::Text> _workoutNameLabel;

  void Set(const std::string& name);
  void OnClick();
};

/// Lists the tree tutorials as buttons, cloned from its template, in the order of the trees.
class TutorialButtonContainer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tutorialButtonProto;

  void Populate();
  void AddTutorialButton(const std::string& name);
  /// Shown only under the switch `tutorialSystem`.
  void Start() override;
};

}  // namespace Zentri
