// The sound card's output stream: opens the default device for interleaved float samples and
// calls a render function on the device's own thread whenever it wants the next block.
#pragma once

#include <functional>
#include <string>

namespace platform {

class AudioDevice {
 public:
  /// Fills `frames` frames of interleaved samples (Channels() to a frame). Runs on the audio
  /// thread: it must not lock or allocate.
  using Render = std::function<void(float* out, int frames)>;

  struct Options {
    int sampleRate = 48000;
    int blockFrames = 512;
    /// An SDL audio driver by name; empty takes the system's choice (or SDL_AUDIODRIVER).
    std::string driver;
  };

  AudioDevice() = default;
  ~AudioDevice() { Close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Opens the default output in stereo; the device may choose another rate or block size. It
  /// stays silent until Start, so the caller can adapt to what it got. On failure logs one line
  /// and returns false, and the caller goes on without sound.
  bool Open(Render render, const Options& options);
  /// From now on the render function is called.
  void Start();
  /// Stops the stream; once it returns, the render function is not called again.
  void Close();

  bool IsOpen() const { return device_ != 0; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  int BlockFrames() const { return blockFrames_; }
  /// How long a sample waits between being rendered and being heard, as far as we can tell:
  /// the device's buffer of one block plus the block being filled.
  double LatencySeconds() const;
  /// Why the last Open failed.
  const std::string& LastError() const { return lastError_; }

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);

  Render render_;
  unsigned device_ = 0;
  bool audioInitialised_ = false;
  int sampleRate_ = 0;
  int channels_ = 0;
  int blockFrames_ = 0;
  std::string lastError_;
};

}  // namespace platform
