/*
 * Plays a list of actions by comparing the pausable audio clock with each action's fire time.
 * PlaySequence loads the first audio clip in a routine, and only when that is done are the clock,
 * index and flags reset and the timeline set running. Update then takes the actions in list order,
 * handing audio to the source pool and everything else to the performer. Seeking shifts the start
 * time, finds the index again by the firing rule and rebuilds the music from the actions before
 * it.
 */
#include "rhythm/timeline/music_action_sequencer.h"

#include <utility>

#include "engine/core/game_object.h"
#include "platform/log/log.h"
#include "rhythm/clock/audio_source_manager.h"
#include "rhythm/clock/local_dsp_time.h"
#include "rhythm/clock/session_links.h"

namespace Zentri::MusicActions {

void MusicActionSequencer::Start() {
  currentTime_ = 0;
  instance = this;
  isRunning_ = false;
  audioSourceManager = gameObject.GetComponentInChildren<AudioSourceManager>();
}

void MusicActionSequencer::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

double MusicActionSequencer::FireTime(const MusicAction& action) const {
  // The correction is the first action's start time, so the list begins at once. With a start of
  // 0, a first action at 4, latency 0.1 and no extra cue time, an action at 10 fires at 5.9; with
  // a travel time of 2 its music sounds at 5.9 + 2 + 0.1 = 8.
  return dspStartTime_ + action.startTime - *travelTimeCue - SessionLinks::AudioLatency() -
         startTimeCorrection_;
}

void MusicActionSequencer::PlaySequence(MusicActionList actions) {
  PlaySequence(std::make_shared<MusicActionList>(std::move(actions)));
}

void MusicActionSequencer::PlaySequence(std::shared_ptr<MusicActionList> actions) {
  travelTimeCue = 0.0;
  // A null list becomes an empty one, since the preload dereferences it; without an audio action
  // nothing is loaded or started.
  actionsList_ = actions ? std::move(actions) : std::make_shared<MusicActionList>();
  PreloadFirstMusicAction();
}

void MusicActionSequencer::PreloadFirstMusicAction() {
  for (auto& action : *actionsList_) {
    if (auto* audio = dynamic_cast<MusicActionAudio*>(action.get())) {
      // A load still under way is stopped, so only the latest list can start the timeline.
      if (loading_) StopRoutine(loading_);
      loading_ = StartRoutine(LoadFirstMusicAction(actionsList_, *audio));
      return;
    }
  }
  platform::Log::Error("Playback error");
}

engine::Routine MusicActionSequencer::LoadFirstMusicAction(std::shared_ptr<MusicActionList> keep,
                                                           MusicActionAudio& audioAction) {
  // `keep` holds the action alive while it loads, also when UpdateSequence replaces the list.
  (void)keep;
  if (!audioAction.audioClip && audioSourceManager) {
    co_await audioSourceManager->LoadMusicActionAudio(audioAction);
  }
  loading_ = 0;
  // A later PlaySequence stops this routine, and Stop drops the list with it, so the list is
  // the one this load belongs to (or its replacement through UpdateSequence).
  LocalDspTime::Reset();
  currentActionIndex_ = 0;
  // Cleared before Pause(false) below, which would otherwise carry out a seek left over from the
  // previous song.
  pausedSeekTime_ = -1;
  dspStartTime_ = LocalDspTime::Value();
  sequenceOver_ = false;
  actionsOver_ = false;
  warnedNoPerformer_ = false;
  Pause(false);
  isRunning_ = true;
  const MusicActionList& actions = *actionsList_;
  startTimeCorrection_ = !actions.empty() && actions.front() ? actions.front()->startTime : 0.0;
}

void MusicActionSequencer::UpdateSequence(MusicActionList actions) {
  // The index now counts in the new list, so a list that differs before that position would skip
  // or repeat actions.
  actionsList_ = std::make_shared<MusicActionList>(std::move(actions));
}

void MusicActionSequencer::Stop() {
  actionsList_.reset();
  if (loading_) StopRoutine(loading_);
  loading_ = 0;
  if (auto* manager = audioSourceManager.Get()) manager->Clear();
  isRunning_ = false;
}

void MusicActionSequencer::Pause(bool doPause) {
  LocalDspTime::Pause(doPause);
  auto* manager = audioSourceManager.Get();
  if (doPause) {
    if (manager) manager->PauseAllAudioSources();
    isRunning_ = false;
    return;
  }
  if (manager) manager->UnPauseAllAudioSources();
  // Set before the seek, because SeekToTime only stores its target again while not running.
  isRunning_ = true;
  if (pausedSeekTime_ > -1) SeekToTime(pausedSeekTime_);
}

void MusicActionSequencer::SeekToTime(double trackTime) {
  if (!isRunning_) {
    pausedSeekTime_ = trackTime;
    return;
  }
  pausedSeekTime_ = -1;
  LocalDspTime::Reset();
  // The start is moved back instead of the clock forward: seeking to 30 puts it 30 seconds before
  // now, and Update goes on counting from there.
  dspStartTime_ = LocalDspTime::Value() - trackTime;
  currentTime_ = trackTime;
  SeekTimeLine();
  RealignMusic();
}

void MusicActionSequencer::SeekTimeLine() {
  if (!actionsList_) return;
  const auto& actions = *actionsList_;
  const double now = LocalDspTime::Value();
  currentActionIndex_ = 0;
  // The same rule as firing, so that the first action left is the next one the cues need.
  while (currentActionIndex_ < static_cast<int>(actions.size())) {
    const auto& action = actions[currentActionIndex_];
    // Null entries and actions already due are passed over without being performed.
    if (action && !(now > FireTime(*action))) break;
    ++currentActionIndex_;
  }
  if (currentActionIndex_ == static_cast<int>(actions.size())) {
    platform::Log::Info("No more action sequences - seek after end");
    return;
  }
  sequenceOver_ = false;
  actionsOver_ = false;
}

void MusicActionSequencer::RealignMusic() {
  auto* manager = audioSourceManager.Get();
  if (!manager || !actionsList_) return;
  // Clips already playing or scheduled belong to the old position and would sound on top of the
  // new ones.
  manager->Clear();
  const double now = LocalDspTime::Value();
  for (int i = 0; i < currentActionIndex_; ++i) {
    auto* audio = dynamic_cast<MusicActionAudio*>((*actionsList_)[i].get());
    if (!audio || !audio->audioClip) continue;
    const double musicStart = FireTime(*audio) + *travelTimeBase + SessionLinks::AudioLatency();
    // How far into the clip the music should be. With a music start of 8 and now at 11 it is 3: a
    // clip of 180 seconds starts 3 seconds in, while one of 2 seconds is already over and is left
    // out. A negative value means the music is still to come.
    const double position = now - musicStart;
    if (position < 0) {
      manager->PlayScheduledClip(musicStart, audio->audioClip);
    } else if (position < audio->audioClip->Length()) {
      manager->PlayScheduledClip(now, audio->audioClip, position);
    }
  }
}

void MusicActionSequencer::Update() {
  // Without a list, before the first PlaySequence or after Stop, Update only repeats the stop.
  if (!actionsList_) {
    Stop();
    return;
  }
  if (!isRunning_) return;
  const double now = LocalDspTime::Value();
  currentTime_ = now - dspStartTime_;
  if (sequenceOver_) return;

  auto& actions = *actionsList_;
  if (currentActionIndex_ >= static_cast<int>(actions.size())) {
    const auto* manager = audioSourceManager.Get();
    // Having no source pool counts as silence, so the sequence can still end. If the music is
    // already over when the actions run out, the sequence end is raised before the actions end in
    // the same frame; otherwise it follows in a later one.
    if (!manager || manager->IsAudioOver()) {
      sequenceOver_ = true;
      onSequenceEnd.Invoke();
      SessionLinks::stopTimer->Invoke();
    }
    if (!actionsOver_) {
      actionsOver_ = true;
      onActionsEnd.Invoke();
    }
    return;
  }
  MusicAction* action = actions[currentActionIndex_].get();
  if (!action) {
    ++currentActionIndex_;
    return;
  }
  const double fireTime = FireTime(*action);
  if (now > fireTime) {
    // The index moves on before the action runs, so if performing it causes a seek, the index
    // found by that seek stands.
    ++currentActionIndex_;
    Fire(*action, fireTime, now);
  }
}

void MusicActionSequencer::Fire(MusicAction& action, double fireTime, double now) {
  if (auto* audio = dynamic_cast<MusicActionAudio*>(&action)) {
    auto* manager = audioSourceManager.Get();
    if (!manager) {
      platform::Log::Error("Audio clip loading failed: no audio sources for {}", audio->trackId);
      return;
    }
    // Adding back the latency and the travel time turns the fire time into the moment the music
    // must sound.
    const double musicStart = fireTime + *travelTimeBase + SessionLinks::AudioLatency();
    if (audio->audioClip) {
      manager->PlayScheduledClip(musicStart, audio->audioClip);
    } else {
      // The start time is fixed before loading, so the time spent loading does not move the
      // intended moment.
      StartRoutine(LoadAndSchedule(actionsList_, musicStart, *audio));
    }
    return;
  }
  if (!performer) {
    // Logged once per started sequence; the actions are still used up, so the timeline reaches its
    // end.
    if (!warnedNoPerformer_) platform::Log::Error("No performer for the music actions");
    warnedNoPerformer_ = true;
    return;
  }
  // An action due at 5.90 and fired in a frame at 5.92 is 0.02 late. The value is valid only
  // during Perform and is cleared right after it.
  performingLateBy = now - fireTime;
  action.Perform(*performer);
  performingLateBy = 0.0;
}

engine::Routine MusicActionSequencer::LoadAndSchedule(std::shared_ptr<MusicActionList> keep,
                                                      double startTime,
                                                      MusicActionAudio& audioAction) {
  // `keep` holds the action alive while it loads, even when the list is replaced meanwhile.
  (void)keep;
  auto* manager = audioSourceManager.Get();
  if (!manager) co_return;
  co_await manager->LoadMusicActionAudio(audioAction);
  // The load reports failure by leaving the clip empty, so success is checked here.
  if (audioAction.audioClip) {
    manager->PlayScheduledClip(startTime, audioAction.audioClip);
  } else {
    platform::Log::Error("Audio clip loading failed: {}", audioAction.trackId);
  }
}

}  // namespace Zentri::MusicActions
