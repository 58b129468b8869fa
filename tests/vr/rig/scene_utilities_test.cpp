#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/world_fixture.h"
#include "vr/rig/color_gradient.h"
#include "vr/rig/controller_visuals.h"
#include "vr/rig/grid_generator.h"

namespace Vorta {
namespace {

TEST(GridGenerator, OneCellAndALargerGrid) {
  EXPECT_EQ(GridGenerator::GenerateVerts(1, 1),
            (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}}));
  EXPECT_EQ(GridGenerator::GenerateTris(1, 1), (std::vector<int>{0, 1, 2, 2, 1, 3}));

  const auto verts = GridGenerator::GenerateVerts(2, 3);
  const auto uvs = GridGenerator::GenerateUVs(2, 3);
  const auto tris = GridGenerator::GenerateTris(2, 3);
  ASSERT_EQ(verts.size(), 12u);
  ASSERT_EQ(uvs.size(), 12u);
  ASSERT_EQ(tris.size(), 36u);
  EXPECT_EQ(verts[1 * 4 + 2], glm::vec3(0.5f, 0, 2.0f / 3.0f));
  EXPECT_EQ(uvs[1 * 4 + 2], glm::vec2(0.5f, 2.0f / 3.0f));
  // The last cell's second triangle ends on the far corner.
  EXPECT_EQ(std::vector<int>(tris.end() - 3, tris.end()), (std::vector<int>{10, 7, 11}));
}

TEST(ColorGradient, ColoursBetweenStopsAndMagentaOutside) {
  const glm::vec4 black(0, 0, 0, 1), white(1), red(1, 0, 0, 1);
  const ColorGradient gradient({{0, black}, {0.5f, white}, {1, red}});
  struct Case {
    float at;
    glm::vec4 expected;
  };
  const Case cases[] = {
      {0, black},
      {0.25f, glm::vec4(0.5f, 0.5f, 0.5f, 1)},
      {0.5f, white},  // an inner stop starts the next segment
      {0.75f, glm::vec4(1, 0.5f, 0.5f, 1)},
      {1, ColorGradient::kNoSegment},
      {-0.1f, ColorGradient::kNoSegment},
  };
  for (const auto& c : cases) EXPECT_EQ(gradient.GetColorAt(c.at), c.expected) << c.at;
  EXPECT_EQ(ColorGradient({{0, black}}).GetColorAt(0), ColorGradient::kNoSegment);
}

class ControllerVisualsTest : public kordo::testing::WorldTest {};

TEST_F(ControllerVisualsTest, FourPairsStartOnTheFourthAndWrapToTheFirst) {
  auto& toggle = engine::CreateObject("Controllers").AddComponent<ToggleControllerVisuals>();
  for (int i = 0; i < 4; ++i) {
    toggle.theControllersL.push_back(engine::CreateObject("L" + std::to_string(i)));
    toggle.theControllersR.push_back(engine::CreateObject("R" + std::to_string(i)));
  }
  auto shown = [&] {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) {
      const bool left = toggle.theControllersL[i]->ActiveSelf();
      EXPECT_EQ(left, toggle.theControllersR[i]->ActiveSelf()) << "pairs go together";
      if (left) out.push_back(i);
    }
    return out;
  };
  Step();
  EXPECT_EQ(shown(), std::vector<int>{3});
  toggle.ShowNext();
  EXPECT_EQ(shown(), std::vector<int>{0});
  toggle.ChangeIndex(2);
  EXPECT_EQ(shown(), std::vector<int>{2});
}

TEST_F(ControllerVisualsTest, OneMaterialOverEveryPartThatExists) {
  auto material = world.Own(std::make_unique<engine::Material>());
  auto& model = engine::CreateObject("Model");
  std::vector<engine::MeshRenderer*> parts;
  for (const char* name : {"body", "trigger"}) {
    parts.push_back(
        &engine::CreateObject(name, &model.transform).AddComponent<engine::MeshRenderer>());
  }
  auto& override = model.AddComponent<OverrideControllerMaterial>();
  override.material = material;
  override.UpdateControllerTexture();

  ASSERT_EQ(override.rendererChildren.size(), override.rendererNames.size());
  EXPECT_EQ(override.rendererChildren[0].Get(), parts[0]);
  EXPECT_FALSE(override.rendererChildren[1]) << "no \"button\" part";
  EXPECT_EQ(override.rendererChildren.back().Get(), parts[1]);
  for (auto* part : parts) EXPECT_EQ(part->material.Get(), material.Get());

  // A newly loaded model part is painted once the load reports success.
  parts[0]->material = nullptr;
  override.OnControllerLoaded(false);
  EXPECT_FALSE(parts[0]->material);
  override.OnControllerLoaded(true);
  EXPECT_EQ(parts[0]->material.Get(), material.Get());
}

TEST_F(ControllerVisualsTest, OnlyTheFinishLineRaisesTheVolumesEvent) {
  auto& volume = engine::CreateObject("Volume");
  volume.AddComponent<engine::BoxCollider>().isTrigger = true;
  auto& trigger = volume.AddComponent<TriggerVolumeControllers>();
  int raised = 0;
  trigger.theEvent.Add([&] { ++raised; });

  for (const char* tag : {"Untagged", "Finish"}) {
    auto& line = engine::CreateObject(tag);
    line.tag = tag;
    line.transform.SetPosition({0, 0, 5});
    line.AddComponent<engine::BoxCollider>();
    auto& body = line.AddComponent<engine::Rigidbody>();
    Step();
    body.MovePosition({0, 0, 0});
    Step(2);
  }
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Vorta
