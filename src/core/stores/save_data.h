// A key/value table of values saved as one XML file with the extension ".uml". Values keep their
// exact type through a save and a load; what types a file may hold is fixed (save_types.h).
#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/stores/save_types.h"
#include "platform/files/result.h"

namespace Zentri {

class SaveData {
 public:
  static inline const std::string extension = ".uml";

  SaveData() = default;
  explicit SaveData(std::string fileName) : fileName(std::move(fileName)) {}

  /// Stores or replaces the value under `key`.
  template <class T>
  void Set(const std::string& key, T value) {
    Store(key, SaveTypes::Register<T>(), std::any(std::move(value)));
  }

  /// The value under `key`; a missing key throws.
  const std::any& operator[](const std::string& key) const;
  bool HasKey(const std::string& key) const { return FindEntry(key) != nullptr; }
  bool TryGetValue(const std::string& key, std::any& value) const;

  /// The value as exactly T; a missing key or a value of another type throws.
  template <class T>
  T GetValue(const std::string& key) const {
    const std::any& value = (*this)[key];
    if (const T* typed = std::any_cast<T>(&value)) return *typed;
    throw std::runtime_error("The value saved under " + key + " is not of type " +
                             engine::TypeName<T>());
  }
  /// True and the value when `key` holds exactly a T; otherwise false and T's default.
  template <class T>
  bool TryGetValue(const std::string& key, T& result) const {
    const auto* entry = FindEntry(key);
    if (entry) {
      if (const T* typed = std::any_cast<T>(&entry->value)) {
        result = *typed;
        return true;
      }
    }
    result = T{};
    return false;
  }

  std::size_t Count() const { return _data.size(); }
  /// The keys in the order they were first stored.
  std::vector<std::string> Keys() const;

  /// Writes the table to `path`, replacing the file as a whole.
  platform::Status Save(const std::string& path) const;
  /// Reads a table; fails with "File does not exist!" unless there is a ".uml" file at `path`.
  static platform::Result<SaveData> Load(const std::string& path);

  /// Authoring on a desktop only, where the packed data folder is writable.
  platform::Status SaveToStreamingAssets() const;
  static platform::Result<SaveData> LoadFromStreamingAssets(const std::string& fileName);

  std::string fileName = "SavedData";

 private:
  struct Entry {
    std::string key;
    const SaveType* type;
    std::any value;
  };
  const Entry* FindEntry(const std::string& key) const;
  void Store(const std::string& key, const SaveType& type, std::any value);

  std::vector<Entry> _data;
};

}  // namespace Zentri
