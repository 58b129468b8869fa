// The track library: every track definition the game knows, in four lists by source (packed
// resources, the player's imported music, the editors' tracks, the content packages), filled once
// at start across frames; lookups by track id; and the track-data files of imported music.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/packages/dlc_manager.h"
#include "content/tracks/track_data.h"
#include "content/tracks/track_definition.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri::WorkoutDefinition {

using TrackDefinitionList = DLC::TrackDefinitionList;

class TrackDataManager : public engine::Component {
 public:
  static inline engine::Static<TrackDataManager*> instance{nullptr};

  TrackDefinitionList trackDefinitionsResources;
  TrackDefinitionList trackDefinitionsPlayer;
  TrackDefinitionList trackDefinitionsEditor;
  /// The package manager's own list, shared.
  std::shared_ptr<TrackDefinitionList> trackDefinitionsDLC =
      std::make_shared<TrackDefinitionList>();
  bool trackDataLoadComplete = false;

  /// The last wav loaded through LoadWav.
  engine::Ref<engine::AudioClip> audioClip;
  engine::Event<engine::Ref<engine::AudioClip>, const std::string&, LocationMode> onWavLoaded;
  engine::Event<const std::string&> onWavLoadFailed;
  /// The outcome of an import of new music, which records waiting for track data listen to.
  engine::Event<const TrackData&> onTrackDataComplete;
  engine::Event<const std::string&> onTrackDatafailed;

  bool trackListLoaded() const { return trackDataLoadComplete; }

  void Start() override;
  void OnDestroy() override;

  /// A full reload.
  void LoadTrackDefinitionLists();
  /// Fills the four lists; at most five local definitions a frame. The packages come last,
  /// once the package manager is initialised. A definition file that does not read is logged
  /// and left as it is.
  engine::Routine LoadTrackDefinitionListAsync();

  /// The first definition of the id: resources, player, editor, then packages.
  std::shared_ptr<TrackDefinition> GetTrackDefinition(const std::string& trackId) const;
  TrackDefinitionList GetTrackDefinitionList() const;
  void UpdateDLCTrackDefinitionList(std::shared_ptr<TrackDefinitionList> list);
  /// Null for an unknown id; else the definition's track data, loaded once (maybe Failed).
  TrackData* GetTrackDataByID(const std::string& trackDataId) const;

  /// Where the track data of the id is kept. For the player's and the editor's tracks the
  /// location's root folder is made first. Empty when the id makes no file name.
  static std::string GetLocationpathPath(const TrackData::TrackId& trackId,
                                         LocationMode locationMode, Game gameType = Game::Kordo);
  /// Compact JSON, replacing any file; false, logged, when it cannot be written.
  static bool SaveTrackData(const TrackData& trackData);
  /// Whether the track data of the file's id exists; an empty file counts as missing.
  static bool DoesTrackDataExist(const std::string& filePath, LocationMode locationMode,
                                 Game gameType = Game::Kordo);
  /// The same from an id; packages are answered like files, by the relative name.
  static bool DoesTrackDataExistByID(const TrackData::TrackId& trackId, LocationMode locationMode,
                                     Game gameType = Game::Kordo);
  /// The file's text; empty when it is missing or empty.
  static std::string TrackDataJsonFromFilePath(const std::string& filePath);
  static std::string TrackDataJsonFromFileName(const TrackData::TrackId& trackId,
                                               LocationMode locationMode);
  /// The record as stored; defaults when the text does not read (logged).
  static TrackData TrackDataFromJson(const std::string& json);
  static TrackData TrackDataFromFilename(const TrackData::TrackId& trackId,
                                         LocationMode locationMode);
  /// Loads a wav as a clip: for the packed resources the audio resources "Audio/TrackSourceFiles/",
  /// "Audio/Workouts/", "Audio/" and the packed track folder + `path`, first found first; for
  /// every other place the file at `path` (read on the next frame). Then WavLoaded or
  /// WavLoadFailed.
  /// `answer` hears this load's outcome alone (a clip, or the error), before the shared events.
  using WavAnswer = std::function<void(engine::Ref<engine::AudioClip>, const std::string& error)>;
  void LoadWav(const std::string& path, LocationMode locationMode,
               const std::string& originalFileName = {}, WavAnswer answer = {});
  engine::Routine LoadWavFromDataPath(std::string wavPath, LocationMode locationMode,
                                      WavAnswer answer = {});
  /// Logs "Wav Loaded", raises onWavLoaded and keeps the clip.
  void WavLoaded(engine::Ref<engine::AudioClip> clip, const std::string& filePath,
                 LocationMode locationMode, const WavAnswer& answer = {});
  /// Raises onWavLoadFailed, logs "Wav failed: " + error, raises onTrackDatafailed.
  void WavLoadFailed(const std::string& error, const WavAnswer& answer = {});

  /// Moves the analysis files that old playlist saves left in the writable data folder (named by
  /// the source file) into the analysis folder under their track ids, never over a file there,
  /// then deletes the wavs left in the writable data folder. Runs at every start.
  void ConvertOldFiles();
  /// Whether the player's track data of the id is there (an empty file is not), converting the
  /// id's legacy analysis into it first when only that exists.
  bool DoesFileExist(const TrackData::TrackId& trackId, const std::string& originalFilePath);
  /// Track data of the player's folder from the legacy analysis of the id and the tags of the
  /// audio file, saved and returned. A legacy structure that does not read leaves the tempo and
  /// beats empty (logged).
  TrackData LegacyToTrackData(const std::string& trackMD5, const std::string& originalFilePath);
  /// Deletes the id's ".madmom.txt" and ".beatstructuremadmom.txt" from the analysis folder.
  void ClearLegacyFiles(const std::string& trackMD5);
  /// The legacy structure of the id; null, logged, when it is missing or does not read.
  static std::shared_ptr<BeatStructureMadmom> ReadBeatStructureFromFile(
      const std::string& trackMD5);
  static std::shared_ptr<BeatStructureMadmom> ReadBeatStructureFromString(
      const std::string& XMLString);
  /// The text of the id's legacy file in the analysis folder; empty when missing or empty.
  static std::string GetMadmomTextFromFilename(const std::string& trackMD5);
  static std::string GetBeatStructureXMLFromFilename(const std::string& trackMD5);
  /// The outside audio tools' output folder, where the legacy analysis lies: ".../Temp/".
  static std::string AnalysisFolder();

  /// Told the new track data, or why there is none: exactly once per import.
  using ImportAnswer = std::function<void(const TrackData* created, const std::string& error)>;
  /// The sources an import takes, by their exact extension.
  static bool IsImportable(const std::string& filePath);
  /// Imports a player's audio file: a ".wav" is copied into the location's track folder under
  /// its id, an ".mp3", ".m4a" or ".ogg" is converted there first; then the wav is analysed
  /// and stored as new track data and a new definition. Any failure (a file of another kind, a
  /// conversion or analysis that fails, a busy analyser) reaches `answer` and
  /// onTrackDatafailed.
  void PopulateTrackDataFromAudioFile(const std::string& filePath, LocationMode locationMode,
                                      ImportAnswer answer = {});
  /// Stores an analysed track: its track data and definition in the files of `locationMode`,
  /// titled by the tags of `source` (the player's file), else by that file's name. A track
  /// imported again replaces its entry in the player's list.
  TrackData NewTrackData(const std::string& trackDataName, const std::string& originalFilePath,
                         const BeatStructureMadmom& bsm, float duration, LocationMode locationMode,
                         const std::string& source);
  /// The name of the last converted source, without extension.
  std::string originalFileNameBackup;

  static std::shared_ptr<BeatStructureMadmom> ReadBeatStructureFromJSON(const std::string& json);
  static std::string BeatStructureToJSON(const BeatStructureMadmom& structure);

 private:
  /// In lookup order.
  std::array<const TrackDefinitionList*, 4> Lists() const;
  /// Analyses the wav `wavPath` made from `source`.
  void ImportWav(const std::string& wavPath, LocationMode locationMode, const std::string& source,
                 ImportAnswer answer);
  void ConvertToWav(const std::string& source, const std::string& target, LocationMode locationMode,
                    ImportAnswer answer);
  /// Tells `answer` and the shared event the player's sentence; the log keeps the detail.
  void ImportFailed(const std::string& error, const std::string& detail,
                    const ImportAnswer& answer);
  /// Adds the definition of `text` to `list` unless its id is known already.
  void AddDefinition(std::string_view text, std::string_view source, LocationMode mode,
                     TrackDefinitionList& list);
};

}  // namespace Zentri::WorkoutDefinition
