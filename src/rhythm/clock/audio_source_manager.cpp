/*
 * Plays the session's music on a pool of audio sources found once in Start. A clip is loaded by a
 * routine, handed to the first source without one and scheduled there, and Update frees the source
 * some time after the clip has ended. A source's clip field marks it as taken, so scheduling,
 * clearing and the readiness check all depend on it. Start times are kept on the local clock and
 * converted to the global one only when given to a source.
 */
#include "rhythm/clock/audio_source_manager.h"

#include <utility>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "rhythm/clock/local_dsp_time.h"
#include "rhythm/clock/session_links.h"
#include "rhythm/timeline/music_action_sequencer.h"

namespace Zentri::MusicActions {

void AudioSourceManager::Start() {
  audioSources.clear();
  for (auto* source : gameObject.GetComponents<engine::AudioSource>()) {
    audioSources.push_back({source, 0});
  }
  for (auto* source : gameObject.GetComponentsInChildren<engine::AudioSource>()) {
    // Sources on this object are already in the list; a second entry would let one source be
    // handled twice.
    if (&source->gameObject == &gameObject) continue;
    audioSources.push_back({source, 0});
  }
  noofAudioSources = static_cast<int>(audioSources.size());
}

bool AudioSourceManager::InSurvival() {
  return *GlobalStateTracking::excerciseMode == GlobalStateTracking::ExcerciseMode::Survival;
}

void AudioSourceManager::Update() {
  const auto* sequencer = *MusicActionSequencer::instance;
  // Nothing is cleared while the sequencer is not running, so a source that is silent then keeps
  // its clip.
  if (!sequencer || !sequencer->isRunning()) return;
  const double now = LocalDspTime::Value();
  for (auto& entry : audioSources) {
    auto* source = entry.audioSource.Get();
    if (!source || !source->clip || source->IsPlaying()) continue;
    // A source may be silent because its start has only just come or is still ahead. One scheduled
    // for 10.0 is therefore left alone until the clock has passed 11.0.
    if (entry.scheduledStartTime >= now - 1.0) continue;
    // Taken before the source lets go of the clip, since the clip itself is destroyed last.
    engine::AudioClip& clip = *source->clip;
    platform::Log::Info("Clearing clip {} time = {} duration = {}", clip.name, source->Time(),
                        clip.Length());
    source->Stop();
    source->clip = nullptr;
    source->SetTime(0);
    engine::World::Current().DestroyAsset(clip);
  }
}

bool AudioSourceManager::IsAudioSourceReady(int sourceIndex) const {
  if (sourceIndex < 0 || sourceIndex >= static_cast<int>(audioSources.size())) return false;
  const auto* source = audioSources[sourceIndex].audioSource.Get();
  // A clip that is scheduled but not yet heard also makes the source unavailable.
  return source && !source->clip;
}

void AudioSourceManager::PlayScheduledClip(double localDspTime,
                                           const engine::Ref<engine::AudioClip>& clip,
                                           double clipPosition) {
  // A load that took longer than the time left ends here too: the clip is dropped, not started
  // late.
  if (localDspTime < LocalDspTime::Value()) {
    platform::Log::Error("Audio clip scheduled for the past skip it");
    return;
  }
  if (!clip) {
    platform::Log::Error("Audio clip loading failed: no clip to schedule");
    return;
  }
  for (int i = 0; i < static_cast<int>(audioSources.size()); ++i) {
    if (!IsAudioSourceReady(i)) continue;
    auto& entry = audioSources[i];
    engine::AudioSource& source = *entry.audioSource;
    source.clip = clip;
    source.SetTime(clipPosition);
    source.PlayScheduled(LocalDspTime::ToGlobal(localDspTime));
    // Stored in local time, which Update compares with the clock and UnPauseAllAudioSources
    // converts anew.
    entry.scheduledStartTime = localDspTime;
    platform::Log::Info("Starting clip {}, time={} on  source {}", clip->name, localDspTime, i);
    // The timer starts with the sound and not with the scheduling: a clip set for 12.0 at local
    // time 9.5 waits 2.5 s.
    StartRoutine(StartTimerWhenDue(localDspTime - LocalDspTime::Value()));
    return;
  }
  platform::Log::Error("No free audio sources");
}

engine::Routine AudioSourceManager::StartTimerWhenDue(double delay) {
  co_await engine::Seconds(delay);
  SessionLinks::startTimer->Invoke();
}

void AudioSourceManager::LoadAndPlayScheduledClip(double localDspTime,
                                                  MusicActionAudio& musicActionAudio) {
  // The routine keeps a reference to the action and reads it after waiting, so the action must
  // outlive the load.
  StartRoutine(CRLoadAndPlayScheduledClip(localDspTime, musicActionAudio));
}

engine::Routine AudioSourceManager::CRLoadAndPlayScheduledClip(double localDspTime,
                                                               MusicActionAudio& action) {
  if (!InSurvival()) {
    co_await LoadMusicActionAudioClip(action);
    // Doubles as the success check, because LoadMusicActionAudioClip returns no result and sets
    // the clip only for a loaded track.
    if (action.audioClip) {
      PlayScheduledClip(localDspTime, action.audioClip);
    } else {
      platform::Log::Error("Audio clip loading failed: {}", action.trackId);
    }
    co_return;
  }
  // Survival lists name their music by file; the action's own clip stays unset.
  const std::string path = survivalPath + action.wavFilePath;
  engine::Ref<engine::AudioClip> clip;
  // Without a clip source the reference stays empty, and the failure is reported below like that
  // of a missing file.
  if (packedClips) co_await packedClips->LoadAsync(path, clip);
  if (clip) {
    PlayScheduledClip(localDspTime, clip);
  } else {
    platform::Log::Error("Resource load failed: {}", path);
  }
}

engine::Routine AudioSourceManager::LoadMusicActionAudio(MusicActionAudio& musicActionAudio) {
  if (InSurvival()) {
    co_await LoadMusicActionAudioResources(musicActionAudio, survivalPath);
  } else {
    co_await LoadMusicActionAudioClip(musicActionAudio);
  }
}

// The path is taken by value so that the routine owns its copy across the wait, whatever becomes
// of the caller's string.
engine::Routine AudioSourceManager::LoadMusicActionAudioResources(MusicActionAudio& audioAction,
                                                                  std::string path) {
  // Survival lists leave the track id empty and name the music by file, so the file is the
  // key whenever there is one; the firing-time load uses the same.
  const std::string& key =
      audioAction.wavFilePath.empty() ? audioAction.trackId : audioAction.wavFilePath;
  engine::Ref<engine::AudioClip> clip;
  if (packedClips) co_await packedClips->LoadAsync(path + key, clip);
  if (clip) {
    audioAction.audioClip = clip;
  } else {
    platform::Log::Error("Resource load failed: {}", key);
  }
}

engine::Routine AudioSourceManager::LoadMusicActionAudioClip(MusicActionAudio& audioAction) {
  TrackAudio* track =
      trackLibrary ? trackLibrary->GetTrackDefinition(audioAction.trackId) : nullptr;
  if (!track) {
    platform::Log::Error("No trackdefinition found for audio track {}", audioAction.trackId);
    co_return;
  }
  // A track without a clip goes back to Pending whatever its status said, as a leftover Loaded
  // would skip the load below.
  if (!track->AudioClip()) track->SetAudioClipStatus(TrackAudioStatus::Pending);
  if (track->AudioClipStatus() != TrackAudioStatus::Loaded) {
    co_await track->LoadAudioClip();
    // Loading may still be going on when the call returns, so the status is polled until it
    // changes. Only then is it known whether an Ogg conversion has to follow.
    co_await engine::While(
        [track] { return track->AudioClipStatus() == TrackAudioStatus::Loading; });
    if (track->AudioClipStatus() == TrackAudioStatus::WaitForOgg) {
      co_await track->WaitAndConvertOgg();
    }
  }
  // Read again because the steps above change the status. Anything other than Loaded leaves the
  // action's clip as it was.
  if (track->AudioClipStatus() == TrackAudioStatus::Loaded) {
    audioAction.audioClip = track->AudioClip();
  } else if (track->AudioClipStatus() == TrackAudioStatus::Failed) {
    platform::Log::Error("No audio data found for track {}", audioAction.trackId);
  }
}

// Makes the sources available at once, playing or not. Unlike Update it only detaches the clips
// and does not destroy them.
void AudioSourceManager::Clear() {
  for (auto& entry : audioSources) {
    auto* source = entry.audioSource.Get();
    if (!source) continue;
    source->Stop();
    source->clip = nullptr;
    source->SetTime(0);
  }
}

void AudioSourceManager::Pause(bool pause) {
  if (pause) {
    PauseAllAudioSources();
  } else {
    UnPauseAllAudioSources();
  }
}

void AudioSourceManager::PauseAllAudioSources() {
  for (auto& entry : audioSources) {
    if (auto* source = entry.audioSource.Get()) source->Pause();
  }
}

void AudioSourceManager::UnPauseAllAudioSources() {
  for (auto& entry : audioSources) {
    auto* source = entry.audioSource.Get();
    if (!source) continue;
    source->UnPause();
    // Converts the stored local time again, so the source's global start fits the local clock as
    // it stands after the pause.
    source->SetScheduledStartTime(LocalDspTime::ToGlobal(entry.scheduledStartTime));
  }
}

void AudioSourceManager::SeekToPoint(double trackTime) {
  for (auto& entry : audioSources) {
    auto* source = entry.audioSource.Get();
    // Sources that are silent or hold no clip keep their position.
    if (source && source->clip && source->IsPlaying()) source->SetTime(trackTime);
  }
}

// Also true when there are no sources at all.
bool AudioSourceManager::IsAudioOver() const {
  for (const auto& entry : audioSources) {
    const auto* source = entry.audioSource.Get();
    if (source && source->clip && source->IsPlaying()) return false;
  }
  return true;
}

}  // namespace Zentri::MusicActions
