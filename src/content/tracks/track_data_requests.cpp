// A track data record's requests to the track library: its analysis for an audio file, and its
// wav as a clip.
#include "content/tracks/track_data.h"
#include "content/tracks/track_data_manager.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

// Has the track imported when its track data does not exist yet, else loads the stored data by id.
// A missing library counts as a failed import and is reported at once.
void TrackData::PopulateTrackDataFromAudioFile(const std::string& filePath, LocationMode mode,
                                               Game gameType) {
  // A record hears the outcome of its own file's import, never the library's shared events,
  // whose outcome may be another track's.
  trackDataState = TrackDataState::Loading;
  if (!TrackDataManager::DoesTrackDataExist(filePath, mode, gameType)) {
    auto* library = *TrackDataManager::instance;
    if (!library) {
      OnTrackDataFailed("the track library is not there");
      return;
    }
    library->PopulateTrackDataFromAudioFile(
        filePath, mode,
        [this, open = importRequest_.Begin()](const TrackData* created, const std::string& error) {
          // The token is tested before the record is touched: an answer to a request that is no
          // longer open returns without using this.
          if (open.expired()) return;
          // Ended before the outcome is handled, so a listener that starts another import does not
          // have its new request ended here.
          importRequest_.End();
          if (created) {
            OnTrackDataCreated(*created);
          } else {
            OnTrackDataFailed(error);
          }
        });
    return;
  }
  LoadTrackData(TrackId::FromFilePath(filePath).trackId, mode);
}

void TrackData::PupulateTrackDataFromFile(const TrackId& id, LocationMode mode, Game) {
  trackDataState = TrackDataState::Loading;
  LoadTrackData(id.trackId, mode);
}

// Fields and state are set before the event, so listeners find a Ready record.
void TrackData::OnTrackDataCreated(const TrackData& created) {
  TakeStoredFields(created);
  trackDataState = TrackDataState::Ready;
  onTrackDataReady.Invoke(*this);
}

void TrackData::OnTrackDataFailed(const std::string& error) {
  platform::Log::Warning("TrackData creation failed: {}", error);
  trackDataState = TrackDataState::Failed;
  onTrackDataFailure.Invoke(*this, error);
}

void TrackData::LoadAudioClip() {
  trackDataState = TrackDataState::Loading;
  auto* library = *TrackDataManager::instance;
  if (!library) {
    OnWavLoadFailed("the track library is not there");
    return;
  }
  library->LoadWav(originalFilePath, locationMode, originalTrackName,
                   [this, open = wavRequest_.Begin()](engine::Ref<engine::AudioClip> clip,
                                                      const std::string& error) {
                     if (open.expired()) return;
                     if (clip) {
                       WavLoaded(clip, originalFilePath, locationMode);
                     } else {
                       OnWavLoadFailed(error);
                     }
                   });
}

void TrackData::WavLoaded(engine::Ref<engine::AudioClip> clip, const std::string&, LocationMode) {
  trackDataState = TrackDataState::Ready;
  wavRequest_.End();
  audioClip = clip;
  // The clip's own length replaces the duration held so far; a handle that does not resolve leaves
  // it as it was.
  if (auto* loaded = clip.Get()) duration = static_cast<float>(loaded->Length());
}

// Also reached with no request begun, when the library is missing. It raises no event, so the
// failure shows only in trackDataState and the log.
void TrackData::OnWavLoadFailed(const std::string& error) {
  trackDataState = TrackDataState::Failed;
  wavRequest_.End();
  platform::Log::Warning("Wav file failure: {}", error);
}

}  // namespace Zentri::WorkoutDefinition
