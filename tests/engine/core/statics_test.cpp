#include "engine/core/statics.h"

#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {
namespace {

Static<int> counter{5};
Static<Event<int>> changed;

TEST(Statics, TheEndOfAWorldPutsEveryStaticBack) {
  {
    VirtualClock clock;
    World world({.clock = &clock});
    counter = 9;
    changed->Add([](int) {});
    ASSERT_FALSE(changed->Empty());
  }
  EXPECT_EQ(*counter, 5);
  // An event's copy assignment keeps its own listeners; the reset must drop them all the same.
  EXPECT_TRUE(changed->Empty());
}

}  // namespace
}  // namespace engine
