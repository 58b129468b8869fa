/*
 * Checks behaviour trees at two levels: single nodes ticked by hand with a fixed time step, and
 * whole trees run by their owner component as the world's frames pass. The scripted tasks write
 * each start, end and interruption to a shared journal, so a test can compare the exact order of
 * events as well as the final status. The later tests cover pausing, stopping, ending a task from
 * outside, repeating, freezing by the manager, and a task that throws.
 */
#include "engine/anim/behaviour_tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/behaviour_task.h"
#include "engine/anim/behaviour_tree_owner.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::LogCapture;

// Shared by all tasks and also read by some conditions in the table, so it has to be emptied
// before every test and every case.
std::vector<std::string> journal;

/// Runs for `ticks` updates, then ends with `result`; writes what happens to the journal.
class Step : public ActionTask {
 public:
  // In the bodies of the fixture's tests the name Step means the method that advances the world,
  // which hides this class; Act is the way to make one there.
  Step(std::string label, int ticks, bool result) : ticks_(ticks), result_(result) {
    name = std::move(label);
  }

 protected:
  NodeStatus OnExecute() override {
    journal.push_back(name + ".execute");
    // Reset on every start, so that a task run again by a repeater takes its full number of ticks
    // each time.
    updates_ = 0;
    return NodeStatus::Running;
  }
  NodeStatus OnUpdate() override {
    // The first update comes in the same tick as the start, so a task with 1 tick begins and ends
    // within a single one.
    if (++updates_ < ticks_) return NodeStatus::Running;
    journal.push_back(name + (result_ ? ".success" : ".failure"));
    return result_ ? NodeStatus::Success : NodeStatus::Failure;
  }
  void OnStop() override {
    // OnStop also runs after a normal end, and the check keeps the journal to real interruptions.
    if (Interrupted()) journal.push_back(name + ".stopped");
  }

 private:
  int ticks_;
  bool result_;
  int updates_ = 0;
};

std::unique_ptr<Step> Act(std::string label, int ticks, bool result = true) {
  return std::make_unique<Step>(std::move(label), ticks, result);
}

/// Ticks a node until it ends; returns the status and how many ticks it took.
std::pair<NodeStatus, int> RunToEnd(BehaviourNode& node, int limit = 50) {
  for (int tick = 1; tick <= limit; ++tick) {
    const NodeStatus status = node.Tick(0.1f);
    if (status != NodeStatus::Running) return {status, tick};
  }
  // The limit turns a tree that never ends into a failed status check instead of a hang.
  return {NodeStatus::Running, limit};
}

class BehaviourTreeTest : public kordo::testing::WorldTest {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(BehaviourTreeTest, CompositesAndDecoratorsRouteSuccessAndFailure) {
  struct Case {
    const char* what;
    std::unique_ptr<BehaviourNode> tree;
    NodeStatus status;
    int ticks;
    std::vector<std::string> journal;
  };
  // A plain array lets each case own its tree through a unique_ptr, which could not be copied out
  // of a vector's initializer list.
  Case cases[] = {
      {"a sequence runs all in order",
       std::make_unique<Sequence>(Act("a", 2), Act("b", 1)),
       NodeStatus::Success,
       2,
       {"a.execute", "a.success", "b.execute", "b.success"}},
      {"a sequence stops at a failure",
       std::make_unique<Sequence>(Act("a", 1, false), Act("b", 1)),
       NodeStatus::Failure,
       1,
       {"a.execute", "a.failure"}},
      {"a selector falls through failures",
       std::make_unique<Selector>(Act("a", 1, false), Act("b", 2), Act("c", 1)),
       NodeStatus::Success,
       2,
       {"a.execute", "a.failure", "b.execute", "b.success"}},
      {"an inverter swaps",
       std::make_unique<Inverter>(Act("a", 1)),
       NodeStatus::Failure,
       1,
       {"a.execute", "a.success"}},
      {"a repeater runs its child again on later ticks",
       std::make_unique<Repeater>(Act("a", 1), 3),
       NodeStatus::Success,
       3,
       {"a.execute", "a.success", "a.execute", "a.success", "a.execute", "a.success"}},
      {"until success retries a failing child",
       std::make_unique<UntilSuccess>(std::make_unique<Selector>(
           std::make_unique<Condition>([] { return journal.size() > 4; }), Act("a", 1, false))),
       NodeStatus::Success,
       4,
       {"a.execute", "a.failure", "a.execute", "a.failure", "a.execute", "a.failure"}},
      {"until failure repeats a succeeding child",
       std::make_unique<UntilFailure>(std::make_unique<Sequence>(
           Act("a", 1), std::make_unique<Condition>([] { return journal.size() < 4; }))),
       NodeStatus::Success,
       2,
       {"a.execute", "a.success", "a.execute", "a.success"}},
      {"a time-out stops a slow child",
       std::make_unique<Timeout>(Act("a", 100), 0.45f),
       NodeStatus::Failure,
       6,
       {"a.execute", "a.stopped"}},
      {"a parallel succeeding on one stops the rest",
       std::make_unique<Parallel>(ParallelPolicy::RequireOne, ParallelPolicy::RequireAll,
                                  Act("a", 2), Act("b", 5)),
       NodeStatus::Success,
       2,
       {"a.execute", "b.execute", "a.success", "b.stopped"}},
      {"a parallel failing on one",
       std::make_unique<Parallel>(ParallelPolicy::RequireAll, ParallelPolicy::RequireOne,
                                  Act("a", 1), Act("b", 3, false)),
       NodeStatus::Failure,
       3,
       {"a.execute", "a.success", "b.execute", "b.failure"}},
      {"a wait takes its time", std::make_unique<WaitTask>(0.3f), NodeStatus::Success, 4, {}},
  };
  for (auto& c : cases) {
    journal.clear();
    // The status and tick count come from the same run that fills the journal, so all three
    // describe one pass.
    const auto [status, ticks] = RunToEnd(*c.tree);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(ticks, c.ticks) << c.what;
    EXPECT_EQ(journal, c.journal) << c.what;
    EXPECT_FALSE(c.tree->IsRunning()) << c.what;
  }
}

class Ender : public ActionTask {
 public:
  // Must point to a flag before the task runs, because OnStop writes through it without a check.
  bool* stopped = nullptr;
  void Finish(bool success) { EndAction(success); }

 protected:
  NodeStatus OnUpdate() override {
    // Publishes the elapsed time under a key, so the test can read it through the owner's
    // blackboard.
    GetBlackboard().Set("seen", ElapsedTime());
    return NodeStatus::Running;
  }
  void OnStop() override { *stopped = true; }
};

TEST_F(BehaviourTreeTest, TheOwnerTicksEachFrameAndStoppingMidRunCallsOnStop) {
  auto& object = CreateObject("Tutorial1");
  auto& owner = object.AddComponent<BehaviourTreeOwner>();
  bool stopped = false;
  auto ender = std::make_unique<Ender>();
  ender->stopped = &stopped;
  // The task stays at the same address when its unique_ptr is moved into the sequence, so this
  // reference remains valid while the owner keeps the tree.
  Ender& task = *ender;
  owner.SetRoot(std::make_unique<Sequence>(std::move(ender)));
  Step(3);
  EXPECT_FALSE(task.IsRunning()) << "nothing runs until the tree is started";
  owner.StartBehaviour();
  Step(3);
  EXPECT_TRUE(task.IsRunning());
  // Three frames give an elapsed time of two steps, since the first update sees 0.
  EXPECT_NEAR(owner.blackboard.Get<float>("seen"), 2 * world.time.fixedDeltaTime, 1e-6f);

  owner.PauseBehaviour();
  Step(5);
  EXPECT_NEAR(task.ElapsedTime(), 2 * world.time.fixedDeltaTime, 1e-6f) << "paused";
  owner.StartBehaviour();
  Step();
  owner.StopBehaviour();
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(task.IsRunning());

  // Ending from outside a tick is reported on the next one.
  std::vector<bool> finishes;
  owner.onFinish.Add([&](bool success) { finishes.push_back(success); });
  owner.RestartBehaviour();
  Step();
  // No tick is in progress here, so the call only records the result. The next frame carries it
  // through the sequence to the owner, which raises onFinish once.
  task.Finish(false);
  Step();
  EXPECT_EQ(finishes, std::vector<bool>{false});
  EXPECT_FALSE(owner.IsRunning()) << "a tree that runs once ends with its root";
  EXPECT_EQ(owner.LastStatus(), NodeStatus::Failure);
}

TEST_F(BehaviourTreeTest, ARepeatingTreeStartsAgainAndTheManagerFreezesAll) {
  auto& object = CreateObject("loop");
  auto& owner = object.AddComponent<BehaviourTreeOwner>();
  owner.mode = BehaviourTreeOwner::Mode::Repeat;
  owner.SetRoot(Act("a", 1));
  owner.StartBehaviour();
  Step(3);
  // Each pass ends in the frame it starts and writes two entries, so three frames make six.
  EXPECT_EQ(journal.size(), 6u);
  auto& manager = CreateObject("trees").AddComponent<BehaviourTreeManager>();
  manager.SetEnabled(false);
  Step(3);
  EXPECT_EQ(journal.size(), 6u);
  manager.SetEnabled(true);
  Step();
  EXPECT_EQ(journal.size(), 8u);
  manager.SetEnabled(false);
  // The two frames after this add one pass and not two, 8 to 10 entries, so the freeze still
  // covers one frame after the call.
  Destroy(manager.gameObject);
  Step(2);
  EXPECT_EQ(journal.size(), 10u) << "a manager that is gone freezes nothing";
}

class Thrower : public ActionTask {
 protected:
  // The exception must not escape from the frame; it has to reach the log with its message and
  // count as a failure of the task.
  NodeStatus OnUpdate() override { throw std::runtime_error("no cue factory"); }
};

TEST_F(BehaviourTreeTest, AFailingTaskIsLoggedAndFailsItsTree) {
  LogCapture log;
  auto& owner = CreateObject("broken").AddComponent<BehaviourTreeOwner>();
  owner.SetRoot(std::make_unique<Sequence>(std::make_unique<Thrower>(), Act("after", 1)));
  owner.StartBehaviour();
  Step(2);
  EXPECT_TRUE(log.Contains("no cue factory"));
  EXPECT_EQ(owner.LastStatus(), NodeStatus::Failure);
  // The sequence stops at the failed task, so "after" is never started and writes nothing.
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(owner.Root()->IsRunning());
}

}  // namespace
}  // namespace engine
