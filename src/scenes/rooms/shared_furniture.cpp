/*
 * Builds three pieces of furniture out of boxes and rounded slabs. Each function wraps the
 * caller's mesh in a MeshKit, adds parts by centre and size, and ends with Finish, so a new part
 * belongs before that call.
 */
#include "scenes/rooms/shared_furniture.h"

#include "engine/render/material.h"
#include "scenes/rooms/art_variation.h"
#include "scenes/rooms/mesh_kit.h"

namespace Zentri::RoomArt {

using engine::Hex;

// The legs stand 0.2 in from each end, so `length` must stay above 0.4 for the rail between them
// to exist: at 1.6 they are at x = -0.6 and 0.6, and the rail is 1.2 long.
void Bench(engine::Mesh& mesh, float length) {
  MeshKit kit(mesh);
  const glm::vec4 oak = Hex(0x9a6a40);
  const glm::vec4 steel = Hex(0x141414);
  const float height = 0.46f;
  for (int plank = 0; plank < 3; ++plank) {
    const float z = (static_cast<float>(plank) - 1) * 0.12f;
    kit.Rounded({0, height - 0.02f, z}, {length, 0.04f, 0.11f}, 0.01f,
                Shade(oak, 0.92f + 0.06f * static_cast<float>(plank)));
  }
  for (float x : {-length * 0.5f + 0.2f, length * 0.5f - 0.2f}) {
    // Legs run from the floor to 0.42, the underside of the planks.
    kit.Box({x, height * 0.5f - 0.02f, -0.14f}, {0.04f, height - 0.04f, 0.04f}, steel);
    kit.Box({x, height * 0.5f - 0.02f, 0.14f}, {0.04f, height - 0.04f, 0.04f}, steel);
    kit.Box({x, height - 0.06f, 0}, {0.04f, 0.04f, 0.32f}, steel);
    kit.Box({x, 0.06f, 0}, {0.04f, 0.03f, 0.32f}, steel);
  }
  kit.Box({0, 0.12f, 0}, {length - 0.4f, 0.03f, 0.03f}, steel);
  kit.Finish();
}

void Door(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  const glm::vec4 frame = Hex(0x15110e);
  const glm::vec4 leaf = Hex(0x3a2619);
  const glm::vec4 brass = Hex(0xb48a4e);
  kit.Box({0, 1.1f, 0.03f}, {1.0f, 2.2f, 0.04f}, leaf);
  kit.Box({-0.54f, 1.14f, 0.04f}, {0.08f, 2.28f, 0.08f}, frame);
  kit.Box({0.54f, 1.14f, 0.04f}, {0.08f, 2.28f, 0.08f}, frame);
  kit.Box({0, 2.24f, 0.04f}, {1.16f, 0.08f, 0.08f}, frame);
  // The panels' front is at z = 0.055, 5 mm proud of the leaf, so the two faces never coincide and
  // flicker.
  for (float y : {0.55f, 1.65f}) {
    kit.Box({0, y, 0.052f}, {0.8f, 0.7f, 0.006f}, Shade(leaf, 1.15f));
  }
  kit.Box({-0.36f, 1.1f, 0.07f}, {0.06f, 0.3f, 0.02f}, brass);
  kit.Box({0, 0.08f, 0.055f}, {0.9f, 0.16f, 0.01f}, brass);
  kit.Finish();
}

void Mat(engine::Mesh& mesh) {
  MeshKit kit(mesh);
  kit.Rounded({0, 0.006f, 0}, {1.7f, 0.012f, 1.7f}, 0.005f, Hex(0xb0702c));
  // Tops out at 0.015 against the amber's 0.012 and is 4 cm narrower on each side, which leaves
  // the border showing.
  kit.Rounded({0, 0.008f, 0}, {1.62f, 0.014f, 1.62f}, 0.005f, Hex(0x1d1c1b));
  kit.Finish();
}

}  // namespace Zentri::RoomArt
