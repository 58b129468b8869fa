// An older, name-based workout: a header and its choreographies, one per song, stepped through in
// order with a cursor that stays between uses until rewound. A survival is the endless kind: it
// walks the lines of its definition's script and never ends by itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/legacy/choreography.h"
#include "content/legacy/definitions.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace Zentri::Kordo {

class Workout {
 public:
  std::string name;
  std::string _workoutName;
  Library::WorkoutId _workoutId;
  bool isNew = false;
  bool hasSquats = false;
  bool hasJumps = false;
  Library::WorkoutStyle _workoutStyle = Library::WorkoutStyle::Undefined;
  std::string _authorName;
  /// Calories per kilogram of the player per second.
  float _calPerKgPerSec = 0;
  std::string _musicStyle;
  std::string _leaderboardId;
  engine::Ref<engine::Texture> _thumbnail;
  std::vector<std::shared_ptr<Choreography>> _choreos;

  virtual ~Workout() = default;

  /// The choreography being played; null for a workout without any.
  Choreography* GetCurrentChoreo() const { return _currentChoreo.get(); }
  virtual bool IsOnLastMove() const;
  virtual bool IsOnLastChoreo() const;
  /// On to the next choreography; on the last one, nothing.
  virtual void StepChoreo();
  /// Every choreography back to its start, and the first one current.
  virtual void Rewind();
  /// Seconds of music of all the choreographies.
  virtual double GetTotalTime() const;
  std::optional<MoveId> GetCurrentMove() const;

 protected:
  int _currentChoreoIndex = 0;
  std::shared_ptr<Choreography> _currentChoreo;
};

class Survival : public Workout {
 public:
  /// What a survival counts as for sorting by length: it never ends.
  static constexpr double kEndlessSeconds = 59999;

  engine::Ref<SurvivalDefinition> survivalDefinition;
  bool loopEternally = true;
  /// The current line of the script.
  int proceduralIndex = 0;
  int survivalLevel = 0;
  std::vector<std::string> sequenceSteps;
  /// Sources that play the segments' music; stopped when a definition is set.
  std::vector<engine::Ref<engine::AudioSource>> audioSources;

  /// Takes the definition's name, id, leaderboard and script, starts on an empty choreography
  /// and stops every source.
  void SetDefinition(SurvivalDefinition& definition);

  bool IsOnLastMove() const override { return false; }
  bool IsOnLastChoreo() const override { return false; }
  /// On to the next step of the script, through its jumps and past its labels. A script that
  /// jumps to a missing label stays on the jump, and one that would run past its end stays on
  /// its last line; both are logged.
  void StepChoreo() override;
  double GetTotalTime() const override { return kEndlessSeconds; }
};

}  // namespace Zentri::Kordo
