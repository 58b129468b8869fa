// The local online service in a test's folder, started and connected as the profiles floor's
// service, with a score manager and the player's own set of boards (holding a blank board).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/user/local_online_service.h"
#include "profiles/account/kordo_user.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"
#include "profiles/leaderboards/leaderboards.h"
#include "profiles/leaderboards/oculus_score_manager.h"
#include "profiles/leaderboards/online_link.h"

namespace kordo::testing {

struct OnlineBoards {
  OnlineBoards(const std::filesystem::path& folder, Zentri::Profiles::KordoUser& user,
               const std::string& name = "Robin")
      : service({.folder = folder, .userName = name}) {
    service.Initialize("1234", nullptr);
    service.Pump();
    Zentri::Profiles::OnlineLink::current = [this] { return &service; };
    scores = &engine::CreateObject("ScoreManager").AddComponent<Vorta::OculusScoreManager>();
    scores->Init();
    auto& own = engine::CreateObject("IndividualLeaderboards", &user.transform);
    individual = &own.AddComponent<Zentri::Leaderboards::Leaderboards>();
    auto& blank = engine::CreateObject("Blank", &own.transform)
                      .AddComponent<Zentri::Leaderboards::SteamLeaderboardWrapper>();
    individual->blankLeaderBoard = blank;
    user._individualLeaderboards = *individual;
  }
  ~OnlineBoards() { Zentri::Profiles::OnlineLink::current = nullptr; }

  /// Lets the service answer once, the files it was given written first: a request that writes
  /// answers on the pump after the one that took it up.
  void Pump() {
    service.WaitForWrites();
    service.Pump();
  }

  /// The whole board, best first, as the service holds it.
  std::vector<platform::LeaderboardEntry> Read(const std::string& board) {
    std::optional<std::vector<platform::LeaderboardEntry>> entries;
    service.GetLeaderboardEntries(board, 100, platform::LeaderboardStart::Top,
                                  [&](const auto& read) { entries = read.value; });
    service.Pump();
    EXPECT_TRUE(entries);
    return entries.value_or(std::vector<platform::LeaderboardEntry>{});
  }

  platform::LocalOnlineService service;
  Vorta::OculusScoreManager* scores = nullptr;
  Zentri::Leaderboards::Leaderboards* individual = nullptr;
};

}  // namespace kordo::testing
