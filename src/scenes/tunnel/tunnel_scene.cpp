#include "scenes/tunnel/tunnel_scene.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/fx/fx_assets.h"
#include "engine/render/material.h"
#include "engine/render/shapes.h"
#include "scenes/gym/gym_art.h"
#include "scenes/rooms/art_variation.h"
#include "scenes/rooms/extrusion.h"
#include "scenes/rooms/mesh_kit.h"
#include "scenes/rooms/painted_texture.h"
#include "scenes/rooms/place_pieces.h"
#include "scenes/rooms/room_builder.h"
#include "scenes/rooms/room_picture.h"
#include "scenes/rooms/shared_furniture.h"
#include "session/environments/decorations.h"

namespace Zentri {
namespace {

using engine::Hex;
using RoomArt::Unit;

constexpr float kRadius = 3.4f;
constexpr float kWall = 1.5f;
constexpr float kBack = -4.5f;
constexpr float kFar = 46.0f;
constexpr float kCrown = kWall + kRadius;
constexpr float kTrackX = -2.1f;
constexpr float kWalkwayX = 2.0f;  // where the walkway's edge stands
constexpr float kLampY = 2.0f;
constexpr float kLampSpacing = 7.0f;

const glm::vec4 kSteel = Hex(0x26272a);
const glm::vec4 kRust = Hex(0x4a2c1c);
const glm::vec4 kConcrete = Hex(0x55524c);
const glm::vec4 kTimber = Hex(0x3a2a1e);

engine::Ref<engine::Texture> Concrete(engine::World& world) {
  return RoomArt::PaintedTexture(world, "Tunnel concrete", 256, [](int x, int y) {
    // Coarse patches of damp, fine grit, and a crack here and there.
    const auto patch = static_cast<std::uint32_t>((x / 32) * 131 + (y / 32) * 17);
    const float damp = 0.75f + 0.3f * Unit(patch);
    const float grit = 0.88f + 0.24f * Unit(static_cast<std::uint32_t>(y * 256 + x));
    const bool crack = std::abs((x + y / 3) % 97 - 48) < 1 && Unit(patch + 9) > 0.6f;
    const float s = damp * grit * (crack ? 0.5f : 1.0f);
    return RoomArt::Rgba(62 * s, 60 * s, 56 * s);
  });
}

engine::Ref<engine::Texture> Water(engine::World& world) {
  return RoomArt::PaintedTexture(world, "Drain water", 64, [](int x, int y) {
    const float ripple = 0.6f + 0.4f * std::sin(static_cast<float>(y) * 0.4f +
                                                3 * std::sin(static_cast<float>(x) * 0.2f));
    return RoomArt::Rgba(40 * ripple, 52 * ripple, 58 * ripple);
  });
}

void Track(engine::Mesh& mesh, float length) {
  MeshKit kit(mesh);
  for (float z = 0; z < length; z += 0.8f) {
    const float rot = (Unit(static_cast<std::uint32_t>(z * 10)) - 0.5f) * 6;
    kit.Box({0, 0.04f, z}, {2.2f, 0.08f, 0.22f},
            RoomArt::Shade(kTimber, 0.7f + 0.5f * Unit(static_cast<std::uint32_t>(z * 7))),
            {0, rot, 0});
  }
  for (float side : {-0.72f, 0.72f}) {
    kit.Box({side, 0.14f, length * 0.5f}, {0.07f, 0.12f, length}, kRust);
  }
  kit.Finish();
}

void Walkway(engine::Mesh& mesh, float from, float to) {
  MeshKit kit(mesh);
  const float width = kRadius - kWalkwayX;
  const float length = to - from;
  kit.Box({kWalkwayX + width * 0.5f, 0.22f, from + length * 0.5f}, {width, 0.44f, length},
          kConcrete);
  kit.Box({kWalkwayX + 0.02f, 0.45f, from + length * 0.5f}, {0.06f, 0.03f, length},
          Hex(0x6b5a22));  // a worn yellow edge
  for (float z = from + 1; z < to; z += 2.5f) {
    kit.Box({kWalkwayX + 0.15f, 0.95f, z}, {0.05f, 1.0f, 0.05f}, kSteel);
  }
  kit.Box({kWalkwayX + 0.15f, 1.45f, from + length * 0.5f}, {0.05f, 0.05f, length}, kSteel);
  kit.Box({kWalkwayX + 0.15f, 0.95f, from + length * 0.5f}, {0.03f, 0.03f, length}, kSteel);
  // Pipes and cable runs on the wall above it, on brackets.
  for (int i = 0; i < 3; ++i) {
    const float y = 1.7f + 0.28f * static_cast<float>(i);
    kit.Cylinder({kRadius - 0.2f, y, from + length * 0.5f}, 0.07f + 0.025f * static_cast<float>(i),
                 length, i == 1 ? kRust : kSteel, {90, 0, 0}, 10);
  }
  for (float z = from + 0.5f; z < to; z += 3.0f) {
    kit.Box({kRadius - 0.15f, 1.98f, z}, {0.3f, 0.9f, 0.06f}, kSteel);
  }
  kit.Finish();
}

void CagedLamp(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Box({0, 0, 0.05f}, {0.22f, 0.3f, 0.1f}, kSteel);
  for (float x : {-0.08f, 0.0f, 0.08f}) kit.Box({x, 0, -0.06f}, {0.015f, 0.26f, 0.015f}, kSteel);
  for (float y : {-0.1f, 0.1f}) kit.Box({0, y, -0.06f}, {0.2f, 0.015f, 0.015f}, kSteel);
  kit.Finish();
}

void LampBulb(engine::Mesh& mesh) {
  engine::shapes::Sphere(mesh, 0.07f, 10, 6);
}

void Fan(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  for (int i = 0; i < 5; ++i) {
    const float a = 72.0f * static_cast<float>(i);
    const float r = glm::radians(a);
    kit.Box({0.32f * std::cos(r), 0.32f * std::sin(r), 0}, {0.5f, 0.16f, 0.02f}, kSteel,
            {25, 0, a});
  }
  kit.Cylinder({0, 0, 0}, 0.09f, 0.12f, kRust, {90, 0, 0}, 12);
  kit.Finish();
}

void FanHousing(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Add([](engine::Mesh& m) { engine::shapes::Torus(m, 0.66f, 0.06f, 24, 8); }, {0, 0, 0}, kSteel,
          {90, 0, 0});
  kit.Box({0, 0, 0.08f}, {1.45f, 1.45f, 0.04f}, Hex(0x0d0d0e));
  kit.Finish();
}

void Grate(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  for (float x = -0.6f; x <= 0.61f; x += 0.2f) kit.Box({x, 0, 0}, {0.04f, 0.06f, 1.4f}, kSteel);
  kit.Box({0, 0, -0.72f}, {1.4f, 0.08f, 0.06f}, kSteel);
  kit.Box({0, 0, 0.72f}, {1.4f, 0.08f, 0.06f}, kSteel);
  kit.Finish();
}

void Crates(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Box({0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, kTimber, {0, 8, 0});
  kit.Box({0.7f, 0.3f, 0.1f}, {0.6f, 0.6f, 0.6f}, RoomArt::Shade(kTimber, 1.2f), {0, -5, 0});
  kit.Box({0.35f, 0.85f, 0.05f}, {0.55f, 0.5f, 0.55f}, RoomArt::Shade(kTimber, 0.85f), {0, 20, 0});
  kit.Finish();
}

struct TunnelAssets {
  engine::Ref<engine::Texture> brick, concrete, water;
  engine::Ref<engine::Mesh> vault, floor, endWall, track, walkway, lamp, bulb, fan, housing;
  engine::Ref<engine::Mesh> grate, shaft, drain, crates, mat, door, halo;
};
engine::Static<std::optional<TunnelAssets>> assets;

TunnelAssets MakeAssets() {
  auto& world = engine::World::Current();
  TunnelAssets a;
  a.brick = GymArt::Brick(world);
  a.concrete = Concrete(world);
  a.water = Water(world);
  a.vault = MakeRoomMesh([](engine::Mesh& m) {
    RoomArt::Extrude(m, RoomArt::ArchSection(kRadius, kWall, 18), kBack, kFar, {0, kWall},
                     {1.0f, 1.2f});
  });
  a.floor =
      MakeRoomMesh([](engine::Mesh& m) { TiledFloor(m, {kRadius * 2, kFar - kBack}, 8, 2.0f); });
  a.endWall =
      MakeRoomMesh([](engine::Mesh& m) { TiledBox(m, {kRadius * 2, kCrown, 0.2f}, {1.0f, 1.2f}); });
  a.track = MakeRoomMesh([](engine::Mesh& m) { Track(m, kFar - kBack); });
  a.walkway = MakeRoomMesh([](engine::Mesh& m) { Walkway(m, kBack, kFar); });
  a.lamp = MakeRoomMesh(CagedLamp);
  a.bulb = MakeRoomMesh(LampBulb);
  a.fan = MakeRoomMesh(Fan);
  a.housing = MakeRoomMesh(FanHousing);
  a.grate = MakeRoomMesh(Grate);
  a.shaft = MakeRoomMesh([](engine::Mesh& m) { GymArt::LightShaft(m, 1.3f, kCrown - 0.2f); });
  a.drain = MakeRoomMesh([](engine::Mesh& m) { TiledFloor(m, {0.3f, kFar - kBack}, 1, 1.5f); });
  a.crates = MakeRoomMesh(Crates);
  a.mat = MakeRoomMesh(RoomArt::Mat);
  a.door = MakeRoomMesh(RoomArt::Door);
  a.halo = MakeRoomMesh([](engine::Mesh& m) { engine::shapes::Quad(m, {0.9f, 0.9f}); });
  return a;
}

void BuildShell(RoomBuilder& tunnel, const TunnelAssets& a) {
  const float midZ = (kFar + kBack) * 0.5f;
  auto brick = tunnel.Lit(Hex(0x9a8c80), 0.15f, a.brick);
  tunnel.Place("Vault", a.vault, brick, {0, 0, 0}).castShadows = false;
  tunnel.Place("Back wall", a.endWall, brick, {0, kCrown * 0.5f, kBack - 0.1f});
  tunnel.Place("Far wall", a.endWall, brick, {0, kCrown * 0.5f, kFar + 0.1f});
  tunnel.Place("Floor", a.floor, tunnel.Lit(glm::vec4(1), 0.55f, a.concrete), {0, 0, midZ});
  // The water in the drain runs out of the tunnel, past the player.
  Stream(tunnel.Place("Drain", a.drain, tunnel.Lit(glm::vec4(1), 0.9f, a.water),
                      {kWalkwayX - 0.2f, 0.005f, midZ}),
         -0.35f);
}

void BuildFittings(RoomBuilder& tunnel, const TunnelAssets& a) {
  auto painted = tunnel.Lit(glm::vec4(1), 0.3f);
  tunnel.Place("Track", a.track, painted, {kTrackX, 0, kBack});
  tunnel.Place("Walkway", a.walkway, painted, {0, 0, 0});
  tunnel.Place("Mat", a.mat, painted, {0, 0, 0});
  tunnel.Place("Door", a.door, painted, {-1.6f, 0, kBack});
  tunnel.Place("Crates", a.crates, painted, {-2.6f, 0, kBack + 0.7f});
  tunnel.Place("Fan housing", a.housing, painted, {1.5f, 2.7f, kBack + 0.05f});
  Turn(tunnel.Place("Fan", a.fan, painted, {1.5f, 2.7f, kBack + 0.16f}),
       TransformRotator::AxisType::Z, 1.5f);

  // A cable slung along the crown from hook to hook, sagging between them.
  std::vector<glm::vec3> hooks;
  int hook = 0;
  for (float z = kBack + 0.5f; z < kFar; z += 2.5f, ++hook) {
    hooks.push_back({-0.9f, kCrown - 0.25f - (hook % 2 ? 0.22f : 0.0f), z});
  }
  Slung(tunnel, "Crown cable", 0.025f, glm::vec3(Hex(0x3a3530)), glm::vec3(0), hooks, "Cable hook");
}

void BuildLight(RoomBuilder& tunnel, const TunnelAssets& a) {
  tunnel.Ambience({.sky = glm::vec3(Hex(0x3c352e)),
                   .equator = glm::vec3(Hex(0x2e2721)),
                   .ground = glm::vec3(Hex(0x16130f)),
                   .fog = glm::vec3(Hex(0x050404)),
                   .fogStart = 6,
                   .fogEnd = 34});
  // The street grate behind the mat lets down a cold light.
  tunnel.KeyLight("Grate light", {72, 15, 0}, glm::vec3(Hex(0x9fb4d8)), 0.55f);
  tunnel.Place("Grate", a.grate, tunnel.Glow(Hex(0x0e1218)), {0, kCrown - 0.02f, -2.6f})
      .castShadows = false;
  tunnel
      .Place("Grate shaft", a.shaft, tunnel.Beams(Hex(0xa8c0e8, 0.06f)), {0, kCrown * 0.5f, -2.6f},
             {0, 90, -90})
      .castShadows = false;

  auto housing = tunnel.Lit(glm::vec4(1), 0.4f);
  auto bulbs = tunnel.Glow(glm::vec4(1));
  // The haze around each lamp, turned to the mat, so the far lamps read as light in the dark.
  auto haze = tunnel.Beams(Hex(0xff9a48, 0.22f));
  haze->SetTexture("_MainTex", engine::SoftSpriteTexture());
  int n = 0;
  for (float z = 1.0f; z < kFar - 2; z += kLampSpacing) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (kRadius - 0.08f);
      const glm::vec3 turn{0, side * 90.0f, 0};
      tunnel.Place("Caged lamp", a.lamp, housing, {x, kLampY, z}, turn).castShadows = false;
      auto& bulb = tunnel.Place("Lamp bulb", a.bulb, bulbs, {x - side * 0.12f, kLampY, z}, turn);
      bulb.castShadows = false;
      if (n++ == 0) bulb.gameObject.AddComponent<GlowColour>()._tintColour = Hex(0xffb060);
      tunnel.Place("Lamp haze", a.halo, haze, {x - side * 0.2f, kLampY, z}).castShadows = false;
    }
  }
  // Only the lamps near the mat light the room; further on they are glints in the dark.
  for (float side : {-1.0f, 1.0f}) {
    tunnel.PointLight("Lamp light", {side * (kRadius - 0.5f), kLampY, 1.0f},
                      glm::vec3(Hex(0xffa050)), 2.2f, 8);
  }
  tunnel.PointLight("Door light", {-1.6f, 2.6f, kBack + 0.6f}, glm::vec3(Hex(0xffa050)), 1.4f, 6);
  tunnel.PointLight("Far lamp light", {-(kRadius - 0.5f), kLampY, 1.0f + kLampSpacing},
                    glm::vec3(Hex(0xffa050)), 1.6f, 7);

  // Dust drifting in the lamplight, ahead and above the player, never before their eyes.
  tunnel.Drift("Dust", {0, 3.4f, 5.0f},
               {.box = {5.0f, 5.0f, 1.2f},
                .rate = 5,
                .lifetime = {6, 9},
                .speed = {0.02f, 0.06f},
                .size = {0.01f, 0.02f},
                .colour = Hex(0xd8d0c0, 0.35f),
                .maxParticles = 60,
                .euler = {-90, 0, 0},
                .inWorld = false,
                .fadeIn = 0.3f,
                .fadeOut = 0.3f});
}

}  // namespace

void BuildDarkTunnelScene(engine::Scene&) {
  auto& root = engine::CreateObject("Dark tunnel");
  const auto& a = MadeOnce(assets, MakeAssets);
  RoomBuilder tunnel(root.transform);
  BuildShell(tunnel, a);
  BuildFittings(tunnel, a);
  BuildLight(tunnel, a);
}

engine::Ref<engine::Texture> DarkTunnelPicture() {
  RoomArt::Picture p;
  p.Gradient(0, 1, {14, 12, 11}, {6, 5, 5});
  // The vault's mouth narrowing into the dark, brick lit near and black far.
  for (int ring = 0; ring < 9; ++ring) {
    const float t = static_cast<float>(ring) / 9.0f;
    const float r = 0.62f * (1 - t) + 0.05f;
    const glm::vec3 brick = glm::vec3(70, 40, 30) * (1 - t) * (1 - t);
    p.Disc(0.5f, 0.62f, r, brick * (ring % 2 ? 0.8f : 1.0f));
  }
  p.Disc(0.5f, 0.62f, 0.05f, {3, 3, 3});
  p.Box(0, 0.62f, 1, 1, {20, 19, 18});
  p.Box(0.64f, 0.58f, 1, 1, {40, 38, 35});  // the walkway
  for (int i = 0; i < 10; ++i) {
    const float y = 0.66f + 0.034f * static_cast<float>(i * i) / 9.0f;
    p.Box(0.05f, y, 0.38f, y + 0.012f + 0.002f * static_cast<float>(i), {34, 24, 17});
  }
  p.Box(0.08f, 0.62f, 0.1f, 1, {60, 36, 24});
  p.Box(0.3f, 0.62f, 0.32f, 1, {60, 36, 24});
  // The caged lamps on both walls, growing smaller into the tunnel.
  for (int i = 0; i < 5; ++i) {
    const float t = static_cast<float>(i) / 5.0f;
    const float spread = 0.46f * (1 - t) + 0.04f;
    for (float side : {-1.0f, 1.0f}) {
      const float x = 0.5f + side * spread, y = 0.52f + 0.06f * t;
      p.Glow(x, y, 0.16f * (1 - t) + 0.02f, {255, 150, 70}, 0.7f);
      p.Disc(x, y, 0.012f * (1 - t) + 0.004f, {255, 210, 150});
    }
  }
  p.Glow(0.5f, 0.1f, 0.4f, {120, 140, 180}, 0.35f);  // the grate's light
  p.Vignette(0.5f);
  return p.ToTexture("Dark tunnel picture");
}

}  // namespace Zentri
