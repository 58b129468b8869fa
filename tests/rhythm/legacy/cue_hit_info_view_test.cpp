// The word of feedback at a cue: its spring, and its fade that rises and removes it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "rhythm/legacy/cue_hit_info_view.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::CueHitInfoView;

class CueHitInfo : public WorldTest {
 protected:
  CueHitInfo() {
    engine::World::BuildScope building(world);
    auto& object = world.CreateObject("Info");
    auto& label = world.CreateObject("Label", &object.transform).AddComponent<engine::Text>();
    view = &object.AddComponent<CueHitInfoView>();
    view->_label = label;
    object.transform.SetLocalScale(glm::vec3(2));
  }
  CueHitInfoView* view = nullptr;
};

TEST_F(CueHitInfo, EachMessagePopsInFromAHundredthOfTheScaleItHasThen) {
  Step();
  view->DisplayMessage("Nice!", Zentri::MessagePosition::NONE);
  EXPECT_EQ(view->_label->GetText(), "Nice!");
  EXPECT_FLOAT_EQ(view->transform.LocalScale().x, 0.01f);
  Run(0.3);
  const float partway = view->transform.LocalScale().x;
  EXPECT_GT(partway, 0.01f);
  // Again during the spring: it aims at the scale it had reached.
  view->DisplayMessage("Again", Zentri::MessagePosition::NONE);
  EXPECT_FLOAT_EQ(view->transform.LocalScale().x, 0.01f);
  Run(view->scaleInTime + 0.1);
  EXPECT_NEAR(view->transform.LocalScale().x, partway, 1e-4f);
}

TEST_F(CueHitInfo, AFadeOutRisesACentimetreAFrameAndRemovesTheView) {
  Step();
  auto* label = view->_label.Get();
  const float startY = label->transform.Position().y;
  engine::Ref<engine::GameObject> object(view->gameObject);
  view->StartRoutine(view->FadeTextToZeroAlpha(1.0f));
  int frames = 0;
  while (object && frames < 200) {
    Step();
    ++frames;
    if (object) EXPECT_NEAR(label->transform.Position().y - startY, 0.01f * frames, 1e-3f);
  }
  EXPECT_FALSE(object);
  // One second of frames at the fixed step, and one more for the removal.
  const int perSecond = static_cast<int>(1.0 / world.time.fixedDeltaTime + 0.5);
  EXPECT_NEAR(frames, perSecond, 2);
}

}  // namespace
}  // namespace kordo::testing
