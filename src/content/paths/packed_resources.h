// The resources packed with the application, addressed as the content library names them: a path
// below the packed data folder without the file's extension ("WorkoutData/TrackData/a1b2"). A text
// resource is stored as that path + ".txt", an audio resource as + ".ogg", a byte resource as
// + ".bytes". A path whose parts are not plain names finds nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zentri::WorkoutDefinition {

class PackedResources {
 public:
  static std::optional<std::string> ReadText(std::string_view resource);
  static std::optional<std::string> ReadAudio(std::string_view resource);
  static std::optional<std::string> ReadBytes(std::string_view resource);
  static bool TextExists(std::string_view resource);
  /// The texts directly in a folder, in the order of their names.
  static std::vector<std::string> TextsIn(std::string_view folder);
};

}  // namespace Zentri::WorkoutDefinition
