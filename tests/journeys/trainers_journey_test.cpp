// The trainers and the marks of new classes in the real game on the virtual clock: a new class
// chosen by its trainer is boxed to its results, and then the home panel counts one new class
// fewer and the class's best hit rates show in the best results by class.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/packages/dlc_manager.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "session/stats/current_workout.h"
#include "ui/browser/catalogue.h"
#include "ui/browser/new_content_marks.h"
#include "ui/browser/trainers_view.h"
#include "ui/browser/workout_button.h"
#include "ui/browser/workout_view.h"
#include "ui/results/move_stats_view.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::UI::WorkoutButton;

class TrainersJourney : public JourneyFromMenu {
 protected:
  int NewCount() {
    for (auto* label : World().FindObjectsOfType<Zentri::Kordo::UI::NewWorkoutLabel>(true)) {
      if (label->gameObject.ActiveInHierarchy()) return label->Count();
    }
    return 0;  // hidden: none is new
  }
  /// The shortest class marked new.
  static const Zentri::WorkoutDefinition::WorkoutPlaylist* ShortestNewClass() {
    const auto* packages = *Zentri::DLC::DLCManager::instance;
    for (const auto* workout : Zentri::Kordo::UI::CatalogueClasses()) {  // shortest first
      if (packages->IsWorkoutNew(workout->workoutId().Text())) return workout;
    }
    return nullptr;
  }
};

TEST_F(TrainersJourney, ANewClassChosenByItsTrainerIsBoxedAndIsNewNoMore) {
  ASSERT_TRUE(Until([&] { return NewCount() > 0; }, 5)) << "the added packs' classes are new";
  const int before = NewCount();
  const auto* chosen = ShortestNewClass();
  ASSERT_TRUE(chosen);
  const std::string name = chosen->definition->workoutName;
  const std::string trainer = chosen->definition->authorName;

  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  ASSERT_TRUE(player->Click("Trainers")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  // The rail beside the panel goes back, as Back does anywhere in the menu.
  ASSERT_TRUE(player->Click("Rail Back")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_TRUE(Shown("MainMenu/Panel_CLASSES"));
  ASSERT_TRUE(player->Click("Trainers")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  Look("trainers");
  ASSERT_TRUE(player->Click(trainer)) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  auto* view = World().FindObjectsOfType<Zentri::Kordo::UI::TrainersView>().front();
  EXPECT_EQ(view->Trainer(), trainer);
  EXPECT_EQ(view->heading->GetText(), "Classes by " + trainer);
  // A row starts its class as a tile does: the room, then Start class.
  ASSERT_TRUE(player->Click(name)) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  std::string room;
  for (const auto& control : player->Controls()) {
    if (room.empty() && control.name.rfind("Environment ", 0) == 0) room = control.name;
  }
  ASSERT_FALSE(room.empty()) << "the row opens the environment panel";
  ASSERT_TRUE(player->Click(room)) << player->Failure();
  ASSERT_TRUE(player->Click("Start class")) << player->Failure();
  ASSERT_TRUE(Reach("GameStateExercise", 15));
  EXPECT_EQ((*Zentri::CurrentWorkout::instance)->_workout->definition->workoutName, name);
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(Reach("GameStateExerciseResults", chosen->definition->duration + 90));
  ASSERT_TRUE(player->Wait(1));
  ASSERT_TRUE(player->Click("Continue")) << player->Failure();
  ToMenu();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(player->Wait(1));
  EXPECT_EQ(NewCount(), before - 1) << "played, so no longer new";

  // Its best hit rates are among the best results by class.
  ASSERT_TRUE(player->Click("Classes")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  ASSERT_TRUE(player->Click("Statistics")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  ASSERT_TRUE(player->Click("Best by class")) << player->Failure();
  ASSERT_TRUE(player->Wait(1.5));
  Look("best-by-class");
  const WorkoutButton* row = nullptr;
  for (auto* list : World().FindObjectsOfType<Zentri::Kordo::UI::WorkoutButtonInfoView>()) {
    for (const auto& button : list->buttons) {
      if (button && button->workout() && button->workout()->definition->workoutName == name) {
        row = button.Get();
      }
    }
  }
  ASSERT_TRUE(row);
  float best = 0;
  for (auto* gauge : row->gameObject.GetComponentsInChildren<Zentri::Kordo::UI::MoveStatsView>()) {
    best = std::max(best, gauge->Rate());
  }
  EXPECT_GT(best, 0.5f) << "a clean boxer's best shows on the class's row";

  // The rail stays while the panels change beside it, and answers each time.
  ASSERT_TRUE(player->Click("Rail Back")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_TRUE(Shown("MainMenu/Panel_STATS"));
  ASSERT_TRUE(player->Click("Rail Back")) << player->Failure();
  ASSERT_TRUE(player->Wait(0.5));
  EXPECT_TRUE(Shown("MainMenu/Panel_CLASSES"));
}

}  // namespace
}  // namespace kordo::testing
