// Per-move counts of a session: how many cues of each kind flew and how many were hit. A session
// keeps them as a list of entries in the order each kind first appeared, which is how the
// account's results and the statistics history store them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/records/record.h"
#include "music/moves/move_action.h"

namespace Zentri {

struct MoveStats {
  std::int32_t _numGenerated = 0;
  std::int32_t _numHit = 0;

  KORDO_FIELDS(_numGenerated, _numHit)
};

struct EntryMoveIdStats {
  /// The kind of move a statistic is kept for; a jab from the back lanes is a cross.
  enum class StatType : std::int32_t {
    Unknown = 0,
    Boxing_Block = 100,
    Boxing_Jab = 101,
    Boxing_Hook = 102,
    Boxing_UpperCut = 103,
    Boxing_Dodge = 104,
    Boxing_Squat = 105,
    Boxing_Cross = 106,
  };

  StatType key = StatType::Unknown;
  MoveStats value;

  EntryMoveIdStats() = default;
  EntryMoveIdStats(StatType k, MoveStats v) : key(k), value(v) {}

  /// Unknown for moves and lanes that no statistic is kept for.
  static StatType StatTypeFromMoveAction(const MusicActions::MoveAction& move);

  KORDO_FIELDS(key, value)
};

using StatType = EntryMoveIdStats::StatType;

/// A map from statistic type to counts, kept as an ordered list.
struct MoveStatsDictionary {
  std::vector<EntryMoveIdStats> _entries;

  /// The first entry of `key`, or null.
  EntryMoveIdStats* GetEntry(StatType key);
  const EntryMoveIdStats* GetEntry(StatType key) const;
  MoveStats* GetValue(StatType key);
  /// Adds an entry only when `key` has none; an existing one keeps its counts.
  void SetValue(StatType key, MoveStats value);
  /// Appends without looking; a second entry of a key is found after the first.
  EntryMoveIdStats& Add(StatType key, MoveStats value);

  /// A cue of `move` flew: its type's entry is made on first sight. Unknown is not counted.
  void MoveCueSpawned(const MusicActions::MoveAction& move);
  /// A cue of `move` was hit. A hit of a type that never flew in this session (a cue from
  /// before the session's counting began) is not counted, so hits never exceed cues.
  void MoveCueHit(const MusicActions::MoveAction& move);

  KORDO_FIELDS(_entries)
};

}  // namespace Zentri
