/*
 * Plays a fixed list of moves as a chain of events rather than on a clock. OnEnableGameState
 * resets the counters and starts Welcome, which ends by calling OnBeat to spawn the first cue.
 * From then on OnMoveCueEvent drives the run: a hit or miss goes through CountCue, which moves
 * _beatIndex and _demoIndex on and calls OnBeat again, until the last entry starts Finish.
 * LoadMusic runs beside this, and the routines watch isPaused so that a pause holds them.
 * OnDisableGameState gives the shared cue factory back its earlier settings.
 */
#include "session/tutorial/game_state_tutorial.h"

#include "content/tracks/track_data_manager.h"
#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "profiles/achievements/achievement_manager.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "services/analytics/analytics_manager.h"
#include "services/sound/sound_effect_manager.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hud_texts.h"
#include "session/feedback/stance_text_view.h"
#include "vr/calibration/player_height_tracking.h"
#include "vr/events/global_events.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/rig/kordo_camera_rig.h"

namespace Zentri {

using MoveCueEvent = Kordo::MoveCueControllerBase::MoveCueEvent;
using WorkoutDefinition::AudioClipStatus;

namespace Tutorial {

// The two special counts also avoid a division by zero and a negative divisor. CountCue asks with
// an index of at least 1, so a count of -1 moves on after every cue and a count of 0 never does.
int DemoRemainder(int x, int count) {
  if (count == -1) return 0;
  if (count == 0) return x;
  return x % count;
}

MessagePosition NextMessagePosition(MessagePosition requested, MessagePosition last) {
  if (requested != MessagePosition::NONE) return requested;
  return last == MessagePosition::LEFT ? MessagePosition::RIGHT : MessagePosition::LEFT;
}

}  // namespace Tutorial

namespace {

// Null while no factory exists, so every caller checks the result.
Kordo::MoveCueFactoryKordo* Factory() {
  return *Kordo::MoveCueFactoryKordo::instance;
}

void ShowGloves(bool gloves) {
  if (auto* rig = *Vorta::KordoCameraRig::instance) {
    rig->controllerState(gloves ? Vorta::KordoCameraRig::ControllerState::showGloves
                                : Vorta::KordoCameraRig::ControllerState::showLaser);
  }
}

}  // namespace

void GameStateTutorial::Awake() {
  // An assigned source is kept as it is. An added one must not start by itself, since PlayClip
  // decides when the music begins.
  if (!_audioSource) {
    auto& source = gameObject.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = true;
    _audioSource = source;
  }
}

void GameStateTutorial::OnDestroy() {
  // The event is static and outlives this object, so a listener left behind would be called on a
  // destroyed state.
  Unsubscribe();
}

void GameStateTutorial::OnEnableGameState() {
  Vorta::PlayerHeightTracking::SetPlayerHeight();
  GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;
  if (auto* timer = Global::Get<CountdownTimer>()) timer->ResetTimer();
  Analytics::AnalyticsManager::PostEvent("tutorial_start", "startedTutorial", true);

  ResetGlobalScore();
  // The state object is used again for each run, so the position in the script has to go back to
  // the first cue of the first entry.
  _demoIndex = 0;
  _beatIndex = 0;
  isLastCue = false;
  lastMessagePosition = MessagePosition::NONE;
  running_ = true;

  // Does nothing while no track is set. In that case the music comes from the library and
  // LoadMusic calls PlayClip again once the clip is there.
  PlayClip(_audioTrack);
  if (!_audioTrack && !musicTrackId.empty()) StartRoutine(LoadMusic());
  ShowGloves(true);

  if (auto* factory = Factory()) {
    // The current collection is read before it is replaced, because OnDisableGameState and
    // OnExitToMainMenu put it back.
    prevActiveCueCollection = factory->activeCueCollection();
    factory->activeCueCollection(activeCueCollection);
    factory->_isTutorial = true;
  }
  StartRoutine(Welcome());
  // Drops a listener left from an earlier entry. With two registered, every hit would count twice
  // and spawn two cues.
  Unsubscribe();
  cueListener_ =
      Kordo::MoveCueControllerBase::onMoveCueEvent->Add(*this, &GameStateTutorial::OnMoveCueEvent);

  if (auto* big = Global::Get<BigText>()) big->Set("KORDO");
  if (auto* little = Global::Get<LittleText>()) little->Set("Tutorial");
  TriggerStanceVisuals();

  if (auto* accounts = *Profiles::AccountManager::instance) {
    if (auto* profile = accounts->CurrentProfile()) {
      // Cleared as the tutorial starts, not when it is completed, so a player who leaves early is
      // no longer on a first play either.
      profile->settings.firstPlay = false;
      accounts->SaveChanges();
    }
  }
}

engine::Routine GameStateTutorial::LoadMusic() {
  co_await engine::Until([] {
    auto* tracks = *WorkoutDefinition::TrackDataManager::instance;
    // A missing manager ends the wait as well, otherwise the routine would hang; the lookup below
    // then finds nothing and logs it.
    return !tracks || tracks->trackListLoaded();
  });
  auto* library = *WorkoutDefinition::TrackDataManager::instance;
  auto listed = library ? library->GetTrackDefinition(musicTrackId) : nullptr;
  if (!listed) {
    platform::Log::Warning("The tutorial's music \"{}\" is not in the library", musicTrackId);
    co_return;
  }
  // A copy of the track loads the music, so that it can be let go of when the tutorial ends.
  auto track = std::make_shared<WorkoutDefinition::TrackDefinition>();
  track->trackId = listed->trackId;
  track->tagLibTitle = listed->tagLibTitle;
  track->locationMode = listed->locationMode;
  // Stored before loading begins, so that OnDisableGameState can free the track even if the state
  // ends halfway through.
  loadedMusic_ = track;
  StartRoutine(track->LoadAudioClip());
  // The lambda holds its own shared pointer, which keeps the track alive if loadedMusic_ is reset
  // during the wait.
  co_await engine::Until([track] {
    const auto status = track->Status();
    return status == AudioClipStatus::Loaded || status == AudioClipStatus::Failed ||
           status == AudioClipStatus::WaitForOgg;
  });
  // WaitForOgg is not a final status: the conversion has to run first, and only the check after it
  // decides whether the clip can be used.
  if (track->Status() == AudioClipStatus::WaitForOgg) co_await track->WaitAndConvertOgg();
  if (track->Status() != AudioClipStatus::Loaded || !track->audioClip) {
    platform::Log::Warning("The tutorial's music \"{}\" could not be loaded", musicTrackId);
    co_return;
  }
  _audioTrack = track->audioClip;
  PlayClip(_audioTrack);
  // Loading can finish while the pause menu is up. PlayClip has just started the source, so it is
  // paused again and OnUnPauseState resumes it.
  if (isPaused) {
    if (auto* source = _audioSource.Get()) source->Pause();
  }
}

engine::Routine GameStateTutorial::Welcome() {
  // A pause holds the welcome too: no message shows and no cue comes while the menu is up.
  const auto held = [this] { return isPaused; };
  co_await engine::Seconds(1);
  for (std::size_t i = 0; i < welcomeMessages.size(); ++i) {
    co_await engine::While(held);
    const auto& welcome = welcomeMessages[i];
    DisplayMessage(welcome.message, welcome.messagePosition);
    const bool last = i + 1 == welcomeMessages.size();
    // The wait covers both the message and the gap after it. With the defaults, the next message
    // comes after 1 + 1.25 = 2.25 s, and the first cue comes 1 + 0 = 1 s after the last message.
    co_await engine::Seconds(welcome.displayTime + (last ? gameDelay : delayBetweenMessages));
  }
  co_await engine::While(held);
  OnBeat();
}

void GameStateTutorial::OnBeat() {
  // CountCue calls this once more after the last entry, when _demoIndex equals the size of the
  // list; nothing is spawned then.
  if (_demoIndex < 0 || _demoIndex >= static_cast<int>(_moveDemo.size())) return;
  // Set before Spawn, because OnMoveCueEvent judges the new cue's events by currentMoveDemo.
  currentMoveDemo = _moveDemo[static_cast<std::size_t>(_demoIndex)];
  if (auto* factory = Factory()) {
    factory->Spawn(MusicActions::MoveAction(currentMoveDemo.moveType, currentMoveDemo.moveChannel));
  }
  if (!currentMoveDemo.displayName.empty()) {
    DisplayMessage(currentMoveDemo.displayName, MessagePosition::NONE);
  }
  // True for the final cue of the script. With three entries and _demoCountPerMove 2, that is
  // _demoIndex 2 with _beatIndex 1; a text-only entry is shown once, so its index alone decides.
  const bool lastEntry = _demoIndex + 1 == static_cast<int>(_moveDemo.size());
  if (lastEntry && (currentMoveDemo.TextOnly || _beatIndex + 1 == _demoCountPerMove)) {
    isLastCue = true;
    Analytics::AnalyticsManager::PostEvent("tutorial_end", "completedTutorial", true);
    StartRoutine(Finish());
  }
  // Releases cues still held for the player. The miss path calls no PauseAll of its own and relies
  // on this line, while a game pause must stay in force.
  if (auto* factory = Factory(); factory && !isPaused) factory->PauseAll(false);
}

bool GameStateTutorial::CurrentIsTextOnly() const {
  return currentMoveDemo.TextOnly;
}

void GameStateTutorial::OnMoveCueEvent(MoveCueEvent moveCueEvent,
                                       MusicActions::MoveAction /*moveId*/) {
  // Events that arrive while the state is shutting down must neither count nor spawn another cue.
  if (!running_) return;
  auto* factory = Factory();
  switch (moveCueEvent) {
    case MoveCueEvent::spawned:
      if (currentMoveDemo.PauseAtPlayer && factory && !factory->_activeMoveCues.empty()) {
        factory->latestCue().hitOnlyWhenPaused = true;
      }
      break;
    case MoveCueEvent::playerHalfway:
      // This hold is timed: ResumeAfterMiddlePause lifts it after middlePausingTime. The hold at
      // playerReached has no timer and lasts until a hit.
      if (currentMoveDemo.PauseAtMiddle && factory) {
        factory->PauseAll(true, /*hide=*/false);
        StartRoutine(ResumeAfterMiddlePause());
      }
      break;
    case MoveCueEvent::playerReached:
      // Only the first cue of an entry is held. With three cues per entry, _beatIndex 0 stops in
      // front of the player, while 1 and 2 fly on.
      if (Tutorial::DemoRemainder(_beatIndex, _demoCountPerMove) == 0 &&
          currentMoveDemo.PauseAtPlayer && factory) {
        if (!factory->_activeMoveCues.empty()) {
          auto& cue = factory->latestCue();
          if (cue.hintOnPlayerArrivalTutorial) cue.ActivateHint(true, true);
        }
        // The cue waits in front of the player, in sight, until it is hit.
        factory->PauseAll(true, /*hide=*/false);
      }
      break;
    case MoveCueEvent::hit:
      // A text-only entry is never repeated, so it moves straight to the next entry and leaves
      // _beatIndex untouched. A miss is treated the same way below.
      if (CurrentIsTextOnly()) {
        ++_demoIndex;
        OnBeat();
        break;
      }
      // The hold is lifted here as well as in OnBeat, because after the last entry OnBeat returns
      // before it gets to its own release.
      if (factory) factory->PauseAll(false);
      CountCue();
      break;
    case MoveCueEvent::missed:
      if (CurrentIsTextOnly()) {
        ++_demoIndex;
        OnBeat();
        break;
      }
      CountCue();
      break;
    case MoveCueEvent::destroy:
      if (isLastCue) StartRoutine(Finish());
      break;
  }
}

// With two cues per entry, the first takes _beatIndex from 0 to 1 and the entry repeats; the
// second takes it to 2, the remainder is 0, and the next entry starts at index 0. A hit and a miss
// count alike.
void GameStateTutorial::CountCue() {
  ++_beatIndex;
  if (Tutorial::DemoRemainder(_beatIndex, _demoCountPerMove) == 0) {
    ++_demoIndex;
    _beatIndex = 0;
  }
  OnBeat();
}

engine::Routine GameStateTutorial::ResumeAfterMiddlePause() {
  co_await engine::Seconds(middlePausingTime);
  // A pause of the game holds the cues until the player resumes.
  co_await engine::While([this] { return isPaused; });
  if (auto* factory = Factory()) factory->PauseAll(false);
}

engine::Routine GameStateTutorial::Finish() {
  SoundEffects::SoundEffectManager::PlaySingle(
      SoundEffects::SoundEffectId::Kordo_InGameWorkoutComplete);
  co_await engine::Seconds(5);
  co_await engine::While([] { return Vorta::GlobalPauseController::IsPaused(); });
  if (auto* achievements = *Kordo::AchievementManager::instance) {
    achievements->CompleteTutorialAchievement();
  }
  // The achievement and the event come before the request for the menu, which is the last step of
  // the run.
  onTutorialCompleted->Invoke();
  EventHub::InvokeString("GameStateMenu");
}

void GameStateTutorial::DisplayMessage(const std::string& message,
                                       MessagePosition messagePosition) {
  const auto position = Tutorial::NextMessagePosition(messagePosition, lastMessagePosition);
  // The resolved side is stored, not the request, so that NONE can alternate: LEFT, then NONE,
  // then NONE gives LEFT, RIGHT, LEFT.
  lastMessagePosition = position;
  if (auto* events = Global::Get<GlobalEvents>()) events->DisplayMessage(message, position);
}

void GameStateTutorial::PlayClip(const engine::Ref<engine::AudioClip>& /*clip*/) {
  auto* source = _audioSource.Get();
  // The clip played is _audioTrack, so a caller has to set that member first, as LoadMusic does.
  if (!source || !_audioTrack) return;
  source->clip = _audioTrack;
  source->loop = true;
  // Through the music's channel, so the player's music volume holds here too.
  if (auto* sounds = *SoundEffects::SoundEffectManager::instance) {
    source->outputAudioMixerGroup =
        sounds->GetMixerGroupFromType(SoundEffects::SoundEffectEntry::SoundEffectType::Music);
  }
  source->Play();
}

void GameStateTutorial::OnPauseState() {
  if (auto* source = _audioSource.Get()) source->Pause();
  if (auto* factory = Factory()) factory->PauseAll(true);
  // Welcome, ResumeAfterMiddlePause and OnBeat read this flag, so the script does not release or
  // send cues behind the menu.
  isPaused = true;
  if (auto* calories = Global::Get<Calories>()) calories->PauseCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StopTimer();
  ShowGloves(false);
}

void GameStateTutorial::OnUnPauseState() {
  if (auto* source = _audioSource.Get()) source->UnPause();
  if (auto* factory = Factory()) factory->PauseAll(false);
  isPaused = false;
  if (auto* calories = Global::Get<Calories>()) calories->StartCount();
  if (auto* timer = Global::Get<CountdownTimer>()) timer->StartTimer();
  ShowGloves(true);
}

void GameStateTutorial::Unsubscribe() {
  if (cueListener_) Kordo::MoveCueControllerBase::onMoveCueEvent->Remove(cueListener_);
  cueListener_ = 0;
}

void GameStateTutorial::OnDisableGameState() {
  running_ = false;
  if (auto* source = _audioSource.Get()) {
    source->Stop();
    source->clip = nullptr;
  }
  if (loadedMusic_) {
    // Only a library track is let go of, and the reference is cleared before its data is freed. A
    // clip assigned from outside stays for the next run.
    _audioTrack = nullptr;
    loadedMusic_->FreeTrackData();
    loadedMusic_.reset();
  }
  if (auto* factory = Factory()) {
    factory->activeCueCollection(prevActiveCueCollection);
    factory->_isTutorial = false;
  }
  // The listener goes before the cues are disabled, so that events they raise on the way out do
  // not reach the script.
  Unsubscribe();
  if (auto* factory = Factory()) factory->DisableActiveCues();
  ResetGlobalScore();
}

void GameStateTutorial::OnExitToMainMenu() {
  EventHub::InvokeString("GameStateMenu");
  if (auto* factory = Factory()) factory->activeCueCollection(prevActiveCueCollection);
}

}  // namespace Zentri
