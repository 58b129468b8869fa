/*
 * Makes a locker room's surfaces and furnishings in code: two tile textures worked out pixel by
 * pixel, and meshes put together from simple coloured solids. The mesh builders wrap the caller's
 * mesh in a MeshKit, add their parts and call Finish last. Variation comes from passing tile, slat
 * or leaf numbers to Unit, so no state is carried from one call to the next. Boxes are given by
 * centre and full size, which is why so many positions are halves of a dimension.
 */
#include "scenes/lobby/locker_room_art.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/shapes.h"
#include "scenes/rooms/art_variation.h"
#include "scenes/rooms/mesh_kit.h"
#include "scenes/rooms/painted_texture.h"

namespace Zentri::LockerRoomArt {
using engine::Hex;
using RoomArt::Shade;
using RoomArt::Unit;

engine::Ref<engine::Texture> FloorTiles(engine::World& world) {
  constexpr int kSize = 256;
  constexpr int kTile = kSize / 4;
  return RoomArt::PaintedTexture(world, "Floor tiles", kSize, [](int x, int y) {
    const int tx = x / kTile;
    const int ty = y / kTile;
    // Grout is drawn on two sides of a tile only, as the next tile brings the other two. The
    // joints stay 3 pixels wide even where the texture repeats.
    if (x % kTile < 3 || y % kTile < 3) return RoomArt::Rgba(26, 22, 19);  // grout
    // One seed for each of the sixteen tiles, so a tile has a single shade; the speckle below is
    // seeded by pixel.
    const float tileShade = 0.85f + 0.3f * Unit(static_cast<std::uint32_t>(tx * 31 + ty * 7));
    const float speckle = 0.92f + 0.16f * Unit(static_cast<std::uint32_t>(y * kSize + x + 99));
    const float s = tileShade * speckle;
    return RoomArt::Rgba(70 * s, 64 * s, 58 * s);
  });
}

engine::Ref<engine::Texture> WallTiles(engine::World& world) {
  constexpr int kSize = 256;
  constexpr int kRow = kSize / 4;
  constexpr int kBrick = kSize / 2;
  return RoomArt::PaintedTexture(world, "Wall tiles", kSize, [](int x, int y) {
    const int row = y / kRow;
    const int v = y % kRow;
    // Odd rows move by 64 pixels, half a brick. In row 1, x = 200 becomes 264 and wraps to 8, so
    // the brick cut by the right edge goes on at the left with the same number and shade.
    const int shifted = (x + (row % 2) * kBrick / 2) % kSize;
    const int brick = shifted / kBrick;
    const int u = shifted % kBrick;
    if (u < 3 || v < 3) return RoomArt::Rgba(30, 34, 30);
    // A glaze that catches light along the upper edge and pools darker towards the bottom.
    const float edge = v < 8 ? 1.25f : 1.0f;
    // Falls from 1 at the start of a row to about 0.82 at its end; halfway, at v = 32, it is 0.91.
    const float pool = 1.0f - 0.18f * static_cast<float>(v) / kRow;
    const float tile = 0.9f + 0.2f * Unit(static_cast<std::uint32_t>(row * 17 + brick * 5 + 3));
    const float s = edge * pool * tile;
    return RoomArt::Rgba(38 * s, 78 * s, 64 * s);
  });
}

void Locker(engine::Mesh& mesh, int variant) {
  MeshKit kit(mesh);
  const glm::vec4 body = Hex(0x2e343b);
  // Three door shades take turns, 0.95, 1 and 1.05, so variant 4 looks like variant 1.
  const glm::vec4 door = Shade(Hex(0x414953), 0.95f + 0.05f * static_cast<float>(variant % 3));
  const glm::vec4 slot = Hex(0x0c0d0f);
  const glm::vec4 brass = Hex(0xb48a4e);
  const float w = kLockerWidth;
  const float d = kLockerDepth;
  const float plinth = 0.1f;

  // The back stands at z = 0 and the front at d. Moving the plinth back by 0.03 and making it 0.06
  // shallower keeps it flush behind and sets it in by 0.06 at the front.
  kit.Box({0, plinth * 0.5f, d * 0.5f - 0.03f}, {w, plinth, d - 0.06f}, Hex(0x111214));
  kit.Box({0, plinth + (kLockerHeight - plinth) * 0.5f, d * 0.5f}, {w, kLockerHeight - plinth, d},
          body);
  // The 0.06 taken off is three gaps of 0.02: under the lower door, between the two and above the
  // upper one.
  const float doorHeight = (kLockerHeight - plinth - 0.06f) * 0.5f;
  for (int tier = 0; tier < 2; ++tier) {
    const float bottom = plinth + 0.02f + static_cast<float>(tier) * (doorHeight + 0.02f);
    const float centreY = bottom + doorHeight * 0.5f;
    kit.Box({0, centreY, d + 0.008f}, {w - 0.03f, doorHeight - 0.02f, 0.016f}, door);
    for (int i = 0; i < 5; ++i) {
      const float y = bottom + doorHeight - 0.1f - static_cast<float>(i) * 0.028f;
      // The slots reach from d + 0.015 to d + 0.019 while the door ends at d + 0.016, so they
      // stand just proud of it and the surfaces do not flicker against each other.
      kit.Box({0, y, d + 0.017f}, {w * 0.55f, 0.012f, 0.004f}, slot);
    }
    kit.Box({w * 0.5f - 0.06f, centreY, d + 0.03f}, {0.022f, 0.13f, 0.024f}, brass);
    kit.Box({0, bottom + doorHeight - 0.05f, d + 0.018f}, {0.07f, 0.035f, 0.004f}, brass);
  }
  kit.Box({0, kLockerHeight + 0.015f, d * 0.5f}, {w, 0.03f, d + 0.02f}, Hex(0x1a1c20));
  kit.Finish();
}

void SlatWall(engine::Mesh& mesh, float width, float height) {
  MeshKit kit(mesh);
  const glm::vec4 oak = Hex(0x4a3222);
  kit.Box({0, height * 0.5f, -0.02f}, {width + 0.2f, height + 0.1f, 0.04f}, Hex(0x120e0c));
  const float slat = 0.07f;
  const float gap = 0.03f;
  // Only whole slats are laid, centred on the wall: a width of 2.55 takes 25 of them, from x =
  // -1.2 to 1.2, and the dark backing shows in the rest.
  const int count = static_cast<int>(width / (slat + gap));
  const float start = -static_cast<float>(count - 1) * (slat + gap) * 0.5f;
  for (int i = 0; i < count; ++i) {
    const float shade = 0.85f + 0.3f * Unit(static_cast<std::uint32_t>(i * 13 + 5));
    kit.Box({start + static_cast<float>(i) * (slat + gap), height * 0.5f, 0.03f},
            {slat, height, 0.05f}, Shade(oak, shade));
  }
  kit.Box({0, height + 0.04f, 0.05f}, {width + 0.2f, 0.08f, 0.12f}, Hex(0x17120f));
  // Stands out to z = 0.13, past the slats' 0.055, and so covers their lowest ends.
  kit.Box({0, 0.05f, 0.06f}, {width + 0.2f, 0.1f, 0.14f}, Hex(0x17120f));
  kit.Finish();
}

void FittingHousing(engine::Mesh& mesh, float length) {
  MeshKit kit(mesh);
  kit.Box({0, 0.04f, 0}, {0.24f, 0.08f, length}, Hex(0x191817));
  kit.Finish();
}

void FittingGlow(engine::Mesh& mesh, float length) {
  MeshKit kit(mesh);
  // Leaves 0.04 of the housing's width free at each side and 0.03 of its length at each end. It is
  // centred on its own origin, whereas the housing rises from y = 0, so the two need placing
  // separately.
  kit.Box({0, 0, 0}, {0.16f, 0.01f, length - 0.06f}, glm::vec4(1));
  kit.Finish();
}

void BenchProps(engine::Mesh& mesh, std::uint32_t seed) {
  MeshKit kit(mesh);
  const glm::vec4 cream = Hex(0xd9d0c1);
  const glm::vec4 charcoal = Hex(0x2c2c2e);
  const glm::vec4 amber = Hex(0xd08a3c);
  // Two folded towels, stacked a little askew.
  const float twist = -8 + 16 * Unit(seed);
  kit.Rounded({0, 0.03f, 0}, {0.34f, 0.06f, 0.24f}, 0.025f, cream, {0, twist, 0});
  kit.Rounded({0.01f, 0.09f, 0.005f}, {0.32f, 0.06f, 0.22f}, 0.025f, charcoal, {0, twist + 6, 0});
  // A bottle with an amber cap.
  kit.Cylinder({0.42f, 0.11f, 0.02f}, 0.035f, 0.22f, Hex(0x8a9aa2));
  kit.Cylinder({0.42f, 0.235f, 0.02f}, 0.028f, 0.03f, amber);
  // A kit bag on the floor beside the bench, lying along x.
  kit.Add([](engine::Mesh& m) { engine::shapes::Capsule(m, 0.15f, 0.62f, 16); },
          {-0.35f, -0.31f, 0.34f}, Hex(0x1c1f24), {0, 0, 90});
  kit.Box({-0.35f, -0.16f, 0.34f}, {0.3f, 0.012f, 0.03f}, amber);
  kit.Finish();
}

void Planter(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Add(
      [](engine::Mesh& m) {
        // The outline, as radius and height, starts and ends on the axis, so the pot is closed at
        // the foot and at the top.
        engine::shapes::Lathe(
            m, {{0, 0}, {0.17f, 0}, {0.2f, 0.55f}, {0.2f, 0.55f}, {0.18f, 0.56f}, {0, 0.56f}}, 20);
      },
      {0, 0, 0}, Hex(0x1b1a19));
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 0.9 radians end at 5.4, short of a full turn, so no two balls share a
    // direction. They are much larger than their distance from the middle and merge into one
    // crown.
    const float angle = static_cast<float>(i) * 0.9f;
    const float r = 0.08f + 0.04f * Unit(static_cast<std::uint32_t>(i));
    const glm::vec3 at{std::cos(angle) * r, 0.78f + 0.18f * Unit(static_cast<std::uint32_t>(i + 9)),
                       std::sin(angle) * r};
    kit.Add([](engine::Mesh& m) { engine::shapes::Sphere(m, 0.16f, 10, 7); }, at,
            Shade(Hex(0x2f4a2a), 0.8f + 0.35f * Unit(static_cast<std::uint32_t>(i + 40))));
  }
  kit.Finish();
}

void Clock(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  // The layers are stacked towards the viewer from the wall at z = 0: case to 0.04, dial to 0.05,
  // marks to 0.054 and the hands above them, so none is buried in the one below.
  kit.Cylinder({0, 0, 0.02f}, 0.2f, 0.04f, Hex(0x141312), {90, 0, 0}, 32);
  kit.Cylinder({0, 0, 0.045f}, 0.18f, 0.01f, Hex(0xe6dfd2), {90, 0, 0}, 32);
  for (int hour = 0; hour < 12; ++hour) {
    const float a = static_cast<float>(hour) * 30;
    const float rad = glm::radians(a);
    // Sine for x and cosine for y put hour 0 at the top and run clockwise: hour 3 lands at x =
    // 0.155, y = 0. The turn by -a points each mark at the centre.
    kit.Box({std::sin(rad) * 0.155f, std::cos(rad) * 0.155f, 0.052f}, {0.008f, 0.03f, 0.004f},
            Hex(0x1a1a1a), {0, 0, -a});
  }
  // Ten past ten.
  kit.Box({-0.04f, 0.03f, 0.056f}, {0.012f, 0.1f, 0.004f}, Hex(0x1a1a1a), {0, 0, 60});
  kit.Box({0.05f, 0.05f, 0.058f}, {0.008f, 0.14f, 0.004f}, Hex(0x1a1a1a), {0, 0, -45});
  kit.Finish();
}

}  // namespace Zentri::LockerRoomArt
