/*
 * Drives a particle system in frames of 0.1 s and compares particle counts, values and mesh with
 * figures worked out by hand. A helper makes each system while its object is inactive, then
 * switches it on. Particles are born from a rate, from timed bursts or from a direct Emit call;
 * tests that count one source set the rate to 0 or never call Play.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public kordo::testing::WorldTest {
 protected:
  ParticleSystem& Make(bool playOnAwake = false) {
    auto& object = CreateObject("sparks");
    // Awake runs on activation and must find playOnAwake and the lifetime already set.
    object.SetActive(false);  // set up before Awake, as a template is
    auto& system = object.AddComponent<ParticleSystem>();
    system.playOnAwake = playOnAwake;
    system.startLifetime = 1;
    object.SetActive(true);
    return system;
  }
  /// Frames of 0.1 s.
  void Tenths(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(0.1);
      world.Frame();
    }
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  auto& system = Make();
  system.rateOverTime = 20;
  system.startLifetime = {0.5f};
  system.Play();
  // 20 per second over 0.2 s gives 4. After a full second only those born in the last 0.5 s are
  // left, 20 × 0.5 = 10.
  Tenths(2);
  EXPECT_EQ(system.ParticleCount(), 4);
  Tenths(8);
  EXPECT_EQ(system.ParticleCount(), 10) << "born in the last half second only";
  for (const auto& p : system.Particles()) EXPECT_LT(p.age, 0.5f);
  system.Stop();
  EXPECT_TRUE(system.IsPlaying()) << "the living particles play out";
  Tenths(5);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, TheLimitCapsBirthsAndALowerLimitDropsTheOldest) {
  auto& system = Make();
  system.maxParticles = 30;
  // Emit works without Play, and births above the limit are dropped rather than queued: 50 asked
  // for, 30 made.
  system.Emit(50);
  EXPECT_EQ(system.ParticleCount(), 30);
  system.maxParticles = 0;  // how a hit hides a burst system's own particles
  Tenths(1);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsGoOffOncePerCycle) {
  auto& system = Make();
  system.rateOverTime = 0;
  system.duration = 1;
  // Longer than the stretch of time tested, so no particle dies and the count is the sum of all
  // births.
  system.startLifetime = {5};
  // The second entry fires at 0.25 s and again 0.5 s later, at 0.75 s. The totals are therefore 5
  // after 0.1 s, 8 after 0.3 s and 11 after 1 s.
  system.bursts = {{.time = 0, .count = 5, .cycles = 1, .interval = 0},
                   {.time = 0.25f, .count = 3, .cycles = 2, .interval = 0.5f}};
  system.looping = false;
  system.Play();
  Tenths(1);
  EXPECT_EQ(system.ParticleCount(), 5);
  Tenths(2);
  EXPECT_EQ(system.ParticleCount(), 8);
  Tenths(7);
  EXPECT_EQ(system.ParticleCount(), 11);
  EXPECT_FALSE(system.IsEmitting()) << "one cycle without looping";
  Tenths(10);
  EXPECT_EQ(system.ParticleCount(), 11);

  system.looping = true;
  system.Clear();
  system.Play();
  // 1.9 s covers two cycles, 2 × 11 = 22, and stops before 2 s, where a third cycle would begin
  // with its burst at time 0.
  Tenths(19);
  EXPECT_EQ(system.ParticleCount(), 22) << "two cycles of bursts";
}

TEST_F(ParticleSystemTest, StartValuesComeFromTheirRangesAndChangeOverLifetime) {
  auto& system = Make();
  system.startSpeed = {1, 3};
  system.startColor = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)};
  system.shape.kind = EmitterShape::Kind::Sphere;
  system.shape.radius = 0;
  system.Emit(200);
  float slowest = 10;
  float fastest = 0;
  for (const auto& p : system.Particles()) {
    const float speed = glm::length(p.velocity);
    slowest = std::min(slowest, speed);
    fastest = std::max(fastest, speed);
    // The two colours are pure red and pure blue, so red and blue add up to 1 at whatever point
    // between them a particle starts.
    EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-5f) << "a blend of the two colours";
  }
  EXPECT_GE(slowest, 1);
  EXPECT_LE(fastest, 3);
  EXPECT_GT(fastest - slowest, 1) << "spread over the range";

  // Half-way through life: speed scaled to 0 stops them; size and colour follow their curves.
  system.Clear();
  system.startSpeed = 2;
  system.startSize = 0.2f;
  system.speedOverLifetime = AnimationCurve::Constant(0, 1, 0);
  system.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
  system.colorOverLifetime = Gradient::Between(glm::vec4(1), glm::vec4(1, 1, 1, 0));
  system.Emit(1);
  // Half of the 1 s lifetime: the size is 0.2 × 0.5 = 0.1 and the alpha has fallen from 1 to 0.5.
  Tenths(5);
  ASSERT_EQ(system.ParticleCount(), 1);
  EXPECT_EQ(system.Particles()[0].position, glm::vec3(0));
  // Lays the quad along the x and y axes, so its width can be read from the bounds.
  system.BuildMesh({1, 0, 0}, {0, 1, 0});
  const Mesh& mesh = *system.GetMesh();
  ASSERT_EQ(mesh.positions.size(), 4u);
  EXPECT_NEAR(mesh.GetBounds().Size().x, 0.1f, 1e-4f) << "half the start size";
  EXPECT_NEAR(mesh.colors[0].a, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, TheMeshHoldsAQuadPerParticleInTheObjectsSpace) {
  auto& system = Make();
  system.simulationSpace = SimulationSpace::World;
  system.startSpeed = 0;
  system.startSize = 1;
  system.gameObject.transform.SetPosition({0, 0, 5});
  system.Emit(3);
  system.gameObject.transform.SetPosition({0, 0, 10});  // world particles stay behind
  Tenths(1);
  const Mesh& mesh = *system.GetMesh();
  EXPECT_EQ(mesh.positions.size(), 12u);
  EXPECT_EQ(mesh.TriangleCount(), 6u);
  // Particles left at z = 5 lie at 5 - 10 = -5 as seen from the object, now at z = 10.
  EXPECT_NEAR(mesh.GetBounds().Center().z, -5, 1e-4f);
  EXPECT_EQ(system.Renderer()->mesh.Get(), &mesh);
  ASSERT_NE(system.Renderer()->material.Get(), nullptr);
  EXPECT_EQ(system.Renderer()->material->shader, Shader::Additive);
  EXPECT_NE(system.Renderer()->material->GetTexture("_MainTex"), nullptr);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAndGravityPullsDown) {
  auto& system = Make(true);
  system.rateOverTime = 0;
  system.startSpeed = 0;
  system.gravityModifier = 1;
  EXPECT_TRUE(system.IsPlaying());
  system.Emit(1);
  Tenths(10);
  ASSERT_EQ(system.ParticleCount(), 0) << "a lifetime of 1 s";
  system.startLifetime = 10;
  system.Emit(1);
  Tenths(10);
  // Free fall for 1 s is 4.905 m. Steps of 0.1 s give about 4.41 or 5.40, depending on whether
  // position or velocity is updated first, and the tolerance takes in both.
  EXPECT_NEAR(system.Particles()[0].position.y, -0.5f * 9.81f, 0.6f);

  // Switching off clears the particles at once, without a frame.
  system.gameObject.SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
  system.gameObject.SetActive(true);
  EXPECT_TRUE(system.IsPlaying()) << "a pooled effect plays again when switched on";
}

}  // namespace
}  // namespace engine
