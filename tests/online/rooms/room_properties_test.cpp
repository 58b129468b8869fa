/*
 * Checks how ScorePosition ranks one actor among a room's players by the number stored under "s",
 * including ties, a missing score, an unknown actor and an empty room.
 */
#include "online/rooms/room_properties.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Zentri::Multiplayer {
namespace {

using platform::rooms::RoomPlayer;

RoomPlayer Scored(int actor, std::optional<int> score) {
  RoomPlayer player;
  player.actor = actor;
  if (score) player.properties["s"] = *score;
  return player;
}

TEST(ScorePosition, RanksByScoreWithTiesInRoomOrder) {
  // Actors 1 to 4: 300, 500, 300 and one who has published nothing yet.
  const std::vector<RoomPlayer> room{Scored(1, 300), Scored(2, 500), Scored(3, 300),
                                     Scored(4, std::nullopt)};
  struct Case {
    int self;
    int position;
  };
  // Positions count from 0: 500 leads, the tied 300s keep their order in the vector, the unscored
  // actor comes last, and actor 9 is not in the room.
  for (const Case& c : {Case{2, 0}, Case{1, 1}, Case{3, 2}, Case{4, 3}, Case{9, -1}}) {
    EXPECT_EQ(ScorePosition(room, c.self), c.position) << "actor " << c.self;
  }
  EXPECT_EQ(ScorePosition({}, 1), -1);
}

}  // namespace
}  // namespace Zentri::Multiplayer
