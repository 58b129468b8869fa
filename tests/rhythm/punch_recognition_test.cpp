/*
 * Checks the steps that turn glove positions into points: telling punch shapes apart, finding the
 * peak speed, keeping statistics over recent points, comparing two recorded paths and grading a
 * hit. The shape and peak functions take the current position plus earlier samples ordered newest
 * first, while the point lists are filled oldest first. Distances are in metres and speeds are in
 * metres per sample, so expected values depend on how many samples a movement is spread over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rhythm/scoring/motion_vector_gate.h"
#include "rhythm/scoring/point_list.h"
#include "rhythm/scoring/scoring_detector.h"

namespace {

using Hand = Vorta::ControllerMotionTracker::Hand;
using Zentri::MusicActions::MoveType;

/// Nine samples, newest first, spread evenly back from `current` by `motion` (the whole move).
void Trail(glm::vec3 current, glm::vec3 motion, glm::vec3 (&samples)[9]) {
  // The current position is not among the samples. The newest lies one ninth of the motion behind
  // it and the ninth lies the whole motion behind, so samples[8] is where the move began.
  for (int k = 1; k <= 9; ++k) samples[k - 1] = current - motion * (static_cast<float>(k) / 9);
}

// Rows come in contrasting sets. A sideways drift of 0.25 spoils a jab under normal limits but
// passes with loose tracking, and 0.1 to the right is a left hook but not a right one. A hook
// asked for with both hands has no expected direction and fails.
TEST(PunchShape, TellsJabsHooksAndUppercutsApartByTheirLastNineFrames) {
  struct Case {
    const char* name;
    glm::vec3 motion;  // where the glove went over the nine frames
    MoveType asked;
    Hand hand;
    bool loose;
    bool expected;
  };
  const Case cases[] = {
      {"still glove is no jab", {0, 0, 0}, MoveType::Boxing_Jab, Hand::Left, false, false},
      {"still glove is no uppercut",
       {0, 0, 0},
       MoveType::Boxing_UpperCut,
       Hand::Left,
       false,
       false},
      {"jab with a little drift", {0.05f, 0, 0.1f}, MoveType::Boxing_Jab, Hand::Left, false, true},
      {"jab drifting right too far",
       {0.25f, 0, 0.1f},
       MoveType::Boxing_Jab,
       Hand::Left,
       false,
       false},
      {"jab drifting up too far", {0, 0.25f, 0.1f}, MoveType::Boxing_Jab, Hand::Left, false, false},
      {"loose tracking forgives drift",
       {0.25f, 0, 0.1f},
       MoveType::Boxing_Jab,
       Hand::Left,
       true,
       true},
      // The bounds always include the current position, so drift left or down never counts.
      {"jab drifting left", {-0.3f, 0, 0.1f}, MoveType::Boxing_Jab, Hand::Left, false, true},
      {"left hook moves right", {0.1f, 0, 0}, MoveType::Boxing_Hook, Hand::Left, false, true},
      {"a right hook moves left", {0.1f, 0, 0}, MoveType::Boxing_Hook, Hand::Right, false, false},
      {"right hook", {-0.1f, 0, 0}, MoveType::Boxing_Hook, Hand::Right, false, true},
      {"hooks need a side", {0.1f, 0, 0}, MoveType::Boxing_Hook, Hand::Both, false, false},
      {"uppercut", {0, 0.2f, 0.05f}, MoveType::Boxing_UpperCut, Hand::Right, false, true},
      {"a hook is no uppercut",
       {-0.3f, 0.02f, 0},
       MoveType::Boxing_UpperCut,
       Hand::Right,
       false,
       false},
      {"blocks have no shape", {0, 0, 0.3f}, MoveType::Boxing_Block, Hand::Both, false, false},
  };
  const glm::vec3 current{0.1f, 1.4f, 0.5f};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    glm::vec3 samples[9];
    Trail(current, c.motion, samples);
    PunchThresholds limits;
    limits.looseTracking = c.loose;
    EXPECT_EQ(IsPunchShape(current, samples, c.asked, c.hand, limits), c.expected);
  }
}

TEST(PunchShape, PeakStepSkipsTrackingJumps) {
  const glm::vec3 current{0, 1.4f, 0.5f};
  const glm::vec3 still[4] = {current, current, current, current};
  // A glove at rest has a peak of exactly 0, so no tolerance is needed.
  EXPECT_EQ(PeakStep(current, still, 1), 0);
  // Steps of 4 cm, then a 20 cm jump that is left out.
  const glm::vec3 jab[4] = {current - glm::vec3(0, 0, 0.04f), current - glm::vec3(0, 0, 0.07f),
                            current - glm::vec3(0, 0, 0.27f), current - glm::vec3(0, 0, 0.28f)};
  // The steps are 0.04, 0.03, 0.20 and 0.01. Without the jump the largest is 0.04, and the last
  // argument scales the result: 0.04 × 1.1 = 0.044.
  EXPECT_NEAR(PeakStep(current, jab, 1), 0.04f, 1e-5f);
  EXPECT_NEAR(PeakStep(current, jab, 1.1f), 0.044f, 1e-5f);
}

TEST(PointQueue, KeepsTheNewestPointsAndItsListenersSeeTheNewStatistics) {
  PointQueue queue(10);
  std::vector<int> countsSeen;
  std::vector<float> speedsSeen;
  // The listener reads the queue while Add is still running, so the statistics must be updated
  // before the event is raised. Otherwise the last recorded speed would lag one point behind.
  queue._changedEvent.Add([&] {
    countsSeen.push_back(queue.Count());
    speedsSeen.push_back(queue._averageSpeed);
  });
  // The z values are i² / 100, so the gaps widen and a wrong window would change the sums. Fifteen
  // points go into a queue of ten, which drops i = 0 to 4 and leaves i = 5, at 0.25, in front.
  for (int i = 0; i < 15; ++i) queue.Add({0, 0, 0.1f * static_cast<float>(i * i) / 10});
  ASSERT_EQ(queue.Count(), 10);
  EXPECT_FLOAT_EQ(queue.GetAt(0).z, 0.1f * 25 / 10);
  // The path over the 9 steps, divided by the 10 points.
  const float path = 0.1f * (14 * 14 - 5 * 5) / 10;
  // The path is 0.1 × 171 / 10 = 1.71, so the average is 0.171. Dividing by the 9 steps would give
  // 0.19.
  EXPECT_NEAR(queue._averageSpeed, path / 10, 1e-5f);
  EXPECT_NEAR(queue._totalVector.z, path, 1e-5f);
  EXPECT_EQ(countsSeen.back(), 10);
  EXPECT_FLOAT_EQ(speedsSeen.back(), queue._averageSpeed);
  EXPECT_EQ(queue.NormalisedDirection(), glm::vec3(0, 0, 1));
}

TEST(PointList, ComparesTheNewestPointsOfTheLongerList) {
  PointList longer;
  PointList shorter;
  for (int i = 0; i < 10; ++i) {
    const float f = static_cast<float>(i);
    longer.Add({f, 2 * f, f * f});
  }
  // These are the last six points of the longer list. Matching from its front instead would pair i
  // = 0 with i = 4 and break the agreement.
  for (int i = 4; i < 10; ++i) {
    const float f = static_cast<float>(i);
    shorter.Add({f, 2 * f, f * f});
  }
  const auto result = longer.CompareCorrelationWith(shorter);
  // The same six points: full agreement on every axis, and the passed lists are untouched.
  EXPECT_NEAR(result._energyMatch, 1, 1e-5f);
  EXPECT_NEAR(result._dirMatchVector.x, shorter._energyVector.x, 1e-3f);
  EXPECT_EQ(longer.Count(), 10);
  EXPECT_EQ(result._thisSpeed, result._thatSpeed);
}

TEST(HitScore, AccuracyFallsBy2ForEvery5CentimetresAndSpeedMultiplies) {
  struct Case {
    float distance;
    float base;
  };
  // The score is 10 minus 2 for each full 0.05 m. A distance of exactly 0.05 already costs 2
  // points, and 0.3 goes below zero because this function does not clamp.
  for (const auto& c : {Case{0.01f, 10}, Case{0.05f, 8}, Case{0.1f, 6}, Case{0.15f, 4},
                        Case{0.2f, 2}, Case{0.25f, 0}, Case{0.3f, -2}}) {
    EXPECT_EQ(Zentri::Kordo::BaseScoreForDistance(c.distance), c.base) << c.distance;
  }
  // Dead centre and 0.15 m per sample: 10 × 10.
  EXPECT_EQ(Zentri::Kordo::PunchPoints(10, Zentri::Kordo::SpeedGrade(0.15f)), 100);
  // A graded zero still scores.
  EXPECT_EQ(Zentri::Kordo::PunchPoints(0, Zentri::Kordo::SpeedGrade(0.1f)), 1);
  // The speed grade rounds halves to even: 2.5 gives 2.
  EXPECT_EQ(Zentri::Kordo::PunchPoints(4, Zentri::Kordo::SpeedGrade(0.025f)), 8);
}

}  // namespace
