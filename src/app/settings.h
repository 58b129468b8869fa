// The settings kept in the home's settings.json: where the game may talk to the outside world,
// and with which keys, and which outside audio tools it runs. Every address and key is empty by
// default, so nothing leaves the machine until someone sets it; the tools default to the
// packaged converter and prober and to the analysis tools built beside the game. `--set NAME=VALUE`
// overrides a setting for one run, or turns on a switch of `Constants`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/records/record.h"

namespace kordo {

struct Settings {
  std::string analyticsEndpoint;
  std::string analyticsApiKey;
  std::string errorLogEndpoint;
  std::string backendEndpoint;
  std::string newsEndpoint;
  std::string roomServer;
  std::string roomAppId = "7d3e91b4-60f2-4c8a-8e15-2b9c47a0f63d";
  std::string presenceStoreAppId;
  std::string converterPath = "ffmpeg";
  std::string proberPath = "ffprobe";
  std::string beatTrackerPath = "kordo-beats";
  std::string vampHostPath = "kordo-vamp";
  std::string vampPluginPath;
  /// The workout editor's maintenance: a folder of MP3 files to analyse, and a folder of cue
  /// lists to apply to the workouts of the same names (empty: not offered).
  std::string editorImportFolder;
  std::string editorCueFixFolder;

  /// The robot task to run, by name (empty: none). Only asked for, never written into a new
  /// home's file.
  std::string robot;
  /// The developer tools' scene to load (empty: none); only asked for, like `robot`.
  std::string debugScene;

  KORDO_FIELDS(analyticsEndpoint, analyticsApiKey, errorLogEndpoint, backendEndpoint, newsEndpoint,
               roomServer, roomAppId, presenceStoreAppId, converterPath, proberPath,
               beatTrackerPath, vampHostPath, vampPluginPath, editorImportFolder,
               editorCueFixFolder)

  struct Entry {
    std::string_view name;
    std::string Settings::* field;
    std::string_view help;
  };
  static const std::vector<Entry>& Entries();
};

inline constexpr const char* kSettingsFile = "settings.json";

/// Reads the home's settings.json; a home without one gets one with the defaults, readable by
/// its owner only, since keys go into it. None, with the reason in `error`, when the file is not
/// a JSON object of texts.
std::optional<Settings> LoadSettings(const std::filesystem::path& home, std::string& error);

/// What the --set options ask for: settings take their values, switches go into `switches`.
/// False, with the reason in `error`, for a setting without a value or a switch with a value
/// other than true or false.
bool ApplySets(const std::vector<SetOption>& sets, Settings& settings,
               std::vector<std::string>& switches, std::string& error);

/// A tool setting as a program to start: a bare name is the program of that name beside the
/// game's own when there is one (the analysis tools are built there), else looked up on the PATH.
std::string ToolProgram(const std::string& setting, const std::filesystem::path& programFolder);

/// Every setting and switch, for --help and for telling a known name from an unknown one.
std::vector<SetHelp> KnownSets();

}  // namespace kordo
