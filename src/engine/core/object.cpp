/*
 * Hands out slots in one process-wide table and answers whether a slot and generation still name a
 * live object. Construction claims a slot; destruction raises its generation and frees it for
 * reuse, so older handles stop matching. During a clone, CloneMap reserves slots for the copies in
 * advance, and both the copy constructor and RemapForClone read that map.
 */
#include "engine/core/object.h"

#include <cassert>
#include <unordered_map>
#include <vector>

#include "engine/core/clone_map.h"

namespace engine {
namespace {

struct SlotEntry {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  bool reserved = false;
};

// Slot 0 is never used, so that a default Ref is empty.
std::vector<SlotEntry>& Slots() {
  static std::vector<SlotEntry> slots(1);
  return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

CloneMap*& ActiveCloneMap() {
  static CloneMap* map = nullptr;
  return map;
}

}  // namespace

std::uint32_t ReserveSlot() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  std::uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[slot].reserved = true;
  return slot;
}

Object::Object() : slot_(ReserveSlot()) {
  auto& entry = Slots()[slot_];
  entry.object = this;
  entry.reserved = false;
  generation_ = entry.generation;
}

Object::Object(const Object& other) {
  auto* map = ActiveCloneMap();
  // A source listed in the map takes the slot reserved for it, so refs remapped before this copy
  // was built already name it. Other copies get a fresh slot.
  const auto* reserved = map ? map->Find(other.slot_) : nullptr;
  slot_ = reserved ? reserved->slot : ReserveSlot();
  auto& entry = Slots()[slot_];
  entry.object = this;
  entry.reserved = false;
  generation_ = entry.generation;
}

Object::~Object() {
  auto& entry = Slots()[slot_];
  entry.object = nullptr;
  // Slot 5 at generation 1 goes to 2 here, so a handle holding (5, 1) finds nothing even after the
  // slot is reused.
  ++entry.generation;
  FreeSlots().push_back(slot_);
}

namespace detail {

Object* LookUp(std::uint32_t slot, std::uint32_t generation) {
  const auto& slots = Slots();
  if (slot >= slots.size()) return nullptr;
  const auto& entry = slots[slot];
  return entry.generation == generation ? entry.object : nullptr;
}

void RemapForClone(std::uint32_t& slot, std::uint32_t& generation) {
  auto* map = ActiveCloneMap();
  if (!map || slot == 0) return;
  // The generation must match too, so a stale ref to a reused slot is left as it is.
  if (const auto* target = map->Find(slot); target && target->generation == generation) {
    slot = target->slot;
    generation = Slots()[slot].generation;
  }
}

}  // namespace detail

CloneMap::CloneMap() {
  assert(ActiveCloneMap() == nullptr && "clones do not nest");
  ActiveCloneMap() = this;
}

CloneMap::~CloneMap() {
  ActiveCloneMap() = nullptr;
}

void CloneMap::Add(const Object& source) {
  entries_[source.Slot()] = {source.Generation(), ReserveSlot()};
}

const CloneMap::Target* CloneMap::Find(std::uint32_t sourceSlot) const {
  auto it = entries_.find(sourceSlot);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
