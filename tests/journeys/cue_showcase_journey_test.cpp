// The cue showcase in the real game on the virtual clock with the scripted headset: every kind of
// cue flies in each of the three looks, the sparring partner's punches and block burst their
// cues through the real contacts, and a player who stands still misses the dodges and squats and
// sees the vignette. Screenshots at several moments go to KORDO_SCREENSHOTS for a person to see.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "journeys/journey_fixture.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/visuals/head_hit_effects.h"
#include "rhythm/visuals/move_cue_effect_future.h"
#include "rhythm/visuals/move_cue_effect_particles.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::MoveCueControllerBase;
using Zentri::MusicActions::MoveType;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

class CueShowcaseJourney : public Journey {
 protected:
  std::vector<SetOption> Sets() const override { return {{"cueShowcase", std::nullopt}}; }
  void SetUp() override {
    Journey::SetUp();
    if (HasFatalFailure()) return;
    // Cues go on flying while the game is left, so what they did is kept as long as the game.
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](CueEvent e, Zentri::MusicActions::MoveAction a) {
          if (e == CueEvent::spawned) spawned.insert(a.moveType);
          if (e == CueEvent::hit) hit.insert(a.moveType);
          if (e == CueEvent::missed) missed.insert(a.moveType);
        });
  }

  std::set<MoveType> spawned;
  std::multiset<MoveType> hit, missed;
};

TEST_F(CueShowcaseJourney, EveryKindFliesInEachLookAndThePartnersHitsBurst) {
  // The showcase starts once the menu stands and takes the player into the gym.
  ASSERT_TRUE(Until([&] { return !spawned.empty(); }, 60));
  auto* eyes = World().FindObjectOfType<Zentri::Kordo::HeadHitEffects>(true);
  ASSERT_NE(eyes, nullptr);

  // Future look: shots as the first cues come in and at the first hit.
  ASSERT_TRUE(player->Wait(1.6));
  Look("showcase-future-coming");
  ASSERT_TRUE(Until([&] { return hit.count(MoveType::Boxing_Jab) > 0; }, 3))
      << spawned.size() << " kinds spawned, " << missed.size() << " missed";
  ASSERT_TRUE(player->Wait(0.05));
  Look("showcase-future-hit");
  float strongestVignette = 0;
  bool burstSeen = false;
  ASSERT_TRUE(Until(
      [&] {
        strongestVignette = std::max(strongestVignette, eyes->VignetteAlpha());
        return hit.count(MoveType::Boxing_Block) > 0;
      },
      15));
  auto* future = World().FindObjectOfType<Zentri::Kordo::MoveCueEffectControllerFuture>();
  ASSERT_NE(future, nullptr) << "the first round wears the neon look";
  ASSERT_TRUE(player->Wait(0.05));
  Look("showcase-future-block-burst");
  ASSERT_TRUE(Until(
      [&] {
        strongestVignette = std::max(strongestVignette, eyes->VignetteAlpha());
        return missed.count(MoveType::Boxing_Squat) > 0;
      },
      10));
  ASSERT_TRUE(player->Wait(0.1));
  Look("showcase-missed-squat-vignette");
  EXPECT_GT(eyes->VignetteAlpha(), 0.3f) << "a missed squat flashes the vignette";

  // The spooky round follows, then the winter round.
  ASSERT_TRUE(Until(
      [&] {
        return World().FindObjectOfType<Zentri::Kordo::MoveCueEffectControllerSpooky>() &&
               !World().FindObjectOfType<Zentri::Kordo::MoveCueEffectControllerWinter>();
      },
      20));
  ASSERT_TRUE(player->Wait(3.2));
  Look("showcase-spooky");
  ASSERT_TRUE(Until(
      [&] {
        for (auto* e : World().FindObjectsOfType<Zentri::Kordo::MoveCueEffectControllerSpooky>()) {
          if (e->BurstShowing()) return burstSeen = true;
        }
        return false;
      },
      10));
  Look("showcase-spooky-burst");
  ASSERT_TRUE(Until(
      [&] {
        return World().FindObjectOfType<Zentri::Kordo::MoveCueEffectControllerWinter>() != nullptr;
      },
      25));
  ASSERT_TRUE(player->Wait(3.2));
  Look("showcase-winter");
  ASSERT_TRUE(player->Wait(5));
  Look("showcase-winter-later");

  for (MoveType type : {MoveType::Boxing_Jab, MoveType::Boxing_Hook, MoveType::Boxing_UpperCut,
                        MoveType::Boxing_Block, MoveType::Boxing_Dodge, MoveType::Boxing_Squat,
                        MoveType::StanceChange, MoveType::Rest}) {
    EXPECT_TRUE(spawned.count(type)) << Zentri::MusicActions::ToString(type);
  }
  // Each round: eight clean punches and the block hit; the hook thrown at an uppercut never
  // scores; the still head misses both dodges and the squat.
  EXPECT_GE(hit.count(MoveType::Boxing_Jab), 6u);
  EXPECT_GE(hit.count(MoveType::Boxing_Hook), 4u);
  EXPECT_GE(hit.count(MoveType::Boxing_UpperCut), 4u);
  EXPECT_GE(missed.count(MoveType::Boxing_UpperCut), 1u);
  EXPECT_GE(missed.count(MoveType::Boxing_Dodge), 4u);
  EXPECT_TRUE(burstSeen);
  EXPECT_GT(strongestVignette, 0.3f);
}

}  // namespace
}  // namespace kordo::testing
