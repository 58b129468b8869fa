#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/visuals/head_hit_effects.h"
#include "rhythm/visuals/hint_glove.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "rhythm/visuals/move_cue_effect_controller.h"
#include "support/world_fixture.h"

namespace Zentri::Kordo {
namespace {

using kordo::testing::WorldTest;
using Event = MoveCueControllerBase::MoveCueEvent;
using MusicActions::MoveChannel;
using MusicActions::MoveType;

class CueVisualsTest : public WorldTest {};

class HeadEffectsSetting : public CueSession {
 public:
  bool on = true;
  bool ShowHeadEffects() const override { return on; }
};

TEST_F(CueVisualsTest, OnlyAMissedBlockDodgeOrSquatFlashesTheHeadEffect) {
  HeadEffectsSetting setting;
  CueSession::current = &setting;
  auto& effects = engine::CreateObject("Eyes").AddComponent<HeadHitEffects>();
  const auto raise = [](Event e, MoveType type) {
    MoveCueControllerBase::onMoveCueEvent->Invoke(e, {type, MoveChannel::Kordo_Center});
  };
  raise(Event::missed, MoveType::Boxing_Jab);
  raise(Event::hit, MoveType::Boxing_Squat);
  EXPECT_EQ(effects.visibleTime, 0);
  EXPECT_EQ(effects.intensity, 0);
  setting.on = false;
  raise(Event::missed, MoveType::Boxing_Squat);
  EXPECT_EQ(effects.visibleTime, 0);
  setting.on = true;
  raise(Event::missed, MoveType::Boxing_Squat);
  EXPECT_EQ(effects.visibleTime, 1);
  EXPECT_GT(effects.intensity, 0);
  Run(2);
  EXPECT_EQ(effects.intensity, 0);
  EXPECT_EQ(effects.visibleTime, 0);
  CueSession::current = nullptr;
}

TEST_F(CueVisualsTest, ChoosingASwatchTakesTheFirstOfItsNameAndAlwaysTells) {
  auto& swatch = engine::CreateObject("Constants").AddComponent<MoveCueColorSwatch>();
  int told = 0;
  MoveCueColorSwatch::onSwatchChanged->Add([&] { ++told; });
  auto twin = swatch.swatchLibrary.back();
  twin.left1 = {0, 1, 0, 1};
  swatch.swatchLibrary.push_back(twin);
  EXPECT_TRUE(swatch.SetPlayerColours("contrast"));
  EXPECT_NE(swatch.colourOptions.left1, twin.left1);
  EXPECT_TRUE(swatch.SetPlayerColours("contrast"));
  EXPECT_EQ(told, 2);
  EXPECT_FALSE(swatch.SetPlayerColours("no such swatch"));
  EXPECT_EQ(told, 2);
  EXPECT_EQ(swatch.colourOptions.name, "contrast");
}

TEST_F(CueVisualsTest, ABurstShowsForHalfASecondAndAResetBringsTheCueBack) {
  auto& effectObject = engine::CreateObject("Effect");
  auto& target = engine::CreateObject("Target", &effectObject.transform);
  auto& body = target.AddComponent<engine::MeshRenderer>();
  engine::CreateObject("FX_Hit", &effectObject.transform);
  auto& effect = effectObject.AddComponent<MoveCueEffectController>();
  effect.SetHand(0);
  effect.Reset();
  const auto left = MoveCueColorSwatch::Current().left1;
  EXPECT_EQ(body.OwnMaterial().GetColor("_Color"), left);

  effect.PlayHitEffect(1);
  EXPECT_TRUE(effect.BurstShowing());
  EXPECT_FALSE(target.ActiveSelf());
  Run(0.6);
  EXPECT_FALSE(effect.BurstShowing());

  effect.ShowBadHit();
  EXPECT_EQ(body.OwnMaterial().GetColor("_Color"), MoveCueColorSwatch::Current().badHitColor);
  effect.Reset();
  EXPECT_TRUE(target.ActiveSelf());
  EXPECT_EQ(body.OwnMaterial().GetColor("_Color"), left);
}

TEST_F(CueVisualsTest, AHintShowsItsTrailStillOrPlaysItsGloveOnce) {
  auto& hintObject = engine::CreateObject("Hint");
  auto& glove = engine::CreateObject("GloveChild", &hintObject.transform);
  auto& hint = hintObject.AddComponent<HintGlove>();
  hint.Activate(false, true);
  EXPECT_EQ(hint.Mask(), 1);
  EXPECT_FALSE(glove.ActiveSelf());
  hint.Activate(false, false);
  EXPECT_EQ(hint.Mask(), 0);

  hint.Activate(true, true);
  hint.Activate(true, true);
  // One pass a second: the glove is back where it was a second earlier.
  EXPECT_TRUE(hint._isRunning);
  Run(0.5);
  const glm::vec3 half = glove.transform.LocalPosition();
  Run(1.0);
  EXPECT_NEAR(glm::distance(glove.transform.LocalPosition(), half), 0, 0.02f);
  hint.Deactivate();
  EXPECT_FALSE(hint._isRunning);
}

}  // namespace
}  // namespace Zentri::Kordo
