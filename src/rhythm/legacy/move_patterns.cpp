/*
 * Supplies moves beat by beat from patterns placed along a song, from a randomly drawn pattern, or
 * from a program that chains other sequences. Callers read the move at the cursor, step, and
 * rewind to start over. The laid-out sequence must be enabled after its events are set, as its end
 * marks are computed there.
 */
#include "rhythm/legacy/move_patterns.h"

#include "engine/core/world.h"
#include "platform/log/log.h"
#include "rhythm/legacy/move_cue_factory.h"

namespace Zentri {

using Kordo::MoveId;

namespace {
Stance GlobalStance() {
  const auto& stance = *MoveCueFactory::currentStance;
  return stance ? stance() : Stance::Left;
}
}  // namespace

void MovePatternSequence::OnEnable() {
  // Searches backwards for the last named slot: an event on beat 16 whose last move is in slot 5
  // gives 21. Events must be listed in beat order; without any move it stays -1.
  lastMoveBeat = -1;
  for (auto event = _movePatternEvents.rbegin();
       event != _movePatternEvents.rend() && lastMoveBeat < 0; ++event) {
    if (!event->_movePattern) continue;
    const auto& moves = event->_movePattern->_moves;
    for (int slot = static_cast<int>(moves.size()) - 1; slot >= 0; --slot) {
      if (!moves[static_cast<std::size_t>(slot)].empty()) {
        lastMoveBeat = event->_beat + slot;
        break;
      }
    }
  }
  // Counts slots, so two patterns of eight give 15.
  _lastBeatIndex = MoveCount() - 1;
  Rewind();
}

int MovePatternSequence::MoveCount() const {
  int count = 0;
  for (const auto& event : _movePatternEvents) count += event.MoveCount();
  return count;
}

std::optional<MoveId> MovePatternSequence::GetMoveAt(int beat) {
  for (const auto& event : _movePatternEvents) {
    // An event without a pattern has a count of 0 and is skipped here, so the pattern can be
    // dereferenced below. The first event covering the beat decides, even if its slot is empty.
    if (beat < event._beat || beat > event._beat + event.MoveCount() - 1) continue;
    const auto& name = event._movePattern->_moves[static_cast<std::size_t>(beat - event._beat)];
    if (name.empty()) return std::nullopt;
    MoveId move(name, event._stance);
    if (move._moveName == "Rest" && event._stance != currentStance) {
      platform::Log::Info("Rest ");
      if (event._stance == Stance::Right) move._moveName = "RightFoot";
      if (event._stance == Stance::Left) move._moveName = "LeftFoot";
    }
    // The stance is updated before `FromCue` is resolved, so a foot change placed with `FromCue`
    // carries the new stance.
    if (move._moveName == "RightFoot") currentStance = Stance::Right;
    if (move._moveName == "LeftFoot") currentStance = Stance::Left;
    if (move._stance == Stance::FromCue) move._stance = currentStance;
    return move;
  }
  return std::nullopt;
}

std::optional<MoveId> MovePatternRandomPick::GetCurrentMove() {
  if (!_currentPattern || currentBeat < 0 ||
      currentBeat >= static_cast<int>(_currentPattern->_moves.size())) {
    return std::nullopt;
  }
  const auto& name = _currentPattern->_moves[static_cast<std::size_t>(currentBeat)];
  if (name.empty()) return std::nullopt;
  return MoveId(name, GlobalStance());
}

bool MovePatternRandomPick::IsOnLastMove() const {
  const int count = _currentPattern ? static_cast<int>(_currentPattern->_moves.size()) : 0;
  return currentBeat + 1 == count;
}

// Holds on the last slot until a rewind.
void MovePatternRandomPick::Step() {
  if (!IsOnLastIndex()) ++currentBeat;
}

void MovePatternRandomPick::Rewind() {
  // Dropped first, so an empty pool leaves no pattern and no moves.
  _currentPattern = nullptr;
  if (!_patternPool.empty()) {
    const int pick =
        engine::World::Current().random.Range(0, static_cast<int>(_patternPool.size()));
    _currentPattern = _patternPool[static_cast<std::size_t>(pick)];
  }
  currentBeat = 0;
}

// Null when the line is outside the program or has no sequence.
Kordo::MoveSequenceBase* MovePatternScripted::Current() const {
  if (_currentLine < 0 || _currentLine >= static_cast<int>(_program.size())) return nullptr;
  return _program[static_cast<std::size_t>(_currentLine)]._playSequence.get();
}

std::optional<MoveId> MovePatternScripted::GetCurrentMove() {
  auto* sequence = Current();
  return sequence ? sequence->GetCurrentMove() : std::nullopt;
}

bool MovePatternScripted::IsOnLastMove() const {
  const auto* sequence = Current();
  return !sequence || (sequence->IsOnLastMove() &&
                       _program[static_cast<std::size_t>(_currentLine)]._nextLine == -1);
}

bool MovePatternScripted::IsOnLastIndex() const {
  const auto* sequence = Current();
  return !sequence || (sequence->IsOnLastIndex() &&
                       _program[static_cast<std::size_t>(_currentLine)]._nextLine == -1);
}

void MovePatternScripted::Step() {
  // Also returns when there is no sequence, so the pointer below is not null.
  if (IsOnLastMove()) return;
  auto* sequence = Current();
  if (!sequence->IsOnLastIndex()) {
    sequence->Step();
    return;
  }
  const int next = _program[static_cast<std::size_t>(_currentLine)]._nextLine;
  if (next < 0 || next >= static_cast<int>(_program.size())) return;
  _currentLine = next;
  // A line may lead back to an earlier one, so its sequence is restarted on entry.
  if (auto* following = Current()) following->Rewind();
}

void MovePatternScripted::Rewind() {
  _currentLine = 0;
  if (auto* sequence = Current()) sequence->Rewind();
}

}  // namespace Zentri
