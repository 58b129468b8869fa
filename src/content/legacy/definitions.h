// The older content as the scenes author it: a workout definition (the header of a name-based
// workout with its choreography texts and music), a survival definition (its script and the
// music segments the script names), and the holder that lists them in a scene. A ".workout" file
// in the player's workout folder is a workout definition written as JSON.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/workouts/workout_id.h"
#include "content/workouts/workout_playlist.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/records/record.h"

namespace Zentri::Kordo {

namespace Library = ::Zentri::WorkoutDefinition;

class WorkoutDefinition : public engine::Component {
 public:
  /// A ".workout" file: the header, and the names of its choreography texts and music files,
  /// which lie in the same folder.
  struct Importer {
    std::string workoutName;
    std::int32_t workoutStyle = 0;
    std::string authorName;
    std::string musicStyle;
    std::string leaderboardId;
    bool isNew = false;
    float unlockXP = 0;
    bool hasSquats = false;
    bool hasJumps = false;
    std::vector<std::string> choreoCSV;
    std::vector<std::string> choreoAudio;

    KORDO_FIELDS(workoutName, workoutStyle, authorName, musicStyle, leaderboardId, isNew, unlockXP,
                 hasSquats, hasJumps, choreoCSV, choreoAudio)
  };

  std::string workoutName;
  Library::WorkoutId workoutId;
  Library::WorkoutStyle workoutStyle = Library::WorkoutStyle::Undefined;
  std::string authorName;
  float calPerKgPerSec = 0;
  std::string musicStyle;
  std::string leaderboardId;
  bool isNew = false;
  float unlockXP = 0;
  bool hasSquats = false;
  bool hasJumps = false;
  /// Choreography texts set with the definition; when present they replace choreoCSVRaw.
  std::vector<std::string> choreoCSV;
  std::vector<engine::Ref<engine::AudioClip>> choreoAudio;
  /// Packed audio resources of the music, loaded by each choreography on first use.
  std::vector<std::string> choreoAudoPath;
  /// Choreography texts read from files.
  std::vector<std::string> choreoCSVRaw;

  /// Reads the file as an Importer and keeps nothing: the answer is always false. A file that is
  /// missing is logged.
  static bool Import(const std::string& filename);
  /// Loads the music of every packed resource path, logging each clip's name.
  void LoadAudioFiles();
};

class SurvivalDefinition : public engine::Component {
 public:
  /// A stretch of survival music: the key the script names it by, the music, its tempo and what
  /// boxing to it costs.
  struct ProceduralSegment {
    std::string key;
    /// The music's name; survival music is packed under "Kordo/Survival/".
    std::string musicClip;
    float bpm = 0;
    float calPerKgPerSec = 0;

    KORDO_FIELDS(key, musicClip, bpm, calPerKgPerSec)
  };

  /// Where survival music is packed.
  static constexpr const char* kMusicFolder = "Kordo/Survival/";

  std::string workoutName;
  Library::WorkoutId workoutId;
  std::string authorName;
  std::string musicStyle;
  std::string leaderboardId;
  bool isNew = false;
  float unlockXP = 0;
  bool hasSquats = false;
  bool hasJumps = false;
  /// Seconds from the start of a segment's music to its first beat.
  float beatStartOffset = 0.006f;
  /// The script, one step per line.
  std::string playSequence;
  std::vector<ProceduralSegment> proceduralSegments;

  /// The first segment whose key equals `name`; null when none has it.
  const ProceduralSegment* GetSegmentByName(const std::string& name) const;
  /// Seconds of the segment's music, read from the packed file once; 0 (logged) when it cannot
  /// be read.
  double ClipLength(const ProceduralSegment& segment) const;

  /// Reads the definition from its JSON text; false (logged) when it does not read. The id is the
  /// one of its name.
  bool LoadFromJson(const std::string& text);

  // The stored form, as the content build writes it.
  KORDO_FIELDS(workoutName, authorName, musicStyle, leaderboardId, isNew, unlockXP, hasSquats,
               hasJumps, beatStartOffset, playSequence, proceduralSegments)

 private:
  mutable std::unordered_map<std::string, double> clipLengths_;
};

/// The scene object "WorkoutsHolder" lists the definitions of a scene.
class DefinitionHolder : public engine::Component {
 public:
  std::vector<engine::Ref<SurvivalDefinition>> survivals;
  std::vector<engine::Ref<WorkoutDefinition>> workouts;
};

}  // namespace Zentri::Kordo
