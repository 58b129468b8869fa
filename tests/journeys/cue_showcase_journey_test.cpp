// The cue showcase in the real game on the virtual clock with the scripted headset: every kind of
// cue flies in each of the three looks, the sparring partner's punches and block burst their
// cues through the real contacts, and a player who stands still misses the dodges and squats and
// sees the vignette. Screenshots at several moments go to KORDO_SCREENSHOTS for a person to see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/game_host.h"
#include "core/constants/constants.h"
#include "platform/image/png.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/visuals/head_hit_effects.h"
#include "rhythm/visuals/move_cue_effect_future.h"
#include "rhythm/visuals/move_cue_effect_particles.h"
#include "scenes/cues/cue_showcase.h"
#include "scenes/scene_list.h"
#include "session/feedback/hit_score_display_controller.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::MoveCueControllerBase;
using Zentri::MusicActions::MoveType;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

class CueShowcaseJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    Zentri::Constants::SetSwitchOverrides({"cueShowcase"});
    Zentri::RegisterScenes();
    std::string error;
    host = GameHost::Open({.home = home.Path(), .scripted = true}, error);
    ASSERT_TRUE(host) << error;
    ASSERT_TRUE(host->World().LoadSceneAsync(Zentri::kFirstScene));
  }
  void TearDown() override { Zentri::Constants::SetSwitchOverrides({}); }

  template <class F>
  bool StepUntil(F done, double seconds) {
    const double end = host->World().time.time + seconds;
    while (host->World().time.time < end) {
      if (!host->Step()) return false;
      if (done()) return true;
    }
    return false;
  }
  void StepFor(double seconds) {
    StepUntil([] { return false; }, seconds);
  }

  void Look(const std::string& name) {
    constexpr int kWidth = 960, kHeight = 540;
    platform::Image image{kWidth, kHeight, host->Screenshot(kWidth, kHeight)};
    if (const char* folder = std::getenv("KORDO_SCREENSHOTS")) {
      const auto png = platform::EncodePng(image);
      std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(png.bytes.data()),
                 static_cast<std::streamsize>(png.bytes.size()));
    }
  }

  LogCapture log;
  TempFolder home;
  std::unique_ptr<GameHost> host;
};

TEST_F(CueShowcaseJourney, EveryKindFliesInEachLookAndThePartnersHitsBurst) {
  std::set<MoveType> spawned;
  std::multiset<MoveType> hit, missed;
  ASSERT_TRUE(
      StepUntil([] { return *Zentri::Kordo::MoveCueFactoryKordo::instance != nullptr; }, 40))
      << "the showcase starts once the menu stands";
  MoveCueControllerBase::onMoveCueEvent->Add([&](CueEvent e, Zentri::MusicActions::MoveAction a) {
    if (e == CueEvent::spawned) spawned.insert(a.moveType);
    if (e == CueEvent::hit) hit.insert(a.moveType);
    if (e == CueEvent::missed) missed.insert(a.moveType);
  });
  auto* eyes = host->World().FindObjectOfType<Zentri::Kordo::HeadHitEffects>(true);
  ASSERT_NE(eyes, nullptr);

  // Future look: shots as the first jab and the hook come in, and at a burst.
  StepFor(2.6);
  Look("showcase-future-jab");
  StepFor(1.0);
  Look("showcase-future-hook");
  float strongestVignette = 0;
  bool burstSeen = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        strongestVignette = std::max(strongestVignette, eyes->VignetteAlpha());
        return hit.count(MoveType::Boxing_Block) > 0;
      },
      15));
  auto* future = host->World().FindObjectOfType<Zentri::Kordo::MoveCueEffectControllerFuture>();
  ASSERT_NE(future, nullptr) << "the first round wears the neon look";
  StepFor(0.05);
  Look("showcase-future-block-burst");
  ASSERT_TRUE(StepUntil(
      [&] {
        strongestVignette = std::max(strongestVignette, eyes->VignetteAlpha());
        return missed.count(MoveType::Boxing_Squat) > 0;
      },
      10));
  StepFor(0.1);
  Look("showcase-missed-squat-vignette");
  EXPECT_GT(eyes->VignetteAlpha(), 0.3f) << "a missed squat flashes the vignette";

  // The spooky round follows, then the winter round.
  ASSERT_TRUE(StepUntil(
      [&] {
        return host->World().FindObjectOfType<Zentri::Kordo::MoveCueEffectControllerSpooky>() &&
               !host->World().FindObjectOfType<Zentri::Kordo::MoveCueEffectControllerWinter>();
      },
      20));
  StepFor(3.2);
  Look("showcase-spooky");
  ASSERT_TRUE(StepUntil(
      [&] {
        for (auto* e :
             host->World().FindObjectsOfType<Zentri::Kordo::MoveCueEffectControllerSpooky>()) {
          if (e->BurstShowing()) return burstSeen = true;
        }
        return false;
      },
      10));
  Look("showcase-spooky-burst");
  ASSERT_TRUE(StepUntil(
      [&] {
        return host->World().FindObjectOfType<Zentri::Kordo::MoveCueEffectControllerWinter>() !=
               nullptr;
      },
      25));
  StepFor(3.2);
  Look("showcase-winter");
  StepFor(5);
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
  for (const auto& line : log.lines) {
    EXPECT_NE(line.type, platform::LogType::Error) << line.message;
    EXPECT_NE(line.type, platform::LogType::Exception) << line.message;
  }
}

}  // namespace
}  // namespace kordo::testing
