/*
 * Builds the game's settings in layers: the defaults, then the settings file, then the --set
 * options. Both later layers find a field by its name in one table of entries, which also supplies
 * the help text. Switches are kept apart from settings: they are checked against the game's
 * constants and handed back as a list of the names to turn on. Failures are reported through the
 * error text, and the caller decides how to stop.
 */
#include "app/settings.h"

#include <sys/stat.h>

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/constants/constants.h"
#include "debug/robot/robo_tasks.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"
#include "scenes/debug/debug_scenes.h"
#include "scenes/debug/robot_scene.h"

namespace kordo {

// Each entry ties a name to a pointer to a member of Settings, so reading, overriding and listing
// need no code per field. A new field needs an entry here, or LoadSettings skips its key with a
// warning and ApplySets refuses its name. The table is built once, at the first call.
const std::vector<Settings::Entry>& Settings::Entries() {
  static const std::vector<Entry> entries = {
      {"analyticsEndpoint", &Settings::analyticsEndpoint,
       "address that usage events are posted to (empty: none are sent)"},
      {"analyticsApiKey", &Settings::analyticsApiKey, "key of the analytics service"},
      {"errorLogEndpoint", &Settings::errorLogEndpoint,
       "address that error reports are posted to (empty: none are sent)"},
      {"backendEndpoint", &Settings::backendEndpoint,
       "content service for the class of the day (empty: not asked)"},
      {"newsEndpoint", &Settings::newsEndpoint, "address of the news feed (empty: not asked)"},
      {"roomServer", &Settings::roomServer,
       "ADDRESS:PORT of the room service for multiplayer (empty: one inside the game)"},
      {"roomAppId", &Settings::roomAppId, "the game's application id on the room service"},
      {"presenceStoreAppId", &Settings::presenceStoreAppId,
       "store id sent with the player's presence to the social application"},
      {"converterPath", &Settings::converterPath,
       "audio converter that turns the player's songs into WAV"},
      {"proberPath", &Settings::proberPath, "audio prober that tells a song's length"},
      {"beatTrackerPath", &Settings::beatTrackerPath,
       "downbeat tracker that finds the beats and bars of the player's songs"},
      {"vampHostPath", &Settings::vampHostPath,
       "Vamp host that measures energy, sections and tempo of the player's songs"},
      {"vampPluginPath", &Settings::vampPluginPath,
       "folder of the Vamp host's plug-ins (empty: the host's own)"},
      {"editorImportFolder", &Settings::editorImportFolder,
       "folder whose MP3 files the workout editor's Import folder analyses"},
      {"editorCueFixFolder", &Settings::editorCueFixFolder,
       "folder of cue lists that the workout editor's Fix cues applies"},
      {"robot", &Settings::robot,
       "robot task that plays the game by itself: RoboTaskSettings, RoboTaskGotoLeaderboards, "
       "RoboTaskTutorial, RoboTaskUserStats, RoboTaskTraining or RoboTaskPlayWorkouts"},
      {"debugScene", &Settings::debugScene,
       "developer tools to load beside the game, one or several with commas: DebugTools "
       "(screenshots, made-up statistics and weights, console, hit marker), DebugCamera "
       "(recording camera), DebugMotion (glove speed, energy and path), DebugInput "
       "(controller buttons) or DebugTests (storage and grid-mesh tests)"},
  };
  return entries;
}

// A missing file is no failure: the defaults are returned and a file holding them is written for
// the player to edit. Nothing is returned when the home cannot be made, the file cannot be read,
// or its content is refused.
std::optional<Settings> LoadSettings(const std::filesystem::path& home, std::string& error) {
  const auto path = home / kSettingsFile;
  Settings settings;
  if (!platform::IsFile(path)) {
    if (auto made = platform::CreateFolders(home); !made) {
      error = made.ErrorMessage();
      return std::nullopt;
    }
    // Once written, the file is limited to reading and writing by its owner, as one of its fields
    // is a service key.
    if (auto written =
            platform::WriteFileAtomic(path, engine::ToJson(settings, engine::JsonStyle::Indented));
        !written) {
      // The game runs on the defaults; only writing them down failed.
      platform::Log::Warning("{}", written.ErrorMessage());
    } else {
      ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
    }
    return settings;
  }
  auto text = platform::ReadFile(path);
  if (!text) {
    error = text.ErrorMessage();
    return std::nullopt;
  }
  // The last argument turns exceptions off, so malformed text comes back as a discarded value. A
  // list or a bare number parses without error, hence the separate test for an object.
  const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = fmt::format("{} is not a JSON object of settings", path.string());
    return std::nullopt;
  }
  const auto& entries = Settings::Entries();
  // Fields that the file does not mention keep their defaults.
  for (const auto& [key, value] : json.items()) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&key](const Settings::Entry& e) { return e.name == key; });
    if (entry == entries.end()) {
      // Kept as it is: a newer game may know it.
      platform::Log::Warning("{}: '{}' is not a setting of this game and is ignored", path.string(),
                             key);
      continue;
    }
    // The table's fields are texts, so a number must stand in quotes: "roomAppId": 5 is refused,
    // "roomAppId": "5" is taken.
    if (!value.is_string()) {
      error = fmt::format("{}: the setting '{}' must be a text", path.string(), key);
      return std::nullopt;
    }
    // The arrow binds tighter than the member pointer operator, so this assigns the member of
    // settings that the entry points at.
    settings.*entry->field = value.get<std::string>();
  }
  return settings;
}

namespace {

// The empty name passes because ApplySets asks after every setting it changes, also when no robot
// is wanted.
bool KnownRobotTask(const std::string& name) {
  const auto& names = Zentri::Robot::kRoboTaskNames;
  return name.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The options are applied in order, so the last value given for a setting wins. On failure the
// earlier ones have already been written to settings and switches, so the caller must use neither.
bool ApplySets(const std::vector<SetOption>& sets, Settings& settings,
               std::vector<std::string>& switches, std::string& error) {
  const auto& entries = Settings::Entries();
  for (const auto& set : sets) {
    const auto entry =
        std::find_if(entries.begin(), entries.end(),
                     [&set](const Settings::Entry& e) { return e.name == set.name; });
    if (entry != entries.end()) {
      if (!set.value) {
        error = fmt::format("the setting '{}' needs a value: --set {}=VALUE", set.name, set.name);
        return false;
      }
      settings.*entry->field = *set.value;
      // Both checks look at the settings as they now stand, so they also see names that came from
      // the file.
      if (!KnownRobotTask(settings.robot)) {
        error = fmt::format("there is no robot task '{}'", settings.robot);
        return false;
      }
      if (const auto unknown = Zentri::Robot::UnknownDebugScene(settings.debugScene);
          !unknown.empty()) {
        error = fmt::format("there is no debug scene '{}'", unknown);
        return false;
      }
      continue;
    }
    const auto& all = Zentri::Constants::Switches();
    const bool isSwitch =
        std::any_of(all.begin(), all.end(), [&set](const auto& s) { return s.name == set.name; });
    if (!isSwitch) {
      error = fmt::format("unknown setting '{}'", set.name);
      return false;
    }
    // A bare "--set name" means true. Only names to turn on are collected, so "false" is accepted
    // but adds nothing, and other words such as "1" or "yes" are refused.
    const auto value = set.value.value_or("true");
    if (value == "true") {
      switches.push_back(set.name);
    } else if (value != "false") {
      error = fmt::format("the switch '{}' is true or false, not '{}'", set.name, value);
      return false;
    }
  }
  return true;
}

// Prefers a tool that lies beside the program. With the folder /opt/kordo/bin, "tool" becomes
// /opt/kordo/bin/tool if that file exists, and otherwise stays "tool". A setting with a slash is
// already a path and is returned unchanged. An empty setting stays empty, since the folder itself
// is not a file.
std::string ToolProgram(const std::string& setting, const std::filesystem::path& programFolder) {
  if (setting.find('/') != std::string::npos || programFolder.empty()) return setting;
  const auto beside = programFolder / setting;
  return platform::IsFile(beside) ? beside.string() : setting;
}

// Draws on the same two tables that ApplySets searches, so a name that passes the command line's
// check is also found there.
std::vector<SetHelp> KnownSets() {
  std::vector<SetHelp> known;
  for (const auto& e : Settings::Entries()) {
    known.push_back({std::string(e.name), std::string(e.help)});
  }
  for (const auto& s : Zentri::Constants::Switches()) {
    known.push_back({std::string(s.name), "switch: " + std::string(s.help)});
  }
  return known;
}

}  // namespace kordo
