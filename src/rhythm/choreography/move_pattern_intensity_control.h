// A name-based sequence that follows the music's energy: it opens with its start sequence, then
// plays the sequence of the intensity queued for the current energy level at the player's
// difficulty, going back to the base intensity after the quietest one has played.
#pragma once

#include <memory>
#include <vector>

#include "content/legacy/move_id.h"
#include "music/segments/segment.h"
#include "profiles/account/profile_settings.h"

namespace Zentri::Procedural::V1 {

class MovePatternIntensityControl : public Kordo::MoveSequenceBase {
 public:
  std::shared_ptr<Kordo::MoveSequenceBase> _startSequence;
  std::shared_ptr<Kordo::MoveSequenceBase> _endSequence;
  /// Indexed by intensity.
  std::vector<std::shared_ptr<Kordo::MoveSequenceBase>> _intensitySequences;
  Profiles::TrainingDifficulty _difficulty = Profiles::TrainingDifficulty::Easy;
  /// The quietest sequence plays once, then the base intensity takes over.
  bool _playZeroIntensityOnce = true;
  int _queuedIntensity = -1;
  std::shared_ptr<Kordo::MoveSequenceBase> _currentSequence;
  bool _hasZeroIntensityPlayed = false;

  std::optional<Kordo::MoveId> GetCurrentMove() override;
  /// Only the end sequence's last move ends it.
  bool IsOnLastMove() const override;
  bool IsOnLastIndex() const override;
  void Step() override;
  /// The start sequence from its beginning.
  void Rewind() override;
  int MoveCount() const override { return -1; }

  void Rewind(Profiles::TrainingDifficulty difficulty);
  void SetEnergyLevel(Segment::EnergyLevel energyLevel);
  /// Switches at once unless the start sequence still plays.
  void QueueIntensity(int targetIntensity);
  void SwitchToQueuedIntensity();
  int GetBaseIntensity() const { return static_cast<int>(_difficulty) + 1; }
};

}  // namespace Zentri::Procedural::V1
