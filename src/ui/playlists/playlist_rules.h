// The small rules the playlist editor, the track picker and the file browser show their rows by:
// clock texts, names cut from paths, which library tracks the picker offers, and the training
// intensity's cycle and text keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/workouts/workout_playlist.h"
#include "profiles/account/profile_settings.h"

namespace Zentri::WorkoutDefinition {
class TrackDefinition;
}

namespace Zentri::Kordo::UI {

/// "mm:ss" of whole minutes and seconds, cut down (187.9 s reads 03:07); empty for a negative
/// or unknown length.
std::string ClockText(double seconds);
/// The seconds the prober printed: a bare decimal number, blanks around it allowed; nothing for
/// any other text.
std::optional<double> ParseSeconds(std::string_view text);
/// What a row calls a file or folder: the text after the last "/" or "\"; the whole text when it
/// holds neither or ends with one (a drive or the root).
std::string NameAfterLastSeparator(std::string_view path);

/// Whether the picker offers `track` under `genre`: it shares a bit with the genre (any track
/// under None), has a title, and comes with the game, an editor or a package.
bool PickerOffers(const WorkoutDefinition::TrackDefinition& track,
                  WorkoutDefinition::TrackGenre genre);

/// Easy, Medium, Hard, then Easy again.
Profiles::TrainingDifficulty NextDifficulty(Profiles::TrainingDifficulty difficulty);
/// "Easy", "Medium" or "Hard".
std::string_view DifficultyName(Profiles::TrainingDifficulty difficulty);
/// `prefix` + the name in capitals: "MYCLASSES_INTENSITY_HARD".
std::string DifficultyKey(std::string_view prefix, Profiles::TrainingDifficulty difficulty);

}  // namespace Zentri::Kordo::UI
