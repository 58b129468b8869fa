/*
 * Forwards queries and steps to one current sequence. Apart from Rewind, that sequence changes at
 * the end of the start sequence, at the end of the quietest one, and when an intensity is queued
 * after the opening. An energy level set during the opening is only remembered, and
 * SwitchToQueuedIntensity turns it into a list position later.
 */
#include "rhythm/choreography/move_pattern_intensity_control.h"

#include <algorithm>

#include "rhythm/choreography/music_action_factory.h"

namespace Zentri::Procedural::V1 {

std::optional<Kordo::MoveId> MovePatternIntensityControl::GetCurrentMove() {
  return _currentSequence ? _currentSequence->GetCurrentMove() : std::nullopt;
}

bool MovePatternIntensityControl::IsOnLastMove() const {
  return _currentSequence && _currentSequence == _endSequence && _currentSequence->IsOnLastMove();
}

bool MovePatternIntensityControl::IsOnLastIndex() const {
  return _currentSequence && _currentSequence == _endSequence && _currentSequence->IsOnLastIndex();
}

void MovePatternIntensityControl::Step() {
  if (!_currentSequence) return;
  if (!_currentSequence->IsOnLastIndex()) {
    _currentSequence->Step();
  } else if (_currentSequence == _startSequence) {
    SwitchToQueuedIntensity();
  } else if (!_intensitySequences.empty() && _currentSequence == _intensitySequences.front()) {
    QueueIntensity(GetBaseIntensity());
  }
}

void MovePatternIntensityControl::Rewind() {
  _currentSequence = _startSequence;
  if (_currentSequence) _currentSequence->Rewind();
  _hasZeroIntensityPlayed = false;
}

void MovePatternIntensityControl::Rewind(Profiles::TrainingDifficulty difficulty) {
  _difficulty = difficulty;
  // -1 stands for nothing queued; the clamp in SwitchToQueuedIntensity then makes the opening lead
  // into position 0.
  _queuedIntensity = -1;
  Rewind();
}

void MovePatternIntensityControl::SetEnergyLevel(Segment::EnergyLevel energyLevel) {
  QueueIntensity(GetIntensity(energyLevel, static_cast<int>(_difficulty)));
}

void MovePatternIntensityControl::QueueIntensity(int targetIntensity) {
  _queuedIntensity = targetIntensity;
  if (_currentSequence != _startSequence) SwitchToQueuedIntensity();
}

void MovePatternIntensityControl::SwitchToQueuedIntensity() {
  if (_intensitySequences.empty()) return;
  const int last = static_cast<int>(_intensitySequences.size()) - 1;
  // With four sequences, a queued 6 becomes 3, so a level above the list still finds a sequence.
  int index = std::clamp(_queuedIntensity, 0, last);
  if (index == 0 && _playZeroIntensityOnce && _hasZeroIntensityPlayed) {
    // At difficulty value 1 the base is 2, cut to the last position when the list is shorter.
    index = std::min(GetBaseIntensity(), last);
  }
  if (index == 0) _hasZeroIntensityPlayed = true;
  _currentSequence = _intensitySequences[index];
  if (_currentSequence) _currentSequence->Rewind();
}

}  // namespace Zentri::Procedural::V1
