// The tree tutorials' tasks in a world on the virtual clock, spawning real name-based cues: a
// sequence's timing, its success and failure, and the prompt's two ticks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/global.h"
#include "engine/anim/behaviour_tree_owner.h"
#include "engine/core/game_object.h"
#include "rhythm/legacy/game_calibration.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "session/counters/hud_texts.h"
#include "session/tutorial/tutorial_tasks.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using engine::NodeStatus;
using Zentri::MoveCueFactory;
using Zentri::Kordo::MoveCueControllerBase;
using Zentri::TutorialSystem::ExecuteCueSequence;
using Zentri::TutorialSystem::PlayerPrompt;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

// Runs one task at a time as the whole tree, against a MoveCueFactory whose one collection has Jab
// cues. Begin starts the task, a listener notes when cues spawn, and Finish stands in for the
// player by reporting hits or misses.
class TutorialTasks : public WorldTest {
 protected:
  TutorialTasks() {
    engine::World::BuildScope building(world);
    auto& global = world.CreateObject("Global");
    world.CreateObject("StanceValue", &global.transform).AddComponent<Zentri::StanceValue>();
    global.AddComponent<Zentri::Global>();
    auto& object = world.CreateObject("MoveCueFactory");
    factory = &object.AddComponent<MoveCueFactory>();
    auto& collection = object.AddComponent<Zentri::MoveCueCollection>();
    const engine::Template plain = [](engine::Transform* parent) -> engine::GameObject& {
      auto& cue = engine::CreateObject("Cue", parent);
      cue.AddComponent<MoveCueControllerBase>();
      return cue;
    };
    collection.entries.push_back({"Jab", {plain, plain}});
    factory->moveCueCollections.emplace_back(collection);
    auto& markers = world.CreateObject("GameCalibration", &object.transform);
    // One marker for each stance under the move name "Jab", mirrored at 0.2 to either side.
    for (auto stance : {Zentri::Stance::Left, Zentri::Stance::Right}) {
      auto& node = world.CreateObject("Jab", &markers.transform);
      node.transform.SetLocalPosition({stance == Zentri::Stance::Left ? -0.2f : 0.2f, 1.4f, 12});
      node.AddComponent<Zentri::CalibrationNode>()._moveId = {"Jab", stance};
    }
    markers.AddComponent<Zentri::GameCalibration>();
    owner = &world.CreateObject("Tree").AddComponent<engine::BehaviourTreeOwner>();
    // Times are kept relative to `startedAt`, which Begin sets, so the tests can compare them with
    // the interval directly.
    MoveCueControllerBase::onMoveCueEvent->Add([this](CueEvent event, const auto&) {
      if (event == CueEvent::spawned) spawnedAt.push_back(world.time.time - startedAt);
    });
  }

  /// Starts `task` as the whole tree, from the next frame.
  template <class Task>
  Task& Begin(std::unique_ptr<Task> task) {
    // Taken before the move, since `task` is empty afterwards. The reference is good as long as
    // the owner keeps the tree.
    auto& ref = *task;
    owner->SetRoot(std::move(task));
    owner->StartBehaviour();
    // The tree first ticks in the next frame, so one frame is added and the first cue counts as
    // time 0.
    startedAt = world.time.time + world.time.fixedDeltaTime;
    return ref;
  }
  /// Ends every cue in flight, hit or missed.
  void Finish(CueEvent event) {
    // A copy, so the loop does not depend on the factory's list staying the same while cues end.
    // Get is checked for cues whose object is already gone.
    auto flying = factory->_activeMoveCues;
    for (auto& cue : flying) {
      if (auto* c = cue.Get()) c->TriggerEvent(event);
    }
  }

  MoveCueFactory* factory = nullptr;
  engine::BehaviourTreeOwner* owner = nullptr;
  std::vector<double> spawnedAt;
  double startedAt = 0;
};

TEST_F(TutorialTasks, AnEmptySequenceSucceedsOnItsFirstTick) {
  Begin(std::make_unique<ExecuteCueSequence>(1.0f, std::vector<std::string>{}));
  Step(2);
  EXPECT_FALSE(owner->IsRunning());
  EXPECT_EQ(owner->LastStatus(), NodeStatus::Success);
}

TEST_F(TutorialTasks, ASequenceSpawnsOnItsIntervalAndWaitsForEveryCue) {
  auto& sequence = Begin(
      std::make_unique<ExecuteCueSequence>(1.0f, std::vector<std::string>{"Jab", "Jab", "Jab"}));
  // Each cue is punched half a second after it comes.
  for (int i = 0; i < 3; ++i) {
    // The first run is half an interval and the others a whole one, so the hits fall at about 0.5,
    // 1.5 and 2.5 seconds, midway after cues due at 0, 1 and 2.
    Run(i == 0 ? 0.5 : 1.0);
    EXPECT_TRUE(owner->IsRunning()) << i;
    Finish(CueEvent::hit);
  }
  ASSERT_EQ(spawnedAt.size(), 3u);
  EXPECT_NEAR(spawnedAt[0], 0.0, 0.03);
  EXPECT_NEAR(spawnedAt[1], 1.0, 0.03);
  EXPECT_NEAR(spawnedAt[2], 2.0, 0.03);
  Step(2);
  EXPECT_EQ(sequence.currentHitIndex, 3);
  EXPECT_EQ(owner->LastStatus(), NodeStatus::Success);
}

// The miss at 0.2 seconds already settles the result, but the sequence keeps running until the
// second cue, due at 0.5, is done. The later hit does not undo the miss.
TEST_F(TutorialTasks, OneMissFailsTheSequence) {
  Begin(std::make_unique<ExecuteCueSequence>(0.5f, std::vector<std::string>{"Jab", "Jab"}));
  Run(0.2);
  Finish(CueEvent::missed);
  Step(2);
  EXPECT_TRUE(owner->IsRunning());  // the second cue is still to come
  Run(0.5);
  Finish(CueEvent::hit);
  Step(2);
  EXPECT_EQ(owner->LastStatus(), NodeStatus::Failure);
}

TEST_F(TutorialTasks, ASequenceCutShortStopsListening) {
  auto& sequence =
      Begin(std::make_unique<ExecuteCueSequence>(1.0f, std::vector<std::string>{"Jab", "Jab"}));
  Step(2);
  owner->StopBehaviour();
  // The hit is reported after the stop, and the index stays 0 because the task no longer listens.
  Finish(CueEvent::hit);
  EXPECT_EQ(sequence.currentHitIndex, 0);
}

TEST_F(TutorialTasks, ASilentPromptSucceedsOnItsSecondTick) {
  Begin(std::make_unique<PlayerPrompt>(""));
  Step();
  EXPECT_TRUE(owner->IsRunning());
  Step();
  EXPECT_EQ(owner->LastStatus(), NodeStatus::Success);
}

}  // namespace
}  // namespace kordo::testing
