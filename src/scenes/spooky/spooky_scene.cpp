/*
 * Builds the churchyard scene and paints its chooser picture. BuildSpookyScene gets the shared
 * meshes and ground texture through MadeOnce, then BuildYard places them under one root and
 * BuildLight adds sky, fog, lights and mist. The mesh functions take their variety from Unit, fed
 * with numbers worked out from loop counters, so the same seeds lay out the same yard each time.
 * SpookyPicture uses none of those meshes: it paints a flat likeness from strokes, so a change to
 * the yard has to be repeated there by hand.
 */
#include "scenes/spooky/spooky_scene.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/shapes.h"
#include "scenes/rooms/art_variation.h"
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
using RoomArt::Shade;
using RoomArt::Unit;

// The yard runs along z from kBack, the chapel wall behind the player, to kFar, with side walls at
// x = -kWallX and kWallX. Floor, walls, candles and window light are all placed from these values.
constexpr float kBack = -5.0f;
constexpr float kFar = 40.0f;
constexpr float kWallX = 7.5f;
/// The path the cues come down stays clear of graves this far to each side.
constexpr float kPathHalfWidth = 2.2f;

const glm::vec4 kStone = Hex(0x5a5860);
const glm::vec4 kDarkStone = Hex(0x34323a);
const glm::vec4 kBark = Hex(0x241c18);
const glm::vec4 kPumpkin = Hex(0xc2581a);

engine::Ref<engine::Texture> Ground(engine::World& world) {
  return RoomArt::PaintedTexture(world, "Churchyard ground", 256, [](int x, int y) {
    // Soil shade is drawn once per 16 by 16 pixel block, giving patches, while grass is drawn per
    // pixel. Pixel (40, 20) is in block (2, 1), so its cell number is 2 * 97 + 31 = 225.
    const auto cell = static_cast<std::uint32_t>((x / 16) * 97 + (y / 16) * 31);
    const float grass = Unit(static_cast<std::uint32_t>(y * 256 + x) * 3 + 1);
    const float soil = 0.7f + 0.3f * Unit(cell);
    if (grass > 0.62f) {
      const float g = 0.7f + 0.5f * Unit(static_cast<std::uint32_t>(x * 13 + y));
      return RoomArt::Rgba(34 * g, 44 * g, 30 * g);  // a blade of dead grass
    }
    return RoomArt::Rgba(38 * soil, 32 * soil, 30 * soil);
  });
}

// Vertices are written in yard coordinates, so the finished mesh is placed at the origin. Each
// side gets 12 steps of z, from 1.5 to 30.1, with two rows at each step: 48 graves in one mesh.
void Headstones(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  int n = 0;
  for (float side : {-1.0f, 1.0f}) {
    for (float z = 1.5f; z < kFar - 8; z += 2.6f) {
      for (int row = 0; row < 2; ++row, ++n) {
        // A grave draws from id to id + 5. The stride of 7 keeps those six numbers apart from the
        // next grave's, so a seventh draw still fits but an eighth would share one with its
        // neighbour.
        const auto id = static_cast<std::uint32_t>(n * 7 + 3);
        const float x =
            side * (kPathHalfWidth + 0.9f + 2.2f * static_cast<float>(row) + 0.6f * Unit(id));
        // With Unit between 0 and 1 this leans a stone by up to 8 degrees either way.
        const float lean = (Unit(id + 1) - 0.5f) * 16;
        const glm::vec4 stone = Shade(kStone, 0.6f + 0.6f * Unit(id + 2));
        const float zz = z + 1.2f * Unit(id + 3) + static_cast<float>(row);
        // One draw picks the shape: below 0.2 a cross, from 0.2 up to 0.6 a stone with round
        // corners, and above that one with nearly square corners.
        const float kind = Unit(id + 4);
        if (kind < 0.2f) {  // a cross
          kit.Box({x, 0.55f, zz}, {0.12f, 1.1f, 0.1f}, stone, {lean, 0, lean * 0.5f});
          kit.Box({x, 0.78f, zz}, {0.5f, 0.1f, 0.1f}, stone, {lean, 0, lean * 0.5f});
        } else {
          const float h = 0.6f + 0.5f * Unit(id + 5);
          kit.Rounded({x, h * 0.5f, zz}, {0.55f, h, 0.12f}, kind < 0.6f ? 0.12f : 0.03f, stone,
                      {lean, side * 8, lean * 0.4f});
        }
        // The grave slab lies on the player's side of the stone, from 1.15 to 0.05 in front of its
        // centre.
        kit.Box({x, 0.02f, zz - 0.6f}, {0.6f, 0.04f, 1.1f}, Shade(kDarkStone, 0.8f));
      }
    }
  }
  kit.Finish();
}

void Walls(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  for (float side : {-1.0f, 1.0f}) {
    // Centred at z = 17.5 and 45 long, so it spans exactly kBack to kFar.
    kit.Box({side * kWallX, 0.6f, (kFar + kBack) * 0.5f}, {0.5f, 1.2f, kFar - kBack}, kDarkStone);
    for (float z = kBack; z < kFar; z += 4.0f) {
      kit.Box({side * kWallX, 0.8f, z}, {0.7f, 1.6f, 0.7f}, kStone);
      kit.Box({side * kWallX, 1.65f, z}, {0.8f, 0.1f, 0.8f}, Shade(kStone, 1.2f));
    }
  }
  // The chapel's end wall behind the path, with its broken window.
  kit.Box({-3.6f, 3.0f, kBack}, {5.0f, 6.0f, 0.6f}, kDarkStone);
  // Lower than the left part, 5.2 against 6, so the ruin's top is uneven. The two parts leave a
  // gap from x = -1.1 to 1.1, which the sill and head below close to an opening from y = 1.2 to
  // 5.2.
  kit.Box({3.6f, 2.6f, kBack}, {5.0f, 5.2f, 0.6f}, kDarkStone);
  kit.Box({0, 0.6f, kBack}, {2.2f, 1.2f, 0.6f}, kDarkStone);
  kit.Box({0, 5.6f, kBack}, {2.2f, 0.8f, 0.6f}, kDarkStone);
  // The window's head closes in a pointed arch.
  for (float side : {-1.0f, 1.0f}) {
    // The opposite turns make the two boxes slope down and outwards from the middle, cutting off
    // the opening's upper corners.
    kit.Box({side * 0.82f, 5.16f, kBack}, {1.4f, 0.9f, 0.6f}, kDarkStone, {0, 0, -side * 36.0f});
  }
  kit.Box({0, 3.3f, kBack + 0.05f}, {0.08f, 3.6f, 0.1f}, kStone);  // a mullion left standing
  kit.Finish();
}

// The trunk is the same for every tree; `seed` changes only the branches. Multiplying it by 19
// keeps the trees' draws apart: seeds 0, 1 and 2 use the numbers 0 to 6, 19 to 25 and 38 to 44.
void DeadTree(engine::Mesh& mesh, int seed) {
  MeshKit kit(mesh);
  kit.Add(
      [](engine::Mesh& m) {
        engine::shapes::Tube(m, {{0, 0, 0}, {0.1f, 1.6f, 0}, {-0.1f, 3.2f, 0.1f}, {0.2f, 4.6f, 0}},
                             {0.25f, 0.18f, 0.12f, 0.04f}, 8);
      },
      {0, 0, 0}, kBark);
  for (int i = 0; i < 6; ++i) {
    const auto id = static_cast<std::uint32_t>(seed * 19 + i);
    // Branches start from 1.8 up to 4.05, below the trunk's tip at 4.6, and shorten from 1.4 to
    // 0.65 across the ground as they go up.
    const float y = 1.8f + 0.45f * static_cast<float>(i);
    const float a = 6.28f * Unit(id);
    const float len = 1.4f - 0.15f * static_cast<float>(i);
    const glm::vec3 out{std::cos(a) * len, 0.5f + 0.5f * Unit(id + 1), std::sin(a) * len};
    kit.Add(
        [out](engine::Mesh& m) {
          engine::shapes::Tube(m, {{0, 0, 0}, out * 0.6f + glm::vec3(0, -0.1f, 0), out},
                               {0.07f, 0.04f, 0.01f}, 6);
        },
        {0, y, 0}, kBark);
  }
  kit.Finish();
}

void Pumpkin(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  // The ball's radius is 0.24 but its centre is at 0.2, so it sinks 4 cm into the ground and seems
  // to rest on it.
  kit.Add([](engine::Mesh& m) { engine::shapes::Sphere(m, 0.24f, 14, 8); }, {0, 0.2f, 0}, kPumpkin);
  kit.Cylinder({0, 0.45f, 0}, 0.03f, 0.1f, Hex(0x3a4a20), {10, 0, 8}, 6);
  kit.Finish();
}

// A mesh of its own because it takes the glowing material, while the pumpkin takes the lit one.
// The face is on the -z side and is modelled in the pumpkin's coordinates, so both must be placed
// with the same position and turn.
void PumpkinFace(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  for (float x : {-0.08f, 0.08f}) kit.Box({x, 0.27f, -0.225f}, {0.06f, 0.05f, 0.03f}, glm::vec4(1));
  kit.Box({0, 0.14f, -0.215f}, {0.2f, 0.04f, 0.03f}, glm::vec4(1));
  kit.Finish();
}

void Candle(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Cylinder({0, 0, 0}, 0.03f, 0.22f, Hex(0xd8d0b8), {}, 8);
  kit.Finish();
}

void Flame(engine::Mesh& mesh) {
  engine::shapes::Sphere(mesh, 0.025f, 8, 6);
  // Stretches the ball into a flame reaching from 0.095 to 0.185. The positions are edited
  // directly, without a MeshKit, so the mesh has to be marked as changed afterwards.
  for (auto& p : mesh.positions) p.y = p.y * 1.8f + 0.14f;
  mesh.MarkChanged();
}

// The meshes and texture the yard is placed from. `trees` must not be empty, since BuildYard takes
// an index modulo its size.
struct SpookyAssets {
  engine::Ref<engine::Texture> ground;
  engine::Ref<engine::Mesh> floor, headstones, walls, pumpkin, face, candle, flame, mat;
  std::vector<engine::Ref<engine::Mesh>> trees;
};
engine::Static<std::optional<SpookyAssets>> assets;

SpookyAssets MakeAssets() {
  SpookyAssets a;
  a.ground = Ground(engine::World::Current());
  // The floor is 21 by 55, which is 3 past the walls on each side and 5 past each end once
  // BuildYard centres it at z = 17.5.
  a.floor = MakeRoomMesh(
      [](engine::Mesh& m) { TiledFloor(m, {kWallX * 2 + 6, kFar - kBack + 10}, 8, 3.0f); });
  a.headstones = MakeRoomMesh(Headstones);
  a.walls = MakeRoomMesh(Walls);
  for (int seed = 0; seed < 3; ++seed) {
    a.trees.push_back(MakeRoomMesh([seed](engine::Mesh& m) { DeadTree(m, seed); }));
  }
  a.pumpkin = MakeRoomMesh(Pumpkin);
  a.face = MakeRoomMesh(PumpkinFace);
  a.candle = MakeRoomMesh(Candle);
  a.flame = MakeRoomMesh(Flame);
  a.mat = MakeRoomMesh(RoomArt::Mat);
  return a;
}

/// Three candles that float and bob over the graves on one side.
void FloatingCandles(RoomBuilder& yard, const SpookyAssets& a, glm::vec3 at,
                     engine::Ref<engine::Material> wax, engine::Ref<engine::Material> flame) {
  Bobbing(yard, "Floating candles", 6, [&](int i, engine::Transform& group) -> engine::GameObject& {
    const glm::vec3 offsets[] = {{0, 0.3f, 0}, {0.7f, 0, 1.2f}, {-0.5f, 0.5f, 2.3f}};
    auto& candle = yard.World().CreateObject("Candle", &group);
    candle.transform.SetLocalPosition(at + offsets[i]);
    // Wax and flame need different materials, so they are two objects under one candle, which
    // carries them together. They move, so they are not static.
    for (auto [mesh, material] : {std::pair{a.candle, wax}, std::pair{a.flame, flame}}) {
      auto& part = yard.Place("Candle part", mesh, material, {0, 0, 0}, {}, &candle.transform);
      part.isStatic = false;
      part.castShadows = false;
    }
    return candle;
  });
}

void BuildYard(RoomBuilder& yard, const SpookyAssets& a) {
  yard.Place("Ground", a.floor, yard.Lit(glm::vec4(1), 0.1f, a.ground),
             {0, 0, (kFar + kBack) * 0.5f});
  // White, so the colours stored in the meshes come through; one material serves the stones,
  // walls, mat, trees and pumpkins.
  auto stone = yard.Lit(glm::vec4(1), 0.15f);
  yard.Place("Headstones", a.headstones, stone, {0, 0, 0});
  yard.Place("Walls", a.walls, stone, {0, 0, 0});
  yard.Place("Mat", a.mat, stone, {0, 0, 0});
  const glm::vec3 trees[] = {{-5.2f, 0, 6}, {5.6f, 0, 12}, {-4.8f, 0, 19}, {6.2f, 0, -2.5f}};
  // Four places share three meshes, so the last tree repeats the first. Its turn of 210 degrees
  // keeps the two from looking alike.
  for (std::size_t i = 0; i < std::size(trees); ++i) {
    yard.Place("Dead tree", a.trees[i % a.trees.size()], stone, trees[i],
               {0, 70.0f * static_cast<float>(i), 0});
  }
  auto faces = yard.Glow(Hex(0xffa040));
  for (const glm::vec3 at : {glm::vec3{-1.6f, 0, 1.4f}, glm::vec3{1.7f, 0, 2.2f},
                             glm::vec3{-2.0f, 0, -1.2f}, glm::vec3{2.3f, 0, -0.6f}}) {
    // Each grins towards the path.
    const glm::vec3 turn{0, at.x < 0 ? -120.0f : 120.0f, 0};
    // The face starts out towards -z, and a turn of -120 degrees brings it round to +x for a
    // pumpkin on the left; the right side mirrors this.
    yard.Place("Pumpkin", a.pumpkin, stone, at, turn);
    yard.Place("Pumpkin face", a.face, faces, at, turn).castShadows = false;
  }
  auto wax = yard.Lit(glm::vec4(1), 0.3f);
  auto flame = yard.Glow(Hex(0xffc070));
  FloatingCandles(yard, a, {-4.0f, 1.9f, 4.0f}, wax, flame);
  FloatingCandles(yard, a, {4.2f, 2.1f, 7.5f}, wax, flame);
  // Candles left burning in the chapel window behind the path.
  for (float x : {-0.6f, -0.2f, 0.3f, 0.7f}) {
    yard.Place("Window candle", a.candle, wax, {x, 1.2f, kBack + 0.35f});
    yard.Place("Window flame", a.flame, flame, {x, 1.2f, kBack + 0.35f}).castShadows = false;
  }
}

// The fog ends at 34, before the walls do at 40, so the yard's far end is lost in it. The mist's
// box is tipped by -90 degrees, which lays its 20 along z and makes 0.3 its height. At a rate of 6
// and lives of 7 to 10, about 42 to 60 puffs exist at once, under the cap of 70.
void BuildLight(RoomBuilder& yard) {
  // The fog colour is also the lower two colours of the skybox below; change them together, or the
  // far end shows as an edge against the sky.
  yard.Ambience({.sky = glm::vec3(Hex(0x2a2440)),
                 .equator = glm::vec3(Hex(0x1a1624)),
                 .ground = glm::vec3(Hex(0x0a080c)),
                 .fog = glm::vec3(Hex(0x0b0912)),
                 .fogStart = 8,
                 .fogEnd = 34});
  auto& sky = yard.Root().gameObject.AddComponent<LoadSkybox>();
  // The sky meets the mist at the horizon; the moonlight comes from the moon, high on the left.
  sky.skyboxMaterial = {glm::vec3(Hex(0x1e1636)), glm::vec3(Hex(0x0b0912)),
                        glm::vec3(Hex(0x0b0912))};
  yard.KeyLight("Moonlight", {24, 150, 0}, glm::vec3(Hex(0xa8a0ff)), 0.45f);
  // One light serves each pair of pumpkins and stands about midway between them, so it should move
  // when they do.
  yard.PointLight("Pumpkin light", {-1.8f, 0.5f, 0.2f}, glm::vec3(Hex(0xff8a30)), 1.1f, 4);
  yard.PointLight("Pumpkin light", {2.0f, 0.5f, 0.8f}, glm::vec3(Hex(0xff8a30)), 1.1f, 4);
  yard.PointLight("Window light", {0, 1.6f, kBack + 0.8f}, glm::vec3(Hex(0xffb060)), 1.2f, 5);

  // Mist creeping low over the graves.
  yard.Drift("Ground mist", {0, 0.2f, 10},
             {.box = {13, 20, 0.3f},
              .rate = 6,
              .lifetime = {7, 10},
              .speed = {0.02f, 0.08f},
              .size = {1.2f, 2.4f},
              .colour = Hex(0x6a5a90, 0.06f),
              .maxParticles = 70,
              .euler = {-90, 0, 0},
              .inWorld = false,
              .fadeIn = 0.4f,
              .fadeOut = 0.4f});
}

}  // namespace

void BuildSpookyScene(engine::Scene&) {
  auto& root = engine::CreateObject("Churchyard");
  const auto& a = MadeOnce(assets, MakeAssets);
  RoomBuilder yard(root.transform);
  BuildYard(yard, a);
  BuildLight(yard);
}

// Strokes are laid from back to front, and each covers what is under it. In picture coordinates y
// grows downwards, so `y - h` is the top of a stone.
engine::Ref<engine::Texture> SpookyPicture() {
  RoomArt::Picture p;
  p.Gradient(0, 0.6f, {14, 9, 30}, {40, 28, 62});
  p.Gradient(0.6f, 1, {22, 18, 26}, {12, 10, 12});
  p.Glow(0.22f, 0.2f, 0.4f, {120, 110, 200}, 0.5f);
  p.Disc(0.22f, 0.2f, 0.09f, {236, 232, 255});
  // The wall along the yard, and the headstones before it.
  p.Box(0, 0.54f, 1, 0.6f, {34, 32, 40});
  for (int i = 0; i < 9; ++i) {
    const float x =
        0.04f + 0.11f * static_cast<float>(i) + 0.02f * Unit(static_cast<std::uint32_t>(i));
    // Skips stones that would stand on the path, such as the fifth, whose x starts at 0.48.
    if (x > 0.4f && x < 0.6f) continue;  // the path
    const float h = 0.06f + 0.06f * Unit(static_cast<std::uint32_t>(i + 20));
    const float y = 0.64f + 0.05f * std::abs(x - 0.5f);
    p.Box(x, y - h, x + 0.05f, y, {70, 68, 78});
    // The radius is a fraction of the height, 7.6 pixels, while half the stone's width is 11.2, so
    // the rounded top leaves a shoulder on each side.
    p.Disc(x + 0.025f, y - h, 0.025f, {70, 68, 78});
  }
  // A dead tree against the sky.
  p.Box(0.8f, 0.18f, 0.815f, 0.62f, {18, 14, 14});
  for (int b = 0; b < 5; ++b) {
    const float y = 0.22f + 0.07f * static_cast<float>(b);
    p.Box(0.815f, y, 0.88f - 0.01f * static_cast<float>(b), y + 0.01f, {18, 14, 14});
    p.Box(0.74f + 0.01f * static_cast<float>(b), y + 0.03f, 0.8f, y + 0.04f, {18, 14, 14});
  }
  // Jack-o'-lanterns by the path and candles over the graves.
  for (float x : {0.32f, 0.7f}) {
    // The glow adds light to what is already painted, so it goes first and the pumpkin and its
    // grin stay crisp on top.
    p.Glow(x, 0.86f, 0.2f, {255, 120, 30}, 0.6f);
    p.Disc(x, 0.86f, 0.045f, {190, 80, 20});
    p.Box(x - 0.02f, 0.845f, x + 0.02f, 0.855f, {255, 210, 110});
  }
  for (float x : {0.14f, 0.2f, 0.86f}) {
    p.Glow(x, 0.42f, 0.06f, {255, 190, 110}, 0.8f);
    p.Box(x - 0.004f, 0.42f, x + 0.004f, 0.45f, {220, 210, 190});
  }
  // Comes last so that it darkens every stroke alike.
  p.Vignette(0.45f);
  return p.ToTexture("Spooky picture");
}

}  // namespace Zentri
