// The scripted tutorial through the real game: offered on the home panel to a new profile,
// started by its button, boxed through by the scripted body, and back in the menu at its end.
#include <gtest/gtest.h>
#include <fstream>

#include <set>

#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "platform/user/local_online_service.h"
#include "profiles/leaderboards/online_link.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "session/tutorial/game_state_tutorial.h"
#include "session/tutorial/game_state_tutorial_system.h"
#include "session/tutorial/tutorial_offer.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::MoveCueControllerBase;
using Zentri::MusicActions::MoveType;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

class TutorialJourney : public JourneyFromMenu {
 protected:
  void SetUp() override {
    JourneyFromMenu::SetUp();
    if (HasFatalFailure()) return;
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](CueEvent event, const Zentri::MusicActions::MoveAction& action) {
          if (event == CueEvent::spawned) taught.insert(action.moveType);
          if (event == CueEvent::hit) ++hits;
          if (event == CueEvent::missed) ++misses;
        });
    Zentri::GameStateTutorial::onTutorialCompleted->Add([this] { ++completed; });
  }

  bool FirstPlay() {
    auto* accounts = *Zentri::Profiles::AccountManager::instance;
    return accounts && accounts->CurrentProfile() && accounts->CurrentProfile()->settings.firstPlay;
  }

  /// From the home panel to the end of the tutorial, boxing clean.
  void PlayThrough(const std::string& picture) {
    ASSERT_TRUE(player->StartTutorial()) << player->Failure();
    player->Box(BoxerStyle::Clean);
    ASSERT_TRUE(player->Wait(14)) << player->Failure();
    Look(picture);
    // Its music loops under the lesson.
    auto* tutorial = dynamic_cast<Zentri::GameStateTutorial*>(State());
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->_audioSource && tutorial->_audioSource->IsPlaying());
    ASSERT_TRUE(player->UntilState("GameStateMenu", 400)) << player->Failure();
  }

  /// Whether the home panel's tutorial row shows its line for a newcomer (else the reminder).
  bool Invites() {
    auto* offer = World().FindObjectOfType<Zentri::TutorialOffer>(false);
    EXPECT_TRUE(offer && offer->firstPlay && offer->returning);
    if (!offer || !offer->firstPlay || !offer->returning) return false;
    EXPECT_NE(offer->firstPlay->ActiveInHierarchy(), offer->returning->ActiveInHierarchy());
    return offer->firstPlay->ActiveInHierarchy();
  }

  std::set<MoveType> taught;
  int hits = 0;
  int misses = 0;
  int completed = 0;
};

TEST_F(TutorialJourney, ANewPlayerIsOfferedItAndACleanBoxerFinishesItTwice) {
  ASSERT_TRUE(player->Wait(1));
  EXPECT_TRUE(FirstPlay());
  EXPECT_TRUE(Invites());
  Look("tutorial-offer");

  PlayThrough("tutorial-first");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(misses, 0);
  const int firstHits = hits;
  EXPECT_GE(firstHits, 20);
  for (auto move : {MoveType::Boxing_Jab, MoveType::Boxing_Hook, MoveType::Boxing_UpperCut,
                    MoveType::Boxing_Block, MoveType::Boxing_Dodge, MoveType::Boxing_Squat,
                    MoveType::StanceChange}) {
    EXPECT_TRUE(taught.contains(move)) << static_cast<int>(move);
  }
  // Taken once, it has earned its achievement, is no longer offered as to a newcomer, but stays
  // on the home panel.
  ASSERT_TRUE(player->Wait(2));
  // The service writes its files beside the game; what it was given is read once written.
  if (auto* local =
          dynamic_cast<platform::LocalOnlineService*>(Zentri::Profiles::OnlineLink::Service())) {
    local->WaitForWrites();
  }
  std::ifstream unlocked(home.Path() / "data" / "online" / "achievements.json");
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(unlocked), {}).find("ACHIEVEMENT_01"),
            std::string::npos);
  EXPECT_FALSE(FirstPlay());
  EXPECT_FALSE(Invites());

  PlayThrough("tutorial-second");
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(hits, 2 * firstHits);
}

TEST_F(TutorialJourney, OpeningTheClassesFirstAsksOnceAndYesStartsTheTutorial) {
  const auto asking = [this] {
    for (const auto& control : player->Controls()) {
      if (control.text == "No") return true;
    }
    return false;
  };
  // No keeps the classes open; the question is asked once, also after a restart.
  ASSERT_TRUE(FirstPlay());
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  EXPECT_FALSE(FirstPlay());
  ASSERT_TRUE(player->Wait(1));
  EXPECT_FALSE(asking());
  EXPECT_EQ(StateName(), "GameStateMenu");
  Restart();
  ToMenu();
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  ASSERT_TRUE(player->Wait(1));
  EXPECT_FALSE(asking()) << "asked a second time";
}

class NewcomerWhoTakesTheOffer : public TutorialJourney {
 protected:
  void SetUp() override {
    takesTheTutorialOffer = true;
    TutorialJourney::SetUp();
  }
};

TEST_F(NewcomerWhoTakesTheOffer, YesOnFirstOpeningTheirMusicStartsTheTutorial) {
  ASSERT_TRUE(player->Click("TrainingButton")) << player->Failure();
  EXPECT_TRUE(Reach("GameStateTutorial_original", 30)) << StateName();
}

TEST_F(TutorialJourney, ACueWaitingForItsPunchFliesOnAfterAPauseAndCounts) {
  ASSERT_TRUE(player->StartTutorial()) << player->Failure();
  // The idle player never punches: the first jab comes to a stop in front of them.
  const auto waiting = [] {
    auto* factory = *Zentri::Kordo::MoveCueFactoryKordo::instance;
    if (!factory || factory->_activeMoveCues.empty()) return false;
    const auto& cue = factory->latestCue();
    return cue._paused && cue._movePhase == MoveCueControllerBase::MovePhase::PlayerReach;
  };
  ASSERT_TRUE(Until(waiting, 60)) << player->Failure();
  ASSERT_TRUE(player->Wait(3));
  EXPECT_TRUE(waiting());
  EXPECT_EQ(misses, 0);

  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(player->Wait(2));
  EXPECT_TRUE(State()->isPaused);
  ASSERT_TRUE(player->PressBack());
  ASSERT_TRUE(Until([this] { return misses == 1; }, 5)) << "the released cue was never missed";
  // A missed cue moves the lesson on like a hit one.
  auto* tutorial = dynamic_cast<Zentri::GameStateTutorial*>(State());
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->_demoIndex, 1);
}

TEST_F(TutorialJourney, AClassAfterTheTutorialPlaysAsItDoesAlone) {
  PlayThrough("tutorial-before-class");
  const int tutorialMisses = misses;
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  auto* factory = *Zentri::Kordo::MoveCueFactoryKordo::instance;
  ASSERT_TRUE(factory);
  EXPECT_FALSE(factory->isTutorial());
  const int before = hits;
  ASSERT_TRUE(player->Wait(60)) << player->Failure();
  EXPECT_GT(hits - before, 10);
  EXPECT_EQ(misses, tutorialMisses);
  for (const auto& cue : factory->_activeMoveCues) {
    if (cue) EXPECT_FALSE(cue->hitOnlyWhenPaused);
  }
}

TEST_F(TutorialJourney, AfterSurvivalAndAClassTheTutorialPlaysAsItDoesAlone) {
  // Survival for a while, left by the pause menu.
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(player->StartSurvival()) << player->Failure();
  ASSERT_TRUE(player->Wait(30));
  ASSERT_TRUE(player->PressBack() && player->Wait(1));
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu", 60)) << player->Failure();
  // A class, left the same way.
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  ASSERT_TRUE(player->Wait(30));
  ASSERT_TRUE(player->PressBack() && player->Wait(1));
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu", 60)) << player->Failure();
  ASSERT_TRUE(player->Wait(2));

  const int missesBefore = misses;
  const int hitsBefore = hits;
  const int completedBefore = completed;
  // Every cue of the tutorial takes its full two seconds again.
  std::vector<float> speeds;
  MoveCueControllerBase::onMoveCueEvent->Add([&speeds](CueEvent event, const auto&) {
    auto* factory = *Zentri::Kordo::MoveCueFactoryKordo::instance;
    if (event == CueEvent::spawned && factory && !factory->_activeMoveCues.empty()) {
      speeds.push_back(factory->latestCue()._speedNormalized);
    }
  });
  PlayThrough("tutorial-after-survival-and-class");
  EXPECT_EQ(completed, completedBefore + 1);
  EXPECT_EQ(misses, missesBefore);
  EXPECT_GE(hits - hitsBefore, 20);
  ASSERT_FALSE(speeds.empty());
  for (float speed : speeds) EXPECT_FLOAT_EQ(speed, 0.5f);
}

}  // namespace
}  // namespace kordo::testing

namespace kordo::testing {
namespace {

/// The tutorials the instructor leads, listed on the home panel under their switch.
class TreeTutorialJourney : public TutorialJourney {
 protected:
  std::vector<SetOption> Sets() const override { return {{"tutorialSystem", std::nullopt}}; }

  /// Watches who the cues aim at: the instructor first, then the player.
  void Watch() {
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](CueEvent event, const Zentri::MusicActions::MoveAction&) {
          if (event != CueEvent::spawned) return;
          glm::vec3 hips;
          ++(Zentri::Kordo::CueSession::Get().AvatarHips(hips) ? toInstructor : toPlayer);
        });
  }

  int toInstructor = 0;
  int toPlayer = 0;
};

TEST_F(TreeTutorialJourney, ACleanBoxerWatchesTheInstructorThenBoxesBothTutorialsTwice) {
  Watch();
  // One button a tree, in the order of the trees, named after them.
  std::vector<std::string> listed;
  for (const auto& control : player->Controls()) {
    if (control.name.rfind("Tutorial", 0) == 0 && control.name != "TutorialButton") {
      listed.push_back(control.name + "=" + control.text);
    }
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"Tutorial1=Tutorial1", "Tutorial2=Tutorial2"}));
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(player->StartTutorial("Tutorial1")) << player->Failure();
    player->Box(BoxerStyle::Clean);
    // The instructor shows the first sequence while the player looks on.
    const int before = toInstructor;
    ASSERT_TRUE(Until([&] { return toInstructor >= before + 2; }, 60)) << player->Failure();
    ASSERT_TRUE(player->Wait(0.5));
    if (round == 1) Look("instructor-mid-punch");
    // What the instructor lands is its own: the player's figures start from nothing.
    EXPECT_EQ(player->CurrentStatus().score.value_or(-1), 0);
    ASSERT_TRUE(Until(
        [] { return Zentri::GameStateTutorialSystem::tutorialName->compare("Tutorial2") == 0; },
        240))
        << "the first tutorial never chained to the second";
    ASSERT_TRUE(player->UntilState("GameStateMenu", 300)) << player->Failure();
    EXPECT_EQ(misses, 0);
    ASSERT_TRUE(player->Wait(2));
  }
  EXPECT_GE(toInstructor, 2 * 11);
  EXPECT_GE(toPlayer, 2 * 12);
  for (auto move : {MoveType::Boxing_Jab, MoveType::Boxing_Hook, MoveType::Boxing_UpperCut,
                    MoveType::Boxing_Block, MoveType::Boxing_Dodge, MoveType::Boxing_Squat}) {
    EXPECT_TRUE(taught.contains(move)) << static_cast<int>(move);
  }
}

TEST_F(TreeTutorialJourney, QuitMidwayLeavesNothingBehindForTheClassOrTheNextTutorial) {
  Watch();
  ASSERT_TRUE(player->StartTutorial("Tutorial1")) << player->Failure();
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(Until([this] { return toPlayer >= 1; }, 90)) << "the player's turn never came";
  ASSERT_TRUE(player->PressBack() && player->Wait(1));
  const auto quit = [this] {
    auto* button = World().Find("InGameUI/InGamePauseMenu/PauseMenuPanel/Buttons/QuitButton");
    return button ? button->GetComponentInChildren<engine::Text>()->GetText() : std::string();
  };
  EXPECT_EQ(quit(), "Quit tutorial") << "the pause menu names what it leaves";
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu", 60)) << player->Failure();
  auto* legacy = *Zentri::MoveCueFactory::instance;
  ASSERT_TRUE(legacy);
  EXPECT_TRUE(legacy->_activeMoveCues.empty());
  EXPECT_FALSE(legacy->_isTutorial);

  const int missesBefore = misses;
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  const int hitsBefore = hits;
  ASSERT_TRUE(player->Wait(30));
  EXPECT_GT(hits - hitsBefore, 5);
  EXPECT_EQ(misses, missesBefore);
  ASSERT_TRUE(player->PressBack() && player->Wait(1));
  EXPECT_EQ(quit(), "Quit class");
  ASSERT_TRUE(player->Click("QuitButton")) << player->Failure();
  ASSERT_TRUE(player->UntilState("GameStateMenu", 60)) << player->Failure();

  // The next tutorial runs again from its start.
  const int shown = toInstructor;
  ASSERT_TRUE(player->StartTutorial("Tutorial1")) << player->Failure();
  ASSERT_TRUE(Until([&] { return toInstructor > shown; }, 60)) << "the tree did not run again";
}

}  // namespace
}  // namespace kordo::testing
