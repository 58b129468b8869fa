// The scene singleton that turns a move action into a flying cue: it keeps the idle and active
// pools of cue objects (filled ahead, one batch per frame), finds each lane's marker, starts the
// flight, tracks the player's stance, pauses and parks all cues and takes finished ones back.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "music/moves/move_action.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/timeline/move_action_to_cue_map.h"

namespace Zentri::Kordo {

/// A cue template for a move type and the hand it is built for (`Both`: any hand).
using CueTemplate = MusicActions::MoveActionToCueMap::ActionMap;

class MoveCueFactoryKordo : public engine::Component {
 public:
  engine::Ref<engine::GameObject> moveCueRoot;
  engine::Ref<engine::GameObject> idleCueRoot;
  float playerReach = 0.35f;
  float spawnZ = 14;
  bool _isTutorial = false;
  engine::AnimationCurve heightCurve;
  float beatInterval = 0.5f;
  /// The templates of the current look, by move type and hand.
  MusicActions::MoveActionToCueMap cueMap;
  /// Which look the templates build; each room asks for its own.
  int cueLook = 0;
  std::vector<engine::Ref<MoveCueControllerBase>> _activeMoveCues;
  std::vector<engine::Ref<MoveCueControllerBase>> _idleMoveCues;
  std::unordered_map<std::string, engine::Ref<CueTargetIdentifier>> targetPositions;
  Stance currentStance = Stance::Left;

  static inline engine::Static<MoveCueFactoryKordo*> instance;

  /// The pool key, e.g. "Left_Boxing_Jab_high"; lane markers carry the same key.
  static std::string CueDataToString(CueHand hand, MusicActions::MoveType moveType,
                                     CueTargetIdentifier::Height height);
  std::string CueDataToString(const MusicActions::MoveAction& moveAction) const;

  void Spawn(const MusicActions::MoveAction& moveAction);
  /// Re-applies the cue colours and, when the idle pool is empty, starts a batch fill.
  void PopulateCache();
  void PopulateCacheForMove(const MusicActions::MoveAction& moveAction, int count);
  /// Takes the templates of another look. The cues in flight and in the pool were made from the
  /// old ones, so they go, and the next fill makes new ones. Nothing when `look` is current or
  /// `templates` is empty.
  void UseLook(int look, std::vector<CueTemplate> templates);
  void DisableActiveCues();
  /// Halts every cue in flight where it is, or lets them fly on. A pause of the game also takes
  /// them out of sight (`hide`); a lesson that holds a cue for the player to hit leaves it shown.
  void PauseAll(bool on, bool hide = true);
  void OnCueFinished(MoveCueControllerBase& moveCue);
  void SwitchStance();
  void SetBPM(float bpm) { beatInterval = 60.0f / bpm; }
  /// The newest cue in flight; only valid while one is.
  MoveCueControllerBase& latestCue() const { return *_activeMoveCues.back(); }
  bool IsFilling() const { return filling_; }
  /// Whether the scripted tutorial runs: its messages show and failed punches only flash.
  bool isTutorial() const { return _isTutorial; }

  /// The older collection interface: there is one collection, always 0, and no names.
  int activeCueCollection() const { return 0; }
  void activeCueCollection(int /*collection*/) {}
  int cueCollectionCount() const { return 0; }
  const std::vector<std::string>& cueCollectionNames() const {
    static const std::vector<std::string> none;
    return none;
  }
  /// Cue objects are never thrown away; kept for the callers of the older interface.
  void RemoveCachedCues() {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine FillBatches();
  MoveCueControllerBase* MakeCue(const MusicActions::MoveAction& moveAction,
                                 const std::string& key);
  MoveCueControllerBase* GetMoveFromCache(const MusicActions::MoveAction& moveAction);
  void Park(MoveCueControllerBase& cue);
  bool filling_ = false;
  /// The looks of the cues in flight put out of sight by a pause, to show again on resume.
  std::vector<engine::Ref<engine::MeshRenderer>> hiddenWhilePaused_;
};

}  // namespace Zentri::Kordo
