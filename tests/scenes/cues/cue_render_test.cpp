// The cues as the player sees them, drawn through the windowless context and saved for a person
// to look at: every kind in its lane, and a burst.
#include <gtest/gtest.h>

#include "cue_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_fixture.h"
#include "rhythm/visuals/move_cue_effect_controller.h"
#include "support/leak_suppressions.h"

namespace kordo::testing {
namespace {

using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;

class CueRender : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    Zentri::Kordo::CueSession::current = &session;
    factory = &Zentri::Kordo::CueScene::BuildCueFactory();
    auto& eye = engine::CreateObject("Eye");
    eye.transform.SetPosition({0, 1.55f, -0.2f});
    camera = &eye.AddComponent<engine::Camera>();
    camera->clear = engine::CameraClear::Color;
    camera->clearColor = {0.04f, 0.03f, 0.06f, 1};
    auto& sun = engine::CreateObject("Sun");
    sun.transform.SetRotation(engine::Euler(40, 20, 0));
    sun.AddComponent<engine::Light>().intensity = 1.2f;
    renderer->SetScreen({960, 540}, false);
    Step(20);
  }
  void TearDown() override { Zentri::Kordo::CueSession::current = nullptr; }

  /// Spawns a cue and holds it `metres` in front of where it meets the player.
  Zentri::Kordo::MoveCueControllerBase& Hold(MoveType type, MoveChannel channel, float distance) {
    factory->Spawn({type, channel});
    auto& cue = factory->latestCue();
    cue._paused = true;
    const float span = cue.SpawnPosition.z - cue.PlayerReach;
    cue._distanceNormalized = 1 - distance / span;
    cue.transform.SetLocalPosition(cue.CalcPos());
    return cue;
  }

  glm::vec3 ColourAt(const Image& image, glm::vec3 world) const {
    const glm::vec3 p = camera->WorldToScreenPoint(world, glm::vec2(image.size));
    const int x = static_cast<int>(p.x);
    const int y = image.size.y - 1 - static_cast<int>(p.y);
    return image.Mean(x - 3, y - 3, x + 3, y + 3);
  }

  RecordingSession session;
  Zentri::Kordo::MoveCueFactoryKordo* factory = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(CueRender, EveryKindShowsInItsLaneInItsHandsColour) {
  // Left stance: the left hand plays the front lanes, the right hand the back lanes.
  auto& jab = Hold(MoveType::Boxing_Jab, MoveChannel::Kordo_Front, 1.2f);
  auto& hook = Hold(MoveType::Boxing_Hook, MoveChannel::Kordo_Back, 1.6f);
  Hold(MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front_Low, 2.0f);
  Hold(MoveType::Boxing_Jab, MoveChannel::Kordo_Back_Low, 2.4f);
  Hold(MoveType::Boxing_Block, MoveChannel::Kordo_Center, 3.2f);
  Hold(MoveType::Boxing_Dodge, MoveChannel::Kordo_Front, 4.4f);
  Hold(MoveType::Boxing_Squat, MoveChannel::Kordo_Center, 5.6f);
  Step();
  const Image image = Screen();
  image.Save("cues_every_kind");

  const glm::vec3 background = ColourAt(image, {0, 4, 30});
  const glm::vec3 left = ColourAt(image, jab.transform.Position() + glm::vec3(0.15f, 0, 0));
  const glm::vec3 right = ColourAt(image, hook.transform.Position() + glm::vec3(0, -0.15f, 0));
  EXPECT_GT(glm::distance(left, background), 0.2f);
  EXPECT_GT(glm::distance(right, background), 0.2f);
  // The default swatch: rose for the left hand, sky for the right.
  EXPECT_GT(left.r, left.b);
  EXPECT_GT(right.b, right.r);
}

TEST_F(CueRender, AHitBurstsTheCue) {
  auto& jab = Hold(MoveType::Boxing_Jab, MoveChannel::Kordo_Front, 1.0f);
  jab.SimulateHit();
  Step();
  const Image image = Screen();
  image.Save("cues_burst");
  auto* effect = jab.hitEffectController.Get();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->BurstShowing());
  EXPECT_TRUE(session.points == std::vector<int>{1});
}

}  // namespace
}  // namespace kordo::testing
