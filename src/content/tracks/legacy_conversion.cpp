// The older way of storing analysed music, before track data: the downbeat tracker's text and a
// beat structure in XML per track, first named by the source file in the writable data folder
// and later by track id in the analysis folder. They are brought into today's track data.
#include <filesystem>

#include "content/tracks/legacy_beat_structure.h"
#include "content/tracks/track_data_manager.h"
#include "content/workouts/playlist_manager.h"
#include "core/tools/data_folders.h"
#include "core/tools/io.h"
#include "platform/audio_files/audio_tags.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/files/preferences.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

namespace {

constexpr const char* kMadmomSuffix = ".madmom.txt";
constexpr const char* kStructureSuffix = ".beatstructuremadmom.txt";

// A refused path, an absent file and a failed read all come back as the empty string, so callers
// have one case to test.
std::string TextOf(const std::optional<std::filesystem::path>& path) {
  if (!path || !platform::IsFile(*path)) return {};
  auto text = platform::ReadFile(*path);
  return text ? std::move(*text) : std::string();
}

/// Moves `from` to `to` unless `to` is there already, in which case both stay.
void MoveUnlessThere(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Checked first so that an existing target is not overwritten by an older file.
  if (platform::Exists(to)) {
    platform::Log::Warning("{} is kept: {} is there already", from.string(), to.string());
    return;
  }
  // Copies first and deletes afterwards, so a failed copy leaves the source where it was. If only
  // the delete fails, both files exist, and a later run stops at the check above.
  if (auto copied = platform::CopyFile(from, to); !copied) {
    platform::Log::Error("{} cannot be moved: {}", from.string(), copied.ErrorMessage());
    return;
  }
  if (auto removed = platform::Remove(from); !removed) {
    platform::Log::Error("{} cannot be deleted: {}", from.string(), removed.ErrorMessage());
  }
}

}  // namespace

// The trailing slash is needed: TrackFile appends the id as plain text, so "/Temp/" and the id
// "abc" make "/Temp/abc.madmom.txt".
std::string TrackDataManager::AnalysisFolder() {
  return Tools::DataFolders::Writable().string() + "/Temp/";
}

// Walks the songs named by the old saves and moves their files from the writable folder to the
// analysis folder, renaming them from song name to track id. Running it again is harmless to files
// already moved, as their sources are no longer found.
void TrackDataManager::ConvertOldFiles() {
  const auto saves = PlaylistManager::GetAllOldSaves();
  platform::Log::Info("playlistSaves {}", saves.size());
  const auto writable = Tools::DataFolders::Writable();
  const auto analysis = AnalysisFolder();
  for (const auto& save : saves) {
    for (const auto& songPath : PlaylistManager::ReturnSongPathsFromOldSavePath(save)) {
      // Old files carry the song's plain name, new ones its id: for "/music/Song.mp3" the source
      // is "Song.madmom.txt" and the target is the MD5 text of "Song" followed by ".madmom.txt".
      const auto id = TrackData::TrackId::FromFilePath(songPath).trackId;
      const auto name = std::filesystem::path(songPath).stem().string();
      for (const char* suffix : {kStructureSuffix, kMadmomSuffix, ".wav"}) {
        const auto from = platform::PathInFolder(writable, name + suffix);
        if (!from || !platform::IsFile(*from)) continue;
        const auto to = TrackFile(analysis, id, suffix);
        if (!to) continue;
        // The folder is made only once there is a file to move, and a failure skips that file and
        // not the whole run.
        if (auto made = platform::CreateFolders(analysis); !made) {
          platform::Log::Error("The folder {} cannot be made: {}", analysis, made.ErrorMessage());
          continue;
        }
        MoveUnlessThere(*from, *to);
      }
    }
  }
  if (!platform::IsFolder(writable)) return;
  // Has to follow the loop, since a song's wav must be moved out before the wavs in this folder
  // are deleted.
  Tools::IO::DeleteFilesWithExtension(writable.string(), "wav");
  // Marks the conversion as done for later versions; every start converts whatever is left.
  platform::Preferences(writable).SetInt("PlaylistConversion", 1);
}

// More than a query: when only the older analysis exists, it is converted and stored as track data
// within this call. The downbeat text alone decides whether there is an older analysis.
bool TrackDataManager::DoesFileExist(const TrackData::TrackId& trackId,
                                     const std::string& originalFilePath) {
  if (DoesTrackDataExistByID(trackId, LocationMode::PlayerData)) return true;
  const auto legacy = TrackFile(AnalysisFolder(), trackId.trackId, kMadmomSuffix);
  if (!legacy || !platform::IsFile(*legacy)) return false;
  // Must come before the clearing below, because the conversion reads the beat structure file that
  // ClearLegacyFiles deletes.
  LegacyToTrackData(trackId.trackId, originalFilePath);
  ClearLegacyFiles(trackId.trackId);
  return true;
}

// Builds a player-data record from the audio file's tags and the older beat structure, then saves
// it. Without a readable structure the tempo stays 0 and the beat JSON empty, and the record is
// saved all the same.
TrackData TrackDataManager::LegacyToTrackData(const std::string& trackMD5,
                                              const std::string& originalFilePath) {
  TrackData track;
  const auto read = platform::ReadAudioTags(originalFilePath);
  track.trackId = TrackData::TrackId(trackMD5);
  // A file without a title tag is named after itself, so "/music/Song.mp3" becomes "Song".
  track.originalTrackName = read.tags.title.empty()
                                ? std::filesystem::path(originalFilePath).stem().string()
                                : read.tags.title;
  track.duration = static_cast<float>(read.tags.durationSeconds);
  track.locationMode = LocationMode::PlayerData;
  track.originalFilePath = originalFilePath;
  if (const auto structure = ReadBeatStructureFromFile(trackMD5)) {
    track.bpm = structure->_beatList.AverageBpm;
    track.beatStrucureJSON = BeatStructureToJSON(*structure);
  }
  SaveTrackData(track);
  return track;
}

// Deletes both older text files of a track. Either may be absent, and a failed delete is logged
// without stopping the other; the wav stays, since WavFilePath points to it for player data.
void TrackDataManager::ClearLegacyFiles(const std::string& trackMD5) {
  for (const char* suffix : {kMadmomSuffix, kStructureSuffix}) {
    const auto path = TrackFile(AnalysisFolder(), trackMD5, suffix);
    if (!path || !platform::IsFile(*path)) continue;
    if (auto removed = platform::Remove(*path); !removed) {
      platform::Log::Error("{} cannot be deleted: {}", path->string(), removed.ErrorMessage());
    }
  }
}

// Null has two causes, logged apart: no text at all, reported here, or text that does not parse,
// reported by ReadBeatStructureFromString.
std::shared_ptr<BeatStructureMadmom> TrackDataManager::ReadBeatStructureFromFile(
    const std::string& trackMD5) {
  const auto xml = GetBeatStructureXMLFromFilename(trackMD5);
  if (xml.empty()) {
    platform::Log::Error("The legacy beat structure of {} is missing", trackMD5);
    return nullptr;
  }
  return ReadBeatStructureFromString(xml);
}

std::shared_ptr<BeatStructureMadmom> TrackDataManager::ReadBeatStructureFromString(
    const std::string& XMLString) {
  std::string error;
  auto structure = BeatStructureFromDataContractXml(XMLString, &error);
  if (!structure) platform::Log::Error("A legacy beat structure does not read: {}", error);
  return structure;
}

std::string TrackDataManager::GetMadmomTextFromFilename(const std::string& trackMD5) {
  return TextOf(TrackFile(AnalysisFolder(), trackMD5, kMadmomSuffix));
}

std::string TrackDataManager::GetBeatStructureXMLFromFilename(const std::string& trackMD5) {
  return TextOf(TrackFile(AnalysisFolder(), trackMD5, kStructureSuffix));
}

}  // namespace Zentri::WorkoutDefinition
