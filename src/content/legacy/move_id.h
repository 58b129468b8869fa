// The name-based move vocabulary of the older choreography: a move is the name of a cue template
// (or "Rest", "Dodge", "LeftFoot", ...) and the stance it is played in, and a move sequence is a
// cursor stepped one beat at a time that says which move falls on the current beat. Its text
// form keys the name-based cue pool and its spawn calibration.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "music/moves/move_action.h"

namespace Zentri::Kordo {

struct MoveId {
  std::string _moveName;
  Stance _stance = Stance::Left;

  MoveId() = default;
  MoveId(std::string name, Stance stance) : _moveName(std::move(name)), _stance(stance) {}

  /// The name, "_" and the stance's name: "Jab_Left".
  std::string ToString() const;

  bool operator==(const MoveId&) const = default;
};

/// A choreography cursor: it stands on a beat, names the move there (none on a quiet beat) and
/// steps on. The last move is the last beat that carries one; the last index is the last step
/// the cursor can take.
class MoveSequenceBase {
 public:
  int currentBeat = 0;

  virtual ~MoveSequenceBase() = default;

  virtual std::optional<MoveId> GetCurrentMove() = 0;
  virtual bool IsOnLastMove() const = 0;
  virtual bool IsOnLastIndex() const = 0;
  virtual void Step() = 0;
  virtual void Rewind() = 0;
  /// The moves the sequence holds; -1 when it has no fixed length.
  virtual int MoveCount() const = 0;
};

}  // namespace Zentri::Kordo

template <>
struct std::hash<Zentri::Kordo::MoveId> {
  std::size_t operator()(const Zentri::Kordo::MoveId& id) const noexcept {
    return std::hash<std::string>{}(id._moveName) + static_cast<std::size_t>(id._stance);
  }
};
