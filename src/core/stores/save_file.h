// A versioned record kept under a key in a save data file of the player's, replaced by the default
// packed with the application when the player's copy is missing, unreadable or of another version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "core/stores/save_data.h"
#include "core/tools/data_paths.h"
#include "core/tools/io.h"

namespace Zentri {

/// The base of records kept in a SaveFile: a stored record carries the version it was saved with.
struct Versionable {
  std::int32_t version = -1;

  KORDO_FIELDS(version)
};

template <class T>
class SaveFile {
  static_assert(std::is_base_of_v<Versionable, T>);

 public:
  SaveFile() = default;
  SaveFile(Tools::PersistentDataPath userDataPath, Tools::StreamingAssetPath defaultDataPath,
           std::string id)
      : _userDataPath(std::move(userDataPath)),
        _defaultDataPath(std::move(defaultDataPath)),
        _id(std::move(id)) {}

  /// Loaded on the first read; later reads give the same record.
  T& Data() {
    if (!_data) {
      _data.emplace();
      _saveData = Tools::IO::LoadSaveData(_userDataPath, _defaultDataPath, _id, *_data);
    }
    return *_data;
  }

  /// Writes the file the record came from, with the current record, to the player's path.
  platform::Status Save() {
    _saveData.Set(_id, Data());
    auto written = _saveData.Save(_userDataPath.FullPath());
    if (!written) platform::Log::Error("{}", written.ErrorMessage());
    return written;
  }

  Tools::PersistentDataPath _userDataPath;
  Tools::StreamingAssetPath _defaultDataPath;
  std::string _id;

 private:
  std::optional<T> _data;
  SaveData _saveData;
};

}  // namespace Zentri
