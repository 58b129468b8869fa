/*
 * Gathers track definitions from the packed resources, the player's folder, the editor's folder
 * and the packages into four lists, and turns track ids into paths for track data. A load runs as
 * a routine: each local text goes through AddDefinition, which parses it and drops an id already
 * listed, then the package list is taken over whole. Lookups walk the lists in the fixed order of
 * Lists, and see a partial library until trackDataLoadComplete is true. The static path and JSON
 * helpers use none of this state.
 */
#include "content/tracks/track_data_manager.h"

#include "content/paths/packed_resources.h"
#include "content/paths/paths.h"
#include "core/constants/constants.h"
#include "core/tools/io.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

namespace {

// False while no Constants instance exists, so old files are then converted and the packed tracks
// loaded.
bool Switch(bool Constants::* flag) {
  auto* constants = *Constants::instance;
  return constants && constants->*flag;
}

std::vector<std::string> DefinitionFiles(LocationMode mode) {
  const auto folder = Paths::DefinitionsFolder(mode);
  if (!platform::IsFolder(folder)) return {};
  std::vector<std::string> files;
  for (auto& file : Tools::IO::GetVisibleFiles(folder, "*.wdef.txt")) files.push_back(file);
  return files;
}

bool NonEmptyFile(const std::string& path) {
  if (path.empty() || !platform::IsFile(path)) return false;
  const auto size = platform::FileSize(path);
  return size && *size > 0;
}

}  // namespace

void TrackDataManager::Start() {
  instance = this;
  if (!Switch(&Constants::workoutEditor)) ConvertOldFiles();
  StartRoutine(LoadTrackDefinitionListAsync());
}

void TrackDataManager::OnDestroy() {
  // Only the registered manager clears the pointer, so destroying an older one leaves a newer
  // registration in place.
  if (*instance == this) instance = nullptr;
}

void TrackDataManager::LoadTrackDefinitionLists() {
  StartRoutine(LoadTrackDefinitionListAsync());
}

// The first definition of an id wins across all four lists: a player's file that repeats an id
// from the packed resources is dropped without a log line. The lists must therefore be filled in
// lookup order.
void TrackDataManager::AddDefinition(std::string_view text, std::string_view source,
                                     LocationMode mode, TrackDefinitionList& list) {
  std::string error;
  std::shared_ptr<TrackDefinition> definition = ParseTrackDefinition(text, &error);
  if (!definition) {
    platform::Log::Error("The track definition {} does not read and is skipped: {}", source, error);
    return;
  }
  if (GetTrackDefinition(definition->trackId.trackId)) return;
  // The mode is not among the stored fields, and later loads of music and track data pick their
  // folder by it.
  definition->locationMode = mode;
  list.push_back(std::move(definition));
}

// The lists and the flag keep their old contents until the next frame, then the library is emptied
// and refilled in place. Definitions that someone still holds by shared pointer outlive the
// clearing.
engine::Routine TrackDataManager::LoadTrackDefinitionListAsync() {
  co_await engine::NextFrame();
  trackDataLoadComplete = false;
  trackDefinitionsResources.clear();
  trackDefinitionsPlayer.clear();
  trackDefinitionsEditor.clear();
  trackDefinitionsDLC = std::make_shared<TrackDefinitionList>();

  if (!Switch(&Constants::noInternalTracks)) {
    const auto texts = PackedResources::TextsIn(Paths::DefinitionsFolder(LocationMode::Workouts));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      AddDefinition(texts[i], "in the packed resources", LocationMode::Workouts,
                    trackDefinitionsResources);
      // With 12 texts the waits come after indexes 0, 5 and 10, so the frames take 1, 5, 5 and 1
      // of them. Up to four left over from one list are joined by the first of the next, which
      // again makes at most five.
      if (i % 5 == 0) co_await engine::NextFrame();
    }
  }
  for (const auto mode : {LocationMode::PlayerData, LocationMode::Editor}) {
    const auto files = DefinitionFiles(mode);
    auto& list = mode == LocationMode::PlayerData ? trackDefinitionsPlayer : trackDefinitionsEditor;
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (auto text = platform::ReadFile(files[i])) {
        AddDefinition(*text, files[i], mode, list);
      } else {
        platform::Log::Error("The track definition {} cannot be read: {}", files[i],
                             text.ErrorMessage());
      }
      if (i % 5 == 0) co_await engine::NextFrame();
    }
  }

  // Local tracks can be looked up by now, but the flag stays false for as long as no package
  // manager is initialised.
  co_await engine::Until(
      [] { return *DLC::DLCManager::instance && (*DLC::DLCManager::instance)->initialised; });
  auto* packages = *DLC::DLCManager::instance;
  co_await packages->LoadTrackDefinitions();
  // Without loaded packages the empty list made above stays, since lookups follow this pointer
  // without a null test.
  if (packages->trackDefinitionsLoaded) trackDefinitionsDLC = packages->trackDefinitionsList;
  trackDataLoadComplete = true;
}

std::array<const TrackDefinitionList*, 4> TrackDataManager::Lists() const {
  return {&trackDefinitionsResources, &trackDefinitionsPlayer, &trackDefinitionsEditor,
          trackDefinitionsDLC.get()};
}

std::shared_ptr<TrackDefinition> TrackDataManager::GetTrackDefinition(
    const std::string& trackId) const {
  for (const auto* list : Lists()) {
    for (const auto& definition : *list) {
      if (definition->trackId.trackId == trackId) return definition;
    }
  }
  return nullptr;
}

// The result shares the definitions and does not copy them.
TrackDefinitionList TrackDataManager::GetTrackDefinitionList() const {
  TrackDefinitionList all;
  for (const auto* list : Lists()) {
    all.insert(all.end(), list->begin(), list->end());
  }
  return all;
}

// A null list becomes an empty one because the lookups dereference the pointer untested.
void TrackDataManager::UpdateDLCTrackDefinitionList(std::shared_ptr<TrackDefinitionList> list) {
  trackDefinitionsDLC = list ? std::move(list) : std::make_shared<TrackDefinitionList>();
}

// The definition owns the record returned, so the pointer lasts only while something holds that
// definition. A reload clears the lists, so do not keep the pointer across one.
TrackData* TrackDataManager::GetTrackDataByID(const std::string& trackDataId) const {
  const auto definition = GetTrackDefinition(trackDataId);
  if (!definition) return nullptr;
  definition->LoadTrackData();
  return definition->trackData.get();
}

// The form depends on the mode. For an id abc, a package gives the bare name abc.trackdata, the
// packed resources give their folder followed by abc.trackdata, and the other places give
// abc.trackdata.txt in the track folder on disk.
std::string TrackDataManager::GetLocationpathPath(const TrackData::TrackId& trackId,
                                                  LocationMode locationMode, Game) {
  const auto& id = trackId.trackId;
  if (locationMode == LocationMode::Downloadable) {
    return TrackFile("", id, ".trackdata") ? id + ".trackdata" : std::string();
  }
  const auto folder = Paths::TrackDataFolder(locationMode);
  if (IsPackedLocation(locationMode)) {
    return TrackFile(folder, id, ".trackdata") ? folder + id + ".trackdata" : std::string();
  }
  const auto root = Paths::RootDataFolder(locationMode);
  // A failure is only logged and the path is still answered, so a path is no proof that its folder
  // exists.
  if (auto made = platform::CreateFolders(root); !made) {
    platform::Log::Error("The folder {} cannot be made: {}", root, made.ErrorMessage());
  }
  const auto path = TrackFile(folder, id, ".trackdata.txt");
  return path ? path->string() : std::string();
}

bool TrackDataManager::SaveTrackData(const TrackData& trackData) {
  const auto path = GetLocationpathPath(trackData.trackId, trackData.locationMode);
  // Packages and packed resources do get a path, but it names no file to write on disk, so they
  // are turned away by mode.
  if (path.empty() || IsPackedLocation(trackData.locationMode) ||
      trackData.locationMode == LocationMode::Downloadable) {
    platform::Log::Error("The track data of {} has no place to be written",
                         trackData.trackId.trackId);
    return false;
  }
  // The path lookup makes the root folder only; the folder of the file itself is made here.
  const auto folder = std::filesystem::path(path).parent_path();
  if (auto made = platform::CreateFolders(folder); !made) {
    platform::Log::Error("The folder {} cannot be made: {}", folder.string(), made.ErrorMessage());
    return false;
  }
  if (auto written = platform::WriteFileAtomic(path, engine::ToJson(trackData)); !written) {
    platform::Log::Error("The track data {} cannot be written: {}", path, written.ErrorMessage());
    return false;
  }
  return true;
}

bool TrackDataManager::DoesTrackDataExist(const std::string& filePath, LocationMode locationMode,
                                          Game gameType) {
  const auto trackId = TrackData::TrackId::FromFilePath(filePath);
  if (locationMode == LocationMode::Downloadable) {
    auto* packages = *DLC::DLCManager::instance;
    return packages && packages->DoesTrackDataExist(trackId.trackId);
  }
  return DoesTrackDataExistByID(trackId, locationMode, gameType);
}

// For the player's and the editor's tracks even this question makes the root folder, through
// GetLocationpathPath.
bool TrackDataManager::DoesTrackDataExistByID(const TrackData::TrackId& trackId,
                                              LocationMode locationMode, Game gameType) {
  const auto path = GetLocationpathPath(trackId, locationMode, gameType);
  if (IsPackedLocation(locationMode)) return !path.empty() && PackedResources::TextExists(path);
  return NonEmptyFile(path);
}

// Empty text stands for three cases alike: no file, an empty file and a failed read. None is
// logged here.
std::string TrackDataManager::TrackDataJsonFromFilePath(const std::string& filePath) {
  if (!NonEmptyFile(filePath)) return {};
  auto text = platform::ReadFile(filePath);
  return text ? std::move(*text) : std::string();
}

std::string TrackDataManager::TrackDataJsonFromFileName(const TrackData::TrackId& trackId,
                                                        LocationMode locationMode) {
  return TrackDataJsonFromFilePath(GetLocationpathPath(trackId, locationMode));
}

TrackData TrackDataManager::TrackDataFromJson(const std::string& json) {
  TrackData record;
  std::string error;
  // Text with nothing in it gives a default record without an error being logged.
  if (!WithoutBom(json).empty() && !engine::FromJson(WithoutBom(json), record, &error)) {
    platform::Log::Error("The track data does not read: {}", error);
    return TrackData();
  }
  return record;
}

TrackData TrackDataManager::TrackDataFromFilename(const TrackData::TrackId& trackId,
                                                  LocationMode locationMode) {
  return TrackDataFromJson(TrackDataJsonFromFileName(trackId, locationMode));
}

std::shared_ptr<BeatStructureMadmom> TrackDataManager::ReadBeatStructureFromJSON(
    const std::string& json) {
  auto structure = std::make_shared<BeatStructureMadmom>();
  std::string error;
  if (!engine::FromJson(json, *structure, &error)) {
    platform::Log::Error("The beat structure does not read: {}", error);
    return nullptr;
  }
  return structure;
}

std::string TrackDataManager::BeatStructureToJSON(const BeatStructureMadmom& structure) {
  return engine::ToJson(structure);
}

}  // namespace Zentri::WorkoutDefinition
