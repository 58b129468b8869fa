// The audio-thread half of the mixer: a fixed set of voices that read clip samples, resample
// them to the output rate and sum them into stereo blocks, counting every sample it renders.
// The main thread steers it only through commands; it never locks and never allocates.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/audio/command_ring.h"

namespace engine {

enum class AudioCommandType : std::uint8_t {
  Start,      // a new voice in `voice`, with everything below
  SetParams,  // gains, pitch, loop and group of a running voice
  Schedule,   // moves a voice's start to `startSample`, if it has not started yet
  Pause,
  Resume,
  Seek,  // `position` in clip frames
  Stop,
  GroupGain,  // `group` gets the linear gain `gainLeft`
};

struct AudioCommand {
  AudioCommandType type = AudioCommandType::Stop;
  int voice = 0;
  std::uint32_t generation = 0;
  const float* samples = nullptr;
  int channels = 1;
  std::int64_t frames = 0;
  int clipRate = 48000;
  int group = 0;
  float gainLeft = 1;
  float gainRight = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  std::int64_t startSample = 0;  // on the mixer clock; at or before now means at once
  double position = 0;
};

/// What the audio thread last said about one voice.
enum class VoicePhase : std::uint8_t { Waiting, Audible, Ended };

class AudioRenderer {
 public:
  static constexpr int kMaxVoices = 96;
  static constexpr int kMaxGroups = 32;
  static constexpr int kChannels = 2;

  explicit AudioRenderer(int sampleRate);

  // Main thread.
  /// False when the ring is full; the command is lost.
  bool Push(const AudioCommand& command) { return commands_.Push(command); }
  void Commit() { commands_.Commit(); }
  std::uint64_t NextSequence() const { return commands_.NextSequence(); }
  /// Whether the audio thread has applied the command with that sequence number.
  bool Applied(std::uint64_t sequence) const { return commands_.Consumed() > sequence; }
  /// Only while no audio thread renders: moves to another output rate, keeping the clock's time.
  void ChangeRate(int sampleRate);

  // Audio thread (or the main thread while no audio thread renders).
  /// Applies what was committed, then renders `frames` stereo frames into `out`.
  void Render(float* out, int frames);
  /// Applies what was committed without rendering.
  void ApplyCommitted();

  // Any thread.
  int SampleRate() const { return sampleRate_; }
  /// The mixer clock: samples rendered so far.
  std::int64_t SamplesRendered() const { return rendered_.load(std::memory_order_acquire); }
  struct VoiceStatus {
    std::uint32_t generation;
    VoicePhase phase;
    double position;  // clip frames
  };
  VoiceStatus Status(int voice) const;

 private:
  struct Voice {
    bool active = false;
    std::uint32_t generation = 0;
    const float* samples = nullptr;
    int channels = 1;
    std::int64_t frames = 0;
    int clipRate = 48000;
    int group = 0;
    float gainLeft = 1, gainRight = 1;        // the voice's own, before its group
    float currentLeft = 0, currentRight = 0;  // what the last block ended on
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool started = false;
    std::int64_t startSample = 0;
    double position = 0;
  };
  struct Published {
    std::atomic<std::uint64_t> state{0};  // generation << 8 | phase
    std::atomic<double> position{0};
  };

  void Apply(const AudioCommand& command);
  void RenderVoice(Voice& voice, float* out, int frames, std::int64_t blockStart);
  void Publish(int index, VoicePhase phase);

  int sampleRate_;
  std::array<Voice, kMaxVoices> voices_{};
  std::array<float, kMaxGroups> groupGains_{};
  std::array<Published, kMaxVoices> published_{};
  std::atomic<std::int64_t> rendered_{0};
  CommandRing<AudioCommand, 4096> commands_;
};

}  // namespace engine
