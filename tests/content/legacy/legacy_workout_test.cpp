/*
 * Checks three layers of workout content: a workout that steps through choreographies wrapping
 * move sequences, an endless survival workout that follows a script with labels and jumps, and the
 * registry that collects workouts from definitions. The registry gets its workouts from the static
 * hook createWorkoutFromDefinition, which a test sets before loading and resets afterwards.
 * Definitions reach it from files in a folder or from a DefinitionHolder in the world, and loading
 * is a routine that needs steps to run.
 */
#include "content/legacy/workout.h"

#include <gtest/gtest.h>

#include "content/legacy/content_registry.h"
#include "content/support/content_fixture.h"

namespace Zentri::Kordo {
namespace {

using kordo::testing::ContentTest;

/// A sequence of `beats` beats with a jab on each; it counts how often it was rewound.
class Beats : public MoveSequenceBase {
 public:
  explicit Beats(int beats) : beats_(beats) {}
  std::optional<MoveId> GetCurrentMove() override { return MoveId("Jab", Stance::Left); }
  // Beats count from 0, so a sequence of two ends on currentBeat 1.
  bool IsOnLastMove() const override { return currentBeat == beats_ - 1; }
  bool IsOnLastIndex() const override { return IsOnLastMove(); }
  void Step() override { ++currentBeat; }
  void Rewind() override {
    currentBeat = 0;
    ++rewinds;
  }
  int MoveCount() const override { return beats_; }
  int rewinds = 0;

 private:
  int beats_;
};

TEST(LegacyWorkout, StepsThroughItsChoreographiesAndRewinds) {
  Workout workout;
  std::vector<std::shared_ptr<Beats>> moves;
  for (int i = 0; i < 3; ++i) {
    auto choreography = std::make_shared<Choreography>();
    moves.push_back(std::make_shared<Beats>(2));
    choreography->_moves = moves.back();
    workout._choreos.push_back(choreography);
  }
  workout.Rewind();
  EXPECT_EQ(workout.GetCurrentChoreo(), workout._choreos[0].get());
  // Two steps reach the third choreography. It still stands on its first beat, and being on the
  // last move takes both the last choreography and its last beat.
  workout.StepChoreo();
  workout.StepChoreo();
  EXPECT_TRUE(workout.IsOnLastChoreo());
  EXPECT_FALSE(workout.IsOnLastMove());
  workout.GetCurrentChoreo()->Step();
  EXPECT_TRUE(workout.IsOnLastMove());
  // On the last choreography a further step stays put instead of running off the list.
  workout.StepChoreo();
  EXPECT_EQ(workout.GetCurrentChoreo(), workout._choreos[2].get());

  workout.Rewind();
  EXPECT_EQ(workout.GetCurrentChoreo(), workout._choreos[0].get());
  // Two is the number of workout rewinds in this test; the first came before this choreography was
  // reached.
  EXPECT_EQ(moves[2]->rewinds, 2);
  EXPECT_EQ(workout.GetCurrentMove()->ToString(), "Jab_Left");
}

TEST(LegacyWorkout, AWorkoutWithoutChoreographiesHasNothingToPlay) {
  Workout workout;
  // Neither call has a choreography to move to; both must return quietly, and the getters then
  // answer null, no value and 0.
  workout.Rewind();
  workout.StepChoreo();
  EXPECT_EQ(workout.GetCurrentChoreo(), nullptr);
  EXPECT_FALSE(workout.GetCurrentMove());
  EXPECT_EQ(workout.GetTotalTime(), 0);
}

class SurvivalAsset : public ContentTest {
 protected:
  SurvivalDefinition& Definition(const std::string& json) {
    auto& object = world.CreateObject("SurvivalWorkout");
    auto& definition = object.AddComponent<SurvivalDefinition>();
    EXPECT_TRUE(definition.LoadFromJson(json));
    return definition;
  }
};

TEST_F(SurvivalAsset, TakesItsDefinitionAndWalksTheScriptForever) {
  auto& definition = Definition(R"({"workoutName":"Survival Run","leaderboardId":"board",
      "playSequence":"A\n:loop\nB\nC\n*loop\n"})");
  // The script's lines are A, the label :loop, B, C and the jump *loop. From A, the first step
  // passes the label and lands on B, the second on C, and the third jumps to the label and on to B
  // again.
  Survival survival;
  survival.SetDefinition(definition);
  EXPECT_EQ(survival.name, "SurvivalWorkout");
  EXPECT_EQ(survival._workoutId.Text(), "SurvivalRun");
  EXPECT_EQ(survival._leaderboardId, "board");
  ASSERT_NE(survival.GetCurrentChoreo(), nullptr);
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    survival.StepChoreo();
    seen.push_back(survival.sequenceSteps[survival.proceduralIndex]);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"B", "C", "B"}));
  EXPECT_FALSE(survival.IsOnLastMove());
  EXPECT_FALSE(survival.IsOnLastChoreo());
  EXPECT_EQ(survival.GetTotalTime(), 59999);
}

TEST_F(SurvivalAsset, AJumpToAMissingLabelStaysOnTheJump) {
  auto& definition = Definition(R"({"playSequence":"A\n*x"})");
  Survival survival;
  survival.SetDefinition(definition);
  // The step goes from A at index 0 to the jump at index 1 and, finding no label x, remains there.
  survival.StepChoreo();
  EXPECT_EQ(survival.proceduralIndex, 1);
  EXPECT_TRUE(log.Contains("does not have"));
}

TEST_F(SurvivalAsset, SegmentsAreFoundByKeyFirstOneFirstWithTheLengthOfTheirMusic) {
  // 88200 samples at 44100 a second make the 2.0 s expected below. No file is written for the
  // second clip, so its length is 0.
  WriteText(packed / "Kordo/Survival/first.ogg", kordo::testing::OggText(44100 * 2));
  auto& definition = Definition(R"({"proceduralSegments":[
      {"key":"S01","musicClip":"first","bpm":120},{"key":"S01","musicClip":"second","bpm":90}]})");
  const auto* segment = definition.GetSegmentByName("S01");
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(segment->musicClip, "first");
  EXPECT_NEAR(definition.ClipLength(*segment), 2.0, 1e-3);
  EXPECT_EQ(definition.GetSegmentByName("S09"), nullptr);
  EXPECT_EQ(definition.ClipLength(definition.proceduralSegments[1]), 0);
  EXPECT_TRUE(log.Contains("cannot be read"));
}

class Registry : public ContentTest {};

TEST_F(Registry, ImportsWorkoutFilesAndKeepsTheirNamesInTheirFolder) {
  const auto folder = writable / "workouts";
  WriteText(folder / "round.csv", "Song,Pop\nRound\n");
  WriteText(folder / "round.workout",
            R"({"workoutName":"Round","authorName":"Kim","choreoCSV":["round.csv"]})");
  WriteText(folder / "sneaky.workout", R"({"workoutName":"Sneaky","choreoCSV":["../secret.csv"]})");
  // The file exists, so it is the path leading out of the folder that gets it refused, not a
  // failed read.
  WriteText(writable / "secret.csv", "must stay unread");

  std::vector<std::string> built;
  Content::createWorkoutFromDefinition = [&built](WorkoutDefinition& definition) {
    built.push_back(definition.workoutName + ":" + definition.authorName + ":" +
                    (definition.choreoCSVRaw.empty() ? "" : definition.choreoCSVRaw[0]));
    auto workout = std::make_shared<Workout>();
    workout->name = definition.workoutName;
    return workout;
  };
  auto& object = world.CreateObject("Content");
  auto& registry = object.AddComponent<Content>();
  world.CreateObject("WorkoutsHolder").AddComponent<DefinitionHolder>();
  Step();
  EXPECT_EQ(*Content::instance, &registry);
  EXPECT_TRUE(registry.contentLoaded);
  registry.StartRoutine(registry.LoadExtraContent());
  Step(10);

  // The CSV text arrives unchanged with its line breaks, and the definition with the outside path
  // never reached the hook.
  EXPECT_EQ(built, (std::vector<std::string>{"Round:Kim:Song,Pop\nRound\n"}));
  ASSERT_EQ(registry._workouts.size(), 1u);
  EXPECT_TRUE(log.Contains("../secret.csv"));
  // The hook is static and holds a reference to a local of this test, so it must not outlive it.
  Content::createWorkoutFromDefinition = nullptr;
}

TEST_F(Registry, ADefinitionThatBuildsNoWorkoutIsReportedAndLoadingGoesOn) {
  // One name for each outcome: an exception, a null result and a workout.
  Content::createWorkoutFromDefinition = [](WorkoutDefinition& definition) {
    if (definition.workoutName == "Broken") throw std::runtime_error("no music");
    return definition.workoutName == "Good" ? std::make_shared<Workout>() : nullptr;
  };
  auto& holderObject = world.CreateObject("WorkoutsHolder");
  auto& holder = holderObject.AddComponent<DefinitionHolder>();
  // The good one comes last, so it is counted only if loading goes on past both failures.
  for (const char* name : {"Broken", "Empty", "Good"}) {
    auto& definition =
        world.CreateObject(name, &holderObject.transform).AddComponent<WorkoutDefinition>();
    definition.workoutName = name;
    holder.workouts.emplace_back(definition);
  }
  auto& registry = world.CreateObject("Content").AddComponent<Content>();
  Step();
  registry.StartRoutine(registry.LoadExtraContent());
  Step(5);
  EXPECT_EQ(registry._workouts.size(), 1u);
  EXPECT_TRUE(log.Contains("Cannot load workout:Broken: no music"));
  EXPECT_TRUE(log.Contains("Cannot load workout:Empty"));
  Content::createWorkoutFromDefinition = nullptr;
}

}  // namespace
}  // namespace Zentri::Kordo
