// A small map that keeps its entries in insertion order in a plain array, so it is stored as the
// entry list and its count. The first value set for a key stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/records/record.h"

namespace Zentri {

template <class K, class V>
struct Entry {
  Entry() = default;
  Entry(K key, V value) : key(std::move(key)), value(std::move(value)) {}

  K key{};
  V value{};

  KORDO_FIELDS(key, value)
};

template <class K, class V>
class SerializableDictionary {
 public:
  struct Entry : Zentri::Entry<K, V> {
    using Zentri::Entry<K, V>::Entry;
  };

  SerializableDictionary() { _entries.resize(4); }

  /// Appends without looking for the key; a full array doubles first.
  Entry& Add(K key, V value) {
    if (static_cast<std::size_t>(_entryCount) == _entries.size()) {
      _entries.resize(_entries.size() * 2);
    }
    _entries[_entryCount] = Entry(std::move(key), std::move(value));
    return _entries[_entryCount++];
  }
  /// The first entry with that key, or null.
  Entry* GetEntry(const K& key) {
    for (auto& entry : Entries()) {
      if (entry.key == key) return &entry;
    }
    return nullptr;
  }
  V GetValue(const K& key) {
    const auto* entry = GetEntry(key);
    return entry ? entry->value : V{};
  }
  /// Adds the pair only when the key is absent.
  void SetValue(const K& key, V value) {
    if (!GetEntry(key)) Add(key, std::move(value));
  }

  /// The used entries in insertion order.
  std::span<Entry> Entries() { return {_entries.data(), static_cast<std::size_t>(_entryCount)}; }
  std::size_t Capacity() const { return _entries.size(); }

  std::vector<Entry> _entries;
  std::int32_t _entryCount = 0;

  KORDO_FIELDS(_entries, _entryCount)
};

}  // namespace Zentri
