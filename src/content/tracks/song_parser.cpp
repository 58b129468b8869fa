/*
 * Takes one song through its analysis and reports the outcome to the requester and to event
 * listeners. An accepted request stores its paths and answer in members, sets the busy flag and
 * starts a beat structure build, whose callbacks lead to OnAnalysisComplete or OnAnalysisFailure.
 * Those members belong to the running song, so the busy flag must be checked before they are
 * written and cleared when the build ends.
 */
#include "content/tracks/song_parser.h"

#include "content/tracks/import_reasons.h"
#include "content/tracks/music_analysis_progress.h"
#include "content/tracks/track_data_manager.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri::WorkoutDefinition {

namespace {

// Falls back to the English text while no localisation manager exists.
std::string Localised(std::string_view key, const std::string& english) {
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    return strings->GetLocalisedString(key, english, "SongParser");
  }
  return english;
}

}  // namespace

void SongParser::Awake() {
  instance = this;
}

void SongParser::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

bool SongParser::CreateSongClipFromAudioClip(engine::Ref<engine::AudioClip> clip,
                                             const std::string& filePath, LocationMode locationMode,
                                             const std::string& source, Answer answer) {
  if (busy) {
    platform::Log::Warning("Parsing a track already");
    if (answer) answer(nullptr, ImportReasons::Busy());
    return false;
  }
  // Both refusals return before any member is written; an unloaded clip is reported ahead of
  // missing runners.
  auto* loaded = clip.Get();
  if (!loaded || !_madmomProcess || !_vampProcessEnergies || !_vampProcessSegments) {
    if (answer) {
      answer(nullptr, !loaded ? ImportReasons::Unreadable() : ImportReasons::NoTools());
    }
    return false;
  }
  passedPath = filePath;
  passedlocationMode = locationMode;
  source_ = source.empty() ? filePath : source;
  answer_ = std::move(answer);
  // Set before ParseSong, so that a callback arriving inside Build still leaves the flag false.
  busy = true;
  ParseSong(static_cast<float>(loaded->Length()));
  return true;
}

void SongParser::ParseSong(float lengthSeconds) {
  lengthSeconds_ = lengthSeconds;
  if (auto* shown = progress.Get()) {
    shown->song = platform::FileStem(source_);
    // The range is widened before Reset, because Reset goes to the start of the current range. A
    // finished song leaves it at 0.95 to 1, and the next would otherwise begin at 0.95.
    shown->Subprogress(0, 1).Reset();
    shown->info(Localised("PROCESSOR_PROCESSINGBEATS", "FINDING THE BEATS"));
  }
  SongToAnalyse song;
  song.filePath = passedPath;
  song.sourceFileName = std::filesystem::path(source_).filename().string();
  song.lengthSeconds = lengthSeconds;
  beatStructure = std::make_unique<BeatStructureMadmom>(
      song, *_madmomProcess, *_vampProcessSegments, *_vampProcessEnergies,
      [this](const std::string& error) { OnAnalysisFailure(error); });
  // Added before Build, so the completion is heard even if the build ends within the call.
  beatStructure->_buildCompleteEvent.Add([this] { OnAnalysisComplete(); });
  beatStructure->Build();
}

void SongParser::OnAnalysisComplete() {
  busy = false;
  platform::Log::Info("Treack analysis complete");
  if (auto* shown = progress.Get()) {
    shown->info(Localised("PROCESSOR_ANALYSISDONE", "ANALYSIS DONE"));
  }
  auto answer = std::move(answer_);
  auto* library = *TrackDataManager::instance;
  if (!library) {
    OnAnalysisFailure("The track library is not there");
    return;
  }
  auto created = library->NewTrackData(platform::FileStem(passedPath), passedPath, *beatStructure,
                                       lengthSeconds_, passedlocationMode, source_);
  platform::Log::Info("{}", created.originalTrackName);
  if (auto* shown = progress.Get()) {
    // Maps 1 to the top of the last range, exactly 1, which also raises the progress's own
    // completion event.
    shown->Subprogress(0.95f, 1).Set(1);
    shown->song.clear();
  }
  if (answer) answer(&created, {});
  onParsingComplete.Invoke(created);
}

void SongParser::OnAnalysisFailure(const std::string& error) {
  busy = false;
  if (auto* shown = progress.Get()) {
    shown->song.clear();
    shown->info(error);
  }
  // The tools' own words stay in the log; the player is told what it means for the song.
  platform::Log::Warning("The analysis of {} failed: {}", source_, error);
  // A tool that could not be started says nothing about the song: the player fixes a setting.
  std::string reason = ImportReasons::NoBeat();
  // The first runner with a missing tool names the setting, in the order beat tracker, energies,
  // segments. If none has one, the reason stays NoBeat.
  std::string_view missing = _madmomProcess ? _madmomProcess->MissingToolSetting() : "";
  for (const auto* vamp : {_vampProcessEnergies, _vampProcessSegments}) {
    if (missing.empty() && vamp) missing = vamp->MissingToolSetting();
  }
  if (!missing.empty()) reason = ImportReasons::ToolMissing(missing);
  // Moved to a local before the call: busy is already false, so the answer may start another song,
  // which writes its own answer_.
  auto answer = std::move(answer_);
  if (answer) answer(nullptr, reason);
  // Listeners get the raw error, while the requester was given the player's wording.
  onParsingFailed.Invoke(error);
}

}  // namespace Zentri::WorkoutDefinition
