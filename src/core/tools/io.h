// File and folder helpers of the game, and the loader that chooses between the player's copy of a
// versioned save file and the default packed with the application.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/stores/save_data.h"
#include "core/tools/data_paths.h"
#include "engine/render/texture.h"
#include "platform/files/result.h"
#include "platform/log/log.h"

namespace Tools {

class IO {
 public:
  /// Replaces the file with `content` as a whole (a reader or a crash sees the old text or the
  /// new).
  static platform::Status WriteStringToDisk(const std::string& filename, std::string_view content);
  /// Deletes every file directly in `directory` whose extension is exactly "." + `extension`; a
  /// file that cannot be deleted is logged and the next one is tried.
  static void DeleteFilesWithExtension(const std::string& directory, std::string_view extension);
  /// Full paths of the files directly in `path` that match any of the ";"-separated patterns
  /// ("*.wav;*.mp3") and are not hidden, sorted; a file matching two patterns is listed twice.
  static std::vector<std::string> GetVisibleFiles(const std::string& path,
                                                  std::string_view fileFilter);
  static std::vector<std::string> GetVisibleDirectories(const std::string& path);
  /// Replaces the file at `path` with the picture as a PNG (RGBA8 textures with pixels only).
  static platform::Status SaveToPng(const engine::Texture& tex, const std::string& path);
  /// The roots the file browser starts from: the system's root and the mounted volumes.
  static std::vector<std::string> GetDrives();

  /// Puts into `member` the record under `id` of the player's file when it exists, reads and has
  /// the packed default's version; the default's record otherwise. Returns the file it used.
  template <class T>
  static Zentri::SaveData LoadSaveData(const PersistentDataPath& path,
                                       const StreamingAssetPath& defaultPath, const std::string& id,
                                       T& member);

  /// Whether `name` matches a pattern of "*" (any run) and "?" (any one character), letters in
  /// either case: "*.mp3" finds "SONG.MP3".
  static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

template <class T>
Zentri::SaveData IO::LoadSaveData(const PersistentDataPath& path,
                                  const StreamingAssetPath& defaultPath, const std::string& id,
                                  T& member) {
  Zentri::SaveTypes::Register<T>();
  Zentri::SaveData defaultFile;
  T defaultRecord{};
  if (auto loaded = Zentri::SaveData::Load(defaultPath.FullPath())) {
    defaultFile = std::move(*loaded);
    if (!defaultFile.TryGetValue(id, defaultRecord)) {
      platform::Log::Error("The packed default {} holds no record under {}", defaultPath.FullPath(),
                           id);
    }
  } else {
    platform::Log::Error("The packed default {} cannot be read: {}", defaultPath.FullPath(),
                         loaded.ErrorMessage());
  }
  if (!path.Exists()) {
    member = defaultRecord;
    return defaultFile;
  }
  auto userFile = Zentri::SaveData::Load(path.FullPath());
  if (!userFile) {
    platform::Log::Error("Couldn't load date from file, using default");
    member = defaultRecord;
    return defaultFile;
  }
  T userRecord{};
  if (userFile->TryGetValue(id, userRecord) && userRecord.version == defaultRecord.version) {
    member = std::move(userRecord);
    return std::move(*userFile);
  }
  member = defaultRecord;
  return defaultFile;
}

}  // namespace Tools
