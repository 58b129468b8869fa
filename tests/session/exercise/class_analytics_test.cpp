// What analytics hears of a session left, started or ended: by mode when played alone, and the
// room's own events, with the players and the player's place, when boxed in a room.
#include "session/exercise/class_analytics.h"

#include <gtest/gtest.h>

#include <variant>

#include "online/rooms/multiplayer_network_manager.h"
#include "online/rooms/room_service_address.h"
#include "platform/rooms/room_service.h"
#include "services/analytics/recording_provider.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using Mode = GlobalStateTracking::ExcerciseMode;
using Posted = kordo::testing::RecordingProvider::Posted;
using platform::rooms::RoomClientState;

// Puts a recording provider behind the analytics manager, so a test posts through the real
// functions and then reads back what was handed over. The workout id and the 95.5 seconds in stats
// are the values the quit events are checked against.
class ClassAnalyticsTest : public kordo::testing::WorldTest {
 protected:
  ClassAnalyticsTest() {
    provider = &kordo::testing::RecordingProvider::StartManager(world);
    Step(3);
    stats._workoutId = "power-hour";
    stats._workoutDuration = 95.5f;
  }

  /// The events handed over since the last call, the start event aside.
  std::vector<Posted> Taken() {
    // Posted events need frames to reach the provider, so time moves on before the list is read.
    Step(2);
    std::vector<Posted> taken;
    for (auto& event : provider->posted) {
      if (event.name != "application_start") taken.push_back(std::move(event));
    }
    // The wanted events were moved out above. Clearing drops their empty shells and the start
    // event, so the next call returns new events only.
    provider->posted.clear();
    return taken;
  }

  // Returns a pointer into the event's own list, valid only as long as the event lives, or null
  // when the property was not sent. Tests use the null to check that a field is absent.
  static const Analytics::AnalyticsValue* Field(const Posted& event, const std::string& name) {
    for (const auto& [key, value] : event.properties) {
      if (key == name) return &value;
    }
    return nullptr;
  }

  kordo::testing::RecordingProvider* provider = nullptr;
  CurrentWorkout::StateStats stats;
};

TEST_F(ClassAnalyticsTest, ASessionLeftAloneIsReportedAsTheQuitOfItsMode) {
  struct Case {
    Mode mode;
    const char* event;
    bool namesTheClass;
  };
  for (const Case& c :
       {Case{Mode::Workout, "class_quit", true}, Case{Mode::Training, "playlist_quit", false},
        Case{Mode::Survival, "survival_QUIT", false}}) {
    SCOPED_TRACE(c.event);
    // No room is passed, so the mode alone picks the event.
    PostSessionQuit(c.mode, stats, std::nullopt);
    const auto posted = Taken();
    // Fatal on purpose: the lines below index the first event.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].name, c.event);
    ASSERT_NE(Field(posted[0], "timeElapsed"), nullptr);
    // std::get throws on another alternative, so this checks the type sent as well as the value.
    EXPECT_FLOAT_EQ(std::get<float>(*Field(posted[0], "timeElapsed")), 95.5f);
    EXPECT_EQ(Field(posted[0], "classId") != nullptr, c.namesTheClass);
  }
  // These two modes have no quit event, so nothing at all may arrive.
  for (const Mode mode : {Mode::None, Mode::MusicEditor}) {
    PostSessionQuit(mode, stats, std::nullopt);
    EXPECT_TRUE(Taken().empty()) << static_cast<int>(mode);
  }
}

// The player's game in a room of the test's own service, with a second player that the test
// drives by hand.
class ClassInRoomTest : public ClassAnalyticsTest {
 protected:
  // Done in SetUp and not in a constructor because the ASSERT macros return from the function,
  // which a constructor does not allow.
  void SetUp() override {
    std::string error;
    // Port 0 lets the system choose a free port, which is why the address is built only after
    // listening has begun.
    ASSERT_TRUE(service.Listen("127.0.0.1", 0, error)) << error;
    const std::string address = "127.0.0.1:" + std::to_string(service.Port());
    MultiplayerNetworkManager::roomServer = address;
    manager =
        &world.CreateObject("MultiplayerNetworking").AddComponent<MultiplayerNetworkManager>();
    Until([this] { return manager->lastState == RoomClientState::JoinedLobby; });
    manager->CreateRoom("Power Hour-Ann", "Power Hour", 6);
    Until([this] { return manager->IsInRoom(); });
    // The guest uses the same app id and version as the service below, and must reach the master
    // state before it can ask for the room.
    ASSERT_TRUE(guest.Connect(
        address, {Multiplayer::kDefaultRoomAppId, Multiplayer::kRoomAppVersion, "guest", "Guest"}));
    Until([this] { return guest.State() == RoomClientState::ConnectedToMaster; });
    guest.JoinRoom("Power Hour-Ann");
    Until([this] { return manager->GetPlayerCount() == 2; });
  }

  // Service, guest and world all advance by hand on this thread, so a wait has to turn all three
  // or no reply gets through. It gives up after 500 rounds. The condition is asked once more at
  // the end, so it must be cheap to repeat and free of side effects.
  void Until(const std::function<bool()>& condition) {
    for (int i = 0; i < 500 && !condition(); ++i) {
      service.Pump(1);
      guest.Service();
      Step();
    }
    ASSERT_TRUE(condition());
  }

  // Declared before the guest, so the guest is destroyed first.
  platform::rooms::RoomService service{
      {Multiplayer::kDefaultRoomAppId, Multiplayer::kRoomAppVersion, {}}};
  platform::rooms::RoomClient guest;
  MultiplayerNetworkManager* manager = nullptr;
};

TEST_F(ClassInRoomTest, TheRoomsEventsStandInForTheClassesWithThePlayersAndThePlace) {
  guest.SetPlayerProperties({{"s", 900}});
  manager->SetLocalPlayerProperties({{"s", 400}});
  // Both scores travel through the service, so the place is right only some rounds later. With 400
  // against the guest's 900 the player is second, which is position 1 counted from zero.
  Until([] {
    const auto room = CurrentClassRoom();
    return room && room->position == 1;
  });
  const auto room = CurrentClassRoom();
  EXPECT_EQ(room->numPlayers, 2);
  // The manager created the room and the guest only joined it.
  EXPECT_TRUE(room->isHost);

  Analytics::AnalyticsEventClassStart start;
  start.classId = "power-hour";
  start.environment = "Multiplayer";
  PostClassStart(start, room);
  Analytics::AnalyticsEventClassEnd end;
  end.classId = "power-hour";
  end.score = 400;
  end.jabPercentage = 75;
  PostClassEnd(end, room);
  // The mode is still Workout, yet the room given here turns the quit into the room's own event,
  // without the elapsed time.
  PostSessionQuit(Mode::Workout, stats, room);

  const auto posted = Taken();
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted[0].name, "multiplayer_match_start");
  EXPECT_EQ(std::get<int>(*Field(posted[0], "numPlayers")), 2);
  EXPECT_EQ(std::get<bool>(*Field(posted[0], "isHost")), true);
  EXPECT_EQ(std::get<std::string>(*Field(posted[0], "environment")), "Multiplayer");
  EXPECT_EQ(posted[1].name, "multiplayer_match_end");
  EXPECT_EQ(std::get<int>(*Field(posted[1], "position")), 1);
  EXPECT_EQ(std::get<int>(*Field(posted[1], "score")), 400);
  EXPECT_FLOAT_EQ(std::get<float>(*Field(posted[1], "jabPercentage")), 75);
  EXPECT_EQ(Field(posted[1], "squatPercentage"), nullptr) << "a kind without cues is not sent";
  EXPECT_EQ(posted[2].name, "multiplayer_match_quit");
  EXPECT_EQ(std::get<std::string>(*Field(posted[2], "classId")), "power-hour");
  EXPECT_EQ(Field(posted[2], "timeElapsed"), nullptr);

  // Back out of the room, the same class reports as a class again.
  manager->LeaveRoom();
  // Leaving takes several rounds as well; only then is there no current room.
  Until([this] { return !manager->IsInRoom(); });
  EXPECT_FALSE(CurrentClassRoom());
}

}  // namespace
}  // namespace Zentri
