/*
 * Finds a track's stored text, reads it into a record and rebuilds the beat structure from the
 * JSON string held inside it. The track id ties this together: it is derived from a file path,
 * checked before it becomes part of a file name, and used again to locate the wav. Where the text
 * comes from depends on the location mode, and the outcome reaches listeners through the record's
 * events and state.
 */
#include "content/tracks/track_data.h"

#include "content/packages/dlc_manager.h"
#include "content/paths/packed_resources.h"
#include "content/paths/paths.h"
#include "core/tools/checksums.h"
#include "core/tools/data_folders.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

// Folder and extension do not count, so "/a/Song.mp3" and "/b/Song.ogg" share one id.
TrackData::TrackId TrackData::TrackId::FromFilePath(std::string_view filePath) {
  const auto stem = platform::FileStem(filePath);
  if (filePath.find("/TrackData/") != std::string_view::npos) return TrackId(stem);
  return TrackId(Utility::MD5::Md5Sum(stem));
}

std::string_view WithoutBom(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

// The parts are joined as plain text, so `folder` must bring its own trailing separator. The check
// covers the whole name, suffix included.
std::optional<std::filesystem::path> TrackFile(const std::string& folder, const std::string& id,
                                               std::string_view suffix) {
  const auto name = id + std::string(suffix);
  if (const auto why = platform::CheckFileName(name); !why.empty()) {
    platform::Log::Error("The track id {} makes no file name: {}", id, why);
    return std::nullopt;
  }
  return std::filesystem::path(folder + name);
}

std::string StoredTrackDataText(const std::string& id, LocationMode mode) {
  if (mode == LocationMode::Downloadable) {
    auto* packages = *DLC::DLCManager::instance;
    return packages ? packages->LoadTrackData(id) : std::string();
  }
  const auto folder = Paths::TrackDataFolder(mode);
  if (IsPackedLocation(mode)) {
    // Called only for its check of the id; the text itself is read from the packed resources,
    // under ".trackdata" without ".txt".
    if (!TrackFile(folder, id, ".trackdata")) return {};
    return PackedResources::ReadText(folder + id + ".trackdata").value_or("");
  }
  const auto path = TrackFile(folder, id, ".trackdata.txt");
  if (!path || !platform::IsFile(*path)) return {};
  auto text = platform::ReadFile(*path);
  return text ? std::move(*text) : std::string();
}

void TrackData::LoadTrackData(const std::string& id, LocationMode mode) {
  const auto text = StoredTrackDataText(id, mode);
  // A view into `text`, which must stay alive until the parse is done.
  const auto body = WithoutBom(text);
  // Parsing goes into a separate record, so text that does not read leaves this one's stored
  // fields as they were.
  TrackData stored;
  std::string error;
  if (body.empty() || !engine::FromJson(body, stored, &error)) {
    if (!body.empty()) platform::Log::Error("The track data of {} does not read: {}", id, error);
    // Raised before the state changes, so a listener still sees the earlier state, not Failed.
    onTrackDataFailure.Invoke(*this, "Failed to load existing track data: " + id);
    trackDataState = TrackDataState::Failed;
    return;
  }
  TakeStoredFields(stored);
  // Must follow TakeStoredFields, which copies the stored place over this field.
  locationMode = mode;
  // Needs the JSON taken over above. Its result is not checked: a record without a readable beat
  // structure still becomes Ready.
  LoadBeatStructure();
  onTrackDataReady.Invoke(*this);
  trackDataState = TrackDataState::Ready;
}

// Copies the serialised fields only; events, state, clip and open requests stay this record's own.
// A field added to the record's KORDO_FIELDS list has to be added here too, or loading drops it.
void TrackData::TakeStoredFields(const TrackData& from) {
  trackId = from.trackId;
  originalFilePath = from.originalFilePath;
  originalTrackName = from.originalTrackName;
  originalArtist = from.originalArtist;
  duration = from.duration;
  bpm = from.bpm;
  firstBeatOffset = from.firstBeatOffset;
  locationMode = from.locationMode;
  beatStrucureJSON = from.beatStrucureJSON;
}

bool TrackData::LoadBeatStructure() {
  auto structure = std::make_shared<BeatStructureMadmom>();
  std::string error;
  if (beatStrucureJSON.empty() || !engine::FromJson(beatStrucureJSON, *structure, &error)) {
    if (!beatStrucureJSON.empty()) {
      platform::Log::Error("The beat structure of {} does not read: {}", trackId.trackId, error);
    }
    // Clears any earlier structure, so it cannot be taken for the one described by the current
    // JSON.
    beatStructure.reset();
    return false;
  }
  beatStructure = std::move(structure);
  return true;
}

std::string TrackData::WavFilePath() const {
  const auto& id = trackId.trackId;
  switch (locationMode) {
    case LocationMode::PlayerData:
      // The same folder as TrackDataManager::AnalysisFolder, where ConvertOldFiles puts moved
      // wavs; the two must change together.
      return Tools::DataFolders::Writable().string() + "/Temp/" + id + ".wav";
    case LocationMode::Workouts:
    case LocationMode::MyWorkout:
      // For these places the id itself is returned as the path.
      return id;
    case LocationMode::Editor:
      return Paths::TrackDataFolder(LocationMode::Editor) + "/" + id + ".wav";
    case LocationMode::Downloadable:
      return {};
  }
  return {};
}

}  // namespace Zentri::WorkoutDefinition
