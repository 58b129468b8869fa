// The older choreography's building blocks: patterns of moves one beat apart, placed on beats in
// a stance; and the sequences made of them: patterns laid out along a song, a pattern drawn at
// random from a pool, and a small program of sequences that jump from line to line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/legacy/move_id.h"

namespace Zentri {

/// A pattern of moves, one a beat; an empty name is a beat without a move.
struct MovePattern {
  static constexpr int DEFAULT_LENGTH = 8;
  std::vector<std::string> _moves;
  int _difficulty = 0;
};

/// A pattern placed with its first slot on `_beat`, its moves played in `_stance`.
struct MovePatternEvent {
  int _beat = 0;
  std::shared_ptr<const MovePattern> _movePattern;
  Stance _stance = Stance::Left;

  int MoveCount() const { return _movePattern ? static_cast<int>(_movePattern->_moves.size()) : 0; }
};

/// Patterns laid out along a song. It remembers the stance its foot changes leave it in, so its
/// moves are asked for in beat order.
class MovePatternSequence : public Kordo::MoveSequenceBase {
 public:
  std::vector<MovePatternEvent> _movePatternEvents;
  Stance currentStance = Stance::Left;
  int lastMoveBeat = -1;
  int _lastBeatIndex = -1;

  /// Takes in the events: where the last move falls and how far the cursor goes; then rewinds.
  void OnEnable();
  /// The move on `beat`: a "Rest" placed in the other stance turns into the foot change to it.
  std::optional<Kordo::MoveId> GetMoveAt(int beat);

  std::optional<Kordo::MoveId> GetCurrentMove() override { return GetMoveAt(currentBeat); }
  bool IsOnLastMove() const override { return currentBeat == lastMoveBeat; }
  bool IsOnLastIndex() const override { return currentBeat == _lastBeatIndex; }
  void Step() override { ++currentBeat; }
  void Rewind() override { currentBeat = 0; }
  int MoveCount() const override;
};

/// One pattern of a pool, drawn anew at each rewind, played in the current stance.
class MovePatternRandomPick : public Kordo::MoveSequenceBase {
 public:
  std::vector<std::shared_ptr<const MovePattern>> _patternPool;
  std::shared_ptr<const MovePattern> _currentPattern;

  std::optional<Kordo::MoveId> GetCurrentMove() override;
  bool IsOnLastMove() const override;
  bool IsOnLastIndex() const override { return IsOnLastMove(); }
  void Step() override;
  void Rewind() override;
  int MoveCount() const override { return -1; }
};

/// Lines of sequences: each plays its sequence to the end, then goes on at its next line; -1
/// marks the last.
class MovePatternScripted : public Kordo::MoveSequenceBase {
 public:
  struct Command {
    std::shared_ptr<Kordo::MoveSequenceBase> _playSequence;
    int _nextLine = -1;
  };
  std::vector<Command> _program;
  int _currentLine = 0;

  std::optional<Kordo::MoveId> GetCurrentMove() override;
  bool IsOnLastMove() const override;
  bool IsOnLastIndex() const override;
  /// Never leaves the program: a last line whose sequence ends early stays where it is.
  void Step() override;
  void Rewind() override;
  int MoveCount() const override { return -1; }

 private:
  Kordo::MoveSequenceBase* Current() const;
};

}  // namespace Zentri
