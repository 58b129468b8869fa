/*
 * Runs a room service on a loopback port inside the test and connects two clients to it: the
 * game's own network manager, and a bare client that plays another person. Each frame pumps the
 * service, then the second client, and then steps the world, so messages move only while a test
 * runs frames. The tests open, join and leave rooms through these clients, then check that a
 * sign's alpha and animator flag follow the manager's room count, and that a holder being switched
 * on hides or restores another object by whether the manager is in a room.
 */
#include "ui/multiplayer/multiplayer_indicators.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "online/rooms/room_service_address.h"
#include "platform/rooms/room_service.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using namespace platform::rooms;

// The game's manager on a service of the test's own, and another player who opens a room.
class MultiplayerIndicatorsTest : public kordo::testing::WorldTest {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(service.Listen("127.0.0.1", 0, error)) << error;
    // The address must be in place before the manager exists, because nothing here tells the
    // manager to connect: it finds its way to the lobby from this static alone. Port 0 asks the
    // system for a free port, so Address() means something only after Listen has succeeded.
    MultiplayerNetworkManager::roomServer = Address();
    manager =
        &world.CreateObject("MultiplayerNetworking").AddComponent<MultiplayerNetworkManager>();
    Until([this] { return manager->lastState == RoomClientState::JoinedLobby; });
  }

  std::string Address() const { return "127.0.0.1:" + std::to_string(service.Port()); }

  // Stops after 500 frames, so an answer that never comes fails the test instead of hanging it.
  // The assertion returns from this helper only; the calling test carries on after the failure.
  void Until(const std::function<bool()>& condition) {
    for (int i = 0; i < 500 && !condition(); ++i) Frame();
    ASSERT_TRUE(condition());
  }
  void Frame() {
    service.Pump(1);
    other.Service();
    Step();
  }

  void OpenARoom() {
    ASSERT_TRUE(other.Connect(Address(), {Multiplayer::kDefaultRoomAppId,
                                          Multiplayer::kRoomAppVersion, "other", "Other"}));
    Until([this] { return other.State() == RoomClientState::ConnectedToMaster; });
    CreateRoom room;
    room.name = "Power Hour-Other";
    room.maxPlayers = 6;
    room.properties = {{"workout", std::string("Power Hour")}, {"live", std::string("0")}};
    room.listed = {"live", "workout"};
    other.CreateRoom(room);
    // Waits on the manager's count, not on the other client's state, so the listing has reached
    // the game before a test looks at the sign.
    Until([this] { return manager->GetRoomCount() == 1; });
  }

  RoomService service{{Multiplayer::kDefaultRoomAppId, Multiplayer::kRoomAppVersion, {}}};
  RoomClient other;
  MultiplayerNetworkManager* manager = nullptr;
};

TEST_F(MultiplayerIndicatorsTest, OpenRoomsPulseAndBeckonAndNoneLeaveTheSignAtRest) {
  auto& sign = world.CreateObject("Sign");
  auto& image = sign.AddComponent<engine::Image>();
  const glm::vec4 rest{0.95f, 0.93f, 0.9f, 1};
  image.SetColor(rest);
  sign.AddComponent<MultiplayerNotifier>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter(MultiplayerFlash::kParameter, engine::ParameterType::Bool);
  controller->AddState("Idle");
  auto& animator = sign.AddComponent<engine::Animator>();
  animator.SetController(controller);
  sign.AddComponent<MultiplayerFlash>();
  Frame();
  Run(1);
  EXPECT_EQ(image.Color(), rest);
  EXPECT_FALSE(animator.GetBool(MultiplayerFlash::kParameter));

  OpenARoom();
  EXPECT_TRUE(animator.GetBool(MultiplayerFlash::kParameter));
  // Down for a second, then up for a second.
  float lowest = 1;
  // Sampled only once the alpha has been exactly 0, so it measures the climb back and not the full
  // alpha the sign started from.
  float highest = 0;
  for (int i = 0; i < 72 * 3; ++i) {
    Frame();
    lowest = std::min(lowest, image.Color().a);
    if (lowest == 0) highest = std::max(highest, image.Color().a);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_GT(highest, 0.9f);
  EXPECT_EQ(glm::vec3(image.Color()), glm::vec3(rest));

  other.LeaveRoom();
  Until([this] { return manager->GetRoomCount() == 0; });
  Frame();
  EXPECT_EQ(image.Color(), rest);
  EXPECT_FALSE(animator.GetBool(MultiplayerFlash::kParameter));
}

TEST_F(MultiplayerIndicatorsTest, WhatIsPutAwayInARoomComesBackOutsideIt) {
  auto& holder = world.CreateObject("Results");
  auto& away = world.CreateObject("Leaderboard", &holder.transform);
  // Inactive while the list is filled, so the component first becomes active with its list
  // complete.
  holder.SetActive(false);
  holder.AddComponent<MultiplayerUIDisable>().disabledInMultiplayer = {
      engine::Ref<engine::GameObject>(away)};
  holder.SetActive(true);
  EXPECT_TRUE(away.ActiveSelf());

  manager->CreateRoom("r", "Power Hour", 2);
  Until([this] { return manager->IsInRoom(); });
  // Entering or leaving the room is not expected to change the object by itself; switching the
  // holder off and on is what makes the component look at the room state again.
  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_FALSE(away.ActiveSelf());

  manager->LeaveRoom();
  Until([this] { return !manager->IsInRoom(); });
  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_TRUE(away.ActiveSelf());
}

}  // namespace
}  // namespace Zentri
