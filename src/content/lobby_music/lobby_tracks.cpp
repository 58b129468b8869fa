/*
 * Filters the library down to the tracks the lobby may play and draws the next one by its index in
 * that filtered list.
 */
#include "content/lobby_music/lobby_tracks.h"

namespace Zentri::SoundEffects {

WorkoutDefinition::TrackDefinitionList LobbyTracks(
    const WorkoutDefinition::TrackDefinitionList& library) {
  WorkoutDefinition::TrackDefinitionList tracks;
  for (const auto& track : library) {
    if (!track || track->tagLibTitle.empty()) continue;
    if (track->locationMode == WorkoutDefinition::LocationMode::Workouts ||
        track->locationMode == WorkoutDefinition::LocationMode::Downloadable) {
      tracks.push_back(track);
    }
  }
  return tracks;
}

int NextLobbyTrackIndex(int count, int lastIndex, engine::Random& random) {
  if (count <= 0) return -1;
  // With a single track the loop below could never leave index 0, so that case is answered here.
  if (count == 1) return 0;
  int index = lastIndex;
  while (index == lastIndex) index = random.Range(0, count);
  return index;
}

}  // namespace Zentri::SoundEffects
