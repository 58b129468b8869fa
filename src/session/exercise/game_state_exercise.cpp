#include "session/exercise/game_state_exercise.h"

#include "content/packages/dlc_manager.h"
#include "content/tracks/track_data_manager.h"
#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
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
  source.playOnAwake = false;
  introAudioSource = source;
}

void GameStateExercise::OnEnableGameState() {
  if (auto* factory = Factory()) factory->_isTutorial = false;
  currentSong = 0;
  hasStarted = false;
  resultStored_ = false;
  sessionBegan_ = false;
  FindSequencer();
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;

  auto* current = *CurrentWorkout::instance;
  workout = current ? current->_workout : nullptr;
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
  currentSessionStats = Profiles::SessionStats{};
  Log("Starting Workout " + info.workoutName);

  ResetGlobalScore();
  sessionBegan_ = true;
  current->_stateStats._workoutId = workout->workoutId().Text();
  currentSessionStats.SetTimeStarted(current->_stateStats._startTime);
  if (auto* timer = Global::Get<CountdownTimer>()) {
    timer->ResetTimer();
    timer->SetCountdown(info.duration);
  }
  BeginSession();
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
  introReady_ = false;
  oggConverter_ = std::make_unique<DLC::OggConversion>();
  oggConverter_->onOggConvertedEvent.Add([this] { introReady_ = true; });
  oggConverter_->ConvertFromOgg(std::move(intro));
  StartRoutine(Introduction());
}

engine::Routine GameStateExercise::Introduction() {
  // The first song's music loads while the trainer speaks.
  bool loaded = false;
  StartRoutine(LoadSong(0, loaded));
  co_await engine::Until([this] { return introReady_.load(); });
  auto clip = oggConverter_->CreateAudioClipFromOgg("OggFile");
  introClip_ = clip;
  oggConverter_->Dispose();
  oggConverter_.reset();
  if (auto* source = introAudioSource.Get(); source && clip) {
    source->clip = clip;
    source->Play();
    const double length = clip->Length();
    co_await engine::While([this, source, length] {
      return isPaused || (source->Time() < kIntroShare * length && source->IsPlaying());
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
  co_await engine::While([this] { return isPaused; });
  StartFirstSong();
}

engine::Routine GameStateExercise::StartTogether() {
  bool loaded = false;
  co_await LoadSong(0, loaded);
  // Loaded even when the music failed, so that nobody waits for this game for good.
  if (auto* room = Room()) room->SetPlayerWorkoutLoaded();
  co_await engine::NextFrame();
  co_await engine::Until([] {
    auto* room = Room();
    return !room || room->CanRunWorkout();
  });
  if (!loaded) {
    platform::Log::Error("Audio clip failed in Sync Start");
    EmergencyExit();
    co_return;
  }
  StartFirstSong();
}

void GameStateExercise::StartFirstSong() {
  PlaySong(0);
  TriggerStanceVisuals();
  hasStarted = true;
  if (auto* calories = Global::Get<Calories>()) calories->StartCount();
}

engine::Routine GameStateExercise::LoadSong(int index, bool& loaded) {
  loaded = false;
  const auto song = static_cast<std::size_t>(index);
  co_await workout->PreloadTrack(song);
  const auto& definition = (*workout->songs)[song];
  const auto* audio = definition.GetFirstAudioAction();
  loaded = definition.AudioStatus() == AudioClipStatus::Loaded && audio && audio->audioClip;
}

void GameStateExercise::PlaySong(int index) {
  auto& song = (*workout->songs)[static_cast<std::size_t>(index)];
  if (!song.musicActionList) song.musicActionList.emplace();
  sequencer->PlaySequence(MusicActions::CopyList(*song.musicActionList));
  currentSongDescription.clear();
  if (auto track = TrackOf(song)) {
    currentSongDescription = track->tagLibArtist + "\n" + track->tagLibTitle;
  }
}

void GameStateExercise::OnSequencerTrackFinished() {
  StartRoutine(PlayNextSongOrStop());
}

engine::Routine GameStateExercise::PlayNextSongOrStop() {
  co_await engine::NextFrame();
  ++currentSong;
  if (currentSong < static_cast<int>(workout->songs->size())) {
    co_await engine::Seconds(kSongGap);
    auto& song = (*workout->songs)[static_cast<std::size_t>(currentSong)];
    if (auto track = TrackOf(song); track && song.musicActionList) {
      song.RecalculateCueTiming(track->bpm, track->firstBeatStartDelay);
    }
    bool loaded = false;
    co_await LoadSong(currentSong, loaded);
    if (!loaded) {
      EmergencyExit();
      co_return;
    }
    co_await engine::While([this] { return isPaused; });
    PlaySong(currentSong);
    co_return;
  }
  if (sequenceEndListener_) sequencer->onSequenceEnd.Remove(sequenceEndListener_);
  sequenceEndListener_ = 0;
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  if (auto* factory = Factory()) factory->DisableActiveCues();
  co_await PlayFinishAndExit();
}

engine::Routine GameStateExercise::PlayFinishAndExit() {
  sequencer->Stop();
  auto* current = *CurrentWorkout::instance;
  if (current) {
    auto& stats = current->_stateStats;
    if (stats.slowestPunch >= CurrentWorkout::StateStats::kNoPunch) {
      stats.slowestPunch = 0;
      stats.punchSamples = 1;
    }
    stats.isCompleted = true;
    current->_lastGoodStateStats = stats;
  }
  StoreResult();
  if (current) {
    const auto& stats = current->_stateStats;
    const AnalyticHitStatisticCalculator rates(stats._moveStats._entries);
    Analytics::AnalyticsEventClassEnd end;
    end.classId = stats._workoutId;
    end.timeElapsed = stats._workoutDuration;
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
  if (!hasStarted) {
    if (auto* source = introAudioSource.Get(); source && source->IsPlaying()) source->Pause();
  }
}

void GameStateExercise::OnUnPauseState() {
  if (!sessionBegan_) return;
  if (isPaused) {
    if (auto* factory = Factory()) factory->PauseAll(false);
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
    source->clip = nullptr;
  }
  // Every class decodes its own introduction again.
  if (auto* intro = introClip_.Get()) engine::World::Current().DestroyAsset(*intro);
  introClip_ = {};
  oggConverter_.reset();
  // A class left before its end lets go of its decoded songs as one played through does.
  if (workout) workout->ClearAllAudioClips();
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  if (workout && workout->definition) Log("Ending Workout " + workout->definition->workoutName);
  StoreResult();
  sessionBegan_ = false;
  isPaused = false;
}

void GameStateExercise::OnExitToMainMenu() {
  EventHub::InvokeString("GameStateMenu");
}

void GameStateExercise::EmergencyExit() {
  if (auto* timeline = sequencer.Get()) timeline->Stop();
  if (auto* current = *CurrentWorkout::instance) {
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
