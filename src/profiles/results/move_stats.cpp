/*
 * Sorts moves into counted kinds by move type and lane, and keeps the spawns and hits of each
 * kind. Spawning a cue creates the entry for its kind when needed, and a hit only raises an entry
 * that exists, so spawns have to be reported before their hits. Lookups walk the list from the
 * front, which keeps the entries in order of first spawn.
 */
#include "profiles/results/move_stats.h"

namespace Zentri::Profiles {

using MusicActions::MoveChannel;
using MusicActions::MoveType;
using StatType = EntryMoveIdStats::StatType;

// The lane decides as much as the move type. A jab from Kordo_Back_Low counts as Boxing_Cross, a
// hook from Kordo_Front_Low as Unknown, since hooks and uppercuts count only from the two upper
// side lanes.
StatType EntryMoveIdStats::StatTypeFromMoveAction(const MusicActions::MoveAction& move) {
  const auto lane = move.moveChannel;
  const bool front = lane == MoveChannel::Kordo_Front || lane == MoveChannel::Kordo_Front_Low;
  const bool centre = lane == MoveChannel::Kordo_Center || lane == MoveChannel::Kordo_Center_Low;
  const bool back = lane == MoveChannel::Kordo_Back || lane == MoveChannel::Kordo_Back_Low;
  const bool high = lane == MoveChannel::Kordo_Front || lane == MoveChannel::Kordo_Back;
  switch (move.moveType) {
    case MoveType::Boxing_Block:
      return centre ? StatType::Boxing_Block : StatType::Unknown;
    case MoveType::Boxing_Jab:
      return front ? StatType::Boxing_Jab : back ? StatType::Boxing_Cross : StatType::Unknown;
    case MoveType::Boxing_Hook:
      return high ? StatType::Boxing_Hook : StatType::Unknown;
    case MoveType::Boxing_UpperCut:
      return high ? StatType::Boxing_UpperCut : StatType::Unknown;
    case MoveType::Boxing_Dodge:
      return centre ? StatType::Boxing_Dodge : StatType::Unknown;
    case MoveType::Boxing_Squat:
      // Unlike blocks and dodges, a squat does not count from the low centre lane.
      return lane == MoveChannel::Kordo_Center ? StatType::Boxing_Squat : StatType::Unknown;
    default:
      return StatType::Unknown;
  }
}

// The pointer leads into the vector, so a later Add or SetValue may leave it dangling.
EntryMoveIdStats* MoveStatsDictionary::GetEntry(StatType key) {
  for (auto& entry : _entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

const EntryMoveIdStats* MoveStatsDictionary::GetEntry(StatType key) const {
  // Casting const away is sound here, as the search changes nothing and the result is const again.
  return const_cast<MoveStatsDictionary*>(this)->GetEntry(key);
}

MoveStats* MoveStatsDictionary::GetValue(StatType key) {
  auto* entry = GetEntry(key);
  return entry ? &entry->value : nullptr;
}

void MoveStatsDictionary::SetValue(StatType key, MoveStats value) {
  if (!GetEntry(key)) _entries.emplace_back(key, value);
}

EntryMoveIdStats& MoveStatsDictionary::Add(StatType key, MoveStats value) {
  return _entries.emplace_back(key, value);
}

void MoveStatsDictionary::MoveCueSpawned(const MusicActions::MoveAction& move) {
  const auto type = EntryMoveIdStats::StatTypeFromMoveAction(move);
  if (type == StatType::Unknown) return;
  auto* stats = GetValue(type);
  // Starts the kind at zero, so its first cue leaves one generated and none hit.
  if (!stats) stats = &Add(type, {}).value;
  ++stats->_numGenerated;
}

void MoveStatsDictionary::MoveCueHit(const MusicActions::MoveAction& move) {
  const auto type = EntryMoveIdStats::StatTypeFromMoveAction(move);
  if (type == StatType::Unknown) return;
  if (auto* stats = GetValue(type)) ++stats->_numHit;
}

}  // namespace Zentri::Profiles
