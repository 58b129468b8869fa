#include "scenes/lobby/locker_room_scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"
#include "scenes/lobby/lobby_music.h"
#include "scenes/lobby/locker_room_art.h"
#include "scenes/lobby/locker_room_lobby.h"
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

class RoomBuilder {
 public:
  explicit RoomBuilder(engine::Transform& root) : world_(engine::World::Current()), root_(root) {}

  engine::Ref<engine::Mesh> Mesh(const std::function<void(engine::Mesh&)>& fill) {
    auto mesh = world_.Own(std::make_unique<engine::Mesh>());
    fill(*mesh);
    return mesh;
  }

  engine::Ref<engine::Material> Lit(glm::vec4 color, float smoothness,
                                    engine::Ref<engine::Texture> texture = {}) {
    auto material = world_.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
    material->SetColor("_Color", color);
    material->SetFloat("_Smoothness", smoothness);
    if (texture) material->SetTexture("_MainTex", texture);
    return material;
  }

  engine::Ref<engine::Material> Glow(glm::vec4 color) {
    auto material = world_.Own(std::make_unique<engine::Material>(engine::Shader::Unlit));
    material->SetColor("_Color", color);
    return material;
  }

  /// A piece that never moves, so static batching merges it with its neighbours.
  engine::MeshRenderer& Place(const std::string& name, engine::Ref<engine::Mesh> mesh,
                              engine::Ref<engine::Material> material, glm::vec3 at, float yaw = 0) {
    auto& object = world_.CreateObject(name, &root_);
    object.transform.SetLocalPosition(at);
    object.transform.SetLocalEulerAngles({0, yaw, 0});
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    renderer.isStatic = true;
    return renderer;
  }

  void PointLight(const std::string& name, glm::vec3 at, glm::vec3 color, float intensity,
                  float range) {
    auto& object = world_.CreateObject(name, &root_);
    object.transform.SetLocalPosition(at);
    auto& light = object.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = color;
    light.intensity = intensity;
    light.range = range;
  }

 private:
  engine::World& world_;
  engine::Transform& root_;
};

/// A box mesh whose uvs repeat a tile texture every `repeat` metres over its two largest sides.
void TiledBox(engine::Mesh& mesh, glm::vec3 size, float repeat) {
  engine::shapes::Box(mesh, size);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mesh.positions[i];
    const glm::vec3 n = glm::abs(mesh.normals[i]);
    const glm::vec2 across =
        n.x > 0.5f ? glm::vec2(p.z, p.y) : glm::vec2(p.x, n.y > 0.5f ? p.z : p.y);
    mesh.uvs[i] = across / repeat;
  }
  mesh.MarkChanged();
}

void BuildShell(RoomBuilder& room) {
  const float width = kHalfWidth * 2;
  const float depth = kFront - kBack;
  const float midZ = (kFront + kBack) * 0.5f;

  auto floorMesh = room.Mesh([&](engine::Mesh& m) {
    engine::shapes::Plane(m, {width, depth}, 4);
    for (std::size_t i = 0; i < m.uvs.size(); ++i) {
      m.uvs[i] = glm::vec2(m.positions[i].x, m.positions[i].z) / art::kFloorTileRepeat;
    }
    m.MarkChanged();
  });
  room.Place("Floor", floorMesh,
             room.Lit(glm::vec4(1), 0.55f, art::FloorTiles(engine::World::Current())),
             {0, 0, midZ});

  auto tiles = room.Lit(glm::vec4(1), 0.7f, art::WallTiles(engine::World::Current()));
  auto endWall = room.Mesh(
      [&](engine::Mesh& m) { TiledBox(m, {width, kHeight, 0.1f}, art::kWallTileRepeat); });
  room.Place("Front wall", endWall, tiles, {0, kHeight * 0.5f, kFront + 0.05f});
  room.Place("Back wall", endWall, tiles, {0, kHeight * 0.5f, kBack - 0.05f});

  auto plaster = room.Lit(Hex(0x3b312a), 0.15f);
  auto sideWall =
      room.Mesh([&](engine::Mesh& m) { engine::shapes::Box(m, {0.1f, kHeight, depth}); });
  room.Place("Left wall", sideWall, plaster, {-kHalfWidth - 0.05f, kHeight * 0.5f, midZ});
  room.Place("Right wall", sideWall, plaster, {kHalfWidth + 0.05f, kHeight * 0.5f, midZ});

  auto ceiling = room.Mesh(
      [&](engine::Mesh& m) { engine::shapes::Box(m, {width + 0.2f, 0.1f, depth + 0.2f}); });
  room.Place("Ceiling", ceiling, room.Lit(Hex(0x1b1817), 0.05f), {0, kHeight + 0.05f, midZ})
      .castShadows = false;
}

void BuildFurniture(RoomBuilder& room) {
  auto painted = room.Lit(glm::vec4(1), 0.35f);

  // Lockers line both long walls, doors towards the middle of the room.
  constexpr int kLockers = 13;
  std::vector<engine::Ref<engine::Mesh>> lockers;
  for (int variant = 0; variant < 3; ++variant) {
    lockers.push_back(room.Mesh([variant](engine::Mesh& m) { art::Locker(m, variant); }));
  }
  const float firstZ = -static_cast<float>(kLockers - 1) * art::kLockerWidth * 0.5f;
  for (int i = 0; i < kLockers; ++i) {
    const float z = firstZ + static_cast<float>(i) * art::kLockerWidth;
    room.Place("Locker L" + std::to_string(i + 1), lockers[i % 3], painted, {-kHalfWidth, 0, z},
               90);
    room.Place("Locker R" + std::to_string(i + 1), lockers[(i + 1) % 3], painted,
               {kHalfWidth, 0, z}, -90);
  }

  // A shorter row on the back wall beside the door.
  for (int i = 0; i < 7; ++i) {
    const float x = -kHalfWidth + 0.5f + art::kLockerWidth * (static_cast<float>(i) + 0.5f);
    room.Place("Locker B" + std::to_string(i + 1), lockers[(i + 2) % 3], painted, {x, 0, kBack});
  }

  auto bench = room.Mesh([](engine::Mesh& m) { art::Bench(m, 3.2f); });
  room.Place("Bench L", bench, painted, {-2.1f, 0, 0}, 90);
  room.Place("Bench R", bench, painted, {2.1f, 0, 0}, 90);
  auto propsA = room.Mesh([](engine::Mesh& m) { art::BenchProps(m, 3); });
  auto propsB = room.Mesh([](engine::Mesh& m) { art::BenchProps(m, 11); });
  room.Place("Bench L props", propsA, painted, {-2.1f, 0.46f, 0.6f}, 90);
  room.Place("Bench R props", propsB, painted, {2.1f, 0.46f, -0.9f}, -90);

  auto slats = room.Mesh([](engine::Mesh& m) { art::SlatWall(m, 3.8f, 2.6f); });
  room.Place("Menu wall", slats, painted, {0, 0, kFront}, 180);
  auto planter = room.Mesh(art::Planter);
  room.Place("Planter L", planter, painted, {-2.65f, 0, kFront - 0.45f});
  room.Place("Planter R", planter, painted, {2.65f, 0, kFront - 0.45f});
  room.Place("Clock", room.Mesh(art::Clock), painted, {0, 2.35f, kBack});

  room.Place("Door", room.Mesh(art::Door), painted, {1.9f, 0, kBack});
  // The mat the player stands on, facing the menus.
  room.Place("Mat", room.Mesh(art::Mat), painted, {0, 0, 0});
}

void BuildLight(RoomBuilder& room, engine::Transform& root) {
  auto& world = engine::World::Current();
  auto& settings = world.GetService<engine::RenderSettings>();
  settings.ambientSky = glm::vec3(Hex(0x5a4c42));
  settings.ambientEquator = glm::vec3(Hex(0x443628));
  settings.ambientGround = glm::vec3(Hex(0x1e1712));
  settings.fogMode = engine::FogMode::Linear;
  settings.fogColor = glm::vec3(Hex(0x0d0a09));
  settings.fogStart = 3;
  settings.fogEnd = 18;
  settings.skyTop = settings.skyHorizon = settings.skyGround = glm::vec3(Hex(0x0d0a09));

  // The key light falls steeply from the fittings, so lockers and benches throw short shadows.
  auto& key = world.CreateObject("Key light", &root);
  key.transform.SetLocalEulerAngles({68, 25, 0});
  auto& light = key.AddComponent<engine::Light>();
  light.color = glm::vec3(Hex(0xffd9b0));
  light.intensity = 0.9f;
  light.castsShadows = true;
  settings.sun = engine::Ref<engine::Light>(light);

  const glm::vec3 warm = glm::vec3(Hex(0xffc58a));
  room.PointLight("Bench light L", {-1.9f, 2.75f, 0.8f}, warm, 2.0f, 6);
  room.PointLight("Bench light R", {1.9f, 2.75f, -0.8f}, warm, 2.0f, 6);
  room.PointLight("Menu wall light", {0, 2.8f, kFront - 1.9f}, glm::vec3(Hex(0xffb066)), 1.6f, 5);
  room.PointLight("Door light", {0, 2.75f, -2.4f}, warm, 1.6f, 6);

  auto housing = room.Mesh([](engine::Mesh& m) { art::FittingHousing(m, 3.0f); });
  auto glow = room.Mesh([](engine::Mesh& m) { art::FittingGlow(m, 3.0f); });
  auto dark = room.Lit(Hex(0x191817), 0.2f);
  auto diffuser = room.Glow(Hex(0xffe2c0));
  for (float x : {-1.9f, 0.0f, 1.9f}) {
    room.Place("Fitting", housing, dark, {x, kHeight - 0.08f, 0}).castShadows = false;
    room.Place("Fitting glow", glow, diffuser, {x, kHeight - 0.085f, 0}).castShadows = false;
  }
  // A warm line of light along the foot and the head of the menu wall.
  auto strip = room.Mesh([](engine::Mesh& m) { art::FittingGlow(m, 3.9f); });
  auto amber = room.Glow(Hex(0xffa040));
  room.Place("Menu wall strip low", strip, amber, {0, 0.1f, kFront - 0.12f}, 90).castShadows =
      false;
  room.Place("Menu wall strip high", strip, amber, {0, 2.62f, kFront - 0.12f}, 90).castShadows =
      false;
}

}  // namespace

void BuildLockerRoomScene(engine::Scene&) {
  auto& root = engine::CreateObject("LockerRoom");
  root.AddComponent<LockerRoomLobby>();
  RoomBuilder room(root.transform);
  BuildShell(room);
  BuildFurniture(room);
  BuildLight(room, root.transform);

  // The gym beyond the door hums on; now and then a locker door closes somewhere.
  using SoundEffects::SoundEffectId;
  auto& ambience = engine::CreateObject("Ambience", &root.transform);
  ambience.AddComponent<SoundEffects::ScenePermanentSoundEfectPlayer>().effectId =
      SoundEffectId::Kordo_LockerRoomGym;
  auto& lockers = ambience.AddComponent<SoundEffects::SceneIntermittentSoundEfectPlayer>();
  lockers.effectId = SoundEffectId::Kordo_LockerRoomLocker;
  lockers.minimumRepeatTime = 12;
  lockers.maximumRepeatTime = 30;
  BuildLobbyMusic(root.transform);
}

}  // namespace Zentri
