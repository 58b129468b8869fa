// Which lights a pass takes, and what point and spot lights reach.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_lights.h"
#include "engine/render/shapes.h"

namespace kordo::testing {
namespace {

engine::Light& AddLight(engine::World& world, engine::LightType type, glm::vec3 position,
                        float intensity = 1) {
  auto& object = world.CreateObject("Light");
  object.transform.SetPosition(position);
  auto& light = object.AddComponent<engine::Light>();
  light.type = type;
  light.intensity = intensity;
  return light;
}

class LightChoice : public WorldTest {};

TEST_F(LightChoice, TakesTheBrightestSunAndTheNearestLocalLights) {
  auto& settings = world.GetService<engine::RenderSettings>();
  AddLight(world, engine::LightType::Directional, {}, 0.5f);
  auto& bright = AddLight(world, engine::LightType::Directional, {}, 2);
  // Colour times intensity gives the expected sun: (1, 0.5, 0.25) * 2 = (2, 1, 0.5).
  bright.color = {1, 0.5f, 0.25f};
  auto& far = AddLight(world, engine::LightType::Point, {0, 0, 30});
  auto& near = AddLight(world, engine::LightType::Spot, {0, 0, 2});
  auto& middle = AddLight(world, engine::LightType::Point, {0, 0, 9});
  // At 1 m this would be the nearest of all, so it would take the first place if disabled lights
  // were counted.
  AddLight(world, engine::LightType::Point, {0, 0, 1}).SetEnabled(false);
  Step();

  // The enabled local lights stand 2, 9 and 30 m from the origin, so a limit of two leaves out the
  // one at 30.
  auto lights = engine::GatherLights(settings, {0, 0, 0}, 2);
  EXPECT_EQ(lights.sunColor, glm::vec3(2, 1, 0.5f));
  ASSERT_EQ(lights.local.size(), 2u);
  EXPECT_EQ(lights.local[0], &near);
  EXPECT_EQ(lights.local[1], &middle);
  // A wide reach counts as near.
  far.range = 40;
  // With room for one light, the lamp 30 m away with a 40 m range beats the spot at 2 m, so
  // distance alone does not decide the order.
  EXPECT_EQ(engine::GatherLights(settings, {0, 0, 0}, 1).local.front(), &far);

  // A scene's own sun wins over brighter ones; a disabled one leaves the scene without a sun.
  auto& chosen = AddLight(world, engine::LightType::Directional, {}, 0.1f);
  Step();
  settings.sun = chosen;
  EXPECT_NEAR(engine::GatherLights(settings, {}, 4).sunColor.r, 0.1f, 1e-6f);
  chosen.SetEnabled(false);
  // The two other suns are still enabled, so falling back to the brightest would give (2, 1, 0.5)
  // instead of black.
  EXPECT_EQ(engine::GatherLights(settings, {}, 4).sunColor, glm::vec3(0));
}

struct LocalLightCase {
  const char* name;
  engine::LightType type;
  glm::vec3 lit;   // floor points the light must reach
  glm::vec3 dark;  // and one it must not
};

class LocalLights : public RenderTest, public ::testing::WithParamInterface<LocalLightCase> {};

TEST_P(LocalLights, ReachOnlyWhereTheyShine) {
  const LocalLightCase& c = GetParam();
  auto& settings = world.GetService<engine::RenderSettings>();
  // With no ambient light, the lamp alone lights the floor, which lets the dark point be compared
  // with exactly zero.
  settings.ambientSky = settings.ambientEquator = settings.ambientGround = glm::vec3(0);
  auto floor = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Plane(*floor, {20, 20});
  auto material = world.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
  auto& floorObject = world.CreateObject("Floor");
  auto& floorRenderer = floorObject.AddComponent<engine::MeshRenderer>();
  floorRenderer.mesh = floor;
  floorRenderer.material = material;

  // The lamp hangs 1 m up with a 3 m range. For the point light, x = 1.5 is sqrt(3.25) = 1.8 m
  // away and lit, while x = 4 is 4.1 m away and dark. For the spot, x = 1.2 is only 1.56 m away
  // but 50 degrees off the axis, so the cone, not the range, keeps it dark.
  auto& light = AddLight(world, c.type, {0, 1, 0}, 3);
  light.range = 3;
  light.spotAngle = 40;
  light.transform.SetLocalEulerAngles({90, 0, 0});  // spots shine straight down

  auto& eye = world.CreateObject("Eye");
  eye.transform.SetPosition({0, 6, -6});
  // From 6 m up and 6 m back, a 45 degree tilt aims at the origin, the place right under the lamp.
  eye.transform.SetLocalEulerAngles({45, 0, 0});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.clear = engine::CameraClear::Color;
  auto target = world.Own(std::make_unique<engine::Texture>(96, 96));
  camera.targetTexture = target;
  Step();

  Image image{{96, 96}, renderer->ReadTexture(*target)};
  auto at = [&](glm::vec3 p) {
    const glm::vec3 s = camera.WorldToScreenPoint(p, {96, 96});
    return Luminance(image.At(static_cast<int>(s.x), static_cast<int>(s.y)));
  };
  EXPECT_GT(at({0, 0, 0}), 0.3f);
  EXPECT_GT(at(c.lit), 0.05f);
  EXPECT_EQ(at(c.dark), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Types, LocalLights,
    ::testing::Values(LocalLightCase{"Point", engine::LightType::Point, {1.5f, 0, 0}, {4, 0, 0}},
                      LocalLightCase{"Spot", engine::LightType::Spot, {0.2f, 0, 0}, {1.2f, 0, 0}}),
    [](const auto& info) { return info.param.name; });

class Glints : public RenderTest {};

// A smooth dark floor under a lamp, seen where the lamp's reflection reaches the eye: the glint
// brightens it at High; Low leaves the glint out, yet the lamp still lights the floor.
TEST_F(Glints, ShowAtHighAndNotAtLowWhereTheLampStillLights) {
  auto& settings = world.GetService<engine::RenderSettings>();
  settings.ambientSky = settings.ambientEquator = settings.ambientGround = glm::vec3(0);
  auto floor = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Plane(*floor, {20, 20});
  auto material = world.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
  // A dark colour keeps the diffuse part small, so that the glint weighs enough in the ratio
  // checked at the end.
  material->SetColor("_Color", glm::vec4(0.2f, 0.2f, 0.2f, 1));
  material->SetFloat("_Smoothness", 0.5f);
  auto& floorRenderer = world.CreateObject("Floor").AddComponent<engine::MeshRenderer>();
  floorRenderer.mesh = floor;
  floorRenderer.material = material;
  // Mirrored in the floor, this lamp sits at (0, -1, 0). The line from there to the eye at (0, 6,
  // -6) rises 7 m and crosses the floor after a seventh of the way, at z = -6/7.
  AddLight(world, engine::LightType::Point, {0, 1, 0}, 3).range = 3;

  auto& eye = world.CreateObject("Eye");
  eye.transform.SetPosition({0, 6, -6});
  eye.transform.SetLocalEulerAngles({45, 0, 0});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.clear = engine::CameraClear::Color;
  auto target = world.Own(std::make_unique<engine::Texture>(96, 96));
  camera.targetTexture = target;
  // Where the lamp, mirrored in the floor, lines up with the eye.
  const glm::vec3 mirrorPoint{0, 0, -6.0f / 7.0f};
  // Sets the quality and steps before reading, so that the texture shows the new level; the scene
  // itself stays the same between calls.
  auto brightness = [&](int quality) {
    renderer->SetQualityLevel(quality);
    Step();
    Image image{{96, 96}, renderer->ReadTexture(*target)};
    const glm::vec3 s = camera.WorldToScreenPoint(mirrorPoint, {96, 96});
    const int x = static_cast<int>(s.x);
    const int y = static_cast<int>(s.y);
    return Luminance(image.Mean(x - 1, y - 1, x + 1, y + 1));
  };
  ASSERT_EQ(renderer->qualityLevels.front().name, "Low");
  const float high = brightness(2);
  const float low = brightness(0);
  // Ambient light is off, so the brightness left at Low has to come from the lamp.
  EXPECT_GT(low, 0.05f);
  EXPECT_GT(high, low * 1.3f) << "High " << high << ", Low " << low;
}

}  // namespace
}  // namespace kordo::testing
