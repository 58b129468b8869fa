// The tags of a player's audio file: what the track is called, who made it, and how long it is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct AudioTags {
  std::string title;
  std::vector<std::string> artists;  // in the file's order
  std::vector<std::string> albumArtists;
  std::string album;
  double durationSeconds = 0.0;
};

/// A file without tags gives empty fields; a file that is missing or not audio gives an error.
struct ReadTags {
  AudioTags tags;
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

ReadTags ReadAudioTags(const std::filesystem::path& path);

}  // namespace platform
