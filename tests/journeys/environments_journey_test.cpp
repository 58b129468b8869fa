// Every place a class can be boxed in, entered as the game-state machine enters it: each scene
// loads alone, looks like a place from the player's mat in every direction, stays within its
// drawing budget, and brings its own cues; the match gym has a spawn point for every mat.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "journeys/journey_fixture.h"
#include "music/moves/move_action.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/visuals/move_cue_effect_future.h"
#include "rhythm/visuals/move_cue_effect_particles.h"
#include "session/environments/environment_manager.h"
#include "vr/startup/camera_rig_link.h"

namespace kordo::testing {
namespace {

using Zentri::EnvironmentManager;
using Zentri::Kordo::MoveCueEffectController;

// Enters the boxing places in two ways, straight through the environment manager and through the
// menu's picker, and measures what came up: loaded scenes, picture brightness, drawing statistics
// and the kind of cue. The enum names the three looks a cue can have; CuesLookLike finds the look
// from the type of the effect controller on a cue it spawns itself. A change of place takes time,
// so the tests wait until the manager is ready before they look at the result.
enum class Cues { Future, Spooky, Winter };

/// Throws one jab from the factory and tells which look it came in.
bool CuesLookLike(Cues look) {
  auto* factory = *Zentri::Kordo::MoveCueFactoryKordo::instance;
  if (!factory) return false;
  using Zentri::MusicActions::MoveAction;
  factory->Spawn(MoveAction(Zentri::MusicActions::MoveType::Boxing_Jab,
                            Zentri::MusicActions::MoveChannel::Kordo_Front));
  // Without this check latestCue would be asked for a cue when the spawn had made none.
  if (factory->_activeMoveCues.empty()) return false;
  auto* effect = factory->latestCue().hitEffectController.Get();
  // The effect is fetched first, because the cues are disabled here, before any of the returns
  // below. This applies to all active cues, not just the jab thrown above, so a call during a
  // class also ends the cues in flight.
  factory->DisableActiveCues();
  if (!effect) return false;
  // Winter and Spooky are asked about first and return at once, so an effect of either kind never
  // reaches the Future test, whatever its base class. An effect of none of the three kinds gives
  // false for every look.
  if (dynamic_cast<Zentri::Kordo::MoveCueEffectControllerWinter*>(effect)) {
    return look == Cues::Winter;
  }
  if (dynamic_cast<Zentri::Kordo::MoveCueEffectControllerSpooky*>(effect)) {
    return look == Cues::Spooky;
  }
  return dynamic_cast<Zentri::Kordo::MoveCueEffectControllerFuture*>(effect) &&
         look == Cues::Future;
}

class EnvironmentsJourney : public JourneyFromMenu {};

TEST_F(EnvironmentsJourney, EveryPlaceLoadsAloneLooksLikeAPlaceAndBringsItsCues) {
  auto* manager = *EnvironmentManager::instance;
  ASSERT_NE(manager, nullptr);
  auto& renderer = World().GetService<engine::Renderer>();
  const struct {
    int environment;
    const char* scene;
    const char* shot;
    Cues cues;
  } places[] = {
      {EnvironmentManager::DarkTunnel, "DarkTunnel_Android", "tunnel", Cues::Future},
      {EnvironmentManager::Spooky, "Spooky_Android", "spooky", Cues::Spooky},
      {EnvironmentManager::Winter, "Winter_Android", "winter", Cues::Winter},
      {EnvironmentManager::Future, "RIZud_Future_android", "future", Cues::Future},
      {EnvironmentManager::Multiplayer, "DarAva_Multiplayer_Android", "match-gym", Cues::Future},
      {EnvironmentManager::Gym, "DarAva_Android", "gym", Cues::Future},
  };
  const std::set<std::string> rooms = {
      "LockerRoom_Android", "DarAva_Android", "DarAvaNight_Android",  "DarkTunnel_Android",
      "Spooky_Android",     "Winter_Android", "RIZud_Future_android", "DarAva_Multiplayer_Android"};
  // The gym comes last and the match gym just before it, so the switch to the match gym after the
  // loop is a real second visit.
  for (const auto& place : places) {
    SCOPED_TRACE(place.shot);
    ASSERT_TRUE(SwitchTo(place.environment));
    EXPECT_EQ(manager->currentEnvironment(), place.environment);
    EXPECT_TRUE(Loaded(place.scene));
    // Counts only scenes named in rooms, so others may be loaded beside them. The set also holds
    // the locker room and the night gym, which are not visited here: a locker room left behind
    // under the churchyard would make the count 2.
    int loadedRooms = 0;
    for (const auto& name : SceneNames()) loadedRooms += rooms.count(name) ? 1 : 0;
    EXPECT_EQ(loadedRooms, 1) << "one place at a time";
    EXPECT_TRUE(CuesLookLike(place.cues)) << "the cues are made in the look of the place";

    auto* rig = Vorta::CameraRigLink::Rig();
    ASSERT_NE(rig, nullptr);
    // The camera rig is turned about the vertical axis, in degrees, so four pictures cover the
    // surroundings from the same spot.
    for (const auto& [side, yaw] : std::vector<std::pair<std::string, float>>{
             {"front", 0}, {"right", 70}, {"left", -70}, {"back", 180}}) {
      rig->SetRotation(engine::Euler(0, yaw, 0));
      const double brightness = Look(std::string("environment-") + place.shot + "-" + side);
      EXPECT_GT(brightness, 4) << side << ": not a black hole";
      EXPECT_LT(brightness, 150) << side << ": dark and quiet, not washed out";
      // Read after the turn and after Look, so that the figures belong to this side and not to the
      // one before.
      const auto* stats = renderer.StatsFor("CenterEyeAnchor");
      ASSERT_NE(stats, nullptr);
      EXPECT_LE(stats->drawCalls, 100) << side;
      EXPECT_LE(stats->triangles, 300000) << side;
      // Puts the figures in the test report even when they are within budget, under keys such as
      // "spooky-left-draws".
      RecordProperty(std::string(place.shot) + "-" + side + "-draws", stats->drawCalls);
      RecordProperty(std::string(place.shot) + "-" + side + "-triangles",
                     static_cast<int>(stats->triangles));
    }
    rig->SetRotation(engine::Euler(0, 0, 0));
  }

  // The match gym, just visited before the gym, is gone; its mats were one for each boxer.
  ASSERT_TRUE(SwitchTo(EnvironmentManager::Multiplayer));
  // Equal positions collapse in the set: if two of the seven spawn points shared x and z, its size
  // would be 6. The comparison is exact, so it finds shared spots but not mats that merely
  // overlap.
  std::set<std::pair<float, float>> spots;
  for (int number = 1; number <= 7; ++number) {
    auto* spawn = World().Find("Match gym/PlayerSpawn" + std::to_string(number));
    ASSERT_NE(spawn, nullptr) << number;
    const auto at = spawn->transform.Position();
    EXPECT_FLOAT_EQ(at.y, 0) << "on the floor";
    spots.insert({at.x, at.z});
  }
  EXPECT_EQ(spots.size(), 7u) << "every boxer has a mat of their own";
  EXPECT_EQ(World().Find("Match gym/Ring"), nullptr) << "the ring makes way for the mats";

  manager->ToLobby();
  // ToLobby starts the change; the scenes are checked only once the manager reports ready, within
  // 15 seconds.
  ASSERT_TRUE(Until([&] { return manager->isReady(); }, 15));
  EXPECT_TRUE(Loaded("LockerRoom_Android"));
  EXPECT_FALSE(Loaded("DarAva_Multiplayer_Android"));
}

// A place's meshes and textures are made on its first visit and kept; what it makes for a visit
// alone goes with it. Round after round of visits leaves the world owning as much as after one.
TEST_F(EnvironmentsJourney, VisitsToEveryPlaceLeaveNoArtBehind) {
  auto* manager = *EnvironmentManager::instance;
  ASSERT_NE(manager, nullptr);
  // Counts the materials the world owns at the moment of the call, so each round gets a fresh
  // figure.
  const auto materials = [this] {
    return std::ranges::count_if(World().Assets(), [](const auto& asset) {
      return dynamic_cast<const engine::Material*>(asset.get()) != nullptr;
    });
  };
  std::vector<std::ptrdiff_t> after;
  for (int round = 0; round < 3; ++round) {
    for (const int place : {EnvironmentManager::Gym, EnvironmentManager::DarkTunnel,
                            EnvironmentManager::Spooky, EnvironmentManager::Winter,
                            EnvironmentManager::Future, EnvironmentManager::Multiplayer}) {
      ASSERT_TRUE(SwitchTo(place)) << place;
    }
    manager->ToLobby();
    ASSERT_TRUE(Until([&] { return manager->isReady(); }, 15));
    // Two more frames run after the manager is ready, so the count is not taken in the very frame
    // the change ends.
    ASSERT_TRUE(Frames(2));
    after.push_back(materials());
  }
  // The first round is the baseline, because first visits may make art that is kept. Counts of 40,
  // 40, 40 would pass and 40, 41, 42 would fail; a material that is made once and stays is not
  // reported.
  EXPECT_EQ(after, std::vector<std::ptrdiff_t>(3, after.front()));
}

// A class chosen in the picker is boxed in the place chosen, with that place's cues, and a
// clean boxer hits every one of them whatever their look.
TEST_F(EnvironmentsJourney, AClassIsBoxedCleanInThePlacesWithCuesOfTheirOwn) {
  const struct {
    const char* tile;
    int environment;
    Cues cues;
    const char* shot;
  } places[] = {
      {"Environment The Churchyard", EnvironmentManager::Spooky, Cues::Spooky, "spooky"},
      {"Environment The Winter Clearing", EnvironmentManager::Winter, Cues::Winter, "winter"},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.shot);
    ASSERT_TRUE(player->Click("Classes")) << player->Failure();
    ASSERT_TRUE(player->Wait(1.5));
    ASSERT_TRUE(player->Click("ClassTile")) << player->Failure();
    ASSERT_TRUE(Until([this] { return Shown("MainMenu/Panel_ENVIRONMENT"); }, 3));
    ASSERT_TRUE(player->Wait(0.5));
    ASSERT_TRUE(player->Click(place.tile)) << player->Failure();
    ASSERT_TRUE(player->Click("Start class")) << player->Failure();
    ASSERT_TRUE(player->UntilState("GameStateExercise", 60)) << player->Failure();
    EXPECT_EQ((*EnvironmentManager::instance)->currentEnvironment(), place.environment);

    // Hits and misses are compared as differences from here, so those of the place boxed before do
    // not count.
    const auto before = player->CurrentStatus();
    player->Box(BoxerStyle::Clean);
    ASSERT_TRUE(player->Wait(25));
    Look(std::string("environment-") + place.shot + "-play");
    const auto after = player->CurrentStatus();
    EXPECT_GE(after.hit - before.hit, 8) << "the cues came and were met";
    // A single miss within the 25 seconds fails this, however many cues were hit.
    EXPECT_EQ(after.missed, before.missed) << "cues of every look can be hit";
    // This comes after the second status is taken, because it spawns a cue of its own and disables
    // the active ones, which must not enter the comparison.
    EXPECT_TRUE(CuesLookLike(place.cues));

    // Idle ends the clean boxing before the pause menu is worked with clicks.
    player->Box(BoxerStyle::Idle);
    ASSERT_TRUE(player->PressBack());
    ASSERT_TRUE(Until([this] { return Shown("InGameUI/InGamePauseMenu"); }, 2));
    ASSERT_TRUE(player->Wait(0.5));
    ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
    // Both conditions are needed: the state can name the menu while the room is still changing,
    // and the next round starts by clicking in that menu.
    ASSERT_TRUE(Until(
        [] { return StateName() == "GameStateMenu" && (*EnvironmentManager::instance)->isReady(); },
        20));
    ToMenu();
  }
}

}  // namespace
}  // namespace kordo::testing
