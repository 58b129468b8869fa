// The song editor's beat grid while it scrolls: a five-minute song of some 8,000 cells, scrolled
// half a beat every frame (or standing still), each frame laid out, meshed and drawn as the
// window would draw it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "authoring/song_editor.h"
#include "content/tracks/track_definition.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "music/actions/music_action.h"
#include "platform/gl/headless_context.h"
#include "scenes/editors/beat_grid.h"
#include "scenes/kit/desk.h"

namespace {

using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;
using Zentri::WorkoutDefinition::TrackData;
using Zentri::WorkoutDefinition::TrackDataState;
using Zentri::WorkoutDefinition::TrackDefinition;

void ScrollingTheBeatGrid(benchmark::State& state) {
  std::string error;
  auto context = platform::HeadlessContext::Open(error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::VirtualClock clock;
  engine::World world({.clock = &clock});
  auto& renderer = world.GetService<engine::Renderer>();
  if (!renderer.Attach(*context, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  renderer.SetScreen({1280, 720}, false);
  renderer.drawEachFrame = true;

  // 300 s at 140 BPM: 700 beats, 1,401 cells in each of the six rows, a cue on every other one.
  auto track = std::make_shared<TrackDefinition>();
  track->trackId.trackId = "bench";
  track->bpm = 140;
  track->duration = 300;
  track->trackData = std::make_unique<TrackData>();
  track->trackData->trackDataState = TrackDataState::Ready;
  track->waveTextureData.assign(700 * 42, 90);
  Zentri::WorkoutDefinition::SongDefinition song;
  song.trackDefinition = track;
  song.musicActionList.emplace();
  const MoveType moves[] = {MoveType::Boxing_Jab, MoveType::Boxing_Hook, MoveType::Boxing_Block};
  for (int beat = 0; beat < 700; ++beat) {
    const auto channel = static_cast<MoveChannel>(beat % 6);
    song.EditMoveAction(channel, static_cast<float>(beat), moves[beat % 3], 140, 0);
  }

  auto& canvas = Kit::Desk::ScreenCanvas("SongGrid", 11);
  auto& songs = canvas.AddComponent<Zentri::WorkoutEditor::SongEditor>();
  songs.stripWidth = 1160;
  auto& strip = Kit::Desk::Area("Strip", canvas, {0, 1}, {1, 1}, {120, -72}, {0, 0});
  Kit::Desk::Paint(strip, glm::vec4(1));
  auto& area = Kit::Desk::Area("BeatGrid", canvas, {0, 0}, {1, 1}, {120, 30}, {0, -80});
  auto& grid = area.AddComponent<Zentri::Editors::BeatGrid>();
  grid.editor = songs;
  songs.EditSong(song);
  for (int i = 0; i < 4; ++i) {
    clock.Advance(world.time.fixedDeltaTime);
    world.Frame();
  }
  if (!songs.initComplete) {
    state.SkipWithError("the song did not open");
    return;
  }
  double scroll = 0;
  for (auto _ : state) {
    scroll += static_cast<double>(state.range(0));
    if (scroll > songs.ContentWidth() - 1160) scroll = 0;
    songs.scrollPixels = scroll;
    clock.Advance(world.time.fixedDeltaTime);
    world.Frame();
  }
  state.counters["cells_drawn"] = grid.DrawnCells();
  state.counters["cells_in_song"] = 6 * 1401;
}
// 0 pixels a frame is the same frame standing still, for the drawing's own cost.
BENCHMARK(ScrollingTheBeatGrid)->Arg(0)->Arg(21)->Unit(benchmark::kMillisecond);

}  // namespace
