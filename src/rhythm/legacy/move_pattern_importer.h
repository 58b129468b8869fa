// The older choreography text of one song: header lines (track, style, class, tempo, length,
// start delay, instructor) and rows of beat and move name, comma separated; or its JSON form. The
// reader never throws: a line it cannot read ends the read with a warning and keeps the rows
// before it. The builders turn such texts into the older, name-based workouts.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/legacy/content_registry.h"
#include "content/legacy/move_id.h"
#include "engine/records/record.h"

namespace Zentri {

struct MovePatternImporter {
  struct MoveDataImported {
    std::int32_t beat = 0;
    std::string cueName;
    bool operator==(const MoveDataImported&) const = default;
    KORDO_FIELDS(beat, cueName)
  };

  struct MovePatternImported {
    std::string trackName;
    std::string trackStyle;
    std::string workoutName;
    std::string instructor;
    std::int32_t workoutPositionIndex = 0;
    std::int32_t bpm = 0;
    float trackLength = 0;
    float startDelay = 0;
    std::string secondsPerBeat;
    std::int32_t totalBeats = 0;
    std::vector<MoveDataImported> moveData;

    KORDO_FIELDS(trackName, trackStyle, workoutName, instructor, workoutPositionIndex, bpm,
                 trackLength, startDelay, secondsPerBeat, totalBeats, moveData)

    static MovePatternImported FromJson(std::string_view json);
    std::string ToJson() const;
  };

  static MovePatternImported CreatePatternFromText(const std::vector<std::string>& lines);
  /// The JSON form when the text starts with "{", else its lines split at line feeds.
  static MovePatternImported CreatePatternFromText(std::string_view text);
  /// Each line trimmed of white space at both ends.
  static MovePatternImported LoadPatternFromCsv(const std::filesystem::path& path);

  static std::shared_ptr<Kordo::Workout> LoadWorkoutFromCSV(const std::filesystem::path& path);
  static std::shared_ptr<Kordo::Workout> CreateWorkoutFromText(const std::string& text);
  static std::shared_ptr<Kordo::Workout> CreateWorkoutFromDefinition(
      Kordo::WorkoutDefinition& definition);
  /// Lets the content registry build its workouts through these builders.
  static void ServeContentRegistry();
};

/// A song's imported choreography: the row of the cursor's beat, played in one stance.
class MoveSequenceImported : public Kordo::MoveSequenceBase {
 public:
  MovePatternImporter::MovePatternImported movePattern;
  Stance currentStance = Stance::Left;
  float trackLength = 0;

  std::optional<Kordo::MoveId> GetCurrentMove() override;
  /// Also true for a pattern without rows, which has nothing left to play.
  bool IsOnLastMove() const override;
  bool IsOnLastIndex() const override { return IsOnLastMove(); }
  void Step() override { ++currentBeat; }
  void Rewind() override { currentBeat = 0; }
  int MoveCount() const override { return static_cast<int>(movePattern.moveData.size()); }
};

}  // namespace Zentri
