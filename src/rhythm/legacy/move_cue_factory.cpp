/*
 * Turns a move name into flying cues and keeps them in two lists, active and idle. Spawn splits a
 * compound move into parts, and SpawnSingle takes a cue from the idle list by its key or builds
 * one from the active collection, sets it up and triggers it. OnCueFinished moves it back to the
 * idle list for the next spawn of the same key. Start has to run before cues are spawned, since it
 * clears both lists and provides the two roots that cues hang under.
 */
#include "rhythm/legacy/move_cue_factory.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "platform/log/log.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/timeline/move_action_parser.h"
#include "rhythm/timeline/music_action_sequencer.h"

namespace Zentri {

using Kordo::MoveCueControllerBase;

bool MoveCueCollection::IsValidMove(const std::string& name) const {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const PrefabPerStance& e) { return e.moveId == name; });
}

MoveCueControllerBase* MoveCueCollection::InstantiateCue(const std::string& name, Stance stance,
                                                         engine::Transform* parent) const {
  for (const auto& entry : entries) {
    if (entry.moveId != name) continue;
    // Slot 1 is for Right and slot 0 for every other stance. The first entry with the name
    // decides: if its slot is empty the result is null, and later entries are not tried.
    const auto& build = entry.prefab[stance == Stance::Right ? 1 : 0];
    if (!build) return nullptr;
    auto& object = engine::World::Current().Instantiate(build, parent);
    object.SetActive(true);
    auto* cue = object.GetComponent<MoveCueControllerBase>();
    if (!cue) platform::Log::Info("Crapped out");
    return cue;
  }
  return nullptr;
}

MoveCueFactory& MoveCueFactory::Instance() {
  if (auto* existing = *instance) return *existing;
  auto& object = engine::World::Current().CreateObject("MoveCueFactory");
  auto& made = object.AddComponent<MoveCueFactory>();
  // A factory made on demand has no collections to check names against, so IsValidMoveCue accepts
  // every name.
  made.noCollectionList = true;
  // Registered here already, so that a second call before Start has run finds this factory and
  // does not make another.
  instance = &made;
  return made;
}

void MoveCueFactory::Start() {
  _activeMoveCues.clear();
  _idleMoveCues.clear();
  _isTutorial = false;
  _compoundLock = false;
  instance = this;
  if (auto* on = transform.Find("On")) _moveCueRoot = on->gameObject;
  if (auto* off = transform.Find("Off")) _idleCueRoot = off->gameObject;
  if (!_moveCueRoot) _moveCueRoot = engine::World::Current().CreateObject("On", &transform);
  if (!_idleCueRoot) _idleCueRoot = engine::World::Current().CreateObject("Off", &transform);
  _moveCueRoot->SetActive(true);
  // OnCueFinished parks a cue by moving it under this root and makes no SetActive call of its own.
  _idleCueRoot->SetActive(false);
  if (auto* calibration = transform.Find("GameCalibration")) {
    if (auto* found = calibration->gameObject.GetComponent<GameCalibration>()) {
      _calibrationManager = *found;
    }
  }
  cueCollectionCount = static_cast<int>(moveCueCollections.size());
  // Brings a preset index into range, e.g. 5 with three collections becomes 2; the test avoids a
  // remainder by zero.
  if (cueCollectionCount != 0) _activeCueCollection %= cueCollectionCount;
  cueCollectionNames.clear();
  for (const auto& collection : moveCueCollections) {
    // An empty slot still adds a name, so that names and collections share the same index.
    cueCollectionNames.push_back(collection ? collection->collectionName : std::string());
  }
  beatInterval = 0.5f;
}

void MoveCueFactory::OnDestroy() {
  // Another factory may have registered since; its entry must survive the end of this one.
  if (*instance == this) instance = nullptr;
}

void MoveCueFactory::activeCueCollection(int collection) {
  if (collection >= 0 && collection < cueCollectionCount) _activeCueCollection = collection;
}

// Settles on the stance whose template is built: Rest counts as Left, and FromCue asks the
// callback, or gives Left when none is set.
Stance MoveCueFactory::PickStance(const MoveId& moveId) const {
  switch (moveId._stance) {
    case Stance::Rest:
      return Stance::Left;
    case Stance::FromCue:
      return *currentStance ? (*currentStance)() : Stance::Left;
    default:
      return moveId._stance;
  }
}

bool MoveCueFactory::IsValidMoveCue(const std::string& name) const {
  if (noCollectionList) return true;
  for (const auto& collection : moveCueCollections) {
    if (collection && collection->IsValidMove(name)) return true;
  }
  // Compound moves are looked up by the name of their object, after the collections.
  return ReturnCompoundMove(name) != nullptr;
}

CompoundMove* MoveCueFactory::ReturnCompoundMove(const std::string& name) const {
  for (const auto& compound : compoundMoves) {
    if (compound && compound->gameObject.name == name) return compound.Get();
  }
  return nullptr;
}

std::vector<MoveId> MoveCueFactory::ReturnSequencedMove(const CompoundMove& compoundMove,
                                                        Stance stance) const {
  std::vector<MoveId> moves;
  for (const auto& name : compoundMove.sequencedMoveId) moves.emplace_back(name, stance);
  return moves;
}

MoveCueControllerBase* MoveCueFactory::latestCue() const {
  return _activeMoveCues.empty() ? nullptr : _activeMoveCues.back().Get();
}

void MoveCueFactory::Spawn(MoveId moveId) {
  // A dodge follows the stance the player has now, whatever was asked for. This comes before the
  // key is formed, so the pool is searched for that stance too.
  if (moveId._moveName == "Dodge" && *currentStance) moveId._stance = (*currentStance)();
  if (auto* compound = ReturnCompoundMove(moveId._moveName)) {
    // The components start together, and through SpawnSingle, so a component's name is not looked
    // up as another compound.
    for (const auto& name : compound->componentMoveId) SpawnSingle(MoveId(name, moveId._stance));
    if (!compound->sequencedMoveId.empty()) {
      // The sequence's length is shared out evenly: 4 beats of 0.5 s over 8 moves gives one every
      // 0.25 s.
      const float each = compound->sequenceLengthBeats * beatInterval /
                         static_cast<float>(compound->sequencedMoveId.size());
      StartRoutine(SpawnSequenced(ReturnSequencedMove(*compound, moveId._stance), each));
    }
    return;
  }
  SpawnSingle(moveId);
}

engine::Routine MoveCueFactory::SpawnSequenced(std::vector<MoveId> moves, float seconds) {
  // One sequence at a time: a second one started meanwhile is dropped whole, not queued.
  if (_compoundLock) co_return;
  _compoundLock = true;
  for (const auto& move : moves) {
    Spawn(move);
    // The wait follows the last move as well, so 8 moves at 0.25 s hold the lock for the full 2 s.
    co_await engine::Seconds(seconds);
  }
  _compoundLock = false;
}

MoveCueControllerBase* MoveCueFactory::MakeCue(const MoveId& moveId, engine::Transform* parent) {
  if (_activeCueCollection < 0 ||
      _activeCueCollection >= static_cast<int>(moveCueCollections.size())) {
    return nullptr;
  }
  auto* collection = moveCueCollections[static_cast<std::size_t>(_activeCueCollection)].Get();
  return collection ? collection->InstantiateCue(moveId._moveName, PickStance(moveId), parent)
                    : nullptr;
}

void MoveCueFactory::SpawnSingle(const MoveId& moveId) {
  const auto key = moveId.ToString();
  MoveCueControllerBase* cue = nullptr;
  // The object's name serves as the pool key, holding the text form of the move id; empty
  // references are passed over.
  auto it = std::find_if(_idleMoveCues.begin(), _idleMoveCues.end(),
                         [&](const auto& c) { return c && c->gameObject.name == key; });
  if (it != _idleMoveCues.end()) {
    cue = it->Get();
    // Leaves the idle list before it flies, so the same object cannot be handed out twice.
    _idleMoveCues.erase(it);
  } else if (_idleCueRoot) {
    cue = MakeCue(moveId, &_idleCueRoot->transform);
    if (!cue) {
      platform::Log::Error("No move cue exists with name:{} in collection {}", moveId._moveName,
                           _activeCueCollection);
      return;
    }
    cue->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
  if (!cue) return;
  cue->Reset();
  if (moveId._moveName != "Rest" && !_isTutorial) {
    Kordo::CueSession::Get().SetBigText("");
  }
  cue->gameObject.name = key;
  // A larger `travelTimeCue` shortens the flight: 0.5 leaves 1.5.
  cue->TravelTime(2.0f - static_cast<float>(*MusicActions::MusicActionSequencer::travelTimeCue));
  cue->MissedThreshold = 0;
  cue->PlayerReach = _playerReach;
  // The move the cue asks for, as the counters and statistics know it.
  cue->moveAction = MusicActions::MoveActionParser::ParseMoveId(moveId._moveName, moveId._stance);
  // Without a calibration manager the cue starts at x = 0, y = 0 and is for no hand.
  glm::vec2 xy{0};
  auto hand = Kordo::CueHand::None;
  if (auto* calibration = _calibrationManager.Get()) {
    xy = calibration->GetSpawnPositionXY(moveId);
    hand = calibration->GetHitHand(moveId);
  }
  cue->Initialise(hand);
  // Set apart from Initialise, because a kind may override that and ignore the hand, as
  // MoveCueAtHead does.
  cue->hand = hand;
  cue->_heightCurve = _heightCurve;
  cue->SpawnPosition = {xy.x, xy.y, _spawnZ};
  cue->transform.SetParent(&_moveCueRoot->transform, false);
  cue->gameObject.SetActive(true);
  // Started only now, with travel time, hand, curve and start position all in place.
  cue->Trigger();
  _activeMoveCues.emplace_back(*cue);
}

void MoveCueFactory::PauseAll(bool on) {
  for (auto& cue : _activeMoveCues) {
    if (auto* c = cue.Get()) c->Pause(on);
  }
}

void MoveCueFactory::HitAll() {
  // Loops over a copy: should a hit lead to OnCueFinished, that erases from the active list and
  // would invalidate the iterators.
  auto active = _activeMoveCues;
  for (auto& cue : active) {
    if (auto* c = cue.Get()) c->SimulateHit();
  }
}

void MoveCueFactory::OnCueFinished(MoveCueControllerBase& cue) {
  auto it = std::find_if(_activeMoveCues.begin(), _activeMoveCues.end(),
                         [&](const auto& c) { return c.Get() == &cue; });
  // A cue that is not in flight here is ignored, so a second report cannot put it into the idle
  // list twice.
  if (it == _activeMoveCues.end()) return;
  _activeMoveCues.erase(it);
  _idleMoveCues.emplace_back(cue);
  cue.Reset();
  if (_idleCueRoot) cue.transform.SetParent(&_idleCueRoot->transform, false);
  // Sent last, so that listeners find the cue already reset and back in the idle list.
  cue.TriggerEvent(MoveCueControllerBase::MoveCueEvent::destroy);
}

void MoveCueFactory::RemovedCachedCues() {
  // Cues in flight are joined to the idle ones, so that one loop destroys both.
  for (auto& cue : _activeMoveCues) _idleMoveCues.push_back(cue);
  for (auto& cue : _idleMoveCues) {
    if (auto* c = cue.Get()) engine::Destroy(c->gameObject);
  }
  _activeMoveCues.clear();
  _idleMoveCues.clear();
}

void MoveCueFactory::PopulateCache() {
  // Starts from nothing, so repeated fills do not pile up; cues in flight go too.
  RemovedCachedCues();
  if (_activeCueCollection < 0 ||
      _activeCueCollection >= static_cast<int>(moveCueCollections.size()) || !_idleCueRoot) {
    return;
  }
  const auto* collection = moveCueCollections[static_cast<std::size_t>(_activeCueCollection)].Get();
  if (!collection) return;
  for (const auto& entry : collection->entries) {
    for (Stance stance : {Stance::Right, Stance::Left}) {
      const MoveId id(entry.moveId, stance);
      // Eight for each entry and stance, so ten entries with both templates make 160 cues, all
      // within this call.
      for (int i = 0; i < 8; ++i) {
        auto* cue = MakeCue(id, &_idleCueRoot->transform);
        // The same template would fail again, so the rest of this stance is skipped.
        if (!cue) break;
        cue->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
        // The same key that SpawnSingle searches for; under another name the cue would never be
        // reused.
        cue->gameObject.name = id.ToString();
        cue->Initialise(_calibrationManager ? _calibrationManager->GetHitHand(id)
                                            : Kordo::CueHand::None);
        cue->Reset();
        _idleMoveCues.emplace_back(*cue);
      }
    }
  }
}

}  // namespace Zentri
