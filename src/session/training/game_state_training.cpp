/*
 * Plays a playlist song by song through a chain of coroutines and sequencer events. Entry checks
 * that there is something to play, writes the cues of all songs and starts the first one. PlaySong
 * loads a song, starts its sequence and registers two listeners that each serve that song only:
 * the end of the moves brings the rest cue, and the end of the sequence raises songCount and leads
 * to NextSong or PlayFinishAndExit. songCount is therefore also the index of the song to play
 * next. OnDisableGameState does the final cleanup and storing.
 */
#include "session/training/game_state_training.h"

#include <fmt/format.h>

#include "content/tracks/track_data_manager.h"
#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/hud_texts.h"
#include "session/environments/environment_manager.h"
#include "session/feedback/stance_text_view.h"
#include "session/states/environment_switch.h"
#include "session/stats/analytic_hit_statistic_calculator.h"
#include "session/stats/current_workout.h"
#include "session/training/training_cues.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/startup/camera_rig_link.h"

namespace Zentri {

using WorkoutDefinition::AudioClipStatus;

namespace {

// Without an account manager or a current profile the cues are written at Easy.
Profiles::TrainingDifficulty ProfileDifficulty() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? profile->settings.kordo.trainingDifficulty : Profiles::TrainingDifficulty::Easy;
}

}  // namespace

void GameStateTraining::OnEnableGameState() {
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;
  if (auto* factory = Factory()) factory->_isTutorial = false;
  // The figures of an earlier session are reset before the checks below, so a failed entry does
  // not leave them standing.
  currentSessionStats = Profiles::SessionStats{};
  songCount = 0;
  resultStored_ = false;
  ResetGlobalScore();
  auto* current = *CurrentWorkout::instance;
  FindSequencer();
  playlist = current ? current->_workout : nullptr;
  // Each test guards the next one, so the song list is only read once the playlist is known to
  // exist.
  if (!current || !sequencer || !playlist || !playlist->songs || playlist->songs->empty()) {
    platform::Log::Error(
        "{}", !sequencer ? "There is no timeline to train on" : "There is no playlist to train to");
    OnExitToMainMenu();
    return;
  }
  // Set only after the checks; until then the pause handlers do nothing.
  sessionBegan_ = true;
  current->_stateStats._workoutId = kStatsId;
  currentSessionStats.SetTimeStarted(current->_stateStats._startTime);
  if (auto* timer = Global::Get<CountdownTimer>()) {
    timer->ResetTimer();
    // The length is set between the reset and the start, so the clock runs from the full playlist
    // length.
    timer->SetCountdown(playlist->CalcTotalLength());
    timer->StartTimer();
  }
  if (auto* calories = Global::Get<Calories>()) calories->StartCount();
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  }
  BeginSession();
  // The profile's intensity now decides every song's cues; a change during the session waits
  // for the next one.
  GenerateTrainingCues(*playlist, ProfileDifficulty());
  StartRoutine(StartFirstSong());
}

// Only the first song triggers the stance visuals from here; later songs come through NextSong,
// which switches the stance instead.
engine::Routine GameStateTraining::StartFirstSong() {
  bool started = false;
  co_await PlaySong(0, started);
  if (!started) {
    OnExitToMainMenu();
    co_return;
  }
  TriggerStanceVisuals();
}

// The outcome comes back through `started`, which turns true only on the last line. The reference
// stays valid because the awaiting coroutine, which owns the variable, is suspended meanwhile.
engine::Routine GameStateTraining::PlaySong(int index, bool& started) {
  started = false;
  const auto song = static_cast<std::size_t>(index);
  co_await playlist->PreloadTrack(song);
  auto& definition = (*playlist->songs)[song];
  // Both the decoded audio and a cue list are needed. A song can lack the list when
  // GenerateTrainingCues found no generator.
  if (definition.AudioStatus() != AudioClipStatus::Loaded || !definition.musicActionList) {
    platform::Log::Error("The music of song {} of the playlist did not load", index + 1);
    co_return;
  }
  // The player may pause while the song loads; the music must not start until that pause is over.
  co_await engine::While([this] { return isPaused; });
  // A copy is played, so the playlist keeps its own cue list.
  sequencer->PlaySequence(MusicActions::CopyList(*definition.musicActionList));
  actionsEndListener_ = sequencer->onActionsEnd.Add(*this, &GameStateTraining::OnActionsEnd);
  sequenceEndListener_ = sequencer->onSequenceEnd.Add(*this, &GameStateTraining::OnTrackFinished);
  // Cleared first, so a song without a track definition does not keep the previous song's
  // description.
  currentSongDescription.clear();
  if (const auto& track = definition.trackDefinition) {
    currentSongDescription = track->tagLibArtist + "\n" + track->tagLibTitle;
  }
  OnNewSong(index, static_cast<int>(playlist->songs->size()));
  started = true;
}

// Indexes count from 0, so index 0 of 3 songs shows as 1/3. "Track" is the fallback word when
// there is no localisation.
void GameStateTraining::OnNewSong(int index, int count) {
  std::string word = "Track";
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    word = strings->GetLocalisedString("TRAINING_TRACK", word);
  }
  if (auto* text = Global::Get<LittleText>()) {
    text->SetValue(fmt::format("{} {}/{}", word, index + 1, count));
  }
}

// The moves are over but the sequence has not ended yet; the rest cue fills the remainder of the
// song.
void GameStateTraining::OnActionsEnd() {
  if (actionsEndListener_) sequencer->onActionsEnd.Remove(actionsEndListener_);
  actionsEndListener_ = 0;
  Rest();
}

// With 3 songs, the first two ends raise songCount to 1 and 2, which are the indexes NextSong
// plays; the third makes it 3, equal to the size, and the session finishes.
void GameStateTraining::OnTrackFinished() {
  if (sequenceEndListener_) sequencer->onSequenceEnd.Remove(sequenceEndListener_);
  sequenceEndListener_ = 0;
  ++songCount;
  if (songCount < static_cast<int>(playlist->songs->size())) {
    StartRoutine(NextSong());
  } else {
    StartRoutine(PlayFinishAndExit());
  }
}

engine::Routine GameStateTraining::NextSong() {
  SwitchStance();
  co_await engine::Seconds(kSongGap);
  bool started = false;
  co_await PlaySong(songCount, started);
  // A song that fails to load ends the session instead of being skipped.
  if (!started) OnExitToMainMenu();
}

engine::Routine GameStateTraining::PlayFinishAndExit() {
  sequencer->Stop();
  // The counters are halted before the result is stored, so the figures are final.
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  if (auto* factory = Factory()) factory->DisableActiveCues();
  auto* current = *CurrentWorkout::instance;
  StoreFinishedResult();
  // Releases the decoded songs once the result is stored.
  playlist->ClearAllAudioClips();
  if (current) {
    const auto& stats = current->_stateStats;
    const AnalyticHitStatisticCalculator rates(stats._moveStats._entries);
    Analytics::AnalyticsEventPlaylistEnd end;
    end.playlistId = stats._workoutId;
    end.timeElapsed = stats._workoutDuration;
    if (auto* calories = Global::Get<Calories>()) end.calories = calories->value();
    if (auto* streak = Global::Get<HitStreak>()) end.highestStreak = streak->highestStreak;
    // The finish follows only the last song's end, so songCount equals the playlist's size here.
    end.numSongsPlayed = songCount;
    if (auto* environments = *EnvironmentSwitch::current) {
      end.environment = EnvironmentName(environments->CurrentEnvironment());
    }
    rates.CopyTo(end);
    Analytics::AnalyticsManager::PostEvent("playlist_end", std::move(end));
  }
  EventHub::InvokeString("GameStateTrainingResults");
  // This is the only co_await in the function and what makes it a coroutine; without it the body
  // would have to return a Routine itself.
  co_await engine::NextFrame();
}

void GameStateTraining::LogResult(const Profiles::SessionSummary& summary) const {
  platform::Log::Info("{} training result: {} points, {:.1f} kcal, {:.0f} s, {} songs",
                      summary.completed ? "Completed" : "Unfinished", summary.score,
                      summary.caloriesBurned, summary.duration, songCount);
}

void GameStateTraining::OnPauseState() {
  if (sessionBegan_) Pause(true);
}

void GameStateTraining::OnUnPauseState() {
  if (!sessionBegan_) return;
  Pause(false);
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
  }
}

// Runs after a failed entry too, so the sequencer, the playlist and the listener ids are each
// tested before use.
void GameStateTraining::OnDisableGameState() {
  if (auto* timeline = sequencer.Get()) {
    if (actionsEndListener_) timeline->onActionsEnd.Remove(actionsEndListener_);
    if (sequenceEndListener_) timeline->onSequenceEnd.Remove(sequenceEndListener_);
  }
  actionsEndListener_ = sequenceEndListener_ = 0;
  // Needs the pause flag, which is therefore cleared only at the end.
  EndSession(isPaused);
  // A playlist left before its end lets go of its decoded songs as one played through does.
  if (playlist) playlist->ClearAllAudioClips();
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  if (auto* factory = Factory()) factory->DisableActiveCues();
  if (auto* text = Global::Get<LittleText>()) text->SetValue("");
  StoreResult();
  sessionBegan_ = false;
  isPaused = false;
}

void GameStateTraining::OnExitToMainMenu() {
  if (auto* timeline = sequencer.Get()) timeline->Stop();
  // Training shows the gloves, so the laser is brought back before the menu opens.
  Vorta::CameraRigLink::ShowLaser();
  EventHub::InvokeString("GameStateMenu");
}

}  // namespace Zentri
