// A small lit room drawn through the windowless context: the picture must show light, shadow,
// fog and sky where they belong.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"

namespace kordo::testing {
namespace {

using engine::Hex;

// Builds the room that both tests draw. `camera` and `sun` are null until BuildRoom has run, so it
// must come before Step and before Pixel. The world owns the objects; these pointers only refer to
// them.
class RoomRender : public RenderTest {
 protected:
  engine::Camera* camera = nullptr;
  engine::Light* sun = nullptr;
  // Centre of the tower's top face. It places the tower and is the start of the shadow
  // calculation, so its y must stay equal to the mesh height of 2.2, and the tower's centre at
  // half of that, 1.1.
  glm::vec3 towerTop{1.5f, 2.2f, 4};

  engine::Ref<engine::Material> MakeMaterial(glm::vec4 color, float smoothness = 0.3f) {
    auto material = world.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
    material->SetColor("_Color", color);
    material->SetFloat("_Smoothness", smoothness);
    return material;
  }

  // Returns the component so that the caller can still set isStatic before the first frame.
  engine::MeshRenderer& Place(const std::string& name, engine::Ref<engine::Mesh> mesh,
                              engine::Ref<engine::Material> material, glm::vec3 position,
                              glm::vec3 euler = glm::vec3(0)) {
    auto& object = world.CreateObject(name);
    object.transform.SetPosition(position);
    object.transform.SetLocalEulerAngles(euler);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    return renderer;
  }

  // `fill` gets the empty mesh by reference and adds the shape; the world then keeps the mesh, so
  // several objects can share it.
  template <class F>
  engine::Ref<engine::Mesh> MakeMesh(F fill) {
    auto mesh = world.Own(std::make_unique<engine::Mesh>());
    fill(*mesh);
    return mesh;
  }

  void BuildRoom() {
    auto& settings = world.GetService<engine::RenderSettings>();
    settings.ambientSky = glm::vec3(Hex(0x4a5a7a));
    settings.ambientEquator = glm::vec3(Hex(0x5a4638));
    settings.ambientGround = glm::vec3(Hex(0x201a16)) * 0.5f;
    settings.fogMode = engine::FogMode::Linear;
    // Hex yields linear colour. The fog check in the first test repeats this value, so change both
    // together.
    settings.fogColor = glm::vec3(Hex(0x2a2228));
    // From the eye at z -3 the far wall's face, z 32.85, is 35.85 ahead: past fogEnd and fully
    // fogged. The near wall sample is under 9 units away and gets less than a fifth of the fog.
    settings.fogStart = 3;
    settings.fogEnd = 34;
    settings.skyTop = glm::vec3(Hex(0x1c2f5e));
    settings.skyHorizon = glm::vec3(Hex(0xd08a5a));
    settings.skyGround = glm::vec3(Hex(0x1a1410));

    auto floor = MakeMesh([](auto& m) {
      engine::shapes::Plane(m, {14, 40}, 4);
      for (auto& uv : m.uvs) uv *= glm::vec2(4, 11);  // planks of about 20 cm by 3.6 m
      m.MarkChanged();
    });
    auto wall = MakeMesh([](auto& m) { engine::shapes::Box(m, {0.3f, 3.5f, 40}); });
    auto farWall = MakeMesh([](auto& m) { engine::shapes::Box(m, {14, 5, 0.3f}); });
    auto bench =
        MakeMesh([](auto& m) { engine::shapes::RoundedBox(m, {2.4f, 0.45f, 0.6f}, 0.08f); });
    auto tower = MakeMesh([](auto& m) { engine::shapes::RoundedBox(m, {0.8f, 2.2f, 0.8f}, 0.1f); });
    // Radius and height pairs from bottom to top. The radius is 0 at both ends, which closes the
    // shape.
    auto bag = MakeMesh([](auto& m) {
      engine::shapes::Lathe(m,
                            {{0, -0.55f},
                             {0.22f, -0.5f},
                             {0.28f, -0.3f},
                             {0.28f, 0.35f},
                             {0.22f, 0.5f},
                             {0.05f, 0.56f},
                             {0, 0.56f}},
                            32);
    });
    auto rope = MakeMesh([](auto& m) {
      std::vector<glm::vec3> path;
      for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24;
        // Runs from x -4 to 4, where the posts stand, and sags from 1.1 at the ends to 0.85 in the
        // middle. The points are already world positions, so the rope object is placed at the
        // origin.
        path.push_back({-4 + 8 * t, 1.1f - 0.25f * std::sin(t * 3.14159f), 7});
      }
      engine::shapes::Tube(m, path, {0.05f}, 10);
    });
    auto post = MakeMesh([](auto& m) { engine::shapes::Cylinder(m, 0.09f, 1.4f, 16); });
    auto beam = MakeMesh([](auto& m) { engine::shapes::Box(m, {14, 0.3f, 0.4f}); });
    auto chain = MakeMesh([](auto& m) { engine::shapes::Cylinder(m, 0.015f, 1.35f, 8); });

    // Planks, each a little different, with dark seams between them.
    auto planks = world.Own(std::make_unique<engine::Texture>(128, 128));
    // The floor multiplies its texture coordinates by 4 and 11, so the picture has to tile.
    planks->wrap = engine::TextureWrap::Repeat;
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        const int plank = x / 16;
        // Eight planks of 16 columns. The first column of each is a seam, and so is one row per
        // plank, shifted by 37 so that the ends do not line up: row 0 for plank 0, row 91 for
        // plank 1.
        const bool seam = x % 16 == 0 || (y + plank * 37) % 128 == 0;
        // Off the seams the shade is 200 plus 0 to 40 by plank plus 0 to 8 of grain, at most 248,
        // so it fits the byte it is shifted into. Plank 1, for example, adds 53 % 5 = 3 steps, 30.
        const int shade =
            seam ? 90 : 200 + ((plank * 53) % 5) * 10 + (((x * 7 + y * 3) / 5) % 3) * 4;
        planks->SetPixel(x, y,
                         (static_cast<std::uint32_t>(shade) << 24) |
                             (static_cast<std::uint32_t>(shade * 3 / 4) << 16) |
                             (static_cast<std::uint32_t>(shade / 2) << 8) | 0xff);
      }
    }
    planks->MarkChanged();
    auto wood = MakeMaterial(Hex(0x6a4c3a), 0.45f);
    wood->SetTexture("_MainTex", planks);
    auto charcoal = MakeMaterial(Hex(0x3a3a40), 0.2f);
    auto plaster = MakeMaterial(Hex(0x8a7f76), 0.1f);
    auto accent = MakeMaterial(Hex(0xe8553a), 0.5f);
    auto leather = MakeMaterial(Hex(0x7a1f1f), 0.55f);
    auto ropeRed = MakeMaterial(Hex(0xd23c2c), 0.3f);
    auto steel = MakeMaterial(Hex(0xb8bcc4), 0.8f);

    // Floor, walls and beam are marked static; the other pieces are left as they are.
    Place("Floor", floor, wood, {0, 0, 14}).isStatic = true;
    // Positions are centres: a wall 3.5 high at y 1.75 stands on the floor, and 40 long at z 14 it
    // reaches from -6 to 34, past the eye at -3.
    Place("Left wall", wall, plaster, {-7, 1.75f, 14}).isStatic = true;
    Place("Right wall", wall, plaster, {7, 1.75f, 14}).isStatic = true;
    Place("Far wall", farWall, plaster, {0, 2.5f, 33}).isStatic = true;
    Place("Bench", bench, charcoal, {-3, 0.225f, 3.5f}, {0, 20, 0});
    Place("Bench 2", bench, charcoal, {-3.4f, 0.225f, 10}, {0, 10, 0});
    Place("Tower", tower, accent, {towerTop.x, 1.1f, towerTop.z});
    Place("Bag", bag, leather, {-1.2f, 1.6f, 6});
    Place("Rope", rope, ropeRed, {0, 0, 0});
    Place("Beam", beam, charcoal, {0, 3.4f, 6}).isStatic = true;
    // Spans y 2.125 to 3.475, so it runs a little way into the bag, whose top is at 2.16, and into
    // the beam, whose underside is at 3.25.
    Place("Chain", chain, steel, {-1.2f, 2.8f, 6});
    Place("Post left", post, steel, {-4, 0.7f, 7});
    Place("Post right", post, steel, {4, 0.7f, 7});

    auto& sunObject = world.CreateObject("Sun");
    // The pitch of 42 degrees makes the light fall downwards, which the shadow calculation needs:
    // it divides by the downward part of this direction.
    sunObject.transform.SetLocalEulerAngles({42, -35, 0});
    sun = &sunObject.AddComponent<engine::Light>();
    sun->color = glm::vec3(Hex(0xffd7a8));
    sun->intensity = 2.2f;
    sun->castsShadows = true;

    auto& lamp = world.CreateObject("Lamp");
    lamp.transform.SetPosition({-2.2f, 1.4f, 3});
    auto& point = lamp.AddComponent<engine::Light>();
    point.type = engine::LightType::Point;
    point.color = glm::vec3(Hex(0xff9a4a));
    point.intensity = 4;
    point.range = 6;

    auto& eye = world.CreateObject("Eye");
    eye.transform.SetPosition({0, 1.6f, -3});
    eye.transform.SetLocalEulerAngles({4, 0, 0});
    camera = &eye.AddComponent<engine::Camera>();
    // Well beyond the far wall, about 36 units ahead.
    camera->farClip = 100;
  }

  // Gives the column and row that Image::At expects, with row 0 at the top. The depth is dropped,
  // so the point must be in front of the camera. The parameter hides the fixture's `world`.
  glm::ivec2 Pixel(glm::vec3 world, glm::ivec2 size) const {
    const glm::vec3 p = camera->WorldToScreenPoint(world, glm::vec2(size));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
};

TEST_F(RoomRender, ShowsLightShadowFogAndSky) {
  BuildRoom();
  renderer->SetScreen({960, 540}, false);
  Step();
  const Image image = Screen();
  ASSERT_EQ(image.size, glm::ivec2(960, 540));
  image.Save("room");

  // The tower's shadow on the floor, against the sunlit floor beside it.
  const glm::vec3 down = glm::normalize(sun->transform.Forward());
  // A ray from the top reaches the floor after towerTop.y / -down.y; 0.6 of that stops at height
  // 0.88. `shade` drops this point to y 0, which puts it 60% of the way from the tower's foot to
  // the tip of the shadow, clear of both ends.
  const glm::vec3 shadowOnFloor = towerTop + down * (towerTop.y * 0.6f / -down.y);
  const glm::vec3 sunlitFloor = shadowOnFloor + glm::vec3(-2.2f, 0, -1.2f);
  const glm::ivec2 shade = Pixel({shadowOnFloor.x, 0, shadowOnFloor.z}, image.size);
  const glm::ivec2 lit = Pixel(sunlitFloor, image.size);
  // Averages 4 by 4 pixels to even out the wood's grain. The box is not clamped to the picture, so
  // the projected points must lie at least two pixels inside it.
  const float shadeLuma = Luminance(image.Mean(shade.x - 2, shade.y - 2, shade.x + 2, shade.y + 2));
  const float litLuma = Luminance(image.Mean(lit.x - 2, lit.y - 2, lit.x + 2, lit.y + 2));
  EXPECT_GT(litLuma, shadeLuma * 1.5f)
      << "floor in the sun " << litLuma << ", in shadow " << shadeLuma;

  // The same plaster near and far: the far wall is much closer to the fog's colour.
  const glm::vec3 fog = glm::vec3(engine::LinearToSrgb(Hex(0x2a2228)));
  // Just in front of the left wall's inner face, which is at x -6.85; the far point is likewise
  // 0.05 in front of its wall.
  const glm::ivec2 near = Pixel({-6.84f, 2.5f, 2}, image.size);
  const glm::ivec2 far = Pixel({-2, 3.5f, 32.8f}, image.size);
  const float nearGap = glm::distance(image.Mean(near.x, near.y - 2, near.x + 3, near.y + 2), fog);
  const float farGap = glm::distance(image.Mean(far.x - 2, far.y - 2, far.x + 2, far.y + 2), fog);
  EXPECT_LT(farGap, nearGap * 0.5f) << "near " << nearGap << ", far " << farGap;

  // Above the walls: the sky, blue at the top.
  const glm::vec3 top = image.Mean(400, 0, 560, 8);
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(top.b, 0.15f);
}

TEST_F(RoomRender, QualityLevelsSetShadowsAndRenderScale) {
  BuildRoom();
  renderer->SetScreen({400, 200}, false);
  // The sizes and counts below belong to "Low", so the test stops if index 0 is another level.
  ASSERT_EQ(renderer->qualityLevels.front().name, "Low");
  renderer->SetQualityLevel(0);
  Step();
  glm::ivec2 size;
  renderer->ReadScreen(size);
  // Three quarters of the 400 by 200 screen: ReadScreen reports the size drawn, not the size set.
  EXPECT_EQ(size, glm::ivec2(300, 150));
  EXPECT_EQ(renderer->StatsFor("Eye")->shadowDrawCalls, 0);

  renderer->SetQualityLevel(99);  // clamped to the highest
  EXPECT_EQ(renderer->Quality().name, "High");
  // The counts describe a drawn frame, so the new level needs a Step before they are read.
  Step();
  EXPECT_GT(renderer->StatsFor("Eye")->shadowDrawCalls, 0);
  // The room itself stays within the game's budget for an eye.
  EXPECT_LE(renderer->StatsFor("Eye")->drawCalls, 100);
  EXPECT_LE(renderer->StatsFor("Eye")->triangles, 300000);
}

}  // namespace
}  // namespace kordo::testing
