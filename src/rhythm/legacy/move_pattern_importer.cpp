/*
 * Turns choreography text into a pattern, and patterns into workouts whose sequences play them.
 * Text is split into lines and cells; the line number alone decides what a cell means, and the
 * strict number readers throw on bad input, which the line loop catches to end the read. The
 * workout builders wrap each pattern in a sequence and attach music found by track name or
 * supplied by a definition. At play time the sequence looks up the row for its beat cursor and
 * asks the cue factory whether the name can be spawned.
 */
#include "rhythm/legacy/move_pattern_importer.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/records/json.h"
#include "platform/log/log.h"
#include "rhythm/legacy/move_cue_factory.h"

namespace Zentri {

using Imported = MovePatternImporter::MovePatternImported;

namespace {

// Empty cells are kept so that positions stay fixed: "a,,b" gives three cells, and an empty line
// gives one empty cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  while (true) {
    const auto comma = line.find(',', from);
    cells.push_back(line.substr(from, comma == std::string::npos ? comma : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return cells;
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Throws for a missing cell, whereas an empty cell is returned as it is; the header lines rely on
// that difference.
const std::string& Cell(const std::vector<std::string>& cells, std::size_t index) {
  if (index >= cells.size()) {
    throw std::runtime_error("the line has no cell " + std::to_string(index));
  }
  return cells[index];
}

// The whole trimmed text must be used up: "120" passes, but "120.5" stops at the point and throws,
// as does a value too large for 32 bits.
std::int32_t Integer(std::string_view text) {
  const auto trimmed = Trim(text);
  std::int32_t value = 0;
  const auto* end = trimmed.data() + trimmed.size();
  const auto [at, error] = std::from_chars(trimmed.data(), end, value);
  if (trimmed.empty() || error != std::errc() || at != end) {
    throw std::runtime_error("\"" + std::string(text) + "\" is not a whole number");
  }
  return value;
}

double Decimal(std::string_view text) {
  const std::string trimmed(Trim(text));
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(trimmed, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The empty check is needed because a failed conversion leaves `used` at 0, which equals the
  // size of an empty text. Trailing characters, as in "12ab", and infinities are refused too.
  if (trimmed.empty() || used != trimmed.size() || !std::isfinite(value)) {
    throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
  }
  return value;
}

/// The nearest whole number, an exact half going to the even one.
std::int32_t RoundEven(double value) {
  return static_cast<std::int32_t>(std::nearbyint(value));
}

// A text ending in a line feed yields a last empty line, and an empty text yields one empty line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    const auto feed = text.find('\n', from);
    lines.emplace_back(text.substr(from, feed == std::string_view::npos ? feed : feed - from));
    if (feed == std::string_view::npos) break;
    from = feed + 1;
  }
  return lines;
}

// Gives the JSON form its outer object, so the pattern sits under the key "data" for both reading
// and writing.
struct Wrapped {
  Imported data;
  KORDO_FIELDS(data)
};

// `trackLength` here is the length given to the sequence; the pattern keeps its own, which its
// beat total was computed from.
std::shared_ptr<Kordo::Choreography> ChoreographyOf(const Imported& pattern, float trackLength) {
  auto sequence = std::make_shared<MoveSequenceImported>();
  sequence->movePattern = pattern;
  sequence->trackLength = trackLength;
  auto choreography = std::make_shared<Kordo::Choreography>();
  choreography->_moves = sequence;
  choreography->_syncSourceBpm._bpm = static_cast<float>(pattern.bpm);
  choreography->_syncSourceBpm._firstBeatOffset = pattern.startDelay;
  return choreography;
}

engine::Ref<engine::AudioClip> RegistryClip(const std::string& name) {
  auto* registry = *Kordo::Content::instance;
  return registry ? registry->FindMusicTrack(name) : engine::Ref<engine::AudioClip>{};
}

/// A workout of one song whose music the registry holds under the track's name; none without
/// that music. `timed` gives the song the length of its clip.
std::shared_ptr<Kordo::Workout> OneSongWorkout(const Imported& pattern, bool timed) {
  // The clip is looked up first because a timed song reads its length from it; an untimed one gets
  // 0.
  auto clip = RegistryClip(pattern.trackName);
  if (!clip) return nullptr;
  auto workout = std::make_shared<Kordo::Workout>();
  auto choreography = ChoreographyOf(pattern, timed ? static_cast<float>(clip->Length()) : 0);
  choreography->_musicClip = clip;
  workout->name = pattern.workoutName;
  workout->_workoutName = pattern.workoutName;
  workout->_musicStyle = pattern.trackStyle;
  workout->_authorName = pattern.instructor;
  workout->_choreos.push_back(choreography);
  return workout;
}

}  // namespace

Imported MovePatternImporter::CreatePatternFromText(const std::vector<std::string>& lines) {
  Imported pattern;
  for (std::size_t number = 0; number < lines.size(); ++number) {
    try {
      const auto cells = Cells(lines[number]);
      switch (number) {
        case 0:
          pattern.trackName = Cell(cells, 0);
          pattern.trackStyle = Cell(cells, 1);
          break;
        case 1:
          pattern.workoutName = Cell(cells, 0);
          break;
        case 2:
          if (!Cell(cells, 0).empty()) pattern.workoutPositionIndex = Integer(cells[0]);
          break;
        case 3:
          if (!Cell(cells, 1).empty()) pattern.bpm = Integer(cells[1]);
          break;
        case 4:
          if (!Cell(cells, 2).empty()) pattern.trackLength = static_cast<float>(Decimal(cells[2]));
          break;
        case 5:
          if (!Cell(cells, 1).empty()) {
            // The cell reads like "Delay : 1500"; its first eight characters are a caption.
            const std::string& delay = cells[1];
            // "Delay : 1500" leaves "1500", stored as 1.5 seconds. A cell of eight characters or
            // fewer leaves nothing, which `Decimal` refuses.
            const std::string milliseconds = delay.size() > 8 ? delay.substr(8) : std::string();
            pattern.startDelay = static_cast<float>(Decimal(milliseconds) / 1000.0);
          }
          break;
        case 6:
          pattern.secondsPerBeat = Cell(cells, 2);
          break;
        case 7:
          pattern.totalBeats =
              RoundEven(static_cast<double>(pattern.trackLength) * pattern.bpm + 0.5);
          break;
        case 8:
          pattern.instructor = Cell(cells, 0);
          break;
        case 9:
        case 10:
          break;
        default:
          // A row such as "x,12,x,Jab" supplies beat 12 and the name "Jab". Short or incomplete
          // rows are skipped without ending the read.
          if (cells.size() < 4 || cells[1].empty() || cells[3].empty()) break;
          // Rows beyond the total are dropped. If tempo or length was left empty the total is 0,
          // so no row with a positive beat is kept.
          if (const int beat = Integer(cells[1]); beat <= pattern.totalBeats) {
            pattern.moveData.push_back({beat, cells[3]});
          }
          break;
      }
    } catch (const std::exception& e) {
      platform::Log::Warning("CSV processing error {}, line={}: {}", pattern.trackName, number,
                             e.what());
      break;
    }
  }
  return pattern;
}

Imported MovePatternImporter::CreatePatternFromText(std::string_view text) {
  // Only the very first character is tested, so white space before the brace makes the text read
  // as lines.
  if (!text.empty() && text.front() == '{') return Imported::FromJson(text);
  return CreatePatternFromText(SplitLines(text));
}

Imported MovePatternImporter::LoadPatternFromCsv(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    platform::Log::Warning("CSV processing error {}: the file cannot be read", path.string());
    return {};
  }
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.emplace_back(Trim(line));
  return CreatePatternFromText(lines);
}

Imported Imported::FromJson(std::string_view json) {
  Wrapped wrapped;
  std::string error;
  // A failed read is only logged; the caller gets the pattern as the reader left it.
  if (!engine::FromJson(json, wrapped, &error)) {
    platform::Log::Warning("CSV processing error: the JSON form does not read: {}", error);
  }
  return wrapped.data;
}

std::string Imported::ToJson() const {
  return engine::ToJson(Wrapped{*this});
}

// The song length stays 0 here, and the track name doubles as the leaderboard id.
std::shared_ptr<Kordo::Workout> MovePatternImporter::LoadWorkoutFromCSV(
    const std::filesystem::path& path) {
  const auto pattern = LoadPatternFromCsv(path);
  auto workout = OneSongWorkout(pattern, false);
  if (workout) workout->_leaderboardId = pattern.trackName;
  return workout;
}

std::shared_ptr<Kordo::Workout> MovePatternImporter::CreateWorkoutFromText(
    const std::string& text) {
  return OneSongWorkout(CreatePatternFromText(SplitLines(text)), true);
}

std::shared_ptr<Kordo::Workout> MovePatternImporter::CreateWorkoutFromDefinition(
    Kordo::WorkoutDefinition& definition) {
  // Changes the caller's definition: a non-empty `choreoCSV` replaces the raw texts that the loop
  // below reads.
  if (!definition.choreoCSV.empty()) definition.choreoCSVRaw = definition.choreoCSV;
  auto workout = std::make_shared<Kordo::Workout>();
  workout->name = definition.workoutName;
  workout->_workoutName = definition.workoutName;
  workout->_workoutId = definition.workoutId;
  workout->_musicStyle = definition.musicStyle;
  workout->_authorName = definition.authorName;
  workout->_calPerKgPerSec = definition.calPerKgPerSec;
  workout->_workoutStyle = definition.workoutStyle;
  workout->_leaderboardId = definition.leaderboardId;
  workout->isNew = definition.isNew;
  workout->hasJumps = definition.hasJumps;
  workout->hasSquats = definition.hasSquats;
  const bool byPath = !definition.choreoAudoPath.empty();
  for (std::size_t i = 0; i < definition.choreoCSVRaw.size(); ++i) {
    const auto pattern = CreatePatternFromText(SplitLines(definition.choreoCSVRaw[i]));
    // Every text needs its clip, even when its music is loaded by path later.
    const auto clip = i < definition.choreoAudio.size() ? definition.choreoAudio[i]
                                                        : engine::Ref<engine::AudioClip>{};
    // Either a clip or a path at the same index is enough. With three texts, two clips and no
    // paths, the third logs choreography 3 and the whole workout is given up.
    if (!clip && !(byPath && i < definition.choreoAudoPath.size())) {
      platform::Log::Error("Workout {} has no music for its choreography {}",
                           definition.workoutName, i + 1);
      return nullptr;
    }
    auto choreography = ChoreographyOf(pattern, clip ? static_cast<float>(clip->Length()) : 0);
    // A path takes precedence over a clip, which then only lends its length; without a clip the
    // length is 0.
    if (byPath && i < definition.choreoAudoPath.size()) {
      choreography->_audioClipPath = definition.choreoAudoPath[i];
    } else {
      choreography->_musicClip = clip;
    }
    workout->_choreos.push_back(choreography);
  }
  return workout;
}

// Replaces whatever builders the two registry hooks held before.
void MovePatternImporter::ServeContentRegistry() {
  *Kordo::Content::createWorkoutFromDefinition = [](Kordo::WorkoutDefinition& definition) {
    return CreateWorkoutFromDefinition(definition);
  };
  *Kordo::Content::createWorkoutFromText = [](const std::string& text) {
    return CreateWorkoutFromText(text);
  };
}

// Rows must be in rising beat order, since the search stops at the first later beat. When several
// rows share the beat, the last one with a valid name wins.
std::optional<Kordo::MoveId> MoveSequenceImported::GetCurrentMove() {
  std::optional<Kordo::MoveId> move;
  auto& factory = MoveCueFactory::Instance();
  for (const auto& row : movePattern.moveData) {
    if (row.beat > currentBeat) break;
    if (row.beat == currentBeat && factory.IsValidMoveCue(row.cueName)) {
      move = Kordo::MoveId(row.cueName, currentStance);
    }
  }
  return move;
}

// Compares with the last row's beat whether or not its name is valid, and stays true once the
// cursor has passed it.
bool MoveSequenceImported::IsOnLastMove() const {
  if (movePattern.moveData.empty()) return true;
  return currentBeat >= movePattern.moveData.back().beat;
}

}  // namespace Zentri
