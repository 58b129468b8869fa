// The rules of the lobby's background music: which library tracks it may play, and which one
// comes next, so that the player never hears the same track twice in a row when there is a choice.
#pragma once

#include "content/tracks/track_data_manager.h"
#include "engine/core/random.h"

namespace Zentri::SoundEffects {

/// The titled tracks of `library`, in order, that ship with the game or come from a content
/// package; the player's own, editor and workout-builder tracks are never played.
WorkoutDefinition::TrackDefinitionList LobbyTracks(
    const WorkoutDefinition::TrackDefinitionList& library);

/// A uniform draw in [0, count) that differs from `lastIndex` when count > 1; -1 for an empty list.
int NextLobbyTrackIndex(int count, int lastIndex, engine::Random& random);

}  // namespace Zentri::SoundEffects
