/*
 * Carries out the steps of a tutorial tree, reaching the rest of the game through singletons and
 * globals looked up on each run. Most steps finish in their first update, while the cue sequence
 * and the spoken prompt stay Running over several. The sequence has two paths that meet in its
 * counters: its update spawns cues on a timer, and the move cue event advances the hit index that
 * lets it finish.
 */
#include "session/tutorial/tutorial_tasks.h"

#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "engine/core/world.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "session/counters/hud_texts.h"
#include "session/feedback/feedback_message.h"
#include "session/states/game_state_manager.h"
#include "session/tutorial/avatar_anchor.h"
#include "session/tutorial/game_state_tutorial_system.h"
#include "vr/events/global_events.h"

namespace Zentri::TutorialSystem {

using engine::NodeStatus;
using MoveCueEvent = Kordo::MoveCueControllerBase::MoveCueEvent;

void SpawnLegacyCue(const std::string& cueName) {
  auto* factory = *MoveCueFactory::instance;
  if (!factory) return;
  // With no stance value registered, the cue is spawned for the left stance.
  const auto* stance = Global::Get<StanceValue>();
  factory->Spawn(MoveId(cueName, stance ? stance->value() : Stance::Left));
}

ExecuteCueSequence::ExecuteCueSequence(float interval, std::vector<std::string> cues)
    : cueInterval(interval) {
  for (auto& cue : cues) cueList.push_back({std::move(cue)});
}

NodeStatus ExecuteCueSequence::OnExecute() {
  // A listener left from an earlier run would count each cue event twice.
  Unsubscribe();
  listener_ = Kordo::MoveCueControllerBase::onMoveCueEvent->Add(
      [this](MoveCueEvent event, const MusicActions::MoveAction&) { OnCueEvent(event); });
  hasErrors = false;
  currentPlayIndex = 0;
  currentHitIndex = 0;
  return NodeStatus::Running;
}

void ExecuteCueSequence::OnCueEvent(MoveCueEvent event) {
  if (currentHitIndex >= static_cast<int>(cueList.size())) return;
  // The action that comes with the event is ignored, so every event is credited to the first cue
  // not yet settled. After two hits the index is 2, and the next event goes to the third cue.
  cueList[static_cast<std::size_t>(currentHitIndex)].moveCueEvent = event;
  if (event == MoveCueEvent::hit || event == MoveCueEvent::missed) ++currentHitIndex;
  if (event == MoveCueEvent::missed) hasErrors = true;
}

NodeStatus ExecuteCueSequence::OnUpdate() {
  const int count = static_cast<int>(cueList.size());
  if (currentPlayIndex < count) {
    timer -= static_cast<float>(engine::Time().deltaTime);
    // The timer begins at 0, so a new task spawns its first cue on its first update; three cues at
    // an interval of 1 come at about 0, 1 and 2 seconds.
    if (timer <= 0) {
      timer = cueInterval;
      SpawnLegacyCue(cueList[static_cast<std::size_t>(currentPlayIndex)].cue);
      ++currentPlayIndex;
    }
    return NodeStatus::Running;
  }
  // The last cues may still be on their way when all have been spawned. An empty list falls
  // through to here and succeeds at once.
  if (currentHitIndex < count) return NodeStatus::Running;
  Unsubscribe();
  return hasErrors ? NodeStatus::Failure : NodeStatus::Success;
}

void ExecuteCueSequence::OnStop() {
  // Cut short (the player left): the listener must not outlive the sequence.
  Unsubscribe();
}

void ExecuteCueSequence::Unsubscribe() {
  if (listener_) Kordo::MoveCueControllerBase::onMoveCueEvent->Remove(listener_);
  listener_ = 0;
}

NodeStatus PlayerPrompt::OnExecute() {
  starting = true;
  return NodeStatus::Running;
}

NodeStatus PlayerPrompt::OnUpdate() {
  auto* anchor = *AvatarAnchor::instance;
  auto* instructor = anchor ? anchor->avatarController.Get() : nullptr;
  // The first update only starts the voice, and whether it still plays is first asked on the next
  // one. With no instructor the prompt therefore succeeds on its second update.
  if (starting) {
    starting = false;
    if (!voiceClipId.empty()) {
      if (instructor) instructor->PlayVoiceClip(voiceClipId);
      // The words show as well, for whoever plays without sound.
      if (auto* events = Global::Get<GlobalEvents>()) {
        events->DisplayMessage(voiceClipId, MessagePosition::CENTER);
      }
    }
    return NodeStatus::Running;
  }
  return instructor && instructor->IsPlayingVoice() ? NodeStatus::Running : NodeStatus::Success;
}

NodeStatus SelectAvatar::OnUpdate() {
  if (auto* anchor = *AvatarAnchor::instance) anchor->isActive = true;
  return NodeStatus::Success;
}

NodeStatus SelectPlayer::OnUpdate() {
  if (auto* anchor = *AvatarAnchor::instance) anchor->isActive = false;
  return NodeStatus::Success;
}

NodeStatus SetAvatarIK::OnUpdate() {
  if (auto* anchor = *AvatarAnchor::instance) anchor->enableIk = ikEnabled;
  return NodeStatus::Success;
}

NodeStatus StartNewTutorial::OnUpdate() {
  auto* machine = *GameStateManager::instance;
  auto* state = machine ? machine->activeState() : nullptr;
  // The tutorial system is sought on the active state's own object, so the step fails when that
  // object carries none.
  auto* tutorials = state ? state->gameObject.GetComponent<GameStateTutorialSystem>() : nullptr;
  if (!tutorials) return NodeStatus::Failure;
  tutorials->SwitchToWorkout(tutorialName);
  return NodeStatus::Success;
}

NodeStatus ReturnToLobby::OnUpdate() {
  EventHub::InvokeString("GameStateMenu");
  return NodeStatus::Success;
}

}  // namespace Zentri::TutorialSystem
