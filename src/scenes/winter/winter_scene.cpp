/*
 * Builds a snowy clearing from meshes and a texture made in code, and paints a flat picture of the
 * same place. BuildWinterScene gets its assets through MadeOnce, then BuildClearing places the
 * pieces and BuildLight adds fog, sky, lights and snowfall. The path runs along z through the
 * origin. Several positions are plain numbers repeated between functions, such as lamp lights and
 * their posts, so moving a piece means changing its partner too. WinterPicture uses none of the
 * scene's assets.
 */
#include "scenes/winter/winter_scene.h"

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

// The clearing's extent along z: fir rows begin 2 m in front of kBack and stop before kFar, the
// cabin stands behind kBack, and the ground is sized and centred from both.
constexpr float kBack = -6.0f;
constexpr float kFar = 44.0f;
/// The firs keep this far from the path the cues come down.
constexpr float kClearing = 3.2f;

const glm::vec4 kSnow = Hex(0xdfe6ee);
const glm::vec4 kNeedles = Hex(0x1c2e26);
const glm::vec4 kBark = Hex(0x2e2219);
const glm::vec4 kLog = Hex(0x5a3c26);
const glm::vec4 kIron = Hex(0x202226);

// Brightness is a product of three factors: drift runs from 0.82 to 0.98, grain takes off up to 5%
// and a rare glint adds 15%.
engine::Ref<engine::Texture> SnowTexture(engine::World& world) {
  return RoomArt::PaintedTexture(world, "Snow", 256, [](int x, int y) {
    // Soft drifts, trodden dips and a few glints.
    const float drift = 0.9f + 0.08f * std::sin(static_cast<float>(x) * 0.05f +
                                                std::sin(static_cast<float>(y) * 0.07f) * 2);
    // Counting pixels row by row gives each its own seed, so the grain doesn't repeat within the
    // texture.
    const float grain = 0.95f + 0.05f * Unit(static_cast<std::uint32_t>(y * 256 + x));
    const float glint = Unit(static_cast<std::uint32_t>(y * 7919 + x * 31)) > 0.997f ? 1.15f : 1;
    const float s = drift * grain * glint;
    return RoomArt::Rgba(210 * s, 220 * s, 232 * s);
  });
}

/// A fir of `height` metres: a trunk and tiers of needles, each tier capped with snow.
void Fir(MeshKit& kit, glm::vec3 at, float height, std::uint32_t seed) {
  // Centred at a tenth of the height and a fifth of it long, so the trunk starts at the ground.
  kit.Cylinder(at + glm::vec3(0, height * 0.1f, 0), 0.12f * height / 6, height * 0.2f, kBark, {},
               8);
  const int tiers = 4;
  for (int i = 0; i < tiers; ++i) {
    const float t = static_cast<float>(i) / tiers;
    // Tiers overlap, as each is far taller than the step between them. For a height of 6 the bases
    // lie at 0.9, 1.2, 1.5 and 1.8, the radii shrink from 1.8 to 0.855, and every tier is 2.28
    // tall.
    const float base = height * (0.15f + 0.2f * t);
    const float radius = height * 0.3f * (1 - t * 0.7f);
    const float tall = height * 0.38f;
    const float turn = 360 * Unit(seed + static_cast<std::uint32_t>(i));
    // The seed leaves out the tier, so one tree has one shade of green; the turn above does use
    // it, so the tiers don't line up.
    const glm::vec4 green = Shade(kNeedles, 0.8f + 0.4f * Unit(seed + 40));
    kit.Add(
        [radius, tall](engine::Mesh& m) {
          engine::shapes::Lathe(m, {{0, 0}, {radius, 0}, {radius, 0}, {0, tall}}, 9);
        },
        at + glm::vec3(0, base, 0), green, {0, turn, 0});
    kit.Add(
        [radius, tall](engine::Mesh& m) {
          // The snow has to lie outside the needles. At 0.33 of the tier's height the green cone
          // has narrowed to 0.67 of its radius, and the snow starts at 0.72; its tip also ends 2%
          // higher.
          engine::shapes::Lathe(m,
                                {{0, tall * 0.35f},
                                 {radius * 0.72f, tall * 0.33f},
                                 {radius * 0.72f, tall * 0.33f},
                                 {0, tall * 1.02f}},
                                9);
        },
        at + glm::vec3(0, base, 0), kSnow, {0, turn, 0});
  }
}

// The seed starts at a fixed number and moves on by 7 per tree, more than the few neighbouring
// values one tree draws from, so trees differ while the forest comes out the same each time.
void Forest(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  std::uint32_t seed = 1;
  for (float side : {-1.0f, 1.0f}) {
    for (float z = kBack + 2; z < kFar; z += 2.4f) {
      for (int row = 0; row < 3; ++row, seed += 7) {
        // Trunks of the first row stand 4.4 to 5.8 m from the middle, those of the third 9.6 to 11
        // m. Each row further out also gains a metre in height.
        const float x =
            side * (kClearing + 1.2f + 2.6f * static_cast<float>(row) + 1.4f * Unit(seed));
        const float height = 4.5f + 3.5f * Unit(seed + 1) + static_cast<float>(row);
        Fir(kit, {x, 0, z + 1.6f * Unit(seed + 2)}, height, seed);
      }
    }
  }
  kit.Finish();
}

// Modelled around its own origin with the ground at y = 0. The front wall's centre line lies at z
// = 2, half of kDepth, and CabinWindows relies on that.
void Cabin(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  constexpr float kWidth = 7.0f, kDepth = 4.0f;
  // Log walls, course on course; the front faces +z, towards the clearing.
  for (int course = 0; course < 10; ++course) {
    // Courses rise by 0.27 while a log is 0.28 thick, so neighbours overlap slightly and leave no
    // gap.
    const float y = 0.14f + 0.27f * static_cast<float>(course);
    const glm::vec4 log = Shade(kLog, 0.8f + 0.35f * Unit(static_cast<std::uint32_t>(course)));
    // Turning by 90 degrees lays the upright cylinder along x here and along z for the side walls.
    // The extra 0.4 lets the logs stick out 0.2 past each corner.
    kit.Cylinder({0, y, kDepth * 0.5f}, 0.14f, kWidth + 0.4f, log, {0, 0, 90}, 8);
    kit.Cylinder({0, y, -kDepth * 0.5f}, 0.14f, kWidth + 0.4f, log, {0, 0, 90}, 8);
    kit.Cylinder({kWidth * 0.5f, y, 0}, 0.14f, kDepth + 0.4f, log, {90, 0, 0}, 8);
    kit.Cylinder({-kWidth * 0.5f, y, 0}, 0.14f, kDepth + 0.4f, log, {90, 0, 0}, 8);
  }
  // A snowy roof in two slopes, and a stone chimney.
  for (float side : {-1.0f, 1.0f}) {
    kit.Box({0, 3.35f, side * 1.15f}, {kWidth + 1.0f, 0.18f, 2.9f}, Hex(0x3a2a20),
            {side * -32.0f, 0, 0});
    kit.Box({0, 3.48f, side * 1.17f}, {kWidth + 1.05f, 0.1f, 2.95f}, kSnow, {side * -32.0f, 0, 0});
  }
  kit.Box({2.4f, 3.6f, -0.6f}, {0.7f, 2.2f, 0.7f}, Hex(0x4a4848));
  // Door and window frames on the front.
  kit.Box({-1.8f, 1.05f, kDepth * 0.5f + 0.12f}, {1.0f, 2.1f, 0.08f}, Hex(0x3a2416));
  for (float x : {0.4f, 2.2f}) kit.Box({x, 1.5f, kDepth * 0.5f + 0.1f}, {1.1f, 0.9f, 0.06f}, kBark);
  // Snow heaped along its foot.
  kit.Box({0, 0.1f, kDepth * 0.5f + 0.3f}, {kWidth + 0.6f, 0.2f, 0.5f}, kSnow);
  kit.Finish();
}

// A mesh of its own because the panes glow while the cabin takes a lit material. Both are placed
// at the same point; the x positions repeat those of the frames, and each pane is 0.2 smaller than
// its frame both ways.
void CabinWindows(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  for (float x : {0.4f, 2.2f}) kit.Box({x, 1.5f, 2.15f}, {0.9f, 0.7f, 0.04f}, glm::vec4(1));
  kit.Finish();
}

// The arm points to +x and holds the lantern's cap and base 0.38 out; BuildClearing turns the post
// to aim it.
void LanternPost(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Box({0, 1.0f, 0}, {0.1f, 2.0f, 0.1f}, kLog);
  kit.Box({0.2f, 1.95f, 0}, {0.45f, 0.06f, 0.06f}, kLog);
  kit.Box({0.38f, 1.72f, 0}, {0.18f, 0.05f, 0.18f}, kIron);
  kit.Box({0.38f, 1.5f, 0}, {0.16f, 0.03f, 0.16f}, kIron);
  kit.Box({0, 2.02f, 0}, {0.14f, 0.05f, 0.14f}, kSnow);
  kit.Finish();
}

// Centred on its own origin, unlike the post, so it is placed at the lantern's middle.
void LanternGlass(engine::Mesh& mesh) {
  engine::shapes::Box(mesh, {0.12f, 0.18f, 0.12f});
}

struct WinterAssets {
  engine::Ref<engine::Texture> snow;
  engine::Ref<engine::Mesh> ground, forest, cabin, windows, post, glass, mat;
};
// Empty until the first build of the scene fills it through MadeOnce.
engine::Static<std::optional<WinterAssets>> assets;

WinterAssets MakeAssets() {
  WinterAssets a;
  a.snow = SnowTexture(engine::World::Current());
  // 60 m long and centred at z = 19, the ground spans -11 to 49, enough to reach under the back
  // wall of the cabin.
  a.ground = MakeRoomMesh([](engine::Mesh& m) { TiledFloor(m, {40, kFar - kBack + 10}, 8, 4.0f); });
  a.forest = MakeRoomMesh(Forest);
  a.cabin = MakeRoomMesh(Cabin);
  a.windows = MakeRoomMesh(CabinWindows);
  a.post = MakeRoomMesh(LanternPost);
  a.glass = MakeRoomMesh(LanternGlass);
  a.mat = MakeRoomMesh(RoomArt::Mat);
  return a;
}

void BuildClearing(RoomBuilder& clearing, const WinterAssets& a) {
  clearing.Place("Snow", a.ground, clearing.Lit(glm::vec4(1), 0.35f, a.snow),
                 {0, 0, (kFar + kBack) * 0.5f});
  // White, so the colours given to the mesh pieces show unchanged; forest, cabin, mat and posts
  // share it.
  auto painted = clearing.Lit(glm::vec4(1), 0.2f);
  clearing.Place("Forest", a.forest, painted, {0, 0, 0});
  clearing.Place("Cabin", a.cabin, painted, {1.0f, 0, kBack - 2.2f});
  clearing.Place("Cabin windows", a.windows, clearing.Glow(Hex(0xffb868)), {1.0f, 0, kBack - 2.2f})
      .castShadows = false;
  clearing.Place("Mat", a.mat, painted, {0, 0, 0});
  auto glass = clearing.Glow(Hex(0xffc47a));
  const glm::vec3 posts[] = {{-2.2f, 0, 1.5f}, {2.2f, 0, -1.0f}, {-2.4f, 0, 9.0f}, {2.4f, 0, 16}};
  for (const auto& at : posts) {
    // Posts left of the path keep their arm towards +x and those on the right are turned round, so
    // every lantern hangs over the path side.
    const glm::vec3 turn{0, at.x < 0 ? 0.0f : 180.0f, 0};
    clearing.Place("Lantern post", a.post, painted, at, turn);
    // The glass sits at 1.61, midway between the iron plates at 1.5 and 1.72. Its offset must flip
    // with the post's turn: a post at -2.2 has its glass at -1.82, one at 2.2 at 1.82.
    const glm::vec3 lantern = at + glm::vec3(at.x < 0 ? 0.38f : -0.38f, 1.61f, 0);
    clearing.Place("Lantern", a.glass, glass, lantern).castShadows = false;
  }
}

// The snowfall's limits fit together: 70 flakes a second living up to 10 seconds make at most 700,
// which is maxParticles. Raising rate or lifetime calls for a higher limit. Turned 90 degrees
// about x, the emitter lies flat, and its 20 m side runs along the path.
void BuildLight(RoomBuilder& clearing) {
  // Two of the sky's three colours reuse the fog's, so distant firs fade into the sky without an
  // edge. Fog ends at 40 m, short of the ground's far edge as seen from the origin.
  const glm::vec3 fog = glm::vec3(Hex(0x111a28));
  clearing.Ambience({.sky = glm::vec3(Hex(0x3a4a66)),
                     .equator = glm::vec3(Hex(0x26324a)),
                     .ground = glm::vec3(Hex(0x3a4456)),
                     .fog = fog,
                     .fogStart = 9,
                     .fogEnd = 40});
  auto& sky = clearing.Root().gameObject.AddComponent<LoadSkybox>();
  sky.skyboxMaterial = {glm::vec3(Hex(0x050a18)), fog, fog};
  // A low moon through thin cloud, behind the forest on the right.
  clearing.KeyLight("Moonlight", {22, -140, 0}, glm::vec3(Hex(0xbcd0ff)), 0.55f);
  // Only the two posts nearest the player get a real light, placed by hand close to their glass;
  // the two further down the path merely glow.
  clearing.PointLight("Lantern light", {-1.84f, 1.6f, 1.5f}, glm::vec3(Hex(0xffb060)), 1.2f, 5);
  clearing.PointLight("Lantern light", {1.84f, 1.6f, -1.0f}, glm::vec3(Hex(0xffb060)), 1.2f, 5);
  // Inside the cabin, level with the window at local x = 0.4, which the cabin's offset of 1 puts
  // at 1.4.
  clearing.PointLight("Cabin light", {1.4f, 1.5f, kBack - 0.9f}, glm::vec3(Hex(0xffa050)), 1.4f, 6);

  // Snow falling around the player, drifting a little with the wind.
  clearing.Drift("Snowfall", {0, 7, 6},
                 {.box = {16, 20, 0.5f},
                  .rate = 70,
                  .lifetime = {8, 10},
                  .speed = {0.6f, 0.9f},
                  .size = {0.025f, 0.05f},
                  .colour = Hex(0xf4f8ff, 0.85f),
                  .maxParticles = 700,
                  .euler = {90, 0, 0},
                  .inWorld = true,
                  .fadeIn = 0.1f,
                  .fadeOut = 0.85f});
}

}  // namespace

void BuildWinterScene(engine::Scene&) {
  auto& root = engine::CreateObject("Winter clearing");
  const auto& a = MadeOnce(assets, MakeAssets);
  RoomBuilder clearing(root.transform);
  BuildClearing(clearing, a);
  BuildLight(clearing);
}

// Coordinates run from 0 to 1 with y downwards, and the layers go from back to front: sky and
// snow, moon, firs, lanterns, flakes, and the vignette last over everything.
engine::Ref<engine::Texture> WinterPicture() {
  RoomArt::Picture p;
  p.Gradient(0, 0.62f, {8, 14, 32}, {28, 40, 62});
  p.Gradient(0.62f, 1, {120, 134, 156}, {190, 200, 214});
  p.Glow(0.78f, 0.16f, 0.3f, {150, 170, 220}, 0.4f);
  p.Disc(0.78f, 0.16f, 0.05f, {220, 230, 255});
  // Firs on both sides, the nearer ones taller and darker.
  for (int i = 0; i < 14; ++i) {
    const float t = static_cast<float>(i) / 13.0f;
    // Seven firs go to each side. The left ones end near x = 0.35 and the right ones begin near
    // 0.65, which keeps the middle open for the path.
    const float x = t < 0.5f ? 0.03f + t * 0.7f : 0.62f + (t - 0.5f) * 0.75f;
    const float base = 0.66f + 0.05f * Unit(static_cast<std::uint32_t>(i));
    const float top = 0.18f + 0.25f * Unit(static_cast<std::uint32_t>(i + 30));
    p.Spike(x, top, base, 0.12f + 0.05f * Unit(static_cast<std::uint32_t>(i + 60)), {16, 34, 30});
    // Snow covers the top 30% of the fir, with a width close to what the spike has there.
    p.Spike(x, top, top + (base - top) * 0.3f, 0.05f, {200, 210, 224});
  }
  // Lanterns along the path.
  for (float x : {0.36f, 0.63f}) {
    p.Box(x - 0.004f, 0.56f, x + 0.004f, 0.78f, {40, 28, 20});
    p.Glow(x, 0.56f, 0.16f, {255, 170, 90}, 0.7f);
    p.Box(x - 0.012f, 0.545f, x + 0.012f, 0.575f, {255, 220, 160});
  }
  // Falling snow.
  for (int i = 0; i < 220; ++i) {
    // Three consecutive seeds per flake, for x, y and size, so no two flakes share a draw.
    const float x = Unit(static_cast<std::uint32_t>(i * 3 + 1));
    const float y = Unit(static_cast<std::uint32_t>(i * 3 + 2)) * 0.95f;
    p.Disc(x, y, 0.003f + 0.004f * Unit(static_cast<std::uint32_t>(i * 3 + 3)), {236, 242, 250});
  }
  p.Vignette(0.4f);
  return p.ToTexture("Winter picture");
}

}  // namespace Zentri
