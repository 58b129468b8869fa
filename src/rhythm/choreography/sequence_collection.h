// The hand-made move sequences that procedural choreography lays onto the beats: a collection of
// lists, each serving one intensity (or opening a song), each holding sequences a few bars long.
// Shipped as packed JSON texts, one for training and one for survival.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/records/record.h"
#include "music/moves/move_action.h"

namespace Zentri::Procedural::V1 {

enum class GameMode : std::int32_t { Kordo_Training = 0, Kordo_Survival = 1 };
enum class SequenceType : std::int32_t { Start = 0, End = 1, Normal = 2 };
/// How a sequence is picked from its list: in order, or at random.
enum class SequenceMode : std::int32_t { List = 0, Random = 1 };

struct MoveActionSequence {
  std::string sequenceName;
  /// `sequenceBeat` places each move on a beat of the sequence, `actionOffset` within the beat.
  std::vector<MusicActions::MoveAction> moveActions;
  std::int32_t difficulty = 0;
  /// Beats.
  std::int32_t length = 0;

  KORDO_FIELDS(sequenceName, moveActions, difficulty, length)
};

struct MoveActionSequenceList {
  SequenceType sequenceType = SequenceType::Normal;
  SequenceMode sequenceMode = SequenceMode::Random;
  std::int32_t sequenceIntensity = 0;
  std::vector<MoveActionSequence> sequenceList;

  KORDO_FIELDS(sequenceType, sequenceMode, sequenceIntensity, sequenceList)
};

struct MoveActionSequenceCollection {
  std::vector<MoveActionSequenceList> sequenceLists;

  KORDO_FIELDS(sequenceLists)
};

/// "Kordo_Training" or "Kordo_Survival".
const char* GameModeName(GameMode mode);

}  // namespace Zentri::Procedural::V1
