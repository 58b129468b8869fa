/*
 * Generates the gym's plank and brick textures and its furniture meshes from code alone. A texture
 * is painted by a callback that works out one colour from x and y. A mesh builder opens a MeshKit
 * on the caller's mesh, adds coloured parts in the piece's own space and ends with Finish;
 * LightShaft instead writes vertex colours itself. Variation comes from Unit, seeded with numbers
 * such as a plank's or a pane's. WindowPanes must match WindowFrame's grid, and LampGlow must fit
 * PendantLamp's dome.
 */
#include "scenes/gym/gym_art.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/shapes.h"
#include "scenes/rooms/art_variation.h"
#include "scenes/rooms/mesh_kit.h"
#include "scenes/rooms/painted_texture.h"

namespace Zentri::GymArt {
namespace {

using engine::Hex;
using RoomArt::Shade;
using RoomArt::Unit;

const glm::vec4 kSteel = Hex(0x24262a);
const glm::vec4 kBlackSteel = Hex(0x131415);
const glm::vec4 kAmber = Hex(0xb0702c);
const glm::vec4 kCream = Hex(0xd6cdbd);
const glm::vec4 kCharcoal = Hex(0x1c1c1e);

}  // namespace

// Eight planks of 32 pixels cross the tile, which stands for 1.6 m, so a plank is 0.2 m wide. At x
// = 70 the plank is 2 and u is 6. All pixels of a plank derive the same joint from its number,
// which keeps the seam straight.
engine::Ref<engine::Texture> FloorPlanks(engine::World& world) {
  constexpr int kSize = 256;
  constexpr int kPlank = kSize / 8;
  return RoomArt::PaintedTexture(world, "Floor planks", kSize, [](int x, int y) {
    const int plank = x / kPlank;
    const int u = x % kPlank;
    // Each plank has one butt joint, staggered from its neighbours.
    const int joint = static_cast<int>(Unit(static_cast<std::uint32_t>(plank * 17 + 3)) * kSize);
    if (u < 2 || std::abs(y - joint) < 1) return RoomArt::Rgba(20, 14, 11);  // a seam
    const int piece = y < joint ? 0 : 1;
    const float shade =
        0.78f + 0.4f * Unit(static_cast<std::uint32_t>(plank * 31 + piece * 7 + 11));
    const float grain =
        0.9f + 0.1f * std::sin(static_cast<float>(u) * 0.9f + static_cast<float>(y) * 0.05f +
                               6 * Unit(static_cast<std::uint32_t>(plank)));
    const float speckle = 0.94f + 0.12f * Unit(static_cast<std::uint32_t>(y * kSize + x + 5));
    const float s = shade * grain * speckle;
    return RoomArt::Rgba(74 * s, 50 * s, 34 * s);
  });
}

// Sixteen courses of four bricks fill a tile. The even number of courses lets the running bond
// continue over the top and bottom edges.
engine::Ref<engine::Texture> Brick(engine::World& world) {
  constexpr int kSize = 256;
  constexpr int kCourse = 16;
  constexpr int kBrick = 64;
  return RoomArt::PaintedTexture(world, "Brick", kSize, [](int x, int y) {
    const int course = y / kCourse;
    const int v = y % kCourse;
    // Odd courses move half a brick, 32 pixels. The wrap makes the halves at both edges one brick:
    // in course 1, x = 240 gives 16 and x = 10 gives 42, both in brick 0, so the tile repeats
    // without a break in shade.
    const int along = (x + (course % 2) * (kBrick / 2)) % kSize;
    const int brick = along / kBrick;
    const int u = along % kBrick;
    if (v < 2 || u < 2) {
      const float m = 0.9f + 0.2f * Unit(static_cast<std::uint32_t>(y * kSize + x));
      return RoomArt::Rgba(58 * m, 52 * m, 46 * m);  // mortar
    }
    const auto id = static_cast<std::uint32_t>(course * 13 + brick * 101 + 7);
    const float shade = 0.72f + 0.45f * Unit(id);
    // A few bricks are sooted darker, a few are a lighter, yellower clay.
    const float soot = Unit(id + 50) > 0.85f ? 0.65f : 1.0f;
    const float clay = Unit(id + 90) > 0.9f ? 1.25f : 1.0f;
    const float speckle = 0.9f + 0.2f * Unit(static_cast<std::uint32_t>(y * 977 + x * 13));
    const float s = shade * soot * speckle;
    // Clay scales red by 1.25, green by about 1.56 and leaves blue alone, which turns the brick
    // yellower as well as lighter.
    return RoomArt::Rgba(104 * s * clay, 50 * s * clay * clay, 36 * s);
  });
}

void Ring(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  const float half = kRingSize * 0.5f;
  const float deck = kRingSize + 0.7f;
  // The platform and its skirt, with an amber band under the apron.
  kit.Box({0, kRingHeight * 0.5f, 0}, {deck, kRingHeight, deck}, kCharcoal);
  kit.Box({0, kRingHeight - 0.12f, 0}, {deck + 0.02f, 0.05f, deck + 0.02f}, kAmber);
  // The canvas, a shade lighter inside the ropes, and a dim ring in its middle.
  kit.Box({0, kRingHeight + 0.02f, 0}, {deck, 0.04f, deck}, Hex(0x5e5850));
  // The layers from here rise in small steps, with tops at 0.95, 0.9545 and 0.9565, so none shares
  // a plane with the one below. The smaller disc covers the larger but for a rim 0.1 wide.
  kit.Box({0, kRingHeight + 0.03f, 0}, {kRingSize, 0.04f, kRingSize}, Hex(0x7a7268));
  kit.Cylinder({0, kRingHeight + 0.052f, 0}, 0.95f, 0.005f, Hex(0x8a5a30), {}, 40);
  kit.Cylinder({0, kRingHeight + 0.054f, 0}, 0.85f, 0.005f, Hex(0x7a7268), {}, 40);

  const float top = kRingHeight + 0.05f;
  // Counts the corners in loop order, so 0 is (-x, -z) and 3 is (+x, +z), a diagonal pair.
  int corner = 0;
  for (float x : {-half, half}) {
    for (float z : {-half, half}) {
      kit.Cylinder({x, top + 0.75f, z}, 0.06f, 1.5f, kSteel);
      // Two opposite corners in the accent, the neutral two in cream.
      const glm::vec4 pad = (corner == 0 || corner == 3) ? kAmber : kCream;
      kit.Rounded({x, top + 0.85f, z}, {0.2f, 1.05f, 0.2f}, 0.05f, pad);
      ++corner;
    }
  }
  const glm::vec4 ropes[] = {kCream, kAmber, kCream};
  const float heights[] = {0.45f, 0.85f, 1.25f};
  for (int i = 0; i < 3; ++i) {
    const float y = top + heights[i];
    kit.Rounded({0, y, -half}, {kRingSize, 0.045f, 0.045f}, 0.02f, ropes[i]);
    kit.Rounded({0, y, half}, {kRingSize, 0.045f, 0.045f}, 0.02f, ropes[i]);
    kit.Rounded({-half, y, 0}, {0.045f, 0.045f, kRingSize}, 0.02f, ropes[i]);
    kit.Rounded({half, y, 0}, {0.045f, 0.045f, kRingSize}, 0.02f, ropes[i]);
  }
  // Steps up to the front-left corner.
  for (int step = 0; step < 3; ++step) {
    // Steps are 0.3, 0.6 and 0.9 high, the last level with the platform. The lowest lies furthest
    // out, and the 0.32 stride equals the tread depth, so they meet without a gap.
    const float h = kRingHeight * static_cast<float>(step + 1) / 3.0f;
    const float out = 0.32f * static_cast<float>(2 - step);
    kit.Box({-half + 0.1f, h * 0.5f, -deck * 0.5f - 0.16f - out}, {0.7f, h, 0.32f}, Hex(0x3a3633));
  }
  kit.Finish();
}

// variant must not be negative, as it indexes the leathers through % 3; 4 gives the second one.
// drop has to exceed 0.12, where the chains start, for them to hang downwards.
void HeavyBag(engine::Mesh& mesh, int variant, float drop) {
  MeshKit kit(mesh);
  const glm::vec4 leathers[] = {Hex(0x3a1714), Hex(0x18181a), Hex(0x4e321e)};
  const glm::vec4 leather = leathers[variant % 3];
  constexpr float kBagLength = 1.15f;
  constexpr float kRadius = 0.19f;
  const float top = -drop;
  // Four chains meet at a swivel under the rail.
  kit.Cylinder({0, -0.06f, 0}, 0.03f, 0.12f, kSteel);
  for (int i = 0; i < 4; ++i) {
    const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
    const glm::vec3 foot{std::cos(a) * kRadius * 0.8f, top, std::sin(a) * kRadius * 0.8f};
    const glm::vec3 head{0, -0.12f, 0};
    // A cylinder is placed by its middle, so each chain needs a midpoint and a length. With a drop
    // of 0.75 the foot lies 0.63 below the head and 0.152 out, giving about 0.65.
    const glm::vec3 mid = (foot + head) * 0.5f;
    const float len = glm::length(foot - head);
    const float tiltX = glm::degrees(std::atan2(foot.z, -(foot.y - head.y)));
    const float tiltZ = -glm::degrees(std::atan2(foot.x, -(foot.y - head.y)));
    kit.Cylinder(mid, 0.008f, len, Hex(0x55575c), {tiltX, 0, tiltZ}, 6);
  }
  kit.Cylinder({0, top - 0.03f, 0}, kRadius * 0.92f, 0.06f, Shade(leather, 0.7f), {}, 20);
  kit.Add([&](engine::Mesh& m) { engine::shapes::Capsule(m, kRadius, kBagLength, 20); },
          {0, top - kBagLength * 0.5f - 0.02f, 0}, leather);
  kit.Cylinder({0, top - 0.2f, 0}, kRadius + 0.004f, 0.07f, kCream, {}, 20);
  kit.Cylinder({0, top - kBagLength + 0.18f, 0}, kRadius + 0.004f, 0.05f, Shade(kAmber, 0.9f), {},
               20);
  kit.Finish();
}

// The web overlaps both flanges by 4 mm to leave no slit. The beam is 0.4 deep in all, and the gym
// scene hangs its lamps and rail hangers from that underside, so the depth cannot change alone.
void Beam(engine::Mesh& mesh, float length) {
  MeshKit kit(mesh);
  kit.Box({0, -0.012f, 0}, {length, 0.024f, 0.22f}, kSteel);
  kit.Box({0, -0.2f, 0}, {length, 0.36f, 0.02f}, Shade(kSteel, 0.85f));
  kit.Box({0, -0.388f, 0}, {length, 0.024f, 0.22f}, kSteel);
  kit.Finish();
}

void Column(engine::Mesh& mesh, float height) {
  MeshKit kit(mesh);
  kit.Box({0, height * 0.5f, -0.14f}, {0.3f, height, 0.024f}, kSteel);
  kit.Box({0, height * 0.5f, 0.14f}, {0.3f, height, 0.024f}, kSteel);
  kit.Box({0, height * 0.5f, 0}, {0.02f, height, 0.28f}, Shade(kSteel, 0.85f));
  kit.Box({0, 0.015f, 0}, {0.46f, 0.03f, 0.46f}, kBlackSteel);
  // A 6.5 m column gets seven rows, from 0.6 to 6.0. Each rivet is sunk 3 mm into the flange and
  // stands out 9 mm.
  for (float y = 0.6f; y < height; y += 0.9f) {
    for (float z : {-0.155f, 0.155f}) {
      for (float x : {-0.1f, 0.1f}) {
        kit.Box({x, y, z}, {0.025f, 0.025f, 0.012f}, Shade(kSteel, 1.3f));
      }
    }
  }
  kit.Finish();
}

void WindowFrame(engine::Mesh& mesh, float width, float height) {
  MeshKit kit(mesh);
  constexpr float kFrame = 0.09f;
  constexpr float kMullion = 0.035f;
  kit.Box({-width * 0.5f, height * 0.5f, 0}, {kFrame, height, 0.14f}, kBlackSteel);
  kit.Box({width * 0.5f, height * 0.5f, 0}, {kFrame, height, 0.14f}, kBlackSteel);
  kit.Box({0, height, 0}, {width + kFrame, kFrame, 0.14f}, kBlackSteel);
  kit.Box({0, 0, 0}, {width + kFrame, kFrame, 0.14f}, kBlackSteel);
  // Inner bars only, at thirds here and quarters below: for a width of 2.4 these stand at -0.4 and
  // 0.4.
  for (int i = 1; i < 3; ++i) {
    const float x = -width * 0.5f + width * static_cast<float>(i) / 3.0f;
    kit.Box({x, height * 0.5f, 0}, {kMullion, height, 0.06f}, kBlackSteel);
  }
  for (int i = 1; i < 4; ++i) {
    const float y = height * static_cast<float>(i) / 4.0f;
    kit.Box({0, y, 0}, {width, kMullion, 0.06f}, kBlackSteel);
  }
  // The sill is a slab of worn stone set into the brick.
  kit.Box({0, -0.07f, 0.1f}, {width + 0.3f, 0.08f, 0.34f}, Hex(0x3c3632));
  kit.Finish();
}

void WindowPanes(engine::Mesh& mesh, float width, float height) {
  MeshKit kit(mesh);
  const float paneW = width / 3.0f;
  const float paneH = height / 4.0f;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Old glass: each pane catches the light a little differently; higher panes are brighter.
      const float shade = 0.72f + 0.16f * Unit(static_cast<std::uint32_t>(row * 3 + col + 21)) +
                          0.05f * static_cast<float>(row);
      // The glass sits within the depth of the mullions, so the bars stand proud of it on both
      // sides. A 2.4 by 3.6 window has panes of 0.8 by 0.9.
      kit.Box({-width * 0.5f + paneW * (static_cast<float>(col) + 0.5f),
               paneH * (static_cast<float>(row) + 0.5f), -0.02f},
              {paneW, paneH, 0.01f}, glm::vec4(glm::vec3(shade), 1));
    }
  }
  kit.Finish();
}

void PendantLamp(engine::Mesh& mesh, float drop) {
  MeshKit kit(mesh);
  // The cord ends at the crown of the dome, whose rim is 0.34 lower: with a drop of 2.2 the
  // opening is at -2.54.
  kit.Cylinder({0, -drop * 0.5f, 0}, 0.008f, drop, kCharcoal, {}, 6);
  kit.Add(
      [](engine::Mesh& m) {
        engine::shapes::Lathe(m,
                              {{0.3f, 0},
                               {0.3f, 0},
                               {0.27f, 0.06f},
                               {0.17f, 0.2f},
                               {0.07f, 0.29f},
                               {0.05f, 0.33f},
                               {0.05f, 0.33f},
                               {0, 0.34f}},
                              24);
      },
      {0, -drop - 0.34f, 0}, Hex(0x23302b));
  kit.Finish();
}

void LampGlow(engine::Mesh& mesh, float drop) {
  MeshKit kit(mesh);
  // Lies 0.04 above the rim, where the dome is 0.28 in radius, so the disc fits inside. White, as
  // the colour is left to the material.
  kit.Cylinder({0, -drop - 0.3f, 0}, 0.27f, 0.01f, glm::vec4(1), {}, 24);
  kit.Finish();
}

void DumbbellRack(engine::Mesh& mesh, float length) {
  MeshKit kit(mesh);
  for (float x : {-length * 0.5f + 0.05f, length * 0.5f - 0.05f}) {
    kit.Box({x, 0.4f, -0.2f}, {0.05f, 0.8f, 0.05f}, kBlackSteel);
    kit.Box({x, 0.4f, 0.2f}, {0.05f, 0.8f, 0.05f}, kBlackSteel);
  }
  const float tiers[] = {0.35f, 0.75f};
  const float depths[] = {0.14f, -0.1f};
  // Rounded down: a 2.6 rack holds 7, spaced about 0.37 apart. Below 0.34 the count is 0 and the
  // loop, with its division, is skipped.
  const int count = static_cast<int>(length / 0.34f);
  for (int t = 0; t < 2; ++t) {
    kit.Box({0, tiers[t] - 0.05f, depths[t]}, {length, 0.04f, 0.28f}, kSteel, {-12, 0, 0});
    for (int i = 0; i < count; ++i) {
      const float x =
          -length * 0.5f + (static_cast<float>(i) + 0.5f) * length / static_cast<float>(count);
      // Heads grow over five steps and start larger on the upper tier, from 0.055 to 0.127
      // overall; y adds the same radius so that each one rests at its tier's height.
      const float heft = 0.055f + 0.012f * static_cast<float>(i % 5 + t * 2);
      const float y = tiers[t] + heft;
      kit.Cylinder({x, y, depths[t]}, 0.012f, 0.3f, Hex(0x8c8c90), {90, 0, 0}, 8);
      for (float end : {-0.11f, 0.11f}) {
        kit.Cylinder({x, y, depths[t] + end}, heft, 0.08f, Hex(0x17181a), {90, 0, 0}, 6);
      }
    }
  }
  kit.Finish();
}

void RollerShutter(engine::Mesh& mesh, float width, float height) {
  MeshKit kit(mesh);
  kit.Box({0, height + 0.22f, 0.1f}, {width + 0.4f, 0.44f, 0.3f}, kBlackSteel);
  kit.Box({-width * 0.5f - 0.1f, height * 0.5f, 0.05f}, {0.2f, height, 0.16f}, kBlackSteel);
  kit.Box({width * 0.5f + 0.1f, height * 0.5f, 0.05f}, {0.2f, height, 0.16f}, kBlackSteel);
  for (float y = 0.05f; y < height; y += 0.1f) {
    // Scaled before the cast: y alone would give the same seed to ten slats in a row.
    const float shade = 0.9f + 0.15f * Unit(static_cast<std::uint32_t>(y * 100));
    kit.Box({0, y, 0}, {width, 0.085f, 0.03f}, Shade(Hex(0x2c3034), shade));
  }
  kit.Box({0, 0.04f, 0.03f}, {width, 0.08f, 0.05f}, kAmber);
  kit.Finish();
}

void SpeedBag(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Box({0, 1.3f, 0.04f}, {0.5f, 0.9f, 0.06f}, kBlackSteel);
  kit.Box({0, 1.72f, 0.34f}, {0.06f, 0.06f, 0.6f}, kSteel);
  kit.Rounded({0, 1.78f, 0.42f}, {0.7f, 0.06f, 0.62f}, 0.02f, Hex(0x3a2a1e));
  kit.Cylinder({0, 1.7f, 0.48f}, 0.01f, 0.1f, kSteel);
  kit.Add([](engine::Mesh& m) { engine::shapes::Sphere(m, 0.1f, 16, 12); }, {0, 1.55f, 0.48f},
          Hex(0x6a3a20));
  kit.Finish();
}

void LightShaft(engine::Mesh& mesh, float width, float length) {
  engine::shapes::Plane(mesh, {length, width}, 8);
  // Brightest where it enters, fading out to nothing where it meets the floor.
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const float t = std::clamp(mesh.positions[i].x / length + 0.5f, 0.0f, 1.0f);
    const float edge = 1.0f - std::abs(mesh.positions[i].z) / (width * 0.5f);
    mesh.colors.resize(mesh.positions.size(), glm::vec4(1));
    // Alpha falls with the square of the remaining length and fades over the outer third of each
    // half: at t = 0.5 and edge = 0.2 it is 0.25 * 0.6 = 0.15.
    mesh.colors[i] = glm::vec4(1, 1, 1, (1.0f - t) * (1.0f - t) * std::clamp(edge * 3, 0.f, 1.f));
  }
  mesh.MarkChanged();
}

}  // namespace Zentri::GymArt
