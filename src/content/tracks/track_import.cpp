// The track library's import of a player's own music: the source becomes a wav in the track
// folder, the wav is analysed, and the analysis is stored as a new track.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "content/paths/paths.h"
#include "content/tracks/import_reasons.h"
#include "content/tracks/song_parser.h"
#include "content/tracks/track_data_manager.h"
#include "platform/audio_files/audio_tags.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

namespace {

/// The extension in lower case: ".MP3" and ".Wav" are the same kinds of file as ".mp3" and ".wav".
std::string ExtensionOf(const std::string& path) {
  auto extension = std::filesystem::path(path).extension().string();
  // Changes only the letters A to Z, so the result does not depend on the locale. A path without
  // an extension gives an empty string, which matches none of the kinds compared with it.
  for (auto& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

bool SameFile(const std::string& a, const std::string& b) {
  // The form with an error code does not throw. A target that does not exist yet gives false,
  // which the caller takes as "copy it"; two spellings of one path, or a link to it, count as the
  // same file.
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

// Judges by the extension alone and never opens the file, so a file that passes here can still
// fail to decode later.
bool TrackDataManager::IsImportable(const std::string& filePath) {
  const auto extension = ExtensionOf(filePath);
  return extension == ".wav" || extension == ".mp3" || extension == ".m4a" || extension == ".ogg";
}

// Each refusal goes through ImportFailed and ends the import there. Past the checks, the answer is
// handed on to exactly one of ConvertToWav and ImportWav, which then has the duty to call it.
void TrackDataManager::PopulateTrackDataFromAudioFile(const std::string& filePath,
                                                      LocationMode locationMode,
                                                      ImportAnswer answer) {
  platform::Log::Info("Loading {}", filePath);
  if (!IsImportable(filePath)) {
    ImportFailed(ImportReasons::Kind(), "not a kind of file we import: " + filePath, answer);
    return;
  }
  std::error_code error;
  // False for a folder as well as for a missing file, and the error code keeps a failed lookup
  // from throwing.
  if (!std::filesystem::is_regular_file(filePath, error)) {
    ImportFailed(ImportReasons::Missing(), "the file " + filePath + " is not there", answer);
    return;
  }
  const auto id = TrackData::TrackId::FromFilePath(filePath);
  // The wav is named after the track id, not after the source file, so an id that cannot be a file
  // name has to be refused before anything is written.
  const auto target = TrackFile(Paths::TrackDataFolder(locationMode), id.trackId, ".wav");
  if (!target) {
    ImportFailed(ImportReasons::NotStored(), "no file can be named " + id.trackId, answer);
    return;
  }
  // Both the conversion and the copy below write into this folder, so it has to be there first.
  if (auto made = platform::CreateFolders(target->parent_path()); !made) {
    ImportFailed(ImportReasons::NotStored(), made.ErrorMessage(), answer);
    return;
  }
  if (ExtensionOf(filePath) != ".wav") {
    ConvertToWav(filePath, target->string(), locationMode, std::move(answer));
    return;
  }
  // The player may pick the very wav that lies in the track folder; it is then analysed in place,
  // as copying a file onto itself makes no sense.
  if (!SameFile(filePath, target->string())) {
    // A new copy each time, so a changed file is analysed as it is now; a copy that fails (a
    // full disk) leaves the one made before whole.
    if (auto copied = platform::CopyFile(filePath, *target); !copied) {
      ImportFailed(ImportReasons::NotStored(), "the copy failed: " + copied.ErrorMessage(), answer);
      return;
    }
  }
  // The wav in the track folder is what gets analysed; the player's own path goes along only as
  // the source.
  ImportWav(target->string(), locationMode, filePath, std::move(answer));
}

// Two steps chained by callbacks: LoadWav turns the file into a clip, then the song parser
// analyses the clip. Both callbacks hold copies of the paths and the answer, because they can run
// after this function has returned.
void TrackDataManager::ImportWav(const std::string& wavPath, LocationMode locationMode,
                                 const std::string& source, ImportAnswer answer) {
  // The callbacks hold a Ref instead of `this`, and ask it for the library again when they run, as
  // the library can be gone by then.
  engine::Ref<TrackDataManager> self(*this);
  LoadWav(wavPath, locationMode, {},
          [self, wavPath, locationMode, source, answer](engine::Ref<engine::AudioClip> clip,
                                                        const std::string&) {
            auto* library = self.Get();
            if (!library) return;
            // WavLoadFailed answers with an empty clip and raises onTrackDatafailed itself, so
            // going through ImportFailed here would raise that event twice.
            if (!clip) {
              // The wav failure has been reported on the shared events already.
              if (answer) answer(nullptr, ImportReasons::Unreadable());
              return;
            }
            auto* parser = *SongParser::instance;
            if (!parser) {
              library->ImportFailed(ImportReasons::NoTools(), "there is no song parser", answer);
              return;
            }
            parser->CreateSongClipFromAudioClip(
                clip, wavPath, locationMode, source,
                [self, answer](const TrackData* created, const std::string& problem) {
                  // The answer does not need the library and is given even when it has gone; only
                  // the shared event is left out then.
                  auto* lib = self.Get();
                  if (created) {
                    platform::Log::Info("Track data created");
                    if (answer) answer(created, {});
                    if (lib) lib->onTrackDataComplete.Invoke(*created);
                    return;
                  }
                  platform::Log::Warning("parsing failed: {}", problem);
                  if (answer) answer(nullptr, problem);
                  if (lib) lib->onTrackDatafailed.Invoke(problem);
                });
          });
}

// `error` is the reason given to the asker and to the event's listeners, while `detail`, which may
// hold paths and system messages, goes to the log only.
void TrackDataManager::ImportFailed(const std::string& error, const std::string& detail,
                                    const ImportAnswer& answer) {
  platform::Log::Warning("The song is not imported: {}", detail);
  if (answer) answer(nullptr, error);
  onTrackDatafailed.Invoke(error);
}

TrackData TrackDataManager::NewTrackData(const std::string& trackDataName,
                                         const std::string& originalFilePath,
                                         const BeatStructureMadmom& bsm, float duration,
                                         LocationMode locationMode, const std::string& source) {
  TrackData data;
  // A wav made by conversion need not carry the tags of the file it came from, so the source is
  // read when there is one.
  const auto& tagged = source.empty() ? originalFilePath : source;
  if (const auto tags = platform::ReadAudioTags(tagged)) {
    data.originalTrackName = tags.tags.title;
    for (const auto& artist : tags.tags.albumArtists) {
      // The comma goes in before every artist but the first: "A" and "B" become "A,B".
      if (!data.originalArtist.empty()) data.originalArtist += ",";
      data.originalArtist += artist;
    }
  }
  // Tests the field and not the tag reading, so tags that were read but hold no title also fall
  // back to the file name: "Blue.mp3" gives "Blue".
  if (data.originalTrackName.empty()) {
    data.originalTrackName = std::filesystem::path(tagged).stem().string();
  }
  data.originalFilePath = originalFilePath;
  data.trackId = TrackData::TrackId(trackDataName);
  data.bpm = bsm._beatList.AverageBpm;
  data.beatStrucureJSON = BeatStructureToJSON(bsm);
  data.duration = duration;
  data.locationMode = locationMode;
  // Without beats the offset keeps its default, since front() of an empty list is undefined.
  if (!bsm._beatList._beats.empty())
    data.firstBeatOffset = bsm._beatList._beats.front()._triggerTime;
  SaveTrackData(data);

  auto definition = std::make_shared<TrackDefinition>();
  definition->SetStatus(AudioClipStatus::Pending);
  definition->locationMode = locationMode;
  // Sets the definition's track id, so it has to come before the definition is saved and before
  // the search by id below.
  definition->DescribeFrom(data);
  definition->SaveTrackDefinition();
  // Only the editors show the waveform bytes; drawing them reads the whole song again.
  if (locationMode == LocationMode::Editor) {
    StartRoutine(definition->GenerateWavImageData(131071));
  }
  // A song imported again takes its old entry's place, so lookups see the new analysis.
  auto& list = trackDefinitionsPlayer;
  // Empty entries are skipped. Replacing the pointer in place keeps one entry for an id and its
  // position in the list; whoever still holds the old definition keeps that object.
  const auto old = std::ranges::find_if(
      list, [&](const auto& d) { return d && d->trackId == definition->trackId; });
  if (old != list.end()) {
    *old = definition;
  } else {
    list.push_back(definition);
  }
  return data;
}

}  // namespace Zentri::WorkoutDefinition
