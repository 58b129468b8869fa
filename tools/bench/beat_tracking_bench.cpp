// How well the player's songs are analysed, on the shipped songs whose true beats are known from
// their sources: each song re-encoded as MP3, and variants made from it by the converter (slower,
// faster, under noise, after silence, drifting in tempo), go through the converter and the beat
// tracker the game runs. Figures: the F-measure of beats within 70 ms and of downbeats, by
// variant and over all; then the time of a whole analysis of a four-minute song through the
// game's runners, with the longest frame it held up.
//
// Record: beats 0.988 and downbeats 0.989 over all variants, before and after the tempo rule
// learnt to let the percussion keep the faster beat (no shipped song changed its tempo); the
// four-minute import 3.5 to 4.2 s with frames under 13 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/tools/data_folders.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "evaluation.h"
#include "music/beats/beat_structure_madmom.h"
#include "music/tools/ffmpeg_queue.h"
#include "music/tools/madmom_process.h"
#include "music/tools/vamp_process.h"
#include "platform/files/file_system.h"
#include "platform/process/process.h"

namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path SongsFolder() {
  return ProgramFolder().parent_path() / "share" / "kordo" / "songs";
}

/// A folder removed when the run ends.
struct Scratch {
  fs::path path = fs::temp_directory_path() / ("kordo-bench-beats-" + std::to_string(getpid()));
  Scratch() { fs::create_directories(path); }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};
const Scratch& ScratchFolder() {
  static const Scratch scratch;
  return scratch;
}

bool Run(std::vector<std::string> arguments) {
  auto process = platform::Process::Start({.arguments = std::move(arguments)});
  if (!process) return false;
  process->Wait();
  return process->ExitCode() == 0;
}

struct Beat {
  double time;
  int position;
};

/// How a variant moves a true beat of the source.
struct Variant {
  std::string name;
  std::vector<std::string> filter;  // converter arguments between input and output
  std::function<double(double)> moveBeat;
};

// The drift: the song in eight pieces, each played a little faster (and higher) than the one
// before, up to 6 %. Played faster by taking its samples at a higher rate, which moves every
// beat exactly where the arithmetic says.
constexpr int kDriftPieces = 8;
constexpr double kDriftEnd = 1.06;
double DriftFactor(int piece) {
  return 1 + (kDriftEnd - 1) * piece / (kDriftPieces - 1);
}

std::vector<Variant> Variants(double songSeconds) {
  const double piece = songSeconds / kDriftPieces;
  std::string graph;
  for (int i = 0; i < kDriftPieces; ++i) {
    graph += fmt::format("[0:a]atrim={}:{},asetpts=PTS-STARTPTS,asetrate={},aresample=44100[p{}];",
                         piece * i, i + 1 == kDriftPieces ? songSeconds + 10 : piece * (i + 1),
                         44100 * DriftFactor(i), i);
  }
  for (int i = 0; i < kDriftPieces; ++i) graph += fmt::format("[p{}]", i);
  graph += fmt::format("concat=n={}:v=0:a=1", kDriftPieces);
  return {
      {"mp3", {}, [](double t) { return t; }},
      {"slower", {"-af", "atempo=0.9"}, [](double t) { return t / 0.9; }},
      {"faster", {"-af", "atempo=1.25"}, [](double t) { return t / 1.25; }},
      {"noise",
       {"-filter_complex",
        "anoisesrc=color=pink:amplitude=0.15:seed=7[n];[0:a][n]amix=inputs=2:duration=first"},
       [](double t) { return t; }},
      {"silence", {"-af", "adelay=3000:all=1"}, [](double t) { return t + 3; }},
      {"drift",
       {"-filter_complex", graph},
       [piece](double t) {
         double moved = 0;
         int i = 0;
         for (; i + 1 < kDriftPieces && t > piece * (i + 1); ++i) moved += piece / DriftFactor(i);
         return moved + (t - piece * i) / DriftFactor(i);
       }},
  };
}

struct Song {
  std::string name;
  fs::path music;
  double seconds = 0;
  std::vector<Beat> beats;
};

std::vector<Song> ShippedSongs() {
  std::vector<Song> songs;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(SongsFolder(), missing)) {
    if (entry.path().extension() != ".json") continue;
    auto music = entry.path();
    music.replace_extension(".ogg");
    const auto text = platform::ReadFile(entry.path());
    if (!text || !platform::IsFile(music)) continue;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) continue;
    Song song{entry.path().stem().string(), music, json.value("duration", 0.0), {}};
    for (const auto& beat : json["beats"]) song.beats.push_back({beat[0], beat[1]});
    songs.push_back(std::move(song));
  }
  std::sort(songs.begin(), songs.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return songs;
}

struct Figures {
  std::vector<double> beat, downbeat;
  double Mean(const std::vector<double>& v) const {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
  }
};

/// One song in one variant: made as MP3, converted as the game converts, tracked.
void Measure(const Song& song, const Variant& variant, Figures& figures, std::mutex& lock) {
  const auto base = ScratchFolder().path / (song.name + "." + variant.name);
  std::vector<std::string> make = {
      "ffmpeg", "-v", "error", "-nostdin", "-y", "-i", "file:" + song.music.string()};
  make.insert(make.end(), variant.filter.begin(), variant.filter.end());
  make.insert(make.end(), {"-b:a", "192k", "file:" + base.string() + ".mp3"});
  const auto wav = base.string() + ".wav", lines = base.string() + ".txt";
  const bool made =
      Run(make) &&
      Run({"ffmpeg", "-v", "error", "-nostdin", "-y", "-i", "file:" + base.string() + ".mp3", "-ar",
           "44100", "-acodec", "pcm_s16le", "file:" + wav}) &&
      Run({(ProgramFolder() / "kordo-beats").string(), "--beats_per_bar", "4", "single", wav, "-o",
           lines, "-j", "1"});
  std::vector<double> truth, truthDown, found, foundDown;
  for (const auto& beat : song.beats) {
    truth.push_back(variant.moveBeat(beat.time));
    if (beat.position == 1) truthDown.push_back(truth.back());
  }
  if (made) {
    std::ifstream in(lines);
    double time;
    int position;
    while (in >> time >> position) {
      found.push_back(time);
      if (position == 1) foundDown.push_back(time);
    }
  }
  const double beatF = analysis::FMeasure(truth, found).fMeasure;
  const double downF = analysis::FMeasure(truthDown, foundDown).fMeasure;
  std::lock_guard guard(lock);
  figures.beat.push_back(beatF);
  figures.downbeat.push_back(downF);
  if (beatF < 0.9 || downF < 0.8) {
    fmt::print(stderr, "  {} {}: beats {:.3f}, downbeats {:.3f}\n", song.name, variant.name, beatF,
               downF);
  }
  for (const auto& file : {base.string() + ".mp3", wav, lines}) fs::remove(file);
}

/// Every song in every variant, once per run, on three workers.
const std::map<std::string, Figures>& AllFigures() {
  static const std::map<std::string, Figures> all = [] {
    std::map<std::string, Figures> figures;
    const auto songs = ShippedSongs();
    std::vector<std::pair<const Song*, Variant>> work;
    for (const auto& song : songs) {
      for (auto& variant : Variants(song.seconds)) work.emplace_back(&song, std::move(variant));
    }
    std::mutex lock;
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w) {
      workers.emplace_back([&] {
        for (std::size_t i; (i = next++) < work.size();) {
          Figures one;
          Measure(*work[i].first, work[i].second, one, lock);
          std::lock_guard guard(lock);
          auto& into = figures[work[i].second.name];
          into.beat.insert(into.beat.end(), one.beat.begin(), one.beat.end());
          into.downbeat.insert(into.downbeat.end(), one.downbeat.begin(), one.downbeat.end());
          auto& total = figures["all"];
          total.beat.insert(total.beat.end(), one.beat.begin(), one.beat.end());
          total.downbeat.insert(total.downbeat.end(), one.downbeat.begin(), one.downbeat.end());
        }
      });
    }
    for (auto& worker : workers) worker.join();
    return figures;
  }();
  return all;
}

void BeatTracking(benchmark::State& state, const std::string& variant) {
  // The figures are the result; the time they take is not.
  for (auto _ : state) {
    state.PauseTiming();
    benchmark::DoNotOptimize(AllFigures());
    state.ResumeTiming();
  }
  const auto found = AllFigures().find(variant);
  if (found == AllFigures().end() || found->second.beat.empty()) {
    state.SkipWithError("no shipped songs were found; build the content first");
    return;
  }
  const auto& figures = found->second;
  state.counters["beat_F"] = figures.Mean(figures.beat);
  state.counters["downbeat_F"] = figures.Mean(figures.downbeat);
  state.counters["songs"] = double(figures.beat.size());
}

BENCHMARK_CAPTURE(BeatTracking, mp3, std::string("mp3"))->Iterations(1);
BENCHMARK_CAPTURE(BeatTracking, slower, std::string("slower"))->Iterations(1);
BENCHMARK_CAPTURE(BeatTracking, faster, std::string("faster"))->Iterations(1);
BENCHMARK_CAPTURE(BeatTracking, noise, std::string("noise"))->Iterations(1);
BENCHMARK_CAPTURE(BeatTracking, silence, std::string("silence"))->Iterations(1);
BENCHMARK_CAPTURE(BeatTracking, drift, std::string("drift"))->Iterations(1);
BENCHMARK_CAPTURE(BeatTracking, all, std::string("all"))->Iterations(1);

/// A four-minute MP3 of the shipped songs one after another.
fs::path FourMinuteSong() {
  const auto path = ScratchFolder().path / "four minutes of my own.mp3";
  if (platform::IsFile(path)) return path;
  std::vector<std::string> make = {"ffmpeg", "-v", "error", "-nostdin", "-y"};
  const auto songs = ShippedSongs();
  int inputs = 0;
  for (const auto& song : songs) {
    make.insert(make.end(), {"-i", "file:" + song.music.string()});
    if (++inputs == 3) break;
  }
  make.insert(make.end(), {"-filter_complex", fmt::format("concat=n={}:v=0:a=1", inputs), "-t",
                           "240", "-b:a", "192k", "file:" + path.string()});
  return inputs > 0 && Run(make) ? path : fs::path();
}

/// From the player's MP3 to a built beat structure, through the game's runners in a world on
/// the real clock: conversion, tracker, energies, segments.
void AnalysisOfAFourMinuteMp3(benchmark::State& state) {
  const auto song = FourMinuteSong();
  if (song.empty()) {
    state.SkipWithError("the four-minute song could not be made");
    return;
  }
  const auto home = ScratchFolder().path / "home";
  Tools::DataFolders::Set(home / "data", home / "share");
  double longestFrame = 0;
  bool failed = false;
  for (auto _ : state) {
    engine::RealClock clock;
    engine::World world({.clock = &clock});
    // The world's statics start afresh with each world.
    *Zentri::MadmomProcess::BinaryPath = (ProgramFolder() / "kordo-beats").string();
    *Zentri::VampProcess::defaultToolPath = (ProgramFolder() / "kordo-vamp").string();
    auto& tools = world.CreateObject("AudioTools");
    auto& converter = tools.AddComponent<Zentri::FFmpegQueue>();
    auto& tracker = tools.AddComponent<Zentri::MadmomProcess>();
    auto& energies = world.CreateObject("Energies").AddComponent<Zentri::VampProcess>();
    auto& segments = world.CreateObject("Segments").AddComponent<Zentri::VampProcess>();
    world.Frame();

    const auto wav = (home / "data" / "TrackData" / "song.wav").string();
    bool converted = false;
    std::unique_ptr<Zentri::BeatStructureMadmom> structure;
    std::string error;
    converter.Queue(
        std::make_shared<Zentri::FFmpegJobConvert>(song.string(), wav, [&](Zentri::FFmpegJob& job) {
          converted = true;
          if (!job._succeeded) {
            error = job._message;
            return;
          }
          structure = std::make_unique<Zentri::BeatStructureMadmom>(
              Zentri::SongToAnalyse{.filePath = wav,
                                    .sourceFileName = song.filename().string(),
                                    .lengthSeconds = 240},
              tracker, segments, energies, [&error](const std::string& e) { error = e; });
          structure->Build();
        }));
    while (error.empty() && !(structure && structure->IsBuilt())) {
      const auto start = std::chrono::steady_clock::now();
      world.Frame();
      longestFrame = std::max(longestFrame, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - start)
                                                .count());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    failed = !error.empty() || !converted;
    if (failed) state.SkipWithError(("the import failed: " + error).c_str());
  }
  if (!failed) state.counters["longest_frame_ms"] = longestFrame;
  Tools::DataFolders::Set({}, {});
}

BENCHMARK(AnalysisOfAFourMinuteMp3)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace
