#include "scenes/gym/gym_scene.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/shapes.h"
#include "scenes/gym/gym_art.h"
#include "scenes/rooms/mesh_kit.h"
#include "scenes/rooms/place_pieces.h"
#include "scenes/rooms/room_builder.h"
#include "scenes/rooms/shared_furniture.h"
#include "scenes/tutorial/instructor_figure.h"
#include "services/sound/ambience_players.h"
#include "session/environments/environment_manager.h"
#include "session/environments/game_environment.h"
#include "ui/multiplayer/multiplayer_indicators.h"

namespace Zentri {
namespace {

using engine::Hex;
namespace art = GymArt;

// The hall's inner faces.
constexpr float kHalfWidth = 8.0f;
constexpr float kFar = 19.0f;
constexpr float kBack = -5.0f;
constexpr float kHeight = 6.5f;

// Where the big pieces stand: the ring to the right, the bags to the left, the middle left
// clear and dark for the cue lanes.
constexpr glm::vec3 kRingCentre{4.8f, 0, 8.0f};
constexpr float kBagRailX = -4.3f;
constexpr float kBagRailY = 2.55f;
const std::vector<float> kBagZ = {2.5f, 5.0f, 7.5f, 10.0f, 12.5f};
const std::vector<float> kBayZ = {-1.5f, 3.0f, 7.5f, 12.0f, 16.5f};  // columns and beams
const std::vector<float> kWindowZ = {0.75f, 5.25f, 9.75f, 14.25f};
constexpr float kWindowWidth = 2.4f;
constexpr float kWindowHeight = 3.6f;
constexpr float kWindowSill = 1.7f;

/// How one time of day lights the same hall.
struct GymLight {
  RoomAmbience ambience;
  glm::vec4 panes;  // the glass, lit from outside
  glm::vec4 ceiling;
  glm::vec3 sunColour;
  float sunIntensity;
  glm::vec3 sunAngles;
  glm::vec4 shafts;  // the beams of light through the windows
  glm::vec4 lampGlow;
  float lampIntensity;
  glm::vec3 lampColour;
};

const GymLight kDay{
    .ambience = {.sky = glm::vec3(Hex(0x5e574e)),
                 .equator = glm::vec3(Hex(0x463a30)),
                 .ground = glm::vec3(Hex(0x211a15)),
                 .fog = glm::vec3(Hex(0x16120f)),
                 .fogStart = 9,
                 .fogEnd = 36},
    .panes = Hex(0xe8eef0),
    .ceiling = Hex(0x2e2925),
    .sunColour = glm::vec3(Hex(0xffe9cf)),
    .sunIntensity = 1.25f,
    .sunAngles = {38, 100, 0},
    .shafts = Hex(0xffe6c4, 0.11f),
    .lampGlow = Hex(0xf0d8b8),
    .lampIntensity = 0.9f,
    .lampColour = glm::vec3(Hex(0xffd2a0)),
};

const GymLight kNight{
    .ambience = {.sky = glm::vec3(Hex(0x24232a)),
                 .equator = glm::vec3(Hex(0x1d1814)),
                 .ground = glm::vec3(Hex(0x0c0a08)),
                 .fog = glm::vec3(Hex(0x07080b)),
                 .fogStart = 6,
                 .fogEnd = 28},
    .panes = Hex(0x1c2c48),
    .ceiling = Hex(0x121110),
    .sunColour = glm::vec3(Hex(0x6f84b8)),
    .sunIntensity = 0.35f,
    .sunAngles = {30, -80, 0},
    .shafts = Hex(0x8aa4d8, 0.05f),
    .lampGlow = Hex(0xffc680),
    .lampIntensity = 2.6f,
    .lampColour = glm::vec3(Hex(0xffb46a)),
};

/// The meshes and textures of the hall, made once per world and shared by both times of day
/// and every visit, so a switch back to the gym builds no new art.
struct GymAssets {
  engine::Ref<engine::Texture> planks, brick;
  engine::Ref<engine::Mesh> floor, sideWall, endWall, ceiling, ring, beam, column, rail, hanger;
  engine::Ref<engine::Mesh> windowFrame, windowPanes, lamp, lampGlow, rack, shutter, speedBag;
  engine::Ref<engine::Mesh> shaft, mat, bench, door;
  std::vector<engine::Ref<engine::Mesh>> bags;
};
engine::Static<std::optional<GymAssets>> assets;

constexpr float kLampDrop = 2.2f;

GymAssets MakeAssets() {
  auto& world = engine::World::Current();
  GymAssets a;
  a.planks = art::FloorPlanks(world);
  a.brick = art::Brick(world);
  const float width = kHalfWidth * 2;
  const float depth = kFar - kBack;
  a.floor =
      MakeRoomMesh([&](engine::Mesh& m) { TiledFloor(m, {width, depth}, 6, art::kPlankRepeat); });
  const glm::vec2 brickRepeat{art::kBrickRepeatAcross, art::kBrickRepeatUp};
  a.sideWall =
      MakeRoomMesh([&](engine::Mesh& m) { TiledBox(m, {0.2f, kHeight, depth}, brickRepeat); });
  a.endWall =
      MakeRoomMesh([&](engine::Mesh& m) { TiledBox(m, {width, kHeight, 0.2f}, brickRepeat); });
  a.ceiling = MakeRoomMesh(
      [&](engine::Mesh& m) { engine::shapes::Box(m, {width + 0.4f, 0.1f, depth + 0.4f}); });
  a.ring = MakeRoomMesh(art::Ring);
  a.beam = MakeRoomMesh([&](engine::Mesh& m) { art::Beam(m, width); });
  a.column = MakeRoomMesh([](engine::Mesh& m) { art::Column(m, kHeight); });
  const float railLength = kBagZ.back() - kBagZ.front() + 1.2f;
  a.rail = MakeRoomMesh([&](engine::Mesh& m) {
    engine::shapes::Box(m, {0.07f, 0.12f, railLength});
    m.colors.assign(m.positions.size(), Hex(0x24262a));
    m.MarkChanged();
  });
  a.hanger = MakeRoomMesh([&](engine::Mesh& m) {
    engine::shapes::Cylinder(m, 0.02f, kHeight - 0.4f - kBagRailY, 8);
    m.colors.assign(m.positions.size(), Hex(0x24262a));
    m.MarkChanged();
  });
  for (int variant = 0; variant < 3; ++variant) {
    a.bags.push_back(
        MakeRoomMesh([variant](engine::Mesh& m) { art::HeavyBag(m, variant, 0.75f); }));
  }
  a.windowFrame =
      MakeRoomMesh([](engine::Mesh& m) { art::WindowFrame(m, kWindowWidth, kWindowHeight); });
  a.windowPanes =
      MakeRoomMesh([](engine::Mesh& m) { art::WindowPanes(m, kWindowWidth, kWindowHeight); });
  a.lamp = MakeRoomMesh([](engine::Mesh& m) { art::PendantLamp(m, kLampDrop); });
  a.lampGlow = MakeRoomMesh([](engine::Mesh& m) { art::LampGlow(m, kLampDrop); });
  a.rack = MakeRoomMesh([](engine::Mesh& m) { art::DumbbellRack(m, 2.6f); });
  a.shutter = MakeRoomMesh([](engine::Mesh& m) { art::RollerShutter(m, 4.2f, 3.6f); });
  a.speedBag = MakeRoomMesh(art::SpeedBag);
  a.shaft = MakeRoomMesh([](engine::Mesh& m) { art::LightShaft(m, kWindowWidth * 0.9f, 9.0f); });
  a.mat = MakeRoomMesh(RoomArt::Mat);
  a.bench = MakeRoomMesh([](engine::Mesh& m) { RoomArt::Bench(m, 2.4f); });
  a.door = MakeRoomMesh(RoomArt::Door);
  return a;
}

void BuildShell(RoomBuilder& hall, const GymAssets& a, const GymLight& light) {
  const float midZ = (kFar + kBack) * 0.5f;
  hall.Place("Floor", a.floor, hall.Lit(glm::vec4(1), 0.4f, a.planks), {0, 0, midZ});
  auto brick = hall.Lit(glm::vec4(1), 0.1f, a.brick);
  // The window walls let the light in: their shadow would cut the floor in two down the lanes.
  hall.Place("Left wall", a.sideWall, brick, {-kHalfWidth - 0.1f, kHeight * 0.5f, midZ})
      .castShadows = false;
  hall.Place("Right wall", a.sideWall, brick, {kHalfWidth + 0.1f, kHeight * 0.5f, midZ})
      .castShadows = false;
  hall.Place("Far wall", a.endWall, brick, {0, kHeight * 0.5f, kFar + 0.1f});
  hall.Place("Back wall", a.endWall, brick, {0, kHeight * 0.5f, kBack - 0.1f});
  hall.Place("Ceiling", a.ceiling, hall.Lit(light.ceiling, 0.05f), {0, kHeight + 0.05f, midZ})
      .castShadows = false;

  auto steel = hall.Lit(glm::vec4(1), 0.45f);
  for (float z : kBayZ) {
    hall.Place("Beam", a.beam, steel, {0, kHeight, z}).castShadows = false;
    hall.Place("Column L", a.column, steel, {-kHalfWidth + 0.16f, 0, z}, {0, 90, 0});
    hall.Place("Column R", a.column, steel, {kHalfWidth - 0.16f, 0, z}, {0, 90, 0});
  }

  auto panes = hall.Glow(light.panes);
  for (float z : kWindowZ) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (kHalfWidth - 0.02f);
      const glm::vec3 turn{0, side < 0 ? 90.0f : -90.0f, 0};
      hall.Place("Window", a.windowFrame, steel, {x, kWindowSill, z}, turn);
      hall.Place("Window panes", a.windowPanes, panes, {x, kWindowSill, z}, turn).castShadows =
          false;
    }
  }
}

void BuildFittings(RoomBuilder& hall, const GymAssets& a, bool match) {
  auto painted = hall.Lit(glm::vec4(1), 0.35f);
  // For a match the ring makes way for the players' mats.
  if (!match) hall.Place("Ring", a.ring, painted, kRingCentre);

  // The heavy bags hang from a rail carried by the beams.
  const float railMid = (kBagZ.front() + kBagZ.back()) * 0.5f;
  hall.Place("Bag rail", a.rail, painted, {kBagRailX, kBagRailY + 0.06f, railMid});
  for (float z : {kBagZ.front() - 0.5f, kBayZ[2], kBagZ.back() + 0.5f}) {
    hall.Place("Rail hanger", a.hanger, painted,
               {kBagRailX, (kBagRailY + kHeight - 0.4f) * 0.5f, z});
  }
  for (std::size_t i = 0; i < kBagZ.size(); ++i) {
    // Not quite at rest: each bag swings a little from the last round.
    const float sway = (i % 2 == 0 ? 1.5f : -2.0f);
    auto& bag = hall.Place("Heavy bag " + std::to_string(i + 1), a.bags[i % a.bags.size()], painted,
                           {kBagRailX, kBagRailY, kBagZ[i]}, {sway, 0, -sway});
    bag.isStatic = false;
  }

  // Where the player stands, and what waits behind them.
  if (!match) hall.Place("Mat", a.mat, painted, {0, 0, 0});
  hall.Place("Shutter", a.shutter, painted, {0, 0, kFar - 0.02f}, {0, 180, 0});
  hall.Place("Door", a.door, painted, {-4.5f, 0, kBack}, {0, 0, 0});
  hall.Place("Dumbbell rack", a.rack, painted, {2.8f, 0, kBack + 0.45f});
  hall.Place("Speed bag", a.speedBag, painted, {6.2f, 0, kBack});
  hall.Place("Bench by the bags", a.bench, painted, {-6.9f, 0, 6.2f}, {0, 90, 0});
  if (!match) hall.Place("Bench by the ring", a.bench, painted, {kRingCentre.x, 0, 3.3f});
}

void BuildLight(RoomBuilder& hall, const GymAssets& a, const GymLight& light) {
  hall.Ambience(light.ambience);
  hall.KeyLight("Window light", light.sunAngles, light.sunColour, light.sunIntensity);

  // Pendant lamps over the ring, the bags and the mat; none over the cue lanes.
  std::vector<glm::vec3> lamps;
  for (float dx : {-1.4f, 1.4f}) {
    for (float dz : {-1.4f, 1.4f}) lamps.push_back(kRingCentre + glm::vec3(dx, 0, dz));
  }
  for (float z : {3.75f, 8.75f}) lamps.push_back({kBagRailX + 1.2f, 0, z});
  lamps.push_back({0, 0, -0.6f});
  auto housing = hall.Lit(glm::vec4(1), 0.6f);
  auto glow = hall.Glow(light.lampGlow);
  for (const auto& at : lamps) {
    const glm::vec3 top{at.x, kHeight - 0.4f, at.z};
    hall.Place("Pendant lamp", a.lamp, housing, top).castShadows = false;
    hall.Place("Pendant glow", a.lampGlow, glow, top).castShadows = false;
  }
  const float lampY = kHeight - 0.4f - kLampDrop - 0.4f;
  hall.PointLight("Ring light", kRingCentre + glm::vec3(0, lampY, 0), light.lampColour,
                  light.lampIntensity * 1.4f, 7);
  hall.PointLight("Bag light", {kBagRailX + 1.0f, lampY, 6.25f}, light.lampColour,
                  light.lampIntensity, 7);
  hall.PointLight("Mat light", {0, lampY, -0.6f}, light.lampColour, light.lampIntensity * 0.8f, 5);
  // A lamp over the door to the locker room, so the way out is never in the dark.
  hall.PointLight("Door light", {-4.5f, 2.9f, kBack + 0.6f}, light.lampColour,
                  light.lampIntensity * 0.7f, 6);

  // The beams of light through the left windows fade in once the hall stands.
  auto& shafts = hall.World().CreateObject("Window beams", &hall.Root());
  auto beams = hall.Beams(light.shafts);
  // They come in through the windows on the side the light comes from.
  const bool fromLeft = light.sunAngles.y > 0;
  for (float z : kWindowZ) {
    const float x = fromLeft ? -kHalfWidth + 3.4f : kHalfWidth - 3.4f;
    hall.Place("Window beam", a.shaft, beams, {x, kWindowSill + 1.1f, z},
               {0, fromLeft ? 0.0f : 180.0f, -light.sunAngles.x}, &shafts.transform)
        .castShadows = false;
  }
  auto& fade = shafts.AddComponent<GameEnvironment>();
  fade.logInitialFadeSequence = true;
  fade.fadeInOnStart = true;
}

/// Rows of a 3 by 5 figure, top first, one bit a cell with the left cell highest.
constexpr int kFigures[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

/// The numbers painted on the mats of a match, before each player's feet, as one mesh.
void MatNumbers(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  const glm::vec4 paint = Hex(0xd6cdbd);
  constexpr float kCell = 0.07f;
  for (int number = 1; number <= kSpawnPoints; ++number) {
    const glm::vec3 at = SpawnPosition(number);
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (!(kFigures[number][row] & (4 >> column))) continue;
        // Read from the mat: the figure's top row lies furthest from the player.
        kit.Box(at + glm::vec3((static_cast<float>(column) - 1) * kCell, 0.03f,
                               0.45f + (4 - static_cast<float>(row)) * kCell),
                {kCell * 0.9f, 0.01f, kCell * 0.9f}, paint);
      }
    }
  }
  kit.Finish();
}

void BuildGym(const GymLight& light, const char* name, bool match = false) {
  auto& root = engine::CreateObject(name);
  const auto& a = MadeOnce(assets, MakeAssets);
  RoomBuilder hall(root.transform);
  BuildShell(hall, a, light);
  BuildFittings(hall, a, match);
  BuildLight(hall, a, light);
  // The tutorial the instructor leads is boxed here, with the instructor beside the lanes.
  auto* environments = *EnvironmentManager::instance;
  if (environments && environments->currentEnvironment() == EnvironmentManager::GymTutorialVevedu) {
    Tutorial::BuildInstructorAnchor(root.transform, {1.0f, 0, 4.0f}, -30);
  }
  if (!match) return;
  static engine::Static<engine::Ref<engine::Mesh>> numbers;
  if (!*numbers) numbers = MakeRoomMesh(MatNumbers);
  auto painted = hall.Lit(glm::vec4(1), 0.35f);
  hall.Place("Mat numbers", *numbers, painted, {0, 0, 0});
  for (int number = 1; number <= kSpawnPoints; ++number) {
    hall.Place("Match mat", a.mat, painted, SpawnPosition(number));
    auto& spawn =
        hall.World().CreateObject("PlayerSpawn" + std::to_string(number), &root.transform);
    spawn.transform.SetLocalPosition(SpawnPosition(number));
  }
  // The gym hums on under the class; a live session turns it down for its host's voice.
  auto& ambience = hall.World().CreateObject("Ambience", &root.transform);
  ambience.AddComponent<SoundEffects::ScenePermanentSoundEfectPlayer>().effectId =
      SoundEffects::SoundEffectId::Kordo_LockerRoomGym;
  ambience.AddComponent<MultiplayerCrudeVolume>();
}

}  // namespace

void BuildGymDayScene(engine::Scene&) {
  BuildGym(kDay, "Gym");
}

void BuildGymNightScene(engine::Scene&) {
  BuildGym(kNight, "Gym by night");
}

void BuildGymMultiplayerScene(engine::Scene&) {
  BuildGym(kDay, "Match gym", true);
}

glm::vec3 SpawnPosition(int number) {
  // 1 at the centre, then 2 on the left, 3 on the right, 4 further left...
  const int step = number / 2;
  const float side = number % 2 == 0 ? -1.0f : 1.0f;
  return {side * 2.1f * static_cast<float>(step), 0, 0};
}

}  // namespace Zentri
