// Reads arbitrary text as each record the content library stores as JSON: workouts and
// playlists, track definitions, track data with its embedded beat structure, and package
// indexes. Whatever the text, a reader answers yes or no; it must not crash, hang or read out of
// bounds, and a record it accepts writes text that it reads back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/packages/dlc_package.h"
#include "content/tracks/track_data.h"
#include "content/tracks/track_definition.h"
#include "content/workouts/workout_playlist.h"
#include "engine/records/json.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
  T record;
  if (!engine::FromJson(text, record)) return;
  T again;
  if (!engine::FromJson(engine::ToJson(record), again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Zentri::WorkoutDefinition::WorkoutPlaylist workout;
  if (workout.LoadFromJSON(text)) {
    Zentri::WorkoutDefinition::WorkoutPlaylist again;
    if (!again.LoadFromJSON(workout.ToJSON())) std::abort();
  }
  if (auto definition = Zentri::WorkoutDefinition::ParseTrackDefinition(text)) {
    if (!Zentri::WorkoutDefinition::ParseTrackDefinition(engine::ToJson(*definition))) {
      std::abort();
    }
  }
  Zentri::WorkoutDefinition::TrackData track;
  if (engine::FromJson(text, track)) track.LoadBeatStructure();
  RoundTrip<Zentri::DLC::DLCPackage>(text);
  RoundTrip<Zentri::BeatStructureMadmom>(text);
  return 0;
}
