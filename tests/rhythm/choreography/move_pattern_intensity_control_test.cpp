#include "rhythm/choreography/move_pattern_intensity_control.h"

#include <gtest/gtest.h>

namespace Zentri::Procedural::V1 {
namespace {

/// A named sequence of `beats` beats.
class Named : public Kordo::MoveSequenceBase {
 public:
  Named(std::string name, int beats) : name_(std::move(name)), beats_(beats) {}
  std::optional<Kordo::MoveId> GetCurrentMove() override {
    return Kordo::MoveId(name_ + std::to_string(currentBeat), Stance::Left);
  }
  bool IsOnLastMove() const override { return currentBeat == beats_ - 1; }
  bool IsOnLastIndex() const override { return IsOnLastMove(); }
  void Step() override { ++currentBeat; }
  void Rewind() override { currentBeat = 0; }
  int MoveCount() const override { return beats_; }

 private:
  std::string name_;
  int beats_;
};

std::vector<std::string> Play(MovePatternIntensityControl& control, int beats) {
  std::vector<std::string> moves;
  for (int i = 0; i < beats; ++i) {
    moves.push_back(control.GetCurrentMove()->_moveName);
    control.Step();
  }
  return moves;
}

TEST(IntensityControl, OpensThenFollowsTheEnergyAndPlaysTheQuietestOnce) {
  MovePatternIntensityControl control;
  control._startSequence = std::make_shared<Named>("start", 2);
  for (const char* name : {"zero", "one", "two", "three"}) {
    control._intensitySequences.push_back(std::make_shared<Named>(name, 2));
  }
  control.Rewind(Profiles::TrainingDifficulty::Medium);
  // Queued while the start plays: taken up when it ends.
  control.SetEnergyLevel(Segment::EnergyLevel::UltraLow);
  EXPECT_EQ(Play(control, 2), (std::vector<std::string>{"start0", "start1"}));
  // The quietest plays once, then the base intensity (difficulty + 1) follows.
  EXPECT_EQ(Play(control, 4), (std::vector<std::string>{"zero0", "zero1", "two0", "two1"}));
  control.SetEnergyLevel(Segment::EnergyLevel::UltraLow);
  EXPECT_EQ(control.GetCurrentMove()->_moveName, "two0");
  // A level above the list takes its last sequence, at once.
  control.SetEnergyLevel(Segment::EnergyLevel::High);
  EXPECT_EQ(Play(control, 3), (std::vector<std::string>{"three0", "three1", "three1"}));
  EXPECT_FALSE(control.IsOnLastMove());
}

}  // namespace
}  // namespace Zentri::Procedural::V1
