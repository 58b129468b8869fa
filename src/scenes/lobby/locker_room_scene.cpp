#include "scenes/lobby/locker_room_scene.h"

#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/shapes.h"
#include "scenes/lobby/lobby_music.h"
#include "scenes/lobby/locker_room_art.h"
#include "scenes/lobby/locker_room_lobby.h"
#include "scenes/rooms/place_pieces.h"
#include "scenes/rooms/room_builder.h"
#include "scenes/rooms/shared_furniture.h"
#include "services/sound/ambience_players.h"

namespace Zentri {
namespace {

using engine::Hex;
namespace art = LockerRoomArt;

// The room's inner faces.
constexpr float kHalfWidth = 3.4f;
constexpr float kFront = 4.2f;
constexpr float kBack = -4.2f;
constexpr float kHeight = 3.0f;

/// The meshes, textures and materials of the room, made on the first visit and shared by every
/// later one, so that coming back to the lobby builds no new art. No component changes these
/// materials, which is what lets visits share them.
struct LockerRoomAssets {
  engine::Ref<engine::Mesh> floor, endWall, sideWall, ceiling;
  std::vector<engine::Ref<engine::Mesh>> lockers;
  engine::Ref<engine::Mesh> bench, propsA, propsB, slats, planter, clock, door, mat;
  engine::Ref<engine::Mesh> housing, glow, strip;
  engine::Ref<engine::Material> floorTiles, wallTiles, plaster, ceilingPaint, painted;
  engine::Ref<engine::Material> dark, diffuser, amber;
};
engine::Static<std::optional<LockerRoomAssets>> assets;

LockerRoomAssets MakeAssets(RoomBuilder& room) {
  auto& world = room.World();
  const float width = kHalfWidth * 2;
  const float depth = kFront - kBack;
  const glm::vec2 wallRepeat(art::kWallTileRepeat);
  LockerRoomAssets a;
  a.floor = MakeRoomMesh(
      [&](engine::Mesh& m) { TiledFloor(m, {width, depth}, 4, art::kFloorTileRepeat); });
  a.endWall =
      MakeRoomMesh([&](engine::Mesh& m) { TiledBox(m, {width, kHeight, 0.1f}, wallRepeat); });
  a.sideWall =
      MakeRoomMesh([&](engine::Mesh& m) { engine::shapes::Box(m, {0.1f, kHeight, depth}); });
  a.ceiling = MakeRoomMesh(
      [&](engine::Mesh& m) { engine::shapes::Box(m, {width + 0.2f, 0.1f, depth + 0.2f}); });
  for (int variant = 0; variant < 3; ++variant) {
    a.lockers.push_back(MakeRoomMesh([variant](engine::Mesh& m) { art::Locker(m, variant); }));
  }
  a.bench = MakeRoomMesh([](engine::Mesh& m) { RoomArt::Bench(m, 3.2f); });
  a.propsA = MakeRoomMesh([](engine::Mesh& m) { art::BenchProps(m, 3); });
  a.propsB = MakeRoomMesh([](engine::Mesh& m) { art::BenchProps(m, 11); });
  a.slats = MakeRoomMesh([](engine::Mesh& m) { art::SlatWall(m, 3.8f, 2.6f); });
  a.planter = MakeRoomMesh(art::Planter);
  a.clock = MakeRoomMesh(art::Clock);
  a.door = MakeRoomMesh(RoomArt::Door);
  a.mat = MakeRoomMesh(RoomArt::Mat);
  a.housing = MakeRoomMesh([](engine::Mesh& m) { art::FittingHousing(m, 3.0f); });
  a.glow = MakeRoomMesh([](engine::Mesh& m) { art::FittingGlow(m, 3.0f); });
  a.strip = MakeRoomMesh([](engine::Mesh& m) { art::FittingGlow(m, 3.9f); });

  a.floorTiles = room.Lit(glm::vec4(1), 0.55f, art::FloorTiles(world));
  a.wallTiles = room.Lit(glm::vec4(1), 0.7f, art::WallTiles(world));
  a.plaster = room.Lit(Hex(0x3b312a), 0.15f);
  a.ceilingPaint = room.Lit(Hex(0x1b1817), 0.05f);
  a.painted = room.Lit(glm::vec4(1), 0.35f);
  a.dark = room.Lit(Hex(0x191817), 0.2f);
  a.diffuser = room.Glow(Hex(0xffe2c0));
  a.amber = room.Glow(Hex(0xffa040));
  return a;
}

/// Turned `yaw` degrees about the vertical.
glm::vec3 Yaw(float yaw) {
  return {0, yaw, 0};
}

void BuildShell(RoomBuilder& room, const LockerRoomAssets& a) {
  const float midZ = (kFront + kBack) * 0.5f;
  room.Place("Floor", a.floor, a.floorTiles, {0, 0, midZ});
  room.Place("Front wall", a.endWall, a.wallTiles, {0, kHeight * 0.5f, kFront + 0.05f});
  room.Place("Back wall", a.endWall, a.wallTiles, {0, kHeight * 0.5f, kBack - 0.05f});
  room.Place("Left wall", a.sideWall, a.plaster, {-kHalfWidth - 0.05f, kHeight * 0.5f, midZ});
  room.Place("Right wall", a.sideWall, a.plaster, {kHalfWidth + 0.05f, kHeight * 0.5f, midZ});
  room.Place("Ceiling", a.ceiling, a.ceilingPaint, {0, kHeight + 0.05f, midZ}).castShadows = false;
}

void BuildFurniture(RoomBuilder& room, const LockerRoomAssets& a) {
  // Lockers line both long walls, doors towards the middle of the room.
  constexpr int kLockers = 13;
  const float firstZ = -static_cast<float>(kLockers - 1) * art::kLockerWidth * 0.5f;
  for (int i = 0; i < kLockers; ++i) {
    const float z = firstZ + static_cast<float>(i) * art::kLockerWidth;
    room.Place("Locker L" + std::to_string(i + 1), a.lockers[i % 3], a.painted, {-kHalfWidth, 0, z},
               Yaw(90));
    room.Place("Locker R" + std::to_string(i + 1), a.lockers[(i + 1) % 3], a.painted,
               {kHalfWidth, 0, z}, Yaw(-90));
  }

  // A shorter row on the back wall beside the door.
  for (int i = 0; i < 7; ++i) {
    const float x = -kHalfWidth + 0.5f + art::kLockerWidth * (static_cast<float>(i) + 0.5f);
    room.Place("Locker B" + std::to_string(i + 1), a.lockers[(i + 2) % 3], a.painted,
               {x, 0, kBack});
  }

  room.Place("Bench L", a.bench, a.painted, {-2.1f, 0, 0}, Yaw(90));
  room.Place("Bench R", a.bench, a.painted, {2.1f, 0, 0}, Yaw(90));
  room.Place("Bench L props", a.propsA, a.painted, {-2.1f, 0.46f, 0.6f}, Yaw(90));
  room.Place("Bench R props", a.propsB, a.painted, {2.1f, 0.46f, -0.9f}, Yaw(-90));

  room.Place("Menu wall", a.slats, a.painted, {0, 0, kFront}, Yaw(180));
  room.Place("Planter L", a.planter, a.painted, {-2.65f, 0, kFront - 0.45f});
  room.Place("Planter R", a.planter, a.painted, {2.65f, 0, kFront - 0.45f});
  room.Place("Clock", a.clock, a.painted, {0, 2.35f, kBack});

  room.Place("Door", a.door, a.painted, {1.9f, 0, kBack});
  // The mat the player stands on, facing the menus.
  room.Place("Mat", a.mat, a.painted, {0, 0, 0});
}

void BuildLight(RoomBuilder& room, const LockerRoomAssets& a) {
  room.Ambience({.sky = glm::vec3(Hex(0x5a4c42)),
                 .equator = glm::vec3(Hex(0x443628)),
                 .ground = glm::vec3(Hex(0x1e1712)),
                 .fog = glm::vec3(Hex(0x0d0a09)),
                 .fogStart = 3,
                 .fogEnd = 18});

  // The key light falls steeply from the fittings, so lockers and benches throw short shadows.
  room.KeyLight("Key light", {68, 25, 0}, glm::vec3(Hex(0xffd9b0)), 0.9f);

  const glm::vec3 warm = glm::vec3(Hex(0xffc58a));
  room.PointLight("Bench light L", {-1.9f, 2.75f, 0.8f}, warm, 2.0f, 6);
  room.PointLight("Bench light R", {1.9f, 2.75f, -0.8f}, warm, 2.0f, 6);
  room.PointLight("Menu wall light", {0, 2.8f, kFront - 1.9f}, glm::vec3(Hex(0xffb066)), 1.6f, 5);
  room.PointLight("Door light", {0, 2.75f, -2.4f}, warm, 1.6f, 6);

  for (float x : {-1.9f, 0.0f, 1.9f}) {
    room.Place("Fitting", a.housing, a.dark, {x, kHeight - 0.08f, 0}).castShadows = false;
    room.Place("Fitting glow", a.glow, a.diffuser, {x, kHeight - 0.085f, 0}).castShadows = false;
  }
  // A warm line of light along the foot and the head of the menu wall.
  room.Place("Menu wall strip low", a.strip, a.amber, {0, 0.1f, kFront - 0.12f}, Yaw(90))
      .castShadows = false;
  room.Place("Menu wall strip high", a.strip, a.amber, {0, 2.62f, kFront - 0.12f}, Yaw(90))
      .castShadows = false;
}

}  // namespace

void BuildLockerRoomScene(engine::Scene&) {
  auto& root = engine::CreateObject("LockerRoom");
  root.AddComponent<LockerRoomLobby>();
  RoomBuilder room(root.transform);
  const auto& a = MadeOnce(assets, [&room] { return MakeAssets(room); });
  BuildShell(room, a);
  BuildFurniture(room, a);
  BuildLight(room, a);

  // The gym beyond the door hums on; now and then a locker closes, voices pass, a door swings
  // and someone takes the stairs, each on a clock of its own so that they seldom meet.
  using SoundEffects::SoundEffectId;
  auto& ambience = engine::CreateObject("Ambience", &root.transform);
  ambience.AddComponent<SoundEffects::ScenePermanentSoundEfectPlayer>().effectId =
      SoundEffectId::Kordo_LockerRoomGym;
  for (const auto& [id, from, to] : {std::tuple{SoundEffectId::Kordo_LockerRoomLocker, 12, 30},
                                     std::tuple{SoundEffectId::Kordo_LockerRoomTalk, 20, 45},
                                     std::tuple{SoundEffectId::Kordo_LockerRoomDoor, 25, 60},
                                     std::tuple{SoundEffectId::Kordo_LockerRoomStairs, 35, 80}}) {
    auto& idle = ambience.AddComponent<SoundEffects::SceneIntermittentSoundEfectPlayer>();
    idle.effectId = id;
    idle.minimumRepeatTime = from;
    idle.maximumRepeatTime = to;
    // The locker greets the player as the room opens; the others wait their turn.
    if (id != SoundEffectId::Kordo_LockerRoomLocker)
      idle.nextPlayTime += std::chrono::seconds(from);
  }
  BuildLobbyMusic(root.transform);
}

}  // namespace Zentri
