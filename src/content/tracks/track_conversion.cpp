// The track library's conversion of a player's MP3, M4A or Ogg file into the wav it analyses.
#include "content/tracks/track_data_manager.h"

namespace Zentri::WorkoutDefinition {

void TrackDataManager::ConvertToWav(const std::string&, const std::string&, LocationMode,
                                    ImportAnswer answer) {
  ImportFailed("There is no audio converter", answer);
}

}  // namespace Zentri::WorkoutDefinition
