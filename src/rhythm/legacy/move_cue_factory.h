// The older, name-based cue factory: it spawns a cue for a move id from a collection of cue
// templates named by move, at the start and for the hand that the spawn calibration gives, and
// expands compound moves into several cues at once or one after another. The tree tutorials
// spawn through it; the newer factory serves the music actions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/legacy/game_calibration.h"
#include "rhythm/legacy/move_demo.h"

namespace Zentri {

class MoveCueCollection : public engine::Component {
 public:
  struct PrefabPerStance {
    std::string moveId;
    /// By stance: 0 serves Left, 1 Right.
    std::array<engine::Template, 2> prefab;
  };
  std::string collectionName;
  std::vector<PrefabPerStance> entries;

  bool IsValidMove(const std::string& name) const;
  /// A new cue from the first entry of that name in the stance's template; null without one.
  Kordo::MoveCueControllerBase* InstantiateCue(const std::string& name, Stance stance,
                                               engine::Transform* parent) const;
};

class CompoundMove : public engine::Component {
 public:
  std::vector<std::string> componentMoveId;
  std::vector<std::string> sequencedMoveId;
  float sequenceLengthBeats = 1;
};

class MoveCueFactory : public engine::Component {
 public:
  static inline engine::Static<MoveCueFactory*> instance;
  /// The factory; when there is none, a new object "MoveCueFactory" with one, which has no
  /// collection list and so takes every name.
  static MoveCueFactory& Instance();
  static constexpr std::array<const char*, 3> STANCE_VIEW_TEXT = {"LEFT foot forward",
                                                                  "RIGHT foot forward", ""};

  engine::Ref<GameCalibration> _calibrationManager;
  engine::Ref<engine::GameObject> _moveCueRoot;
  engine::Ref<engine::GameObject> _idleCueRoot;
  float _playerReach = 0.42f;
  float _spawnZ = 12;
  bool _isTutorial = false;
  engine::AnimationCurve _heightCurve;
  float beatInterval = 0.5f;
  std::vector<engine::Ref<Kordo::MoveCueControllerBase>> _activeMoveCues;
  std::vector<engine::Ref<Kordo::MoveCueControllerBase>> _idleMoveCues;
  std::vector<engine::Ref<CompoundMove>> compoundMoves;
  int _activeCueCollection = 0;
  std::vector<engine::Ref<MoveCueCollection>> moveCueCollections;
  bool _compoundLock = false;
  int cueCollectionCount = 0;
  std::vector<std::string> cueCollectionNames;

  void Spawn(MoveId moveId);
  void PauseAll(bool on);
  void HitAll();
  /// Takes back a cue it spawned; any other is left alone.
  void OnCueFinished(Kordo::MoveCueControllerBase& cue);
  /// Every active and idle cue goes, and both lists empty.
  void RemovedCachedCues();
  void PopulateCache();
  /// True without any collection list; else whether a collection or a compound move has it.
  bool IsValidMoveCue(const std::string& name) const;
  CompoundMove* ReturnCompoundMove(const std::string& name) const;
  std::vector<MoveId> ReturnSequencedMove(const CompoundMove& compoundMove, Stance stance) const;
  /// The stance of the template to use: Rest takes Left and FromCue the current stance.
  Stance PickStance(const MoveId& moveId) const;
  void SetBPM(float bpm) { beatInterval = 60.0f / bpm; }
  Kordo::MoveCueControllerBase* latestCue() const;
  int activeCueCollection() const { return _activeCueCollection; }
  /// Only 0 to count - 1; other values are ignored.
  void activeCueCollection(int collection);
  /// The global stance, read where it is kept; Left without a source.
  static inline engine::Static<std::function<Stance()>> currentStance;
  /// Whether this factory has no collection list at all (every name is valid then).
  bool noCollectionList = false;

  void Start() override;
  void OnDestroy() override;

 private:
  void SpawnSingle(const MoveId& moveId);
  engine::Routine SpawnSequenced(std::vector<MoveId> moves, float seconds);
  Kordo::MoveCueControllerBase* MakeCue(const MoveId& moveId, engine::Transform* parent);
};

}  // namespace Zentri
