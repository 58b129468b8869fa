// Turns the older name-based moves (a move name such as "JabFront" with a stance, and compound
// moves made of several names) into move actions, keeping track of the stance the named
// sequence is in: a stance change is a move of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "music/moves/move_action.h"

namespace Zentri::MusicActions {

/// The compound moves of the name-based cue factory, which sits on a floor above.
class CompoundMoveSource {
 public:
  virtual ~CompoundMoveSource() = default;
  /// The names of the moves of the compound named exactly `moveName`, in order; null when
  /// there is no such compound.
  virtual const std::vector<std::string>* ReturnCompoundMove(std::string_view moveName) = 0;
};

class MoveActionParser : public engine::Component {
 public:
  static inline engine::Static<MoveActionParser*> instance{nullptr};
  /// The stance the parsed sequence is in.
  static inline engine::Static<Stance> currentParserStance{Stance::Left};

  /// The compounds; set by the name-based cue factory. Not owned.
  CompoundMoveSource* moveCueFactory = nullptr;

  /// The registered parser, or a new one on an object of its own.
  static MoveActionParser& Instance();

  void Awake() override;
  void OnDestroy() override;

  /// The compound named like the move, or null.
  const std::vector<std::string>* IsMoveCompound(std::string_view moveName) const;
  /// Each of the compound's moves, with `stance`, parsed in order.
  std::vector<MoveAction> ParseSequencedMove(const std::vector<std::string>& compoundMove,
                                             Stance stance) const;

  /// The first matching test on the (case-sensitive) name decides the move.
  static MoveAction ParseMoveId(std::string_view moveName, Stance stance);
  static MoveChannel GetChannelFromStance(Stance stance);
};

}  // namespace Zentri::MusicActions
