// Coming back to a room reuses the art its first visit made: the meshes, textures and (in the
// locker room) materials of the second visit are the very ones of the first, and every piece of
// the room is drawn with them.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/gym/gym_scene.h"
#include "scenes/lobby/locker_room_scene.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

/// What the renderers of a loaded room draw with.
struct RoomArtInUse {
  std::set<const engine::Object*> meshes, materials, textures;
  int renderers = 0;
};

RoomArtInUse ArtInUse(const engine::World& world) {
  RoomArtInUse art;
  for (const auto* renderer : world.FindObjectsOfType<engine::MeshRenderer>()) {
    ++art.renderers;
    art.meshes.insert(renderer->mesh.Get());
    art.materials.insert(renderer->material.Get());
    for (const auto& [property, texture] : renderer->material->Textures()) {
      art.textures.insert(texture.Get());
    }
  }
  return art;
}

struct RoomCase {
  const char* scene;
  engine::SceneBuilder build;
  bool sharesMaterials;  // the gym's beams fade in by changing their material on every visit
  friend void PrintTo(const RoomCase& room, std::ostream* out) { *out << room.scene; }
};

class RoomVisits : public kordo::testing::WorldTest,
                   public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomVisits, ASecondVisitDrawsWithTheArtOfTheFirst) {
  const RoomCase& room = GetParam();
  engine::SceneRegistry::Add(room.scene, room.build);

  ASSERT_NE(world.LoadScene(room.scene), nullptr);
  Step();
  const RoomArtInUse first = ArtInUse(world);
  ASSERT_GT(first.renderers, 20);
  ASSERT_FALSE(first.textures.empty());
  EXPECT_EQ(first.meshes.count(nullptr), 0u) << "every piece has its mesh";

  world.UnloadScene(*world.FindScene(room.scene));
  Step();
  ASSERT_EQ(ArtInUse(world).renderers, 0);

  ASSERT_NE(world.LoadScene(room.scene), nullptr);
  Step();
  const RoomArtInUse second = ArtInUse(world);
  EXPECT_EQ(second.renderers, first.renderers);
  EXPECT_EQ(second.meshes, first.meshes);
  EXPECT_EQ(second.textures, first.textures);
  if (room.sharesMaterials) EXPECT_EQ(second.materials, first.materials);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomVisits,
                         ::testing::Values(RoomCase{kLockerRoomScene, BuildLockerRoomScene, true},
                                           RoomCase{kGymDayScene, BuildGymDayScene, false},
                                           RoomCase{kGymNightScene, BuildGymNightScene, false}),
                         [](const auto& info) {
                           std::string name = info.param.scene;
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace Zentri
