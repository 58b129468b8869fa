// File and folder helpers of the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

  /// Whether `name` matches a pattern of "*" (any run) and "?" (any one character), letters in
  /// either case: "*.mp3" finds "SONG.MP3".
  static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace Tools
