/*
 * Turns a track, a path, a number or a difficulty into the text or the yes/no answer that a menu
 * row shows. The functions keep no state, so they can be called in any order. ClockText and
 * ParseSeconds answer unusable input with an empty result instead of an error, and DifficultyKey
 * builds its key on DifficultyName.
 */
#include "ui/playlists/playlist_rules.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "content/tracks/track_definition.h"

namespace Zentri::Kordo::UI {

using WorkoutDefinition::LocationMode;
using WorkoutDefinition::TrackGenre;

std::string ClockText(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return {};
  const auto whole = static_cast<long long>(std::floor(seconds));
  const long long minutes = whole / 60;
  const long long rest = whole - minutes * 60;
  std::string text;
  if (minutes < 10) text += '0';
  text += std::to_string(minutes);
  text += ':';
  if (rest < 10) text += '0';
  text += std::to_string(rest);
  return text;
}

std::optional<double> ParseSeconds(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t\r\n");
  text = text.substr(first, last - first + 1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text after the number leaves `end` short of the last character, so "12s" is refused whole.
  // from_chars also reads "inf" and "nan", which the finite check turns away.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string NameAfterLastSeparator(std::string_view path) {
  const auto cut = path.find_last_of("/\\");
  if (cut == std::string_view::npos || cut + 1 == path.size()) return std::string(path);
  return std::string(path.substr(cut + 1));
}

bool PickerOffers(const WorkoutDefinition::TrackDefinition& track, TrackGenre genre) {
  const auto bits = static_cast<std::int32_t>(genre);
  // Zero genre bits skip the test. Otherwise one shared bit is enough: genre 2 passes a mask of 6
  // (6 & 2 = 2) and fails a mask of 5.
  if (bits != 0 && (bits & static_cast<std::int32_t>(track.genreMask)) == 0) return false;
  if (track.tagLibTitle.empty()) return false;
  switch (track.locationMode) {
    case LocationMode::Workouts:
    case LocationMode::Editor:
    case LocationMode::Downloadable:
      return true;
    default:
      return false;
  }
}

Profiles::TrainingDifficulty NextDifficulty(Profiles::TrainingDifficulty difficulty) {
  // Counts on the three values being numbered 0 to 2 in cycle order: 2 becomes (2 + 1) % 3 = 0.
  return static_cast<Profiles::TrainingDifficulty>((static_cast<int>(difficulty) + 1) % 3);
}

std::string_view DifficultyName(Profiles::TrainingDifficulty difficulty) {
  switch (difficulty) {
    case Profiles::TrainingDifficulty::Medium:
      return "Medium";
    case Profiles::TrainingDifficulty::Hard:
      return "Hard";
    default:
      return "Easy";
  }
}

std::string DifficultyKey(std::string_view prefix, Profiles::TrainingDifficulty difficulty) {
  std::string key(prefix);
  for (const char c : DifficultyName(difficulty)) {
    key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return key;
}

}  // namespace Zentri::Kordo::UI
