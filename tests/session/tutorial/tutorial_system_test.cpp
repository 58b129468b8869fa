// The state that runs the instructor's tutorials: which tree it starts, how it waits for the
// instructor, and how a pause freezes every tree.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/behaviour_task.h"
#include "engine/anim/behaviour_tree_owner.h"
#include "session/session_fixture.h"
#include "session/tutorial/avatar_anchor.h"
#include "session/tutorial/game_state_tutorial_system.h"

namespace kordo::testing {
namespace {

using Zentri::GameStateTutorialSystem;

// Builds the state with two trees on inactive child objects and leaves out the instructor until a
// test adds it. Tests call the state's hooks by hand and read `ticks_` to see which tree ran.
class TutorialSystem : public SessionTest {
 protected:
  TutorialSystem() {
    engine::World::BuildScope building(world);
    auto& object = world.CreateObject(GameStateTutorialSystem::kStateName);
    state = &object.AddComponent<GameStateTutorialSystem>();
    state->manager = object.AddComponent<engine::BehaviourTreeManager>();
    for (const char* name : {"Tutorial1", "Tutorial2"}) {
      auto& holder = world.CreateObject(name, &object.transform);
      auto& owner = holder.AddComponent<engine::BehaviourTreeOwner>();
      // A tree that runs until it has ticked a while, counting its ticks.
      int& ticks = ticks_[std::string(name) == "Tutorial1" ? 0 : 1];
      // The condition is false on each tick and the owner repeats, so the count keeps rising while
      // the tree runs; the pause test relies on that. `ticks` refers to an element of the
      // fixture's array, which outlives the loop pass.
      owner.SetRoot(std::make_unique<engine::Condition>([&ticks] {
        ++ticks;
        return false;
      }));
      owner.mode = engine::BehaviourTreeOwner::Mode::Repeat;
      holder.SetActive(false);
      state->behaviorTrees.emplace_back(owner);
    }
    // The name is static, so it is set again for each test and does not carry over from the last.
    GameStateTutorialSystem::tutorialName = "Tutorial1";
  }

  void AddInstructor() {
    world.CreateObject("AvatarAnchor").AddComponent<Zentri::TutorialSystem::AvatarAnchor>();
  }
  const char* Chosen() const {
    auto* tree = state->behaviorTree.Get();
    return tree ? tree->gameObject.name.c_str() : "";
  }

  GameStateTutorialSystem* state = nullptr;
  int ticks_[2] = {0, 0};
};

TEST_F(TutorialSystem, WaitsForTheInstructorThenRunsTheTreeOfItsName) {
  state->OnEnableGameState();
  Run(1);
  EXPECT_STREQ(Chosen(), "");
  AddInstructor();
  Step(3);
  EXPECT_STREQ(Chosen(), "Tutorial1");
  EXPECT_GT(ticks_[0], 0);
  EXPECT_EQ(ticks_[1], 0);
}

TEST_F(TutorialSystem, ANameNoTreeBearsRunsTheTreeBeforeAgainOrNone) {
  AddInstructor();
  GameStateTutorialSystem::tutorialName = "Tutorial9";
  state->OnEnableGameState();
  Step(3);
  EXPECT_STREQ(Chosen(), "");
  state->SwitchToWorkout("Tutorial2");
  // The switch is spread over the dip to black, so the run covers three dip times and a little
  // more before the choice is read.
  Run(2 * state->dipToBlackTime + state->dipToBlackTime + 0.1);
  EXPECT_STREQ(Chosen(), "Tutorial2");
  // The unknown name now leaves Tutorial2 in place; at the start of the test there was no tree
  // before, and so none was chosen.
  state->SwitchToWorkout("Tutorial9");
  Run(4 * state->dipToBlackTime);
  EXPECT_STREQ(Chosen(), "Tutorial2");
}

TEST_F(TutorialSystem, APauseFreezesTheTreesAndLeavingStopsThem) {
  AddInstructor();
  state->OnEnableGameState();
  Step(3);
  state->OnPauseState();
  // Read right after the pause with no frame between, so a single further tick would fail the
  // comparison.
  const int before = ticks_[0];
  Run(0.5);
  EXPECT_EQ(ticks_[0], before);
  state->OnUnPauseState();
  Step(2);
  EXPECT_GT(ticks_[0], before);
  state->OnDisableGameState();
  EXPECT_FALSE(state->behaviorTrees[0]->gameObject.ActiveSelf());
  // The next entry starts the manager again, though no pause ended.
  state->OnEnableGameState();
  Step(3);
  EXPECT_TRUE(state->manager->IsEnabled());
}

}  // namespace
}  // namespace kordo::testing
