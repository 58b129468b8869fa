/*
 * Builds a long, dark arena out of generated meshes and one painted grid texture, and separately
 * paints a flat picture of the same place. Mesh functions such as Hall and Strips only fill
 * geometry; MakeAssets runs them, and the shared result goes to BuildHall, BuildDecor and
 * BuildLight, which place it under one root with materials, motion and lights. The picture takes
 * none of its numbers from the scene, so a change to the arena's layout or colours has to be
 * repeated there by hand.
 */
#include "scenes/future/future_scene.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/shapes.h"
#include "scenes/rooms/art_variation.h"
#include "scenes/rooms/extrusion.h"
#include "scenes/rooms/mesh_kit.h"
#include "scenes/rooms/painted_texture.h"
#include "scenes/rooms/place_pieces.h"
#include "scenes/rooms/room_builder.h"
#include "scenes/rooms/room_picture.h"
#include "session/environments/decorations.h"

namespace Zentri {
namespace {

using engine::Hex;
using RoomArt::Shade;

// The hall runs from -9 to 9 in x, 0 to 7 in y and -6 to 40 in z, with the stage at the origin. It
// is therefore 46 long and centred on z = 17, not on the stage.
constexpr float kHalfWidth = 9.0f;
constexpr float kHeight = 7.0f;
constexpr float kBack = -6.0f;
constexpr float kFar = 40.0f;

const glm::vec4 kPanel = Hex(0x2a2e3c);
const glm::vec4 kTrim = Hex(0x464c60);
const glm::vec4 kCyan = Hex(0x28d8ff);
const glm::vec4 kMagenta = Hex(0xff3ab0);

engine::Ref<engine::Texture> Grid(engine::World& world) {
  return RoomArt::PaintedTexture(world, "Arena grid", 128, [](int x, int y) {
    // Bright lines are two texels wide every 64 and fine ones a single texel every 16. Both
    // periods divide 128, so the texture repeats without a break. The bright test must come first,
    // since texel 0 satisfies both.
    const bool line = x % 64 < 2 || y % 64 < 2;
    const bool fine = x % 16 == 0 || y % 16 == 0;
    if (line) return RoomArt::Rgba(40, 150, 190);
    if (fine) return RoomArt::Rgba(14, 30, 40);
    return RoomArt::Rgba(6, 7, 10);
  });
}

void Stage(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Cylinder({0, 0.04f, 0}, 1.3f, 0.08f, kTrim, {0, 30, 0}, 6);
  // This dark top spans y 0.075 to 0.095, sinking into the base, whose top is at 0.08, so the two
  // never share a surface.
  kit.Cylinder({0, 0.085f, 0}, 1.15f, 0.02f, Hex(0x0b0c10), {0, 30, 0}, 6);
  kit.Finish();
}

void StageRim(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * static_cast<float>(i));
    kit.Box({1.22f * std::sin(a), 0.09f, 1.22f * std::cos(a)}, {1.22f, 0.015f, 0.03f}, kCyan,
            {0, 60.0f * static_cast<float>(i) + 90, 0});
  }
  kit.Finish();
}

/// Wall panels with deep seams, and the stands: tiers of seats rising to each side.
void Hall(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  for (float side : {-1.0f, 1.0f}) {
    for (float z = kBack; z < kFar; z += 3.0f) {
      // Panels are 2.9 long on a pitch of 3, which leaves the 0.1 seams. The last starts at z = 39
      // and runs past the far wall, which hides its end.
      kit.Box({side * kHalfWidth, kHeight * 0.5f, z + 1.5f}, {0.2f, kHeight, 2.9f}, kPanel);
    }
    // Each tier is a solid block from the floor up, one unit further out and half a unit higher
    // than the last: tops at 0.35, 0.85, 1.35 and 1.85. They cover z 2 to 40, leaving the floor
    // around the stage open.
    for (int tier = 0; tier < 4; ++tier) {
      const float x = side * (4.6f + 1.0f * static_cast<float>(tier));
      const float y = 0.35f + 0.5f * static_cast<float>(tier);
      kit.Box({x, y * 0.5f, (kFar + 2) * 0.5f}, {1.0f, y, kFar - 2}, Shade(kPanel, 1.3f));
      // A thin trim along the edge nearest the aisle; multiplying by side keeps it on the inner
      // edge in both stands.
      kit.Box({x - side * 0.45f, y + 0.01f, (kFar + 2) * 0.5f}, {0.08f, 0.02f, kFar - 2}, kTrim);
    }
  }
  kit.Box({0, kHeight * 0.5f, kBack}, {kHalfWidth * 2, kHeight, 0.2f}, kPanel);
  kit.Box({0, kHeight * 0.5f, kFar}, {kHalfWidth * 2, kHeight, 0.2f}, Hex(0x08090c));
  kit.Box({0, kHeight, (kFar + kBack) * 0.5f}, {kHalfWidth * 2, 0.2f, kFar - kBack}, Hex(0x0a0b0f));
  kit.Finish();
}

/// The strips of light along the walls and over the stands, kept to the sides.
void Strips(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  for (float side : {-1.0f, 1.0f}) {
    for (float z = kBack + 3; z < kFar; z += 3.0f) {
      // The wall's inner face is at 8.9, so a strip 0.02 thick centred on 8.89 lies exactly
      // against it. Starting at kBack + 3 puts each strip over a panel seam. The boxes are white
      // because BuildHall supplies the colour as a tint.
      kit.Box({side * (kHalfWidth - 0.11f), 3.5f, z}, {0.02f, 5.5f, 0.05f}, glm::vec4(1));
    }
    kit.Box({side * (kHalfWidth - 0.11f), 0.6f, (kFar + kBack) * 0.5f},
            {0.02f, 0.04f, kFar - kBack}, glm::vec4(1));
    kit.Box({side * (kHalfWidth - 0.11f), kHeight - 0.4f, (kFar + kBack) * 0.5f},
            {0.02f, 0.04f, kFar - kBack}, glm::vec4(1));
    // Behind the player: the gate they came in by, and the wall's own strips.
    kit.Box({side * 1.6f, 1.6f, kBack + 0.11f}, {0.05f, 3.2f, 0.02f}, glm::vec4(1));
    for (float x : {4.0f, 6.5f}) {
      kit.Box({side * x, 3.5f, kBack + 0.11f}, {0.05f, 5.5f, 0.02f}, glm::vec4(1));
    }
  }
  // The gate's lintel: 3.25 wide, to reach the outer edges of the posts at 1.6 either side, each
  // 0.05 wide.
  kit.Box({0, 3.2f, kBack + 0.11f}, {3.25f, 0.05f, 0.02f}, glm::vec4(1));
  kit.Box({0, kHeight - 0.4f, kBack + 0.11f}, {kHalfWidth * 2, 0.04f, 0.02f}, glm::vec4(1));
  kit.Finish();
}

void Pylon(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Box({0, 1.1f, 0}, {0.25f, 2.2f, 0.25f}, kTrim, {0, 45, 0});
  kit.Cylinder({0, 0.05f, 0}, 0.3f, 0.1f, kPanel, {}, 6);
  kit.Finish();
}

void PylonCap(engine::Mesh& mesh) {
  engine::shapes::Sphere(mesh, 0.12f, 12, 8);
}

void Crystal(engine::Mesh& mesh) {
  // With so few divisions the sphere becomes a faceted, eight-sided gem, which the next step
  // stretches to 0.63 above and below its centre.
  engine::shapes::Sphere(mesh, 0.35f, 4, 2);
  for (auto& p : mesh.positions) p.y *= 1.8f;
  // The positions were edited directly, so the mesh has to be told that its data changed.
  mesh.MarkChanged();
}

void HaloRing(engine::Mesh& mesh) {
  engine::shapes::Torus(mesh, 1.3f, 0.035f, 48, 6);
}

struct FutureAssets {
  engine::Ref<engine::Texture> grid;
  engine::Ref<engine::Mesh> floor, stage, rim, hall, strips, pylon, cap, crystal, ring;
};
// Empty until the first build; it outlives a single scene so that later builds can reuse the same
// meshes and texture.
engine::Static<std::optional<FutureAssets>> assets;

FutureAssets MakeAssets() {
  FutureAssets a;
  a.grid = Grid(engine::World::Current());
  // Unlike the hall and strips, which are modelled in arena coordinates, the floor is modelled
  // about its own centre, so BuildHall has to shift it to z = 17.
  a.floor =
      MakeRoomMesh([](engine::Mesh& m) { TiledFloor(m, {kHalfWidth * 2, kFar - kBack}, 8, 2.0f); });
  a.stage = MakeRoomMesh(Stage);
  a.rim = MakeRoomMesh(StageRim);
  a.hall = MakeRoomMesh(Hall);
  a.strips = MakeRoomMesh(Strips);
  a.pylon = MakeRoomMesh(Pylon);
  a.cap = MakeRoomMesh(PylonCap);
  a.crystal = MakeRoomMesh(Crystal);
  a.ring = MakeRoomMesh(HaloRing);
  return a;
}

/// Asks its pylons' lights for a new colour every `seconds`: the arena's pulse.
class ArenaPulse : public engine::Component {
 public:
  engine::Ref<LightingContr> lights;
  float seconds = 2;
  void Start() override { StartRoutine(Beat()); }

 private:
  engine::Routine Beat() {
    // The first pulse comes at once, then one after each wait. The reference is looked up again
    // every lap, so if the lights are gone the loop idles instead of failing, and a changed
    // `seconds` counts from the next wait.
    for (;;) {
      if (auto* l = lights.Get()) l->Pulse();
      co_await engine::Seconds(seconds);
    }
  }
};

void BuildHall(RoomBuilder& arena, const FutureAssets& a) {
  // The grid glows by itself; the floor between its lines stays black.
  auto grid = arena.Glow(glm::vec4(glm::vec3(0.5f), 1));
  grid->SetTexture("_MainTex", a.grid);
  // The grid streams towards the player, as if the arena flew on.
  Stream(arena.Place("Floor", a.floor, grid, {0, 0, (kFar + kBack) * 0.5f}), 0.12f);
  auto panels = arena.Lit(glm::vec4(1), 0.6f);
  arena.Place("Hall", a.hall, panels, {0, 0, 0});
  arena.Place("Stage", a.stage, panels, {0, 0, 0});
  arena.Place("Stage rim", a.rim, arena.Glow(kCyan), {0, 0, 0}).castShadows = false;
  auto& strips = arena.Place("Light strips", a.strips, arena.Glow(glm::vec4(1)), {0, 0, 0});
  strips.castShadows = false;
  strips.gameObject.AddComponent<GlowColour>()._tintColour = Shade(kCyan, 0.55f);
}

void BuildDecor(RoomBuilder& arena, const FutureAssets& a) {
  // Rings of light turning over the stands, one on each side.
  for (float side : {-1.0f, 1.0f}) {
    auto& ring = arena.Place("Halo ring", a.ring, arena.Glow(side < 0 ? kMagenta : kCyan),
                             {side * 6.6f, 5.0f, 12}, {90, side * 20, 0});
    ring.castShadows = false;
    // Opposite signs make the two rings turn as mirror images. World space keeps the axis vertical
    // although the rings are placed tilted.
    Turn(ring, TransformRotator::AxisType::Y, side * 0.4f, TransformRotator::Space::World);
  }
  // Crystals floating over the stands.
  auto crystal = arena.Glow(Hex(0x6a48d8));
  for (float side : {-1.0f, 1.0f}) {
    // Each crystal must hang under the group it is given, so that it moves with it, and must not
    // be static. Index 0 sits at x 5.2, y 3, z 3 and index 2 at 7.2, 3.8, 13, rising with the
    // stands.
    Bobbing(arena, "Floating crystals", 3,
            [&](int i, engine::Transform& group) -> engine::GameObject& {
              const auto n = static_cast<float>(i);
              auto& c = arena.Place("Crystal", a.crystal, crystal,
                                    {side * (5.2f + n), 3.0f + 0.4f * n, 3.0f + 5.0f * n},
                                    {0, 20.0f * n, 0}, &group);
              c.isStatic = false;
              return c.gameObject;
            });
  }
  // Circuits along both walls, from node to node.
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (kHalfWidth - 0.12f);
    float y = 5.4f;
    std::vector<glm::vec3> nodes;
    for (float z = kBack + 1; z < kFar - 4; z += 1.5f) {
      // Two nodes at one height give a level run of 0.75, and the next pair's new height gives a
      // slanted link. Heights go 5.4, 4.8, 5.6, 4.8 and so on, a zigzag along the wall.
      for (float step : {0.0f, 0.75f}) nodes.push_back({x, y, z + step});
      y = y > 5.0f ? 4.8f : 5.6f;
    }
    const glm::vec3 c = glm::vec3(side < 0 ? kMagenta : kCyan) * 0.8f;
    Slung(arena, "Wall circuit", 0.03f, c, c, nodes, "Circuit node");
  }
}

void BuildLight(RoomBuilder& arena, const FutureAssets& a) {
  // Fog is complete at 38, just short of the far wall at 40, so from the stage the hall fades out
  // before its end shows.
  arena.Ambience({.sky = glm::vec3(Hex(0x3c4260)),
                  .equator = glm::vec3(Hex(0x22263a)),
                  .ground = glm::vec3(Hex(0x08080c)),
                  .fog = glm::vec3(Hex(0x040509)),
                  .fogStart = 8,
                  .fogEnd = 38});
  arena.KeyLight("Ceiling light", {70, 20, 0}, glm::vec3(Hex(0xb8c8ff)), 0.5f);
  auto& pulse = arena.World().CreateObject("Pylons", &arena.Root());
  auto& lights = pulse.AddComponent<LightingContr>();
  auto caps = arena.Glow(Hex(0xe8f4ff));
  auto body = arena.Lit(glm::vec4(1), 0.6f);
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 at{side * 2.4f, 0, 0.8f};
    auto& pylon = arena.Place("Pylon", a.pylon, body, at);
    // The pylons' steel glows from within, a cold core under its tint.
    auto& glow = pylon.gameObject.AddComponent<TrailColor>();
    glow._tintColour = glm::vec4(1);
    glow._coreColour = Shade(kCyan, 0.12f);
    // The cap's radius is 0.12, so at 2.3 its underside dips just into the pylon's top at 2.2 and
    // no gap shows.
    arena.Place("Pylon cap", a.cap, caps, at + glm::vec3(0, 2.3f, 0)).castShadows = false;
    lights.lights.emplace_back(arena.PointLight("Pylon light", at + glm::vec3(0, 2.0f, 0),
                                                glm::vec3(1), 0.9f, 6, &pulse.transform));
  }
  // Added after the loop, so the light list already holds both pylons when the routine begins.
  pulse.AddComponent<ArenaPulse>().lights = lights;
  arena.PointLight("Stage light", {0, 3.0f, -0.5f}, glm::vec3(Hex(0x9ab8ff)), 0.8f, 5);
}

}  // namespace

void BuildFutureScene(engine::Scene&) {
  auto& root = engine::CreateObject("Future arena");
  // Only the assets are shared; every call still creates a new root and new objects under it.
  const auto& a = MadeOnce(assets, MakeAssets);
  RoomBuilder arena(root.transform);
  BuildHall(arena, a);
  BuildDecor(arena, a);
  BuildLight(arena, a);
}

engine::Ref<engine::Texture> FuturePicture() {
  RoomArt::Picture p;
  // Positions are fractions of the picture with y running downwards, and 0.58 is the horizon.
  // Later strokes cover earlier ones, so the order here is back to front.
  p.Gradient(0, 0.58f, {6, 7, 14}, {12, 14, 26});
  p.Gradient(0.58f, 1, {6, 8, 12}, {10, 14, 20});
  // The grid on the floor, running to a far vanishing point.
  for (int i = -8; i <= 8; ++i) {
    // Each line is a chain of small boxes 0.008 tall, stepped by 0.007 so that they overlap. The
    // outer lines run off the sides: for i = 8 x reaches about 1.2.
    for (int s = 0; s < 60; ++s) {
      const float t = static_cast<float>(s) / 60.0f;
      const float x = 0.5f + static_cast<float>(i) * 0.09f * t;
      p.Box(x - 0.0015f, 0.58f + 0.42f * t, x + 0.0015f, 0.58f + 0.42f * t + 0.008f,
            {30, 140, 180});
    }
  }
  for (int r = 1; r < 9; ++r) {
    // Squaring bunches the cross lines near the horizon, as distance would: r = 2 lands at about
    // 0.606 and r = 4 at 0.685.
    const float y = 0.58f + 0.42f * std::pow(static_cast<float>(r) / 8.0f, 2.0f);
    p.Box(0, y, 1, y + 0.003f, {30, 140, 180});
  }
  // Wall strips and the two rings of light.
  for (int i = 0; i < 6; ++i) {
    const float x = 0.03f + 0.05f * static_cast<float>(i);
    // Strips nearer the middle start lower but all end at 0.56, so they shorten with distance; the
    // next line mirrors them on the right.
    p.Box(x, 0.2f + 0.03f * static_cast<float>(i), x + 0.004f, 0.56f, {40, 160, 200});
    p.Box(1 - x - 0.004f, 0.2f + 0.03f * static_cast<float>(i), 1 - x, 0.56f, {40, 160, 200});
  }
  for (auto [x, colour] :
       {std::pair{0.2f, glm::vec3(255, 60, 176)}, std::pair{0.8f, glm::vec3(40, 216, 255)}}) {
    // The discs sit at most about 0.011 apart with a radius of 0.008, so they merge into a closed
    // ellipse.
    for (int k = 0; k < 64; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 64.0f;
      p.Disc(x + 0.11f * std::cos(a), 0.3f + 0.05f * std::sin(a), 0.008f, colour);
    }
    p.Glow(x, 0.3f, 0.25f, colour * 0.5f, 0.4f);
  }
  p.Glow(0.5f, 0.98f, 0.25f, {40, 216, 255}, 0.5f);  // the stage's rim
  p.Vignette(0.5f);
  return p.ToTexture("Future picture");
}

}  // namespace Zentri
