/*
 * Tests what the player sees around a cue: the vignette after a miss, the colour swatches, the
 * struck and missed looks of the cue effects, and the line drawn from a list of points. Each test
 * builds a small object tree by hand, calls the effect or raises the event, then reads materials,
 * active flags and particle settings. Several of these parts talk through static state, namely the
 * current session, the current swatch and the cue event. Bursts end and the vignette fades with
 * time, so those tests run the world forward between checks.
 */
#include <gtest/gtest.h>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/fx/line_renderer.h"
#include "engine/fx/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/scoring/point_list_view.h"
#include "rhythm/visuals/head_hit_effects.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "rhythm/visuals/move_cue_effect_future.h"
#include "rhythm/visuals/move_cue_effect_particles.h"
#include "support/world_fixture.h"
#include "vr/rig/hand_colours.h"

namespace Zentri::Kordo {
namespace {

using kordo::testing::WorldTest;
using Event = MoveCueControllerBase::MoveCueEvent;
using MusicActions::MoveChannel;
using MusicActions::MoveType;

class CueVisualsTest : public WorldTest {
 protected:
  engine::MeshRenderer& Renderer(const char* name, engine::GameObject& parent) {
    auto& object = engine::CreateObject(name, &parent.transform);
    return object.AddComponent<engine::MeshRenderer>();
  }
  // The object name matters, since tests give systems names such as "sparks" and "dust" and expect
  // different treatment. With twoColour the start colour is a white and black pair, which lets a
  // test see the first one being replaced.
  engine::ParticleSystem& System(const char* name, engine::GameObject& parent, bool twoColour) {
    auto& system =
        engine::CreateObject(name, &parent.transform).AddComponent<engine::ParticleSystem>();
    system.playOnAwake = false;
    if (twoColour) system.startColor = {glm::vec4(1), glm::vec4(0, 0, 0, 1)};
    return system;
  }
};

// Stands in for the running session so that a test can switch the head effects on and off between
// events.
class HeadEffectsSetting : public CueSession {
 public:
  bool on = true;
  bool ShowHeadEffects() const override { return on; }
};

TEST_F(CueVisualsTest, OnlyAMissedBlockDodgeOrSquatFlashesTheVignetteBriefly) {
  HeadEffectsSetting setting;
  CueSession::current = &setting;
  auto& effects = engine::CreateObject("Eyes").AddComponent<HeadHitEffects>();
  // Events go through the static event, as the component under test gets no direct call here.
  const auto raise = [](Event e, MoveType type) {
    MoveCueControllerBase::onMoveCueEvent->Invoke(e, {type, MoveChannel::Kordo_Center});
  };
  // A missed punch and a squat that was hit each meet just one half of the condition, so neither
  // may start the vignette.
  raise(Event::missed, MoveType::Boxing_Jab);
  raise(Event::hit, MoveType::Boxing_Squat);
  EXPECT_EQ(effects.visibleTime, 0);
  EXPECT_EQ(effects.VignetteAlpha(), 0);
  setting.on = false;
  raise(Event::missed, MoveType::Boxing_Squat);
  EXPECT_EQ(effects.visibleTime, 0);
  setting.on = true;
  raise(Event::missed, MoveType::Boxing_Squat);
  EXPECT_EQ(effects.visibleTime, 1);
  EXPECT_FLOAT_EQ(effects.VignetteAlpha(), 1) << "one miss reaches the threshold";
  Run(0.5);
  EXPECT_GT(effects.VignetteAlpha(), 0);
  // Half a second at 0.15 a second takes 0.075 off the 0.3 start, leaving about 0.225.
  EXPECT_NEAR(effects.intensity, 0.3f - 0.15f * 0.5f, 0.01f) << "fades by intensityFade a second";
  Run(0.6);
  EXPECT_EQ(effects.VignetteAlpha(), 0) << "gone a second after the miss";
  // The session is a local of this test, so the static pointer must be cleared before it goes out
  // of scope.
  CueSession::current = nullptr;
}

TEST_F(CueVisualsTest, ChoosingASwatchTakesTheFirstOfItsNameRepaintsTheHandsAndAlwaysTells) {
  auto& swatch = engine::CreateObject("Constants").AddComponent<MoveCueColorSwatch>();
  int told = 0;
  MoveCueColorSwatch::onSwatchChanged->Add([&] { ++told; });
  // The twin keeps the name of the last library entry but has another left colour. It is appended
  // behind the original, so a search that took the last match would show up as green.
  auto twin = swatch.swatchLibrary.back();
  twin.left1 = {0, 1, 0, 1};
  swatch.swatchLibrary.push_back(twin);
  EXPECT_TRUE(swatch.SetPlayerColours("contrast"));
  EXPECT_NE(swatch.colourOptions.left1, twin.left1);
  EXPECT_EQ(Vorta::currentHandColours->left1, swatch.colourOptions.left1);
  // Choosing the swatch already in use still counts as a change for listeners, which makes the
  // second notification.
  EXPECT_TRUE(swatch.SetPlayerColours("contrast"));
  EXPECT_EQ(told, 2);
  // An unknown name reports false, tells nobody and leaves the earlier choice in place.
  EXPECT_FALSE(swatch.SetPlayerColours("no such swatch"));
  EXPECT_EQ(told, 2);
  EXPECT_EQ(swatch.colourOptions.name, "contrast");
}

/// A futuristic effect below a cue, with the shared materials in the scene.
class FutureEffectTest : public CueVisualsTest {
 protected:
  // Every slot gets its own material, so comparing pointers later tells exactly which slot was
  // used. The effect component is added last, when the renderers, ring and burst below it already
  // exist.
  FutureEffectTest() {
    auto& manager = engine::CreateObject("Materials").AddComponent<KordoMoveCueMaterialManager>();
    for (auto* slot :
         {&manager.leftCue, &manager.leftGlow, &manager.rightCue, &manager.rightGlow,
          &manager.blockCue, &manager.blockGlow, &manager.badhitCue, &manager.badhitGlow}) {
      *slot = world.Own(std::make_unique<engine::Material>());
    }
    materials = &manager;
    auto& cue = engine::CreateObject("Cue");
    auto& effectObject = engine::CreateObject("Effect", &cue.transform);
    target = &engine::CreateObject("Target", &effectObject.transform);
    body = &Renderer("Ring", *target);
    glow = &Renderer("Glow", effectObject);
    rings = &engine::CreateObject("FX_Idle", &effectObject.transform);
    auto& burst = engine::CreateObject("FX_Hit", &effectObject.transform);
    burst.AddComponent<engine::ParticleSystem>().playOnAwake = false;
    ring = &System("Hit_Ring", burst, true);
    ring->startSize = {0.1f};
    effect = &effectObject.AddComponent<MoveCueEffectControllerFuture>();
  }

  KordoMoveCueMaterialManager* materials = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* rings = nullptr;
  engine::MeshRenderer* body = nullptr;
  engine::MeshRenderer* glow = nullptr;
  engine::ParticleSystem* ring = nullptr;
  MoveCueEffectControllerFuture* effect = nullptr;
};

TEST_F(FutureEffectTest, TheHandPicksTheSharedMaterialsAndAHitBurstsForHalfASecond) {
  effect->SetHand(0);
  // Pointers are compared, not colours: this effect puts the shared material itself on the
  // renderer instead of a copy.
  EXPECT_EQ(body->material.Get(), materials->leftCue.Get());
  EXPECT_EQ(glow->material.Get(), materials->leftGlow.Get());
  EXPECT_EQ(ring->startColor.a, MoveCueColorSwatch::Current().left1);

  effect->PlayHitEffect(1.5f);
  EXPECT_TRUE(effect->BurstShowing());
  // A hit hides the cue body and its idle rings while the burst shows. They stay hidden after the
  // burst until Reset.
  EXPECT_FALSE(target->ActiveSelf());
  EXPECT_FALSE(rings->ActiveSelf());
  // The base size of 0.1 is doubled and then scaled by the strength of 1.5, giving 0.3.
  EXPECT_FLOAT_EQ(ring->startSize.max, 0.1f * 2 * 1.5f) << "the ring grows with the strength";
  Run(0.6);
  EXPECT_FALSE(effect->BurstShowing());

  effect->ShowBadHit();
  EXPECT_EQ(body->material.Get(), materials->badhitCue.Get());
  // Reset undoes both earlier changes: it shows the parts that the hit hid and puts the left
  // hand's material back over the bad-hit one.
  effect->Reset();
  EXPECT_TRUE(target->ActiveSelf());
  EXPECT_TRUE(rings->ActiveSelf());
  EXPECT_EQ(body->material.Get(), materials->leftCue.Get());
}

TEST_F(FutureEffectTest, TheHideParticlesSwitchKeepsTheBurstHidden) {
  auto& constants = engine::CreateObject("Constants").AddComponent<Constants>();
  Step();
  // The switch suppresses just the particles. The body must still vanish, or a struck cue would
  // look untouched.
  constants.hideParticles = true;
  effect->SetHand(1);
  effect->PlayHitEffect(1);
  Step();
  EXPECT_FALSE(effect->BurstShowing());
  EXPECT_FALSE(target->ActiveSelf()) << "the cue still looks struck";
}

TEST_F(FutureEffectTest, ACueForNoHandKeepsTheMaterialsItHad) {
  effect->SetHand(3);
  EXPECT_EQ(body->material.Get(), materials->blockCue.Get());
  // The hand is set directly, bypassing SetHand, so that Reset is the first to deal with the value
  // 2. It has no material pair for it and keeps the block one, yet the main colour does change.
  effect->hand = 2;
  effect->Reset();
  EXPECT_EQ(body->material.Get(), materials->blockCue.Get());
  EXPECT_EQ(effect->mainColor, MoveCueColorSwatch::Current().none1);
}

TEST(ParticleBurstRule, AStrongerHitShowsMoreSystemsFasterAndTheDustTestsWidenTheStrength) {
  struct Case {
    float strength;
    bool sparks, dust, dust1;
  };
  // The values sit on the thresholds. 0.3f widened to double is about 0.300000012, just above 0.3,
  // so dust shows there; 0.4f likewise lies just above 0.4 and brings in dust1. 0.5f is exact, so
  // the sparks stay off until 0.51. Comparing in float instead would change the rows for 0.3 and
  // 0.4.
  const Case cases[] = {
      {0.25f, false, false, false}, {0.3f, false, true, false}, {0.35f, false, true, false},
      {0.4f, false, true, true},    {0.5f, false, true, true},  {0.51f, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strength);
    const ParticleBurst burst = BurstFor(c.strength);
    EXPECT_EQ(burst.lines, c.sparks);
    EXPECT_EQ(burst.sparksTrails, c.sparks);
    EXPECT_EQ(burst.sparks, c.sparks);
    EXPECT_EQ(burst.dust, c.dust);
    EXPECT_EQ(burst.dust1, c.dust1);
  }
  const ParticleBurst full = BurstFor(1);
  EXPECT_FLOAT_EQ(full.sparksTrailsSpeed.min, 15);
  EXPECT_FLOAT_EQ(full.sparksTrailsSpeed.max, 45);
  EXPECT_FLOAT_EQ(full.dust1Speed.max, 9);
}

TEST_F(CueVisualsTest, SpookyAndWinterGlowInTheirOwnCopiesAndWinterLeavesItsFrostAlone) {
  for (bool winter : {false, true}) {
    SCOPED_TRACE(winter ? "winter" : "spooky");
    auto& cue = engine::CreateObject("Cue");
    auto& effectObject = engine::CreateObject("Effect", &cue.transform);
    auto& sphere = engine::CreateObject("Sphere", &effectObject.transform);
    auto& body = Renderer("Ring", sphere);
    auto& frost = Renderer("Cylinder001", sphere);
    auto shared = world.Own(std::make_unique<engine::Material>());
    // Both renderers start with the same material, so afterwards a pointer comparison shows which
    // of them was given its own copy.
    body.material = frost.material = shared;
    auto& explosion = engine::CreateObject("Explosion", &effectObject.transform);
    auto& sparks = System("sparks", explosion, true);
    auto& dust = System("dust", explosion, false);
    MoveCueEffectControllerSpooky* effect =
        winter ? &effectObject.AddComponent<MoveCueEffectControllerWinter>()
               : &effectObject.AddComponent<MoveCueEffectControllerSpooky>();
    effect->SetHand(1);
    effect->Reset();
    const glm::vec4 right = MoveCueColorSwatch::Current().right1;
    EXPECT_EQ(body.OwnMaterial().GetColor("_Color"), right);
    EXPECT_NE(body.material.Get(), shared.Get());
    // In the winter pass the frost must still hold the shared material; in the spooky pass it must
    // not. One comparison covers both.
    EXPECT_EQ(frost.material.Get() == shared.Get(), winter);

    // A strength of 0.45 lies between the dust and spark thresholds, so the dust is active while
    // the sparks are not.
    effect->PlayHitEffect(0.45f);
    EXPECT_FALSE(sphere.ActiveSelf());
    EXPECT_FALSE(sparks.gameObject.ActiveSelf());
    EXPECT_TRUE(dust.gameObject.ActiveSelf());
    EXPECT_TRUE(effect->BurstShowing());
    effect->ShowBadHit();
    EXPECT_EQ(body.OwnMaterial().GetColor("_Color"), MoveCueColorSwatch::Current().badHitColor);
    Run(0.6);
    EXPECT_FALSE(effect->BurstShowing());
  }
}

TEST_F(CueVisualsTest, APointListViewDrawsTheListAsItChanges) {
  PointQueue path(3);
  auto& object = engine::CreateObject("Path");
  auto& line = object.AddComponent<engine::LineRenderer>();
  auto& arrow = engine::CreateObject("Arrow", &object.transform);
  auto& view = object.AddComponent<PointListView>();
  view._pointList = &path;
  view._lineRenderer = line;
  view._arrowTransform = arrow.transform;
  Step();
  // The queue holds three points, so of the five added the ones at 0.2, 0.3 and 0.4 remain. No
  // step follows, so the line has to be redrawn by the additions themselves.
  for (int i = 0; i < 5; ++i) path.Add({0.1f * static_cast<float>(i), 0, 0});
  ASSERT_EQ(line.PositionCount(), 3);
  EXPECT_EQ(line.GetPosition(2), glm::vec3(0.4f, 0, 0));
  EXPECT_GT(glm::dot(arrow.transform.Forward(), glm::vec3(1, 0, 0)), 0.999f);
  // The list outlives its view.
  engine::Destroy(object);
  // The step lets the removal take effect while the queue is still alive, as the view points to a
  // list it doesn't own.
  Step();
}

}  // namespace
}  // namespace Zentri::Kordo
