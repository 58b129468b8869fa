/*
 * Checks where the current time comes from: the world's virtual clock, a pinned moment until it is
 * reset, or the machine's clock when no world exists.
 */
#include "core/tools/system_time.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace Tools {
namespace {

using namespace std::chrono;

class SystemTimeTest : public kordo::testing::WorldTest {};

TEST_F(SystemTimeTest, FollowsTheWorldsClockUntilPinned) {
  EXPECT_EQ(SystemTime::Now(), clock.Wall());
  clock.Advance(3600);
  EXPECT_EQ(SystemTime::Now(), clock.Wall());

  const sys_days newYear = 2030y / January / 1;
  SystemTime::SetDateTime(newYear);
  clock.Advance(60);
  EXPECT_EQ(SystemTime::Now(), newYear);

  SystemTime::ResetDateTime();
  EXPECT_EQ(SystemTime::Now(), clock.Wall());
}

// A plain TEST builds no world, and the two machine readings around the call bracket its result.
TEST(SystemTimeWithoutWorld, ReadsTheMachinesClock) {
  const auto before = system_clock::now();
  const auto now = SystemTime::Now();
  EXPECT_GE(now, before);
  EXPECT_LE(now, system_clock::now());
}

}  // namespace
}  // namespace Tools
