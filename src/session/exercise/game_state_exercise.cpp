/*
 * Plays a class from its first song to its stored result. OnEnableGameState checks the workout,
 * prepares the songs and takes one of three ways to the first song: StartTogether in a room,
 * Introduction when there is a voice-over, LoadAndStartFirstSong otherwise. From then on the
 * timeline's end event drives PlayNextSongOrStop until no song is left and PlayFinishAndExit runs.
 * The routines wait on isPaused, which the pause handlers set, and hasStarted tells those handlers
 * whether the introduction or the timeline is playing.
 */
#include "session/exercise/game_state_exercise.h"

#include "content/packages/dlc_manager.h"
#include "content/tracks/track_data_manager.h"
#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "platform/log/log.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/logs/player_log.h"
#include "services/sound/sound_effect_manager.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/score.h"
#include "session/exercise/class_analytics.h"
#include "session/feedback/stance_text_view.h"
#include "session/stats/analytic_hit_statistic_calculator.h"
#include "session/stats/current_workout.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/startup/camera_rig_link.h"

namespace Zentri {

using WorkoutDefinition::AudioClipStatus;
using WorkoutDefinition::TrackDataManager;
using WorkoutDefinition::TrackDefinition;
using MoveCueEvent = Kordo::MoveCueControllerBase::MoveCueEvent;

namespace {

void Log(const std::string& line) {
  if (auto* log = *PlayerLog::instance) log->Log(line);
}

// A definition attached to the song wins over the library's entry of the same name. The result is
// null when there is neither an attached one nor a library, so callers test it.
std::shared_ptr<TrackDefinition> TrackOf(const WorkoutDefinition::SongDefinition& song) {
  if (song.trackDefinition) return song.trackDefinition;
  auto* library = *TrackDataManager::instance;
  return library ? library->GetTrackDefinition(song.trackDataName) : nullptr;
}

/// The room manager while the player is in a multiplayer room; null otherwise.
MultiplayerNetworkManager* Room() {
  auto* manager = *MultiplayerNetworkManager::instance;
  return manager && manager->IsInRoom() ? manager : nullptr;
}

}  // namespace

void GameStateExercise::Awake() {
  auto& source = gameObject.AddComponent<engine::AudioSource>();
  // The source has no clip yet; Introduction gives it one and starts it by hand.
  source.playOnAwake = false;
  introAudioSource = source;
}

void GameStateExercise::OnEnableGameState() {
  if (auto* factory = Factory()) factory->_isTutorial = false;
  // The object serves one class after another, so the marks of the last run are cleared before any
  // early return. While sessionBegan_ is false, both pause handlers do nothing.
  currentSong = 0;
  hasStarted = false;
  resultStored_ = false;
  sessionBegan_ = false;
  FindSequencer();
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;

  auto* current = *CurrentWorkout::instance;
  workout = current ? current->_workout : nullptr;
  // Tested from left to right, each check making the next one possible. Past this point the songs
  // are not empty and the timeline exists, which the routines below rely on without testing again.
  if (!workout || !workout->definition || !workout->songs || workout->songs->empty() ||
      !sequencer) {
    platform::Log::Error("{}", !sequencer ? "There is no timeline to play the class on"
                                          : "There is no class to play");
    EmergencyExit();
    return;
  }
  const auto& info = *workout->definition;
  if (auto* packages = *DLC::DLCManager::instance;
      packages && packages->IsWorkoutNew(info.workoutName)) {
    packages->RemoveNewWorkout(info.workoutName);
  }
  PrepareSongs();
  // Found as the class starts, so that the first song's start looks for nothing.
  stanceView_ = PlayPanelStanceView();
  currentSessionStats = Profiles::SessionStats{};
  Log("Starting Workout " + info.workoutName);
  if (auto* label = resultsClassName.Get()) label->Prepare(info.workoutName);

  ResetGlobalScore();
  sessionBegan_ = true;
  // No null test is needed for current: workout was taken from it and has been found non-null.
  current->_stateStats._workoutId = workout->workoutId().Text();
  currentSessionStats.SetTimeStarted(current->_stateStats._startTime);
  if (auto* timer = Global::Get<CountdownTimer>()) {
    timer->ResetTimer();
    timer->SetCountdown(info.duration);
  }
  BeginSession();
  // Added before any song can start, so that the first song's end is heard. The id is kept for
  // removal, and 0 stands for no listener.
  sequenceEndListener_ =
      sequencer->onSequenceEnd.Add(*this, &GameStateExercise::OnSequencerTrackFinished);

  // A match has no introduction: every player's first song starts at once.
  if (Room()) {
    platform::Log::Info("Starting multiplayer sync");
    StartRoutine(StartTogether());
    return;
  }
  std::vector<std::uint8_t> intro;
  if (auto* packages = *DLC::DLCManager::instance) {
    packages->GetIntroVoiceOver(info.workoutName, intro);
  }
  if (intro.empty()) {
    StartRoutine(LoadAndStartFirstSong());
    return;
  }
  // Cleared before the conversion begins: the worker sets the flag when it is done, and clearing
  // it later could wipe out that signal and leave Introduction waiting for good.
  introReady_ = false;
  oggConverter_ = std::make_unique<DLC::OggConversion>();
  oggConverter_->onOggConvertedEvent.Add([this] { introReady_ = true; });
  // The clip is made now and takes the samples once they are decoded.
  introClip_ = engine::World::Current().Own(std::make_unique<engine::AudioClip>("OggFile"));
  // The voice-over bytes are moved, not copied, into the callback and out of it again, so it can
  // deliver them once only. It has to be mutable for that.
  oggConverter_->ReadAndConvertAhead(
      [bytes = std::move(intro)](std::string&) mutable { return std::move(bytes); });
  StartRoutine(Introduction());
}

engine::Routine GameStateExercise::Introduction() {
  // The first song's music loads while the trainer speaks.
  bool loaded = false;
  // The outcome is not looked at here; LoadAndStartFirstSong loads the song again at the end and
  // judges the result itself.
  StartRoutine(LoadSong(0, loaded));
  co_await engine::Until([this] { return introReady_.load(); });
  engine::Ref<engine::AudioClip> clip;
  // The clip stays empty when the decoding failed, and the class then goes on without its
  // introduction.
  if (auto* made = introClip_.Get(); made && oggConverter_->FillAudioClip(*made)) clip = *made;
  oggConverter_->Dispose();
  oggConverter_.reset();
  if (auto* source = introAudioSource.Get(); source && clip) {
    source->clip = clip;
    source->Play();
    introLength_ = clip->Length();
    // A 20 second introduction is left after 19 seconds, as the share is 0.95. A source that stops
    // earlier ends the wait too, but isPaused is tested first so that a pause does not pass for
    // the end of the speech.
    co_await engine::While([this] {
      auto* playing = introAudioSource.Get();
      return isPaused ||
             (playing && playing->Time() < kIntroShare * introLength_ && playing->IsPlaying());
    });
  }
  co_await LoadAndStartFirstSong();
}

engine::Routine GameStateExercise::LoadAndStartFirstSong() {
  bool loaded = false;
  co_await LoadSong(0, loaded);
  if (!loaded) {
    platform::Log::Error("Audio clip failed");
    EmergencyExit();
    co_return;
  }
  // The player may have paused during the loading. The song must not start under the pause menu,
  // so the start waits for the resume.
  co_await engine::While([this] { return isPaused; });
  StartFirstSong();
}

engine::Routine GameStateExercise::StartTogether() {
  bool loaded = false;
  co_await LoadSong(0, loaded);
  // Loaded even when the music failed, so that nobody waits for this game for good.
  if (auto* room = Room()) room->SetPlayerWorkoutLoaded();
  co_await engine::NextFrame();
  // The room is looked up again at each check because the player may leave it during the wait.
  // Without a room there is nobody to wait for, and the class goes on alone.
  co_await engine::Until([] {
    auto* room = Room();
    return !room || room->CanRunWorkout();
  });
  // A failure is acted on only now, after this game has reported itself as loaded and the wait is
  // over.
  if (!loaded) {
    platform::Log::Error("Audio clip failed in Sync Start");
    EmergencyExit();
    co_return;
  }
  StartFirstSong();
}

void GameStateExercise::StartFirstSong() {
  PlaySong(0);
  if (auto* view = stanceView_.Get()) view->SetLabelValue();
  // From here on a pause holds the timeline instead of the introduction.
  hasStarted = true;
  if (auto* calories = Global::Get<Calories>()) calories->StartCount();
}

// The outcome goes out through the reference, set to false first so that it reads as a failure
// until the load has finished.
engine::Routine GameStateExercise::LoadSong(int index, bool& loaded) {
  loaded = false;
  const auto song = static_cast<std::size_t>(index);
  co_await workout->PreloadTrack(song);
  const auto& definition = (*workout->songs)[song];
  const auto* audio = definition.GetFirstAudioAction();
  // The status alone is not enough: the song also needs an audio action that holds a clip, or the
  // timeline would have no music to play.
  loaded = definition.AudioStatus() == AudioClipStatus::Loaded && audio && audio->audioClip;
}

// Does the costly work of each song's start in advance. The results lie in prepared_ at the song's
// own index, which PlaySong and PlayNextSongOrStop use to find them.
void GameStateExercise::PrepareSongs() {
  prepared_.clear();
  prepared_.reserve(workout->songs->size());
  for (std::size_t i = 0; i < workout->songs->size(); ++i) {
    auto& song = (*workout->songs)[i];
    PreparedSong ready;
    // Every song after the first is timed to its track's tempo, as it starts.
    if (auto track = TrackOf(song); i > 0 && track && song.musicActionList) {
      song.RecalculateCueTiming(track->bpm, track->firstBeatStartDelay);
      ready.bpm = track->bpm;
      ready.firstBeatStartDelay = track->firstBeatStartDelay;
    }
    if (auto track = TrackOf(song)) {
      // Room for the longest of the descriptions that the songs will show.
      currentSongDescription.reserve(track->tagLibArtist.size() + 1 + track->tagLibTitle.size());
    }
    if (!song.musicActionList) song.musicActionList.emplace();
    // The timeline is given this copy, and the workout keeps its own list to copy from again.
    ready.actions = std::make_shared<MusicActions::MusicActionList>(
        MusicActions::CopyList(*song.musicActionList));
    prepared_.push_back(std::move(ready));
    // The first song's music is loaded as the surroundings change; the others' are read and
    // decoded beside the game while the class plays, so that each song starts with its clip
    // ready and its start takes no storage. Each is decoded while the song before it plays,
    // not all at once, so that a long class holds two songs' sound at most.
    if (auto* track = song.ResolveTrackDefinition(); i > 0 && track) {
      // The flag is true for the second song only. In a class of three, the third is let go by
      // PlaySong when the second starts.
      track->LoadAudioClipAhead(i == 1);
    }
  }
}

void GameStateExercise::StartLoadingSong(int index) {
  // PlaySong asks for the song after its own without checking that there is one: in a class of
  // three, the last asks for index 3 and ends here.
  if (index < 0 || static_cast<std::size_t>(index) >= workout->songs->size()) return;
  auto& song = (*workout->songs)[static_cast<std::size_t>(index)];
  if (auto* track = song.ResolveTrackDefinition()) track->StartLoadingAhead();
}

void GameStateExercise::PlaySong(int index) {
  StartLoadingSong(index + 1);
  auto& song = (*workout->songs)[static_cast<std::size_t>(index)];
  if (!song.musicActionList) song.musicActionList.emplace();
  const auto& original = *song.musicActionList;
  auto* ready = static_cast<std::size_t>(index) < prepared_.size()
                    ? &prepared_[static_cast<std::size_t>(index)]
                    : nullptr;
  // The copy serves only while it is there and has as many actions as the song's list, since the
  // clips are matched by position below. Otherwise a fresh copy is made.
  if (ready && ready->actions && ready->actions->size() == original.size()) {
    // The music was loaded after the copy was made: its clips come over.
    auto& actions = *ready->actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
      auto* copy = dynamic_cast<MusicActions::MusicActionAudio*>(actions[i].get());
      const auto* loaded = dynamic_cast<const MusicActions::MusicActionAudio*>(original[i].get());
      if (copy && loaded) copy->audioClip = loaded->audioClip;
    }
    // The move leaves the prepared entry empty, so playing the same index again falls back to a
    // fresh copy.
    sequencer->PlaySequence(std::move(ready->actions));
  } else {
    sequencer->PlaySequence(MusicActions::CopyList(original));
  }
  // Clearing keeps the storage reserved by PrepareSongs, so the appends below need no allocation.
  currentSongDescription.clear();
  if (auto track = TrackOf(song)) {
    currentSongDescription.append(track->tagLibArtist).append("\n").append(track->tagLibTitle);
  }
}

void GameStateExercise::OnSequencerTrackFinished() {
  StartRoutine(PlayNextSongOrStop());
}

engine::Routine GameStateExercise::PlayNextSongOrStop() {
  // The end event is still being delivered when this routine is started. Waiting one frame keeps
  // the removal of the listener and the start of a new sequence out of that delivery.
  co_await engine::NextFrame();
  ++currentSong;
  if (currentSong < static_cast<int>(workout->songs->size())) {
    co_await engine::Seconds(kSongGap);
    auto& song = (*workout->songs)[static_cast<std::size_t>(currentSong)];
    // Timed as the class started; a tempo that has changed since is timed and copied again.
    auto* ready = static_cast<std::size_t>(currentSong) < prepared_.size()
                      ? &prepared_[static_cast<std::size_t>(currentSong)]
                      : nullptr;
    // The floats can be compared exactly, because the recorded values are plain copies of the
    // track's fields: they differ only if the track was changed.
    if (auto track = TrackOf(song); track && song.musicActionList &&
                                    (!ready || ready->bpm != track->bpm ||
                                     ready->firstBeatStartDelay != track->firstBeatStartDelay)) {
      song.RecalculateCueTiming(track->bpm, track->firstBeatStartDelay);
      // The copy carries the old timing. Dropping it makes PlaySong copy the list that has just
      // been timed again.
      if (ready) ready->actions.reset();
    }
    bool loaded = false;
    StartLoadingSong(currentSong);
    co_await LoadSong(currentSong, loaded);
    if (!loaded) {
      EmergencyExit();
      co_return;
    }
    co_await engine::While([this] { return isPaused; });
    PlaySong(currentSong);
    co_return;
  }
  // Removed before PlayFinishAndExit stops the timeline, so that no end event from there can start
  // this routine once more.
  if (sequenceEndListener_) sequencer->onSequenceEnd.Remove(sequenceEndListener_);
  sequenceEndListener_ = 0;
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  if (auto* factory = Factory()) factory->DisableActiveCues();
  co_await PlayFinishAndExit();
}

engine::Routine GameStateExercise::PlayFinishAndExit() {
  // The timeline stops before the clips are cleared further down, so that it does not play from
  // music that is being released.
  sequencer->Stop();
  auto* current = *CurrentWorkout::instance;
  if (current) {
    auto& stats = current->_stateStats;
    // A value at kNoPunch or above means that no punch was timed. It becomes 0 with one sample, so
    // the marker does not reach the stored result.
    if (stats.slowestPunch >= CurrentWorkout::StateStats::kNoPunch) {
      stats.slowestPunch = 0;
      stats.punchSamples = 1;
    }
    stats.isCompleted = true;
    // Copied after the completion mark is set, so that the last good figures carry it as well.
    current->_lastGoodStateStats = stats;
  }
  StoreResult();
  if (current) {
    const auto& stats = current->_stateStats;
    const AnalyticHitStatisticCalculator rates(stats._moveStats._entries);
    Analytics::AnalyticsEventClassEnd end;
    end.classId = stats._workoutId;
    end.timeElapsed = stats._workoutDuration;
    // A counter that is not registered leaves its field at the event's default; the event is sent
    // all the same.
    if (auto* calories = Global::Get<Calories>()) end.calories = calories->value();
    if (auto* score = Global::Get<Score>()) end.score = score->value();
    if (auto* streak = Global::Get<HitStreak>()) end.highestStreak = streak->highestStreak;
    rates.CopyTo(end);
    PostClassEnd(end, CurrentClassRoom());
  }
  SoundEffects::SoundEffectManager::PlaySingle(
      SoundEffects::SoundEffectId::Kordo_InGameWorkoutComplete);
  workout->ClearAllAudioClips();
  EventHub::InvokeString("GameStateExerciseResults");
  co_await engine::NextFrame();
}

void GameStateExercise::LogResult(const Profiles::SessionSummary& summary) const {
  platform::Log::Info("{} result of {}: {} points, {:.1f} kcal, {:.0f} s",
                      summary.completed ? "Completed" : "Unfinished", summary.workoutId,
                      summary.score, summary.caloriesBurned, summary.duration);
}

void GameStateExercise::OnPauseState() {
  // A match runs on for everyone: the local player's pause menu holds nothing.
  if (!sessionBegan_ || Room()) return;
  if (auto* factory = Factory()) factory->PauseAll(true);
  if (auto* timeline = sequencer.Get()) timeline->Pause(true);
  isPaused = true;
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  Analytics::AnalyticsEventClassPaused paused;
  if (workout) paused.classId = workout->workoutId().Text();
  Analytics::AnalyticsManager::PostEvent("class_paused", std::move(paused));
  // Before the first song the introduction is the only sound of the class, so its source is held
  // here; later the timeline's pause covers the music.
  if (!hasStarted) {
    if (auto* source = introAudioSource.Get(); source && source->IsPlaying()) source->Pause();
  }
}

void GameStateExercise::OnUnPauseState() {
  if (!sessionBegan_) return;
  // Only what OnPauseState held is released. In a match it held nothing, so this part is skipped
  // and just the gloves are shown again.
  if (isPaused) {
    if (auto* factory = Factory()) factory->PauseAll(false);
    // Before the first song the calorie count stays off, as StartFirstSong begins it. Clearing
    // isPaused below is what lets a waiting start routine go on.
    if (hasStarted) {
      if (auto* timeline = sequencer.Get()) timeline->Pause(false);
      if (auto* calories = Global::Get<Calories>()) calories->StartCount();
      if (auto* timer = Global::Get<CountdownTimer>()) timer->StartTimer();
    } else if (auto* source = introAudioSource.Get(); source && source->clip) {
      source->UnPause();
    }
  }
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  }
  isPaused = false;
}

void GameStateExercise::OnDisableGameState() {
  if (sequenceEndListener_ && sequencer) sequencer->onSequenceEnd.Remove(sequenceEndListener_);
  sequenceEndListener_ = 0;
  EndSession(isPaused && hasStarted);
  if (auto* factory = Factory()) factory->DisableActiveCues();
  if (auto* source = introAudioSource.Get()) {
    source->Stop();
    // The source lets go of the clip before the clip itself is destroyed just below.
    source->clip = nullptr;
  }
  // Every class decodes its own introduction again.
  if (auto* intro = introClip_.Get()) engine::World::Current().DestroyAsset(*intro);
  introClip_ = {};
  oggConverter_.reset();
  prepared_.clear();
  // A class left before its end lets go of its decoded songs as one played through does.
  if (workout) workout->ClearAllAudioClips();
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  if (workout && workout->definition) Log("Ending Workout " + workout->definition->workoutName);
  // PlayFinishAndExit and EmergencyExit call this too; here it covers a class that was left by any
  // other way.
  StoreResult();
  sessionBegan_ = false;
  isPaused = false;
}

void GameStateExercise::OnExitToMainMenu() {
  EventHub::InvokeString("GameStateMenu");
}

// Can run before the class has begun, from the checks in OnEnableGameState, so the timeline and
// the current workout are both tested for null.
void GameStateExercise::EmergencyExit() {
  if (auto* timeline = sequencer.Get()) timeline->Stop();
  if (auto* current = *CurrentWorkout::instance) {
    // Set before the result is stored, which is what makes it an unfinished one.
    current->_stateStats.isCompleted = false;
    // What was played is kept as an unfinished result before the figures are cleared.
    StoreResult();
    current->ClearWorkout();
  }
  Vorta::CameraRigLink::ShowLaser();
  ResetGlobalScore();
  EventHub::InvokeString("GameStateMenu");
}

}  // namespace Zentri
