// A class that changes stance: the stance panel says which foot leads and, as the stance
// changes, its footwork sign steps the feet past each other, then folds away.
#include <gtest/gtest.h>

#include "core/registry/global.h"
#include "journeys/journey_fixture.h"
#include "services/localisation/localisation_manager.h"
#include "session/counters/hud_texts.h"
#include "session/feedback/stance_text_view.h"

namespace kordo::testing {
namespace {

TEST_F(JourneyFromMenu, AStanceChangeShowsItsFootworkThenFoldsItAway) {
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(player->StartClass("Southpaw Swap")) << player->Failure();
  auto* stance = Zentri::Global::Get<Zentri::StanceValue>();
  ASSERT_NE(stance, nullptr);
  const auto before = stance->value();
  ASSERT_TRUE(Until([&] { return stance->value() != before; }, 240)) << "the class changes stance";
  const bool toLeft = stance->value() == Zentri::Stance::Left;
  const std::string shown = toLeft ? "Stance_Right_to_Left" : "Stance_Left_to_Right";
  auto* anchor = World().Find("PlayPanelAnchor");
  ASSERT_NE(anchor, nullptr);
  const auto feetScale = [&](const std::string& sign) {
    auto* feet = anchor->transform.Find(sign + "/Feet");
    return feet ? feet->LocalScale().x : -1.0f;
  };
  ASSERT_TRUE(player->Wait(0.5));
  Look("stance-change");
  EXPECT_GT(feetScale(shown), 0.9f) << "the sign of the new stance shows";
  EXPECT_EQ(feetScale(toLeft ? "Stance_Left_to_Right" : "Stance_Right_to_Left"), 0)
      << "the other stays folded";
  ASSERT_TRUE(player->Wait(2));
  EXPECT_EQ(feetScale(shown), 0) << "and folds away once the change is made";

  // The label keeps its texts between blinks; a new language gives it new ones at once.
  auto* view = anchor->GetComponentInChildren<Zentri::StanceTextView>(true);
  ASSERT_NE(view, nullptr);
  auto* text = view->_label.Get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), toLeft ? "LEFT" : "RIGHT");
  ASSERT_TRUE((*Zentri::Localisation::LocalisationManager::instance)->ChangeLocale("de-DE"));
  ASSERT_TRUE(player->Wait(0.1));
  EXPECT_EQ(text->GetText(), toLeft ? "LINKS" : "RECHTS");
}

}  // namespace
}  // namespace kordo::testing
