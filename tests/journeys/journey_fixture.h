// A journey: the real game started from its first scene in a fresh home, played by the Player
// on the virtual clock, with the log watched for errors. Pictures of what the player sees are
// saved where KORDO_SCREENSHOTS names a folder, for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/drive/player.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace kordo::testing {

class Journey : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    player = Player::Open({.home = home.Path(), .sets = {}, .pace = 0, .seed = 1}, error);
    ASSERT_TRUE(player) << error;
  }
  void TearDown() override {
    if (player) player->Quit();
    for (const auto& line : log.lines) {
      EXPECT_NE(line.type, platform::LogType::Error) << line.message;
      EXPECT_NE(line.type, platform::LogType::Exception) << line.message;
    }
  }

  /// Saves what the player sees under `name` when screenshots are asked for.
  void Look(const std::string& name) {
    if (const char* folder = std::getenv("KORDO_SCREENSHOTS")) {
      EXPECT_TRUE(player->Shot(std::string(folder) + "/" + name + ".png")) << player->Failure();
    }
  }

  LogCapture log;
  TempFolder home;
  std::unique_ptr<Player> player;
};

}  // namespace kordo::testing
