// The analysis of one track's audio (beat grid, average tempo, first beat) and where the audio
// came from. Imported music gets one when it is analysed; the training mode and the editors read
// it back. Stored as compact JSON; keys missing from the text keep the defaults.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/workouts/workout_playlist.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/records/record.h"
#include "music/beats/beat_structure_madmom.h"

namespace Zentri::WorkoutDefinition {

enum class TrackDataState : std::int32_t { Idle = 0, Loading = 1, Ready = 2, Failed = 3 };

/// A record's request that is still open. A copy of the record has none, and a request that
/// ended (or whose record is gone) answers nobody.
class PendingRequest {
 public:
  PendingRequest() = default;
  PendingRequest(const PendingRequest&) {}
  PendingRequest& operator=(const PendingRequest&) {
    End();
    return *this;
  }

  /// Opens a new request, ending any earlier one; the guard expires when it ends.
  std::weak_ptr<void> Begin() {
    token_ = std::make_shared<char>();
    return token_;
  }
  void End() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

class TrackData {
 public:
  /// The identity of a track, shared by its definition and its data; compared exactly.
  struct TrackId {
    std::string trackId;

    TrackId() = default;
    explicit TrackId(std::string id) : trackId(std::move(id)) {}
    /// A file already in a track-data folder ("/TrackData/" in its path) is named by its id;
    /// any other file's id is the MD5 text of its name without extension, so the id depends on
    /// the name alone.
    static TrackId FromFilePath(std::string_view filePath);

    bool operator==(const TrackId& other) const { return trackId == other.trackId; }

    KORDO_FIELDS(trackId)
  };

  TrackId trackId;
  std::string originalFilePath;
  std::string originalTrackName;
  std::string originalArtist;
  float duration = 0;
  float bpm = 0;
  float firstBeatOffset = 0;
  LocationMode locationMode = LocationMode::PlayerData;
  /// The beat structure's own JSON, embedded as one string.
  std::string beatStrucureJSON;

  /// Rebuilt from beatStrucureJSON by LoadBeatStructure.
  std::shared_ptr<BeatStructureMadmom> beatStructure;
  /// The wav of the track when loaded through this record.
  engine::Ref<engine::AudioClip> audioClip;
  TrackDataState trackDataState = TrackDataState::Idle;
  engine::Event<TrackData&> onTrackDataReady;
  engine::Event<TrackData&, const std::string&> onTrackDataFailure;

  /// Fills the record from its stored text at the place of `locationMode`, which it then
  /// reports instead of the stored one. Missing or unreadable text raises onTrackDataFailure and
  /// ends Failed; otherwise onTrackDataReady is raised before the state becomes Ready.
  void LoadTrackData(const std::string& id, LocationMode mode);
  /// False, leaving beatStructure empty, when the JSON does not read.
  bool LoadBeatStructure();
  /// Where the track's wav is; empty for packages.
  std::string WavFilePath() const;

  /// Asks for the track data of an audio file: Loading, then the stored record of the file's id
  /// when there is one (within the call), else the outcome of the library's import of the file,
  /// once it has been converted and analysed: Ready or Failed, with the events raised.
  void PopulateTrackDataFromAudioFile(const std::string& filePath, LocationMode mode,
                                      Game gameType);
  /// The same from a track id.
  void PupulateTrackDataFromFile(const TrackId& id, LocationMode mode, Game gameType);
  /// An import of this record's file finished: takes every stored field over, Ready,
  /// onTrackDataReady. The beat structure is rebuilt by LoadBeatStructure when needed.
  void OnTrackDataCreated(const TrackData& created);
  /// Logs "TrackData creation failed: " + error, Failed, onTrackDataFailure.
  void OnTrackDataFailed(const std::string& error);
  /// Loading; the library loads the wav at originalFilePath, then WavLoaded or OnWavLoadFailed
  /// with the answer to this request (never another record's).
  void LoadAudioClip();
  /// Ready, keeps the clip, and the duration becomes the clip's length.
  void WavLoaded(engine::Ref<engine::AudioClip> clip, const std::string& path, LocationMode mode);
  /// Failed, logging "Wav file failure: " + error.
  void OnWavLoadFailed(const std::string& error);

  KORDO_FIELDS(trackId, originalFilePath, originalTrackName, originalArtist, duration, bpm,
               firstBeatOffset, locationMode, beatStrucureJSON)

 private:
  /// Every stored field of `from`, the place included.
  void TakeStoredFields(const TrackData& from);

  PendingRequest wavRequest_;
  PendingRequest importRequest_;
};

/// The stored text of a track's data at that place; empty when there is none or the id does
/// not name a plain file there.
std::string StoredTrackDataText(const std::string& id, LocationMode mode);
/// `folder` + `id` + `suffix`, refused when the id is not one plain file name (it could lead out
/// of the folder). Logs the refusal.
std::optional<std::filesystem::path> TrackFile(const std::string& folder, const std::string& id,
                                               std::string_view suffix);
/// Drops a leading UTF-8 byte-order mark.
std::string_view WithoutBom(std::string_view text);

}  // namespace Zentri::WorkoutDefinition
