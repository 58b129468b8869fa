/*
 * Supplies the sentences that tell a player why a song was not imported, each looked up by key
 * with an English fallback. The missing-tool sentence also names a setting, and IsToolMissing
 * recognises it by building it again.
 */
#include "content/tracks/import_reasons.h"

#include "music/beats/analysis_tools.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri::WorkoutDefinition::ImportReasons {

namespace {

std::string Localised(std::string_view key, const std::string& english) {
  // The manager may be null, and then the English text is used as it stands.
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    return strings->GetLocalisedString(key, english, "TrackDataManager");
  }
  return english;
}

}  // namespace

std::string Kind() {
  return Localised("MYCLASSES_IMPORT_KIND", "Only WAV, MP3, M4A and Ogg files can be added.");
}
std::string Missing() {
  return Localised("MYCLASSES_IMPORT_MISSING", "The file is no longer there.");
}
std::string Unreadable() {
  return Localised("MYCLASSES_IMPORT_UNREADABLE", "It is not a song that can be read.");
}
std::string NoBeat() {
  return Localised("MYCLASSES_IMPORT_NOBEAT", "No steady beat could be found in it.");
}
std::string Busy() {
  return Localised("MYCLASSES_IMPORT_BUSY",
                   "Another song is being analysed: try again when it is done.");
}
std::string NoTools() {
  return Localised("MYCLASSES_IMPORT_NOTOOLS", "The music tools are not installed.");
}
std::string NotStored() {
  return Localised("MYCLASSES_IMPORT_STORE", "It could not be stored.");
}

std::string ToolMissing(std::string_view setting) {
  auto text = Localised("MYCLASSES_IMPORT_TOOLMISSING",
                        "A music tool could not be started. Set its path in the setting {0}.");
  // Just the first "{0}" is replaced; a translation without one is returned unchanged rather than
  // failing.
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, setting);
  return text;
}

std::string ToolMissingTitle() {
  return Localised("MYCLASSES_IMPORT_TOOLMISSING_TITLE", "A music tool is missing");
}

// Compares whole sentences in the current language, so a reason made before a language change, or
// altered since, may not match. A further tool setting must join this list to be recognised.
bool IsToolMissing(const std::string& reason) {
  for (const auto setting :
       {kConverterSetting, kProberSetting, kBeatTrackerSetting, kVampHostSetting}) {
    if (reason == ToolMissing(setting)) return true;
  }
  return false;
}

}  // namespace Zentri::WorkoutDefinition::ImportReasons
