// Writes a song's music actions without a choreographer. Training walks the beats of the song's
// analysed beat structure and lays move sequences onto them, chosen by the energy of each beat's
// segment and the player's difficulty, then thins out cues that come too close. Survival follows
// the script of its definition: each segment step fills every beat of a stretch of music with
// moves from random sequences of the step's intensity, between messages and level steps.
#pragma once

#include <span>
#include <vector>

#include "content/legacy/definitions.h"
#include "content/workouts/workout_playlist.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "music/actions/music_action.h"
#include "music/beats/beat_info.h"
#include "rhythm/choreography/sequence_collection.h"

namespace Zentri::Procedural::V1 {

class MusicActionFactory : public engine::Component {
 public:
  /// How many script steps a survival timeline is expanded from.
  static constexpr int kScriptSteps = 300;
  /// Survival draws among the first this many sequences of a list.
  static constexpr int kSurvivalDraws = 7;

  static inline engine::Static<MusicActionFactory*> instance{nullptr};

  /// The survival definition the scene gives it: its script and its segments.
  engine::Ref<Kordo::SurvivalDefinition> survivalDef;
  int moveIndex = 0;
  const MoveActionSequence* currentPattern = nullptr;
  int SurvivalLevel = 0;

  void Awake() override;
  void OnDestroy() override;

  /// Generates every song of the workout, storing each list in the song.
  void GenerateActionSequence(GameMode gameMode, WorkoutDefinition::WorkoutPlaylist& workout,
                              int difficulty);
  void GenerateActionSequence(GameMode gameMode, WorkoutDefinition::SongDefinition& song,
                              int difficulty);

  /// The song's actions from its track's analysed beats; empty (logged) when the track has none.
  void GenerateSongActionListTraining(WorkoutDefinition::SongDefinition& song, int difficulty);
  /// The training moves on `beats`, after the tempo and audio actions of the track.
  MusicActions::MusicActionList TrainingActions(std::span<const BeatInfo> beats, float bpm,
                                                int difficulty);
  /// The song's actions from the survival script.
  void GenerateSongActionListSurvival(WorkoutDefinition::SongDefinition& song);
  MusicActions::MusicActionList SurvivalActions();

  /// The next survival beat's moves at that intensity: on through the current pattern, or a new
  /// pattern drawn at random, never the same twice in a row. Empty when the collection has no
  /// list of that intensity with enough sequences.
  std::vector<MusicActions::MoveAction> GetCurrentMove(int intensity);

 private:
  /// Whether survival can draw at that intensity; logs why not.
  bool CanDraw(int intensity) const;
};

/// The intensity of an energy level at difficulty d: UltraLow 0, Low d + 1, Medium d + 2, High
/// d + 3, anything else -1.
int GetIntensity(Segment::EnergyLevel energyLevel, int difficulty);
/// The moves of the sequence on beat `index`, in stored order.
std::vector<MusicActions::MoveAction> GetMoveActionsByIndex(const MoveActionSequence& sequence,
                                                            int index);
/// Sorts by start time and drops cues closer than half a beat to the cue before them: a punch
/// after anything goes, a squat or block after a punch takes the punch's place, and two squats or
/// blocks both stay. Each cue is compared with the one before it, removed or not.
MusicActions::MusicActionList& ValidateActionList(MusicActions::MusicActionList& actionList,
                                                  float bpm);

}  // namespace Zentri::Procedural::V1
