// The registry of the older content: the name-based workouts, the survival definitions, the
// workout definitions that become workouts, and the music clips the name-based choreography looks
// up by name. It is a scene component of "Content" that others look for: start-up gives it a
// frame to appear, the menus wait for contentLoaded, the results find a survival's leaderboard in
// it, and the procedural survival choreography reads its survival definition.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/legacy/definitions.h"
#include "content/legacy/workout.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri::Kordo {

class Content : public engine::Component {
 public:
  /// Builds a workout from a definition or from a choreography text; the name-based choreography
  /// sets them. Null answers mean no workout.
  using DefinitionBuilder = std::function<std::shared_ptr<Workout>(WorkoutDefinition&)>;
  using TextBuilder = std::function<std::shared_ptr<Workout>(const std::string& text)>;

  static inline engine::Static<Content*> instance{nullptr};
  static inline engine::Static<DefinitionBuilder> createWorkoutFromDefinition;
  static inline engine::Static<TextBuilder> createWorkoutFromText;
  /// The packed folder of the workouts that ship as choreography texts.
  static constexpr const char* kReleaseFolder = "Workouts/Release";

  std::vector<std::shared_ptr<Workout>> _workouts;
  std::vector<engine::Ref<SurvivalDefinition>> _survivals;
  std::vector<engine::Ref<WorkoutDefinition>> workoutsDefs;
  std::vector<engine::Ref<engine::AudioClip>> musicTracks;
  bool contentLoaded = false;
  /// Makes LoadExtraContent log the move rate of every workout.
  bool evaluateComplexity = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadContent() { contentLoaded = true; }
  /// Appends a workout for every choreography text of the release folder.
  void LoadCoreContent();
  /// Takes the definitions of the scene's "WorkoutsHolder", imports the player's ".workout"
  /// files and builds a workout from every definition, sorted by length.
  engine::Routine LoadExtraContent();
  /// Reads the workout texts of "NewWorkoutPlaylists" in the packed data, logging each name.
  void LoadNewFormatWorkoutsTest();
  /// The same for the "*.txt" files of the writable folder's "NewWorkoutPlaylists".
  void LoadNewFormatWorkoutsFromData();

  /// The survival definition of that workout id; null when none has it.
  SurvivalDefinition* FindSurvival(const Library::WorkoutId& workoutId) const;
  /// The first music clip of that name; empty when there is none.
  engine::Ref<engine::AudioClip> FindMusicTrack(const std::string& name) const;

 private:
  /// Reads one ".workout" file into `definition` and builds its workout; false when it cannot.
  engine::Routine ImportWorkoutFile(std::string folder, std::string file,
                                    WorkoutDefinition& definition);
  void AppendBuilt(WorkoutDefinition& definition, const std::string& name);
  void LogComplexity() const;
};

/// Where a file that a ".workout" file names lies: in the same folder. A name that would lead out
/// of it gives none, logged.
std::optional<std::filesystem::path> WorkoutFileEntry(const std::string& folder,
                                                      const std::string& name);

}  // namespace Zentri::Kordo
