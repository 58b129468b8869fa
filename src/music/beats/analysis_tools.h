// The outside audio tools that a player's own song is analysed with, as the beat structures see
// them: a runner takes the music file, works off the main thread, and hands back the tool's
// result lines in order (or a sentence on what failed) on the main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zentri {

using ToolLines = std::vector<std::string>;
using ToolDone = std::function<void(const ToolLines& lines)>;
using ToolFailed = std::function<void(const std::string& message)>;

/// The share of the whole analysis that one tool's progress maps onto, from 0 to 1.
struct ProgressRange {
  float from = 0;
  float to = 1;
};

/// The song being analysed.
struct SongToAnalyse {
  std::filesystem::path filePath;
  /// The name of the player's file the song was imported from.
  std::string sourceFileName;
  /// Length of the decoded audio.
  float lengthSeconds = 0;
};

/// The settings that name the outside tools: a tool that cannot be started at all is the
/// player's set-up to fix, not their song, and they are told which setting to change.
inline constexpr std::string_view kConverterSetting = "converterPath";
inline constexpr std::string_view kProberSetting = "proberPath";
inline constexpr std::string_view kBeatTrackerSetting = "beatTrackerPath";
inline constexpr std::string_view kVampHostSetting = "vampHostPath";

/// The downbeat tracker: one line per beat, "time TAB position-in-bar" (1 to 4).
class BeatTrackerRunner {
 public:
  virtual ~BeatTrackerRunner() = default;
  virtual void Apply(const SongToAnalyse& song, ProgressRange progress, ToolDone onDone,
                     ToolFailed onError) = 0;
  /// After a failed run: the setting of the tool when it could not be started; else empty.
  virtual std::string_view MissingToolSetting() const { return {}; }
};

/// A Vamp plugin, by id; its CSV lines begin with the file name, then the plugin's columns.
class VampRunner {
 public:
  virtual ~VampRunner() = default;
  virtual void Apply(std::string_view pluginId, const std::filesystem::path& musicFile,
                     ProgressRange progress, ToolDone onDone, ToolFailed onError) = 0;
  /// After a failed run: the setting of the tool when it could not be started; else empty.
  virtual std::string_view MissingToolSetting() const { return {}; }
};

inline constexpr std::string_view kEnergyPlugin = "vamp:bbc-vamp-plugins:bbc-energy";
inline constexpr std::string_view kSegmenterPlugin = "vamp:qm-vamp-plugins:qm-segmenter";
inline constexpr std::string_view kTempoTrackerPlugin = "vamp:qm-vamp-plugins:qm-tempotracker";

}  // namespace Zentri
