/*
 * Drives a fade over two glowing renderers and checks their glow alpha, whether they are enabled,
 * and the log line at the end of a fade. The fixture sets a fade of 0.5 seconds and takes one
 * frame, then its tests start fades and move time on with Step, for frames, or Run, for seconds.
 * GlowAt, the rule that joins a stored colour with a fade value, is checked last and without a
 * world.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "session/environments/game_environment.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

// Two glowing renderers below one fading object: one at full glow, one at half.
class GameEnvironmentTest : public kordo::testing::WorldTest {
 protected:
  GameEnvironmentTest() {
    auto& root = engine::CreateObject("Beams");
    fade = &root.AddComponent<GameEnvironment>();
    fade->fadeTime = 0.5f;
    for (float alpha : {1.0f, 0.5f}) {
      auto& child = engine::CreateObject("Beam", &root.transform);
      auto& renderer = child.AddComponent<engine::MeshRenderer>();
      // Each renderer gets a material of its own, since the two alphas have to differ: 1.0 and
      // 0.5.
      renderer.material = world.Own(std::make_unique<engine::Material>(engine::Shader::Additive));
      renderer.material->SetColor(kGlowColorProperty, {0.8f, 0.6f, 0.4f, alpha});
      renderers.push_back(&renderer);
    }
    Step();
  }

  float Glow(int i) const { return renderers[i]->material->GetColor(kGlowColorProperty).a; }

  kordo::testing::LogCapture log;
  GameEnvironment* fade = nullptr;
  std::vector<engine::MeshRenderer*> renderers;
};

TEST_F(GameEnvironmentTest, FadingOutDisablesTheRenderersAndFadingInBringsThemBack) {
  fade->FadeOut();
  Run(0.25);
  EXPECT_NEAR(Glow(0), 0.5f, 0.05f);
  EXPECT_NEAR(Glow(1), 0.5f, 0.05f) << "capped by its own colour until the fade passes it";
  Run(0.4);
  EXPECT_FALSE(fade->IsFading());
  EXPECT_FALSE(renderers[0]->IsEnabled());
  EXPECT_FALSE(renderers[1]->IsEnabled());
  EXPECT_FLOAT_EQ(Glow(0), 0);

  fade->FadeIn();
  Step();
  EXPECT_TRUE(renderers[0]->IsEnabled() && renderers[1]->IsEnabled());
  // 0.7 seconds outlast the 0.5 second fade, so the values below are the settled ones.
  Run(0.7);
  EXPECT_FLOAT_EQ(Glow(0), 1.0f);
  EXPECT_FLOAT_EQ(Glow(1), 0.5f) << "never brighter than before the first fade";
  const auto colour = renderers[0]->material->GetColor(kGlowColorProperty);
  // The fade works through alpha alone: red is still what the fixture stored.
  EXPECT_FLOAT_EQ(colour.r, 0.8f);
  EXPECT_TRUE(log.Contains("fade sequence end : True"));
  EXPECT_TRUE(log.Contains("fade sequence end : False"));
}

TEST_F(GameEnvironmentTest, TheFirstFadeInCanStartFromNothing) {
  fade->logInitialFadeSequence = true;
  fade->FadeIn();
  Step();
  EXPECT_LT(Glow(0), 0.1f) << "from no glow, not from where it stood";
  Run(0.6);
  EXPECT_FLOAT_EQ(Glow(0), 1.0f);
  EXPECT_FALSE(fade->logInitialFadeSequence) << "only the first time";
}

TEST_F(GameEnvironmentTest, ANewFadeStopsTheRunningOne) {
  fade->FadeOut();
  Run(0.2);
  // Only 0.2 of the 0.5 seconds have passed. Left running, the fade-out would end 0.3 seconds into
  // the next run and switch the renderers off.
  fade->FadeIn();
  Run(0.6);
  EXPECT_TRUE(renderers[0]->IsEnabled()) << "the stopped fade-out did not get to disable it";
  EXPECT_FLOAT_EQ(Glow(0), 1.0f);
}

TEST(GlowRule, TheAlphaIsTheSmallerOfColourAndFadeWithinZeroToOne) {
  const struct {
    float stored, value, alpha;
  } cases[] = {{1, 0.3f, 0.3f}, {0.4f, 0.9f, 0.4f}, {1, 1.4f, 1}, {1, -0.2f, 0}};
  // A stored alpha of 0.4 caps a fade value of 0.9, while 1.4 and -0.2 are held to 1 and 0.
  for (const auto& c : cases) {
    const auto glow = GlowAt({0.1f, 0.2f, 0.3f, c.stored}, c.value);
    EXPECT_FLOAT_EQ(glow.a, c.alpha) << c.stored << " at " << c.value;
    EXPECT_FLOAT_EQ(glow.g, 0.2f);
  }
}

}  // namespace
}  // namespace Zentri
