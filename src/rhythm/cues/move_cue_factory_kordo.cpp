/*
 * Spawns cues for move actions from a pool and takes them back when their flight ends. One text
 * key of hand, move and height ties it together: it names the pooled object, finds an idle cue and
 * finds the lane marker. Awake collects the markers, Start prepares the two roots and begins
 * filling the pool, and Spawn moves a cue from the idle list to the active one. OnCueFinished and
 * DisableActiveCues bring cues back through Park. The current stance decides which hand an action
 * means, so it also affects the keys.
 */
#include "rhythm/cues/move_cue_factory_kordo.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "rhythm/visuals/move_cue_color_swatch.h"

namespace Zentri::Kordo {

using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;

namespace {
const char* HandName(CueHand hand) {
  switch (hand) {
    case CueHand::Left:
      return "Left";
    case CueHand::Right:
      return "Right";
    case CueHand::None:
      return "None";
    case CueHand::Both:
      return "Both";
  }
  return "None";
}

// The counts are a starting stock and no limit: when no idle cue matches, GetMoveFromCache builds
// another.
struct Batch {
  MoveType moveType;
  MoveChannel channel;
  int count;
};
// What a class usually asks for at once, made ahead so that play never builds a cue.
constexpr Batch kBatches[] = {
    {MoveType::Boxing_Block, MoveChannel::Kordo_Center, 2},
    {MoveType::Boxing_Squat, MoveChannel::Kordo_Center, 10},
    {MoveType::StanceChange, MoveChannel::Kordo_Center, 1},
    {MoveType::Boxing_Jab, MoveChannel::Kordo_Front, 8},
    {MoveType::Boxing_Hook, MoveChannel::Kordo_Front, 8},
    {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front, 8},
    {MoveType::Boxing_Dodge, MoveChannel::Kordo_Front, 2},
    {MoveType::Boxing_Jab, MoveChannel::Kordo_Back, 8},
    {MoveType::Boxing_Hook, MoveChannel::Kordo_Back, 8},
    {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Back, 8},
    {MoveType::Boxing_Dodge, MoveChannel::Kordo_Back, 2},
    {MoveType::Boxing_Jab, MoveChannel::Kordo_Front_Low, 8},
    {MoveType::Boxing_Hook, MoveChannel::Kordo_Front_Low, 8},
    {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front_Low, 8},
    {MoveType::Boxing_Jab, MoveChannel::Kordo_Back_Low, 8},
    {MoveType::Boxing_Hook, MoveChannel::Kordo_Back_Low, 8},
    {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Back_Low, 8},
};

bool IsLow(MoveChannel channel) {
  return channel == MoveChannel::Kordo_Front_Low || channel == MoveChannel::Kordo_Center_Low ||
         channel == MoveChannel::Kordo_Back_Low;
}
}  // namespace

// Markers and cues must both get their keys here, since any difference in the text leaves a cue
// without a lane.
std::string MoveCueFactoryKordo::CueDataToString(CueHand hand, MoveType moveType,
                                                 CueTargetIdentifier::Height height) {
  return std::string(HandName(hand)) + "_" + MusicActions::ToString(moveType) + "_" +
         (height == CueTargetIdentifier::Height::low ? "low" : "high");
}

std::string MoveCueFactoryKordo::CueDataToString(const MoveAction& moveAction) const {
  // The hand is worked out from the stance at the time of the call, so one action can yield
  // different keys before and after a switch.
  const auto hand = static_cast<CueHand>(moveAction.ToHand(currentStance));
  return CueDataToString(hand, moveAction.moveType,
                         IsLow(moveAction.moveChannel) ? CueTargetIdentifier::Height::low
                                                       : CueTargetIdentifier::Height::high);
}

void MoveCueFactoryKordo::Awake() {
  targetPositions.clear();
  // Must run before the targets are switched off below, as this search does not ask for inactive
  // objects.
  for (auto* marker : gameObject.GetComponentsInChildren<CueTargetIdentifier>()) {
    const auto key = CueDataToString(marker->hand, marker->action, marker->height);
    // On a duplicate key emplace keeps the first marker, and the later one is only logged.
    if (!targetPositions.emplace(key, *marker).second) {
      platform::Log::Error("Two cue targets share the key {}", key);
    }
  }
  if (auto* targets = transform.Find("CueTargets")) targets->gameObject.SetActive(false);
}

void MoveCueFactoryKordo::Start() {
  instance = this;
  _activeMoveCues.clear();
  _idleMoveCues.clear();
  _isTutorial = false;
  if (auto* on = transform.Find("On")) moveCueRoot = on->gameObject;
  if (auto* off = transform.Find("Off")) idleCueRoot = off->gameObject;
  if (!moveCueRoot) moveCueRoot = engine::World::Current().CreateObject("On", &transform);
  if (!idleCueRoot) idleCueRoot = engine::World::Current().CreateObject("Off", &transform);
  moveCueRoot->SetActive(true);
  // Cues are hidden by hanging them below this inactive root, not by switching each one off.
  idleCueRoot->SetActive(false);
  beatInterval = 0.5f;
  currentStance = Stance::Left;
  PopulateCache();
}

void MoveCueFactoryKordo::OnDestroy() {
  // Another factory may have taken over the pointer by now, and its entry must stay.
  if (*instance == this) instance = nullptr;
}

void MoveCueFactoryKordo::PopulateCache() {
  if (auto* materials = *KordoMoveCueMaterialManager::instance) materials->SetCueColours();
  if (_idleMoveCues.empty()) {
    filling_ = true;
    StartRoutine(FillBatches());
  }
}

// Makes one batch per frame, so the 113 cues are spread over 17 frames instead of stalling one.
engine::Routine MoveCueFactoryKordo::FillBatches() {
  co_await engine::NextFrame();
  bool first = true;
  for (const auto& batch : kBatches) {
    if (!first) co_await engine::NextFrame();
    first = false;
    PopulateCacheForMove(MoveAction(batch.moveType, batch.channel), batch.count);
  }
  filling_ = false;
}

MoveCueControllerBase* MoveCueFactoryKordo::MakeCue(const MoveAction& moveAction,
                                                    const std::string& key) {
  // Before the factory has started there is nowhere to keep a cue.
  if (!idleCueRoot) return nullptr;
  auto* object = cueMap.GetCue(moveAction, currentStance, &idleCueRoot->transform);
  if (!object) return nullptr;
  auto* cue = object->GetComponent<MoveCueControllerBase>();
  if (!cue) return nullptr;
  // The name is the pool key, not a label: renaming a cue would hide it from GetMoveFromCache and
  // break the lane lookup in Spawn.
  object->name = key;
  return cue;
}

void MoveCueFactoryKordo::PopulateCacheForMove(const MoveAction& moveAction, int count) {
  const auto key = CueDataToString(moveAction);
  for (int i = 0; i < count; ++i) {
    auto* cue = MakeCue(moveAction, key);
    if (!cue) continue;
    cue->Reset();
    _idleMoveCues.emplace_back(*cue);
    cue->transform.SetParent(&idleCueRoot->transform, false);
  }
}

MoveCueControllerBase* MoveCueFactoryKordo::GetMoveFromCache(const MoveAction& moveAction) {
  const auto key = CueDataToString(moveAction);
  MoveCueControllerBase* cue = nullptr;
  // Entries whose object has been destroyed are skipped, since the reference is tested before the
  // name is read.
  auto it = std::find_if(_idleMoveCues.begin(), _idleMoveCues.end(),
                         [&](const auto& c) { return c && c->gameObject.name == key; });
  if (it != _idleMoveCues.end()) {
    cue = it->Get();
    _idleMoveCues.erase(it);
  } else {
    cue = MakeCue(moveAction, key);
  }
  if (cue) cue->Reset();
  return cue;
}

void MoveCueFactoryKordo::Spawn(const MoveAction& moveAction) {
  // Happens before the check for None, so an empty action still clears the large text.
  CueSession::Get().SetBigText("");
  if (moveAction.moveType == MoveType::None) return;
  auto* cue = GetMoveFromCache(moveAction);
  if (!cue) return;
  cue->MissedThreshold = 0;
  // Survival shortens the flight through the timeline's shared offset: it takes 2 s minus that.
  cue->_speedNormalized =
      static_cast<float>(1.0 / (2.0 - *MusicActions::MusicActionSequencer::travelTimeCue));
  cue->PlayerReach = playerReach;
  auto target = targetPositions.find(cue->gameObject.name);
  if (target == targetPositions.end() || !target->second) {
    platform::Log::Error("No target found for {}/{}", cue->gameObject.name, moveAction.ToString());
    return;
  }
  const glm::vec3 lane = target->second->GetPosition();
  // Done before the cue is shown: a first call ends by switching the hints off, which would undo
  // what OnEnable turns on.
  cue->Initialise(static_cast<CueHand>(moveAction.ToHand(currentStance)));
  cue->moveAction = moveAction;
  cue->SpawnPosition = {lane.x, lane.y, spawnZ};
  cue->_heightCurve = heightCurve;
  cue->transform.SetParent(&moveCueRoot->transform, false);
  cue->gameObject.SetActive(true);
  cue->PlayerReach = playerReach;
  // Listed before Trigger raises the spawned event, so that a listener which ends the cue or
  // clears the field already finds it here.
  _activeMoveCues.emplace_back(*cue);
  cue->Trigger();
  // An action performed after it fell due starts its cue as far along as it would be by now.
  if (const double late = *MusicActions::MusicActionSequencer::performingLateBy; late > 0) {
    // Trigger has just set the distance to 0, so this must follow it. An action 0.3 s late at
    // speed 0.5 starts at 0.15 of the way.
    cue->_distanceNormalized = static_cast<float>(late) * cue->_speedNormalized;
    cue->transform.SetLocalPosition(cue->CalcPos());
  }
}

void MoveCueFactoryKordo::Park(MoveCueControllerBase& cue) {
  _idleMoveCues.emplace_back(cue);
  cue.Reset();
  cue.transform.SetParent(&idleCueRoot->transform, false);
  // Raised last, when the cue is already back in the pool. Its moveAction is still that of the
  // finished flight, as the base Reset() leaves it alone.
  cue.TriggerEvent(MoveCueControllerBase::MoveCueEvent::destroy);
}

void MoveCueFactoryKordo::OnCueFinished(MoveCueControllerBase& moveCue) {
  auto it = std::find_if(_activeMoveCues.begin(), _activeMoveCues.end(),
                         [&](const auto& c) { return c.Get() == &moveCue; });
  // A returning cue reports to both factories, so one that is unknown here is normal. The check
  // also keeps a cue that was already parked from entering the pool twice.
  if (it == _activeMoveCues.end()) return;
  _activeMoveCues.erase(it);
  Park(moveCue);
}

void MoveCueFactoryKordo::DisableActiveCues() {
  // The list is moved out first because Park raises an event, and a listener that spawns or
  // finishes a cue would otherwise change the list under the loop.
  auto active = std::move(_activeMoveCues);
  _activeMoveCues.clear();
  for (auto& cue : active) {
    if (auto* c = cue.Get()) Park(*c);
  }
  currentStance = Stance::Left;
}

void MoveCueFactoryKordo::UseLook(int look, std::vector<CueTemplate> templates) {
  // An empty set is refused, as it would leave nothing to build cues from.
  if (look == cueLook || templates.empty()) return;
  // Parking the active cues first puts them in the idle list, so the loop below destroys those of
  // the old look that were in flight too.
  DisableActiveCues();
  for (auto& cue : _idleMoveCues) {
    if (auto* c = cue.Get()) engine::Destroy(c->gameObject);
  }
  // The pool starts empty for the new look; Spawn builds cues on demand unless PopulateCache is
  // called again.
  _idleMoveCues.clear();
  cueMap.actionMap = std::move(templates);
  cueLook = look;
}

void MoveCueFactoryKordo::PauseAll(bool on, bool hide) {
  for (auto& cue : _activeMoveCues) {
    if (auto* c = cue.Get()) c->_paused = on;
  }
  // A paused cue halts where it is, out of sight: its glow would shine through the pause menu
  // in front of it. It shows again where it halted when play resumes.
  if (on) {
    // Without hiding, the cues stay visible where they halted.
    if (!hide) return;
    for (auto& cue : _activeMoveCues) {
      auto* c = cue.Get();
      if (!c) continue;
      for (auto* renderer : c->gameObject.GetComponentsInChildren<engine::MeshRenderer>(false)) {
        // Renderers that were already off are not recorded, so resuming does not turn them on. A
        // second pause call records nothing twice for the same reason.
        if (!renderer->IsEnabled()) continue;
        renderer->SetEnabled(false);
        hiddenWhilePaused_.emplace_back(*renderer);
      }
    }
    return;
  }
  for (auto& renderer : hiddenWhilePaused_) {
    // A cue may have been destroyed during the pause, for example by UseLook, so each reference is
    // tested.
    if (auto* r = renderer.Get()) r->SetEnabled(true);
  }
  hiddenWhilePaused_.clear();
}

void MoveCueFactoryKordo::SwitchStance() {
  // Only Left and Right swap. Rest shows its message and remains Rest, and FromCue changes
  // nothing.
  switch (currentStance) {
    case Stance::Rest:
      CueSession::Get().SetBigText("MESSAGE_REST");
      break;
    case Stance::Left:
    case Stance::Right: {
      const auto next = currentStance == Stance::Left ? Stance::Right : Stance::Left;
      CueSession::Get().SetStance(next);
      // Later spawns use the new stance for their hand and key; cues in flight keep theirs.
      currentStance = next;
      break;
    }
    case Stance::FromCue:
      break;
  }
}

}  // namespace Zentri::Kordo
