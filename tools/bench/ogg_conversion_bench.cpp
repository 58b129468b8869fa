// Decoding a song's music from a package against the reference command-line decoder on the same
// file: the conversion should take no more than 1.15 times as long. The conversion also counts how
// many copies of the song's samples stay in memory once its clip is made: one, the clip's.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/packages/ogg_conversion.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "platform/files/file_system.h"
#include "platform/process/process.h"

namespace {

constexpr int kSongSeconds = 180;

/// A file that is removed when the run ends.
struct TemporaryFile {
  std::filesystem::path path;
  ~TemporaryFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

/// Three minutes of stereo music stand-in (a chord over soft noise), encoded once per run.
const std::filesystem::path& Song() {
  static const TemporaryFile song = [] {
    auto file = std::filesystem::temp_directory_path() /
                ("kordo-bench-song-" + std::to_string(getpid()) + ".ogg");
    auto encoder = platform::Process::Start(
        {.arguments = {"ffmpeg",
                       "-v",
                       "error",
                       "-y",
                       "-f",
                       "lavfi",
                       "-i",
                       "aevalsrc=0.3*sin(2*PI*220*t)+0.2*sin(2*PI*277*t)+0.1*sin(2*PI*330*t)|"
                       "0.3*sin(2*PI*165*t)+0.2*sin(2*PI*440*t):s=44100:d=" +
                           std::to_string(kSongSeconds),
                       "-f",
                       "lavfi",
                       "-i",
                       "anoisesrc=a=0.05:d=" + std::to_string(kSongSeconds),
                       "-filter_complex",
                       "amix=inputs=2:duration=first",
                       "-ac",
                       "2",
                       "-c:a",
                       "libvorbis",
                       "-q:a",
                       "5",
                       file.string()}});
    if (encoder) encoder->Wait();
    return TemporaryFile{file};
  }();
  return song.path;
}

std::vector<std::uint8_t> SongBytes() {
  const auto text = platform::ReadFile(Song());
  return text ? std::vector<std::uint8_t>(text->begin(), text->end()) : std::vector<std::uint8_t>{};
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void ConvertSong(benchmark::State& state) {
  engine::VirtualClock clock;
  engine::World world({.clock = &clock});
  const auto bytes = SongBytes();
  if (bytes.empty()) {
    state.SkipWithError("the song could not be encoded");
    return;
  }
  double copies = 0;
  for (auto _ : state) {
    const auto before = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> decoded{false};
    Zentri::DLC::OggConversion conversion;
    conversion.onOggConvertedEvent.Add([&decoded] {
      decoded.store(true);
      decoded.notify_one();
    });
    conversion.ConvertFromOgg(bytes);
    decoded.wait(false);  // asleep, so the worker has the core to itself as the decoder does
    auto clip = conversion.CreateAudioClipFromOgg("OggFile");
    conversion.Dispose();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!clip) {
      state.SkipWithError(conversion.Error().c_str());
      return;
    }
    const auto clipBytes = static_cast<double>(clip->Data()->size() * sizeof(float));
    copies = static_cast<double>(ResidentBytes() - before) / clipBytes;
    world.DestroyAsset(*clip);
    clock.Advance(world.time.fixedDeltaTime);
    world.Frame();
  }
  state.counters["copies"] = copies;
  state.counters["song_seconds"] = kSongSeconds;
}

void ReferenceDecoder(benchmark::State& state) {
  const auto& song = Song();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto decoder = platform::Process::Start(
        {.arguments = {"oggdec", "--quiet", "--output", "/dev/null", song.string()}});
    if (!decoder) {
      state.SkipWithError(decoder.ErrorMessage().c_str());
      return;
    }
    decoder->Wait();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (decoder->ExitCode() != 0) {
      state.SkipWithError("the reference decoder failed");
      return;
    }
  }
}

}  // namespace

BENCHMARK(ConvertSong)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReferenceDecoder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
