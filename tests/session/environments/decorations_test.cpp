/*
 * Checks the moving and coloured scenery of the environments: bobbing prisms, circuit lines,
 * rotators, tinted or scrolling materials, pulsing lights and skies. Most cases build an object
 * with one of these components, set its public fields, step the world and read back the transform,
 * line, material or render settings it changed. Fields are filled before the first step, since the
 * components work from them as frames pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "session/environments/decorations.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

class DecorationsTest : public kordo::testing::WorldTest {
 protected:
  // Gives each renderer a material of its own, so that one component's tint cannot show up on
  // another object. The world owns the material, and the renderer only refers to it.
  engine::MeshRenderer& Renderer(engine::GameObject& object) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.material = world.Own(std::make_unique<engine::Material>(engine::Shader::Unlit));
    return renderer;
  }
};

// The amplitude divides: a value of 4 gives a swing of 0.25, not 4. The three heights follow one
// sine at 2, 1 and 0 radians ahead; at t = 0 with amplitude 2 the last is sin(3.5) / 2, about
// -0.175.
TEST(PrismHeights, SwingWithinTheAmplitudeARadianApart) {
  for (float amplitude : {1.0f, 2.0f, 4.0f}) {
    // Reaches 6.75, a little over one full period.
    for (double t = 0; t < 7; t += 0.25) {
      const auto h = PrismHeights(t, 3.5f, amplitude);
      for (float height : h) EXPECT_LE(std::abs(height), 1 / amplitude + 1e-6f);
      EXPECT_NEAR(h[0], std::sin(t + 3.5 + 2) / amplitude, 1e-5);
      EXPECT_NEAR(h[1], std::sin(t + 3.5 + 1) / amplitude, 1e-5);
      EXPECT_NEAR(h[2], std::sin(t + 3.5) / amplitude, 1e-5);
    }
  }
}

// The heights are offsets from where each prism stood at the start, here 2. If they were added to
// the current height instead, the prisms would drift out of the band over 200 frames.
TEST_F(DecorationsTest, PrismsBobAboutWhereTheyStarted) {
  auto& group = engine::CreateObject("Prisms");
  auto& prism = group.AddComponent<PrismBehaviour>();
  prism.amplitude = 2;
  // Points at the three separate fields so that one loop can fill and check them.
  engine::Ref<engine::GameObject>* slots[] = {&prism.S1, &prism.S2, &prism.S3};
  for (int i = 0; i < 3; ++i) {
    auto& s = engine::CreateObject("Prism", &group.transform);
    s.transform.SetPosition({static_cast<float>(i), 2, 0});
    *slots[i] = s;
  }
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    for (int i = 0; i < 3; ++i) {
      const glm::vec3 at = (*slots[i])->transform.Position();
      EXPECT_FLOAT_EQ(at.x, static_cast<float>(i)) << "only the height moves";
      // An amplitude of 2 allows 1 / 2 to either side.
      EXPECT_LE(std::abs(at.y - 2), 0.5f + 1e-5f);
    }
  }
  // The test does not set this phase, so only its range is checked. The limits on the height above
  // hold whatever the phase is.
  EXPECT_GE(prism.masterOffset, 0);
  EXPECT_LE(prism.masterOffset, 10);
}

// The line is rebuilt from the connected nodes as frames pass, one point per node in list order.
// With no connections it has no points.
TEST_F(DecorationsTest, ACircuitRunsThroughItsConnectionsInOrderAndAnEmptyOneDrawsNothing) {
  auto& object = engine::CreateObject("Circuit");
  auto& line = object.AddComponent<engine::LineRenderer>();
  auto& circuit = object.AddComponent<CircuitsBehaviour>();
  circuit.lr = line;
  Step();
  EXPECT_EQ(line.PositionCount(), 0);

  for (glm::vec3 at : {glm::vec3(0, 1, 2), glm::vec3(3, 1, 2), glm::vec3(3, 4, 5)}) {
    auto& node = engine::CreateObject("Node");
    node.transform.SetPosition(at);
    circuit.Connections.emplace_back(node);
  }
  // The nodes may move; the line follows them.
  object.transform.SetPosition({10, 0, 0});
  // Both the circuit's own object and a node have moved by now. The points must follow the node
  // but not the object, which is why the line has to use world space.
  circuit.Connections[1]->transform.SetPosition({3, 2, 2});
  Step();
  ASSERT_EQ(line.PositionCount(), 3);
  EXPECT_EQ(line.GetPosition(0), glm::vec3(0, 1, 2));
  EXPECT_EQ(line.GetPosition(1), glm::vec3(3, 2, 2));
  EXPECT_EQ(line.GetPosition(2), glm::vec3(3, 4, 5));
  EXPECT_TRUE(line.useWorldSpace);
}

// The speed is in degrees per frame: 3 over 10 steps is 30 degrees, whatever time those steps
// took. A change of frame rate therefore changes how fast it turns.
TEST_F(DecorationsTest, ARotatorTurnsByFramesNotBySeconds) {
  struct Case {
    TransformRotator::AxisType axis;
    glm::vec3 expected;
  } cases[] = {
      {TransformRotator::AxisType::X, {30, 0, 0}},
      {TransformRotator::AxisType::Y, {0, 30, 0}},
      {TransformRotator::AxisType::Z, {0, 0, 30}},
  };
  for (const auto& c : cases) {
    auto& object = engine::CreateObject("Fan");
    auto& turn = object.AddComponent<TransformRotator>();
    turn.Target = object;
    turn.Axis = c.axis;
    turn.RotationSpeed = 3;
    Step(10);
    const glm::quat expected = engine::Euler(c.expected);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(object.transform.Rotation(), expected)), 1.0f, 1e-4f)
        << static_cast<int>(c.axis);
    engine::Destroy(object);
    Step();
  }
}

// Three objects run side by side, each with its own material, so a colour written to the wrong one
// would be noticed.
TEST_F(DecorationsTest, TintsAndScrollingTexturesReachTheirMaterial) {
  auto& glow = engine::CreateObject("Glow");
  auto& glowRenderer = Renderer(glow);
  glow.AddComponent<GlowColour>()._tintColour = {0.2f, 0.4f, 0.6f, 1};
  auto& trail = engine::CreateObject("Trail");
  auto& trailRenderer = Renderer(trail);
  auto& colours = trail.AddComponent<TrailColor>();
  colours._tintColour = {1, 0, 0, 1};
  colours._coreColour = {0, 0, 1, 1};
  auto& water = engine::CreateObject("Water");
  auto& waterRenderer = Renderer(water);
  auto& scroll = water.AddComponent<ScrollTex>();
  scroll.ScrollX = 0;
  scroll.ScrollY = -0.5f;
  Run(2);

  EXPECT_EQ(glowRenderer.material->GetColor(kTintColorProperty), glm::vec4(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(trailRenderer.material->GetColor(kTintColorProperty), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(trailRenderer.material->GetColor(kCoreColorProperty), glm::vec4(0, 0, 1, 1));
  // x holds a scale, z and w the texture's offset.
  const glm::vec4 st = waterRenderer.material->GetVector(kTextureTransformProperty);
  EXPECT_FLOAT_EQ(st.x, 1) << "the scale is kept";
  EXPECT_FLOAT_EQ(st.z, 0);
  // The offset is speed times total time rather than a sum of frame steps. After 2 s at -0.5 it is
  // near -1, and it is not wrapped back into 0 to 1.
  EXPECT_NEAR(st.w, -0.5 * engine::Time().time, 1e-4);
  // Makes sure time really moved; with a clock still at 0 the line above would pass without any
  // scrolling.
  EXPECT_LT(st.w, -0.9f);
}

// Pulse is called directly, so no frame has to pass for the colours to change.
TEST_F(DecorationsTest, APulseGivesEveryLightANewColour) {
  auto& object = engine::CreateObject("Pylons");
  auto& pulse = object.AddComponent<LightingContr>();
  for (int i = 0; i < 3; ++i) {
    auto& light = engine::CreateObject("Light", &object.transform).AddComponent<engine::Light>();
    // 2 lies outside the range checked below, so a light that was left alone makes the test fail.
    light.color = glm::vec3(2);
    pulse.lights.emplace_back(light);
  }
  pulse.lights.emplace_back();  // a light gone from the scene is passed over
  pulse.Pulse();
  for (const auto& light : pulse.lights) {
    if (!light) continue;
    for (int c = 0; c < 3; ++c) {
      EXPECT_GE(light->color[c], 0);
      EXPECT_LE(light->color[c], 1);
    }
  }
  // Each light draws its own colour instead of sharing one for the whole pulse.
  EXPECT_NE(pulse.lights[0]->color, pulse.lights[1]->color);
}

// A sky remembers the colours it finds when switched on and puts exactly those back when switched
// off. Nothing tracks which skies are still active, so switching them off in another order than
// last on, first off can bring back the colours of one that is already off.
TEST_F(DecorationsTest, SkiesComeAndGoInTheOrderTheyWereFound) {
  auto& settings = world.GetService<engine::RenderSettings>();
  const SkyColours original{settings.skyTop, settings.skyHorizon, settings.skyGround};
  const SkyColours first{glm::vec3(0.1f), glm::vec3(0.2f), glm::vec3(0.3f)};
  const SkyColours second{glm::vec3(0.4f), glm::vec3(0.5f), glm::vec3(0.6f)};
  // The object is switched off before the component is added, so the sky is not applied until the
  // test activates it.
  auto sky = [&](const SkyColours& colours) -> engine::GameObject& {
    auto& object = engine::CreateObject("Sky");
    object.SetActive(false);
    object.AddComponent<LoadSkybox>().skyboxMaterial = colours;
    return object;
  };
  auto& a = sky(first);
  auto& b = sky(second);
  // Reads the settings afresh on each call, whereas the copy in original stays as it was at the
  // start.
  const auto current = [&] {
    return SkyColours{settings.skyTop, settings.skyHorizon, settings.skyGround};
  };
  a.SetActive(true);
  EXPECT_EQ(current(), first);
  b.SetActive(true);
  EXPECT_EQ(current(), second);
  a.SetActive(false);
  EXPECT_EQ(current(), original) << "the first gives back what it found";
  b.SetActive(false);
  EXPECT_EQ(current(), first) << "and the second what it found: the first one's sky";
}

}  // namespace
}  // namespace Zentri
