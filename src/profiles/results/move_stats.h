// Per-move counts of a session: how many cues of each kind were thrown at the player and how many
// were hit. The session fills them, the account's results and the statistics history store them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/records/record.h"
#include "music/moves/move_action.h"

namespace Zentri::Profiles {

/// How many cues of one kind were thrown at the player, and how many were hit.
struct MoveStats {
  std::int32_t _numGenerated = 0;
  std::int32_t _numHit = 0;

  bool operator==(const MoveStats&) const = default;
  KORDO_FIELDS(_numGenerated, _numHit)
};

/// One kind of cue and its counts. The numbers are stored and must never change.
struct EntryMoveIdStats {
  enum class StatType : std::int32_t {
    Unknown = 0,
    Boxing_Block = 100,
    Boxing_Jab = 101,
    Boxing_Hook = 102,
    Boxing_UpperCut = 103,
    Boxing_Dodge = 104,
    Boxing_Squat = 105,
    /// A jab thrown from a back lane.
    Boxing_Cross = 106,
  };

  StatType key = StatType::Unknown;
  MoveStats value;

  EntryMoveIdStats() = default;
  EntryMoveIdStats(StatType k, MoveStats v) : key(k), value(v) {}

  /// The kind a cue of `move` is counted as; Unknown for a move that is not counted.
  static StatType StatTypeFromMoveAction(const MusicActions::MoveAction& move);

  bool operator==(const EntryMoveIdStats&) const = default;
  KORDO_FIELDS(key, value)
};

/// A map from kind to counts kept as a list in insertion order, so that it is stored as a list.
struct MoveStatsDictionary {
  std::vector<EntryMoveIdStats> _entries;

  /// The first entry of that kind, or null.
  EntryMoveIdStats* GetEntry(EntryMoveIdStats::StatType key);
  const EntryMoveIdStats* GetEntry(EntryMoveIdStats::StatType key) const;
  /// The counts of that kind, or null.
  MoveStats* GetValue(EntryMoveIdStats::StatType key);
  /// Adds an entry only when the kind has none; an existing entry keeps its counts.
  void SetValue(EntryMoveIdStats::StatType key, MoveStats value);
  /// Appends without looking for an existing entry of the kind.
  EntryMoveIdStats& Add(EntryMoveIdStats::StatType key, MoveStats value);

  /// Counts a cue of `move`; a move that is not counted is ignored.
  void MoveCueSpawned(const MusicActions::MoveAction& move);
  /// Counts a hit on a cue of `move`. A kind that spawned nothing since the counting began has
  /// no entry and the hit is not counted, so hits never exceed spawns.
  void MoveCueHit(const MusicActions::MoveAction& move);

  bool operator==(const MoveStatsDictionary&) const = default;
  KORDO_FIELDS(_entries)
};

}  // namespace Zentri::Profiles
