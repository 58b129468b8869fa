// The whole import of a player's four-minute MP3, as the game does it: converted to a wav,
// its beats, energies and parts found by the outside tools, and stored as a track. Reports the
// import's wall time (the aim is under 5 s) and the longest frame the game ran meanwhile (no
// frame should be held up: the tools run beside it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

#include "content/tracks/song_parser.h"
#include "content/tracks/track_data_manager.h"
#include "core/tools/data_folders.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "music/tools/ffmpeg_queue.h"
#include "music/tools/madmom_process.h"
#include "music/tools/vamp_process.h"
#include "platform/process/process.h"

namespace {

using Zentri::WorkoutDefinition::LocationMode;
using Zentri::WorkoutDefinition::SongParser;
using Zentri::WorkoutDefinition::TrackData;
using Zentri::WorkoutDefinition::TrackDataManager;

constexpr int kSongSeconds = 240;

std::filesystem::path Scratch() {
  return std::filesystem::temp_directory_path() /
         ("kordo-bench-import-" + std::to_string(getpid()));
}

/// Four minutes at 124 bpm: a kick on the beat, a hat between, a chord over them, as an MP3.
std::filesystem::path Song() {
  static const auto file = [] {
    auto path = Scratch() / "Four Minutes.mp3";
    std::filesystem::create_directories(path.parent_path());
    // Commas inside a filter's expression are escaped, or they would end its arguments.
    const std::string beat = "0.483871";
    const std::string expression =
        "aevalsrc=0.7*exp(-mod(t\\," + beat + ")*18)*sin(2*PI*55*mod(t\\," + beat +
        "))+0.12*exp(-mod(t+" + beat + "/2\\," + beat +
        ")*60)*sin(2*PI*6000*t)+0.08*sin(2*PI*220*t)+0.06*sin(2*PI*277*t):s=44100:d=" +
        std::to_string(kSongSeconds);
    auto encoder = platform::Process::Start(
        {.arguments = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", expression, "-ac", "2",
                       "-c:a", "libmp3lame", "-b:a", "192k", path.string()}});
    if (encoder) encoder->Wait();
    return path;
  }();
  return file;
}

std::string BesideUs(const std::string& program) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
}

void TrackImportOfAFourMinuteMp3(benchmark::State& state) {
  const auto song = Song();
  *Zentri::MadmomProcess::BinaryPath = BesideUs("kordo-beats");
  *Zentri::VampProcess::defaultToolPath = BesideUs("kordo-vamp");
  double longestFrame = 0;
  double seconds = 0;
  bool imported = true;
  for (auto _ : state) {
    const auto home = Scratch() / "home";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "writable");
    std::filesystem::create_directories(home / "packed");
    Tools::DataFolders::Set(home / "writable", home / "packed");
    // The real clock: a virtual one would wait for the tools before each frame.
    engine::RealClock clock;
    engine::World world{{.clock = &clock}};
    auto& tools = world.CreateObject("Tools");
    tools.AddComponent<Zentri::FFmpegQueue>();
    auto& tracker = tools.AddComponent<Zentri::MadmomProcess>();
    auto& energies = world.CreateObject("Energies").AddComponent<Zentri::VampProcess>();
    auto& segments = world.CreateObject("Segments").AddComponent<Zentri::VampProcess>();
    auto& library = world.CreateObject("Tracks").AddComponent<TrackDataManager>();
    auto& parser = library.gameObject.AddComponent<SongParser>();
    parser._madmomProcess = &tracker;
    parser._vampProcessEnergies = &energies;
    parser._vampProcessSegments = &segments;
    const auto frame = [&] {
      const auto before = std::chrono::steady_clock::now();
      world.Frame();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
      longestFrame = std::max(longestFrame, took.count());
    };
    frame();
    bool done = false;
    bool created = false;
    const auto start = std::chrono::steady_clock::now();
    library.PopulateTrackDataFromAudioFile(song.string(), LocationMode::PlayerData,
                                           [&](const TrackData* data, const std::string&) {
                                             done = true;
                                             created = data != nullptr;
                                           });
    while (!done) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    imported = imported && created;
  }
  std::filesystem::remove_all(Scratch() / "home");
  state.counters["import_s"] = seconds;
  state.counters["longest_frame_ms"] = longestFrame * 1000;
  if (!imported) state.SkipWithError("the song was not imported");
}

BENCHMARK(TrackImportOfAFourMinuteMp3)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
