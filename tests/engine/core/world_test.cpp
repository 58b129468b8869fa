/*
 * Pins down the order and timing of component hooks, the life of routines and the handling of
 * event listeners. The lifecycle tests have components append tagged names to one shared list,
 * then compare it with the expected sequence around each frame step. The routine tests do the same
 * with a log kept in the component itself. The last test builds its own worlds, because it looks
 * at what remains after one has ended.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::LogCapture;
using kordo::testing::WorldTest;

// Shared by the recorders of a test, so the entries show the order between objects as well as
// within one. It outlives a test, which is why the fixture clears it first.
std::vector<std::string> calls;

class Recorder : public Component {
 public:
  std::string tag;
  void Awake() override { calls.push_back(tag + ".Awake"); }
  void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
  void Start() override { calls.push_back(tag + ".Start"); }
  void Update() override { calls.push_back(tag + ".Update"); }
  void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class Idle : public Component {};

class LifecycleTest : public WorldTest {
 protected:
  void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, HooksRunInOrderOnceTheBuildIsWired) {
  GameObject* parent = nullptr;
  {
    // Holds back the wake-up hooks until the closing brace. The tags are set after AddComponent
    // returns, so a hook run at once would be logged without its tag. No step follows the brace
    // before the check: closing the scope itself wakes the objects, parent first.
    World::BuildScope scope(world);
    parent = &CreateObject("parent");
    auto& child = CreateObject("child", &parent->transform);
    parent->AddComponent<Recorder>().tag = "p";
    child.AddComponent<Recorder>().tag = "c";
    EXPECT_TRUE(calls.empty()) << "nothing wakes while the build is open";
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update"}));

  calls.clear();
  // Switching the parent carries the child along, inside the call and without a frame. Awake and
  // Start do not run a second time.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenFirstActivated) {
  auto& object = CreateObject("sleeper");
  // Must come before AddComponent: on an active object outside a build scope, Awake would not wait
  // for the tag.
  object.SetActive(false);
  object.AddComponent<Recorder>().tag = "r";
  Step();
  EXPECT_TRUE(calls.empty());
  object.SetActive(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  auto& object = CreateObject("doomed");
  auto& recorder = object.AddComponent<Recorder>();
  recorder.tag = "d";
  Ref<Recorder> ref(recorder);
  Ref<GameObject> objectRef(object);
  Step();
  calls.clear();
  // OnDisable runs inside this call, while OnDestroy and the emptying of the refs wait for the
  // next step.
  Destroy(object);
  EXPECT_TRUE(ref) << "still answers until the frame ends";
  EXPECT_EQ(calls, (std::vector<std::string>{"d.OnDisable"}));
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(calls, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
}

TEST_F(LifecycleTest, AnExceptionInAHookEndsThatCallOnly) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  LogCapture log;
  CreateObject("a").AddComponent<Thrower>();
  CreateObject("b").AddComponent<Recorder>().tag = "b";
  Step(2);
  // One exception for each of the two frames: a component that throws is still updated in the next
  // frame.
  EXPECT_EQ(log.Count(platform::LogType::Exception), 2);
  EXPECT_TRUE(log.Contains("boom in Update of Thrower"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.Update"), 2);
}

TEST_F(LifecycleTest, ClonesKeepTheirInnerWiring) {
  struct Link : Component {
    Ref<GameObject> target;
    Ref<GameObject> outside;
  };
  auto& outsider = CreateObject("outsider");
  auto& root = CreateObject("root");
  auto& leaf = CreateObject("leaf", &root.transform);
  auto& link = root.AddComponent<Link>();
  // One reference points into the cloned tree and one out of it. The copy must point to its own
  // leaf for the first and keep the same outsider for the second.
  link.target = Ref<GameObject>(leaf);
  link.outside = Ref<GameObject>(outsider);

  auto& copy = world.Instantiate(root);
  auto* copiedLink = copy.GetComponent<Link>();
  ASSERT_NE(copiedLink, nullptr);
  ASSERT_EQ(copy.transform.ChildCount(), 1);
  EXPECT_EQ(copiedLink->target.Get(), &copy.transform.Child(0).gameObject);
  EXPECT_NE(copiedLink->target.Get(), &leaf);
  EXPECT_EQ(copiedLink->outside.Get(), &outsider);
}

// Routines.

class Waiter : public Component {
 public:
  std::vector<std::string> log;
  bool flag = false;

  Routine Story() {
    log.push_back("begin");
    co_await Until([this] { return flag; });
    log.push_back("flag");
    co_await Inner();
    log.push_back("after inner");
    co_await Seconds(0.5);
    log.push_back("half a second");
  }
  Routine Inner() {
    log.push_back("inner");
    co_await NextFrame();
    log.push_back("inner done");
  }
  Routine SwitchesItselfOff() {
    log.push_back("before");
    // Ends the routine without unwinding it on the spot: the code runs on to the next co_await and
    // is never resumed from there, even if the object is switched on again.
    gameObject.SetActive(false);
    log.push_back("runs on to its next wait");
    co_await NextFrame();
    log.push_back("never");
  }
  Routine DestroysItself() {
    co_await NextFrame();
    Destroy(gameObject);
    log.push_back("destroyed");
    co_await NextFrame();
    log.push_back("never");
  }
};

TEST_F(WorldTest, ARoutineTellsItsStoryAcrossFrames) {
  auto& waiter = CreateObject("w").AddComponent<Waiter>();
  // Runs the routine at once up to its first wait, so "begin" is there before any frame.
  waiter.StartRoutine(waiter.Story());
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin"}));
  Step(3);
  EXPECT_EQ(waiter.log.size(), 1u);
  waiter.flag = true;
  // A single frame sees the flag, enters Inner and stops at its NextFrame. The following one
  // finishes Inner and goes straight on in Story, so "after inner" is already the last entry.
  Step();
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin", "flag", "inner"}));
  Step();
  EXPECT_EQ(waiter.log.back(), "after inner");
  // Stays just short of the half second; the next 0.05 s brings the wait to 0.54 s and past its
  // end.
  Run(0.49);
  EXPECT_EQ(waiter.log.back(), "after inner");
  Run(0.05);
  EXPECT_EQ(waiter.log.back(), "half a second");
}

TEST_F(WorldTest, ARoutineEndsWithItsObject) {
  auto& waiter = CreateObject("w").AddComponent<Waiter>();
  waiter.StartRoutine(waiter.SwitchesItselfOff());
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"before", "runs on to its next wait"}));
  waiter.gameObject.SetActive(true);
  Step(3);
  EXPECT_EQ(waiter.log.size(), 2u);
  EXPECT_EQ(world.Routines().Count(), 0u);

  auto& other = CreateObject("x").AddComponent<Waiter>();
  Ref<Waiter> ref(other);
  other.StartRoutine(other.DestroysItself());
  Step(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(WorldTest, AnExceptionInARoutineIsLoggedAndEndsIt) {
  struct Faulty : Component {
    Routine Fail() {
      co_await NextFrame();
      throw std::runtime_error("bad wait");
    }
    Routine Outer() {
      try {
        co_await Fail();
      } catch (const std::exception&) {
        caught = true;
      }
    }
    bool caught = false;
  };
  LogCapture log;
  auto& faulty = CreateObject("f").AddComponent<Faulty>();
  // The same failure is run twice: started directly, it has no awaiter and is logged; awaited by
  // Outer, it is thrown again at the co_await and caught there.
  faulty.StartRoutine(faulty.Fail());
  faulty.StartRoutine(faulty.Outer());
  Step(2);
  EXPECT_TRUE(log.Contains("bad wait in a routine of Faulty"));
  EXPECT_TRUE(faulty.caught) << "an awaited routine's exception reaches its awaiter";
  EXPECT_EQ(world.Routines().Count(), 0u);
}

// Events.

TEST_F(WorldTest, ListenersMayComeAndGoWhileAnEventIsRaised) {
  Event<int> event;
  std::vector<int> seen;
  // Declared ahead of the first listener, which captures it by reference and reads the id only
  // when the event is raised.
  ListenerId second = 0;
  event.Add([&](int v) {
    seen.push_back(v);
    event.Remove(second);
    event.Add([&](int w) { seen.push_back(100 + w); });
  });
  second = event.Add([&](int v) { seen.push_back(-v); });
  event.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1})) << "removed ones do not run, added ones wait";
  // The first listener adds 2, and the one it added last time adds 102. The one it adds now waits
  // again.
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
}

TEST_F(WorldTest, AListenerDiesWithItsComponent) {
  Event<> event;
  int heard = 0;
  auto& object = CreateObject("listener");
  auto& idle = object.AddComponent<Idle>();
  // Passing the component ties the listener to its life. The step after Destroy is needed, since
  // the component lives until the frame ends.
  event.Add(idle, [&] { ++heard; });
  event.Invoke();
  Destroy(object);
  Step();
  event.Invoke();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(event.Empty());
}

Static<int> counter(7);
Static<Event<>> staticEvent;

TEST(WorldEnd, ResetsStatics) {
  // Clock and count stand outside the inner block because the world holds a pointer to the one and
  // the listener a reference to the other. The block ends the world before the checks.
  VirtualClock clock;
  int heard = 0;
  {
    World world({.clock = &clock});
    counter = 42;
    staticEvent->Add([&] { ++heard; });
  }
  EXPECT_EQ(*counter, 7);
  staticEvent->Invoke();
  EXPECT_EQ(heard, 0) << "a static event loses its listeners with the world";
  World again({.clock = &clock});
  EXPECT_EQ(*counter, 7);
}

}  // namespace
}  // namespace engine
