/*
 * Opens a file with TagLib, refuses what has no audio stream, and copies a few of its properties
 * into an AudioTags. Each refusal puts a sentence in the error field, so a result converts to true
 * only once the tags have been filled in.
 */
#include "platform/audio_files/audio_tags.h"

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <fmt/format.h>

namespace platform {
namespace {

std::vector<std::string> Values(const TagLib::PropertyMap& properties, const char* key) {
  std::vector<std::string> values;
  const auto found = properties.find(key);
  if (found == properties.end()) return values;
  for (const auto& value : found->second) {
    // Blank values are dropped, so a key that is present but empty gives the same empty list as a
    // missing key.
    if (!value.isEmpty()) values.push_back(value.to8Bit(true));
  }
  return values;
}

std::string First(const TagLib::PropertyMap& properties, const char* key) {
  auto values = Values(properties, key);
  return values.empty() ? std::string() : std::move(values.front());
}

}  // namespace

ReadTags ReadAudioTags(const std::filesystem::path& path) {
  std::error_code error;
  // With an error_code, a failed lookup gives false instead of an exception; a directory is
  // refused here as well.
  if (!std::filesystem::is_regular_file(path, error)) {
    return {.tags = {}, .error = fmt::format("There is no file at {}.", path.string())};
  }
  const TagLib::FileRef file(path.c_str(), true, TagLib::AudioProperties::Average);
  // Some readers accept any bytes under their extension; only a file whose stream has a rate
  // holds sound.
  if (file.isNull() || file.audioProperties() == nullptr ||
      file.audioProperties()->sampleRate() <= 0) {
    return {.tags = {}, .error = fmt::format("{} is not an audio file.", path.string())};
  }
  ReadTags result;
  const auto properties = file.file()->properties();
  result.tags.title = First(properties, "TITLE");
  result.tags.artists = Values(properties, "ARTIST");
  result.tags.albumArtists = Values(properties, "ALBUMARTIST");
  result.tags.album = First(properties, "ALBUM");
  // TagLib counts whole milliseconds: 215500 becomes 215.5 seconds.
  result.tags.durationSeconds = file.audioProperties()->lengthInMilliseconds() / 1000.0;
  return result;
}

}  // namespace platform
