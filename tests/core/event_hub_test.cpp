/*
 * Exercises two ways of delivery: string commands wait in one queue shared by the hubs, while
 * numbers reach their callbacks inside the call. Each hub takes at most one command per frame from
 * the head of the queue, so more hubs empty it faster, and an id without a link holds up whatever
 * is behind it. Links are registered for all hubs together, so any hub can trigger those of
 * another.
 */
#include "core/events/event_hub.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

class EventHubTest : public kordo::testing::WorldTest {
 protected:
  std::vector<std::string> heard;

  /// A hub with one link per id that records "id:value".
  EventHub& MakeHub(const std::string& name, std::vector<std::string> ids,
                    const std::function<void(EventHub&)>& wire = {}) {
    engine::World::BuildScope scope(world);
    auto& hub = engine::CreateObject(name).AddComponent<EventHub>();
    for (const auto& id : ids) {
      // The id is captured by value because the callback runs long after this loop has ended.
      hub.Link(id)._stringEvent.Add(
          [this, id](const std::string& v) { heard.push_back(id + ":" + v); });
    }
    if (wire) wire(hub);
    return hub;
  }
};

TEST_F(EventHubTest, OneHubDeliversOneCommandPerFrameInPostingOrder) {
  MakeHub("hub", {"a", "b"});
  EventHub::InvokeString("a", "1");
  EventHub::InvokeString("b");
  EventHub::InvokeString("a", "3");
  // Looking at the last entry after each single frame proves the pace as well as the order. A
  // command posted without a value arrives as empty text.
  for (const auto& expected : {"a:1", "b:", "a:3"}) {
    Step();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), expected);
  }
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(EventHubTest, TwoHubsCanDeliverTwoCommandsInOneFrame) {
  MakeHub("first", {"a"});
  MakeHub("second", {"b"});
  EventHub::InvokeString("a");
  EventHub::InvokeString("b");
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:", "b:"}));
}

TEST_F(EventHubTest, AnUnknownIdHoldsBackTheQueueUntilAHubKnowsIt) {
  MakeHub("hub", {"known"});
  EventHub::InvokeString("later");
  EventHub::InvokeString("known");
  // "known" has a link but is second in the queue; five frames pass and it is neither delivered
  // nor moved ahead.
  Step(5);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(EventHub::QueuedCount(), 2u);

  MakeHub("late", {"later"});
  Step(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"later:", "known:"}));
}

TEST_F(EventHubTest, LinksOfOneIdAnswerInRegistrationOrderAndOutliveTheirHub) {
  auto& first = MakeHub("first", {"go"});
  MakeHub("second", {"go"});
  EventHub::InvokeString("go", "x");
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"go:x", "go:x"}));

  heard.clear();
  // The second hub remains to take the command, and it calls both links, including the one made
  // through the destroyed hub.
  engine::Destroy(first.gameObject);
  Step();
  EventHub::InvokeString("go", "y");
  Step();
  EXPECT_EQ(heard.size(), 2u) << "a destroyed hub's links stay registered";
}

TEST_F(EventHubTest, NumbersAreDeliveredAtOnceAndOnlyToTheirId) {
  std::vector<int> ints;
  std::vector<float> floats;
  MakeHub("hub", {}, [&](EventHub& hub) {
    hub.Link("n")._intEvent.Add([&](int v) { ints.push_back(v); });
    hub.Link("f")._floatEvent.Add([&](float v) { floats.push_back(v); });
  });
  // No frame is stepped in this test, so whatever is heard was delivered during the Invoke call.
  EventHub::InvokeInt("n", 4);
  EventHub::InvokeInt("nobody", 5);
  EventHub::InvokeFloat("f", 0.5f);
  EventHub::InvokeFloat("n", 2.0f);  // "n" has no float callbacks
  EXPECT_EQ(ints, (std::vector<int>{4}));
  EXPECT_EQ(floats, (std::vector<float>{0.5f}));
  EXPECT_EQ(EventHub::QueuedCount(), 0u);
}

}  // namespace
}  // namespace Zentri
