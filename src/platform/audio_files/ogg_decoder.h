// Ogg Vorbis decoding over bytes in memory that the decoder reads but does not own, so that a
// worker thread can decode a file while its caller keeps the bytes. No state is shared between
// decoders: each may run on its own thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/audio_files/audio_data.h"

namespace platform {

class OggDecoder {
 public:
  OggDecoder();
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  /// Opens over `bytes`, which must stay alive and unchanged until Close or destruction. False
  /// when they are not Ogg Vorbis (see Error).
  bool Open(std::span<const std::uint8_t> bytes);
  bool IsOpen() const;
  int Channels() const;
  int SampleRate() const;
  /// The length the file claims, in seconds; a hint for display, not a promise.
  double Duration() const;
  /// Fills `out` with up to out.size() / Channels() frames, interleaved; returns how many frames
  /// it wrote, 0 at the end, or -1 when the stream is damaged (see Error).
  std::int64_t Read(std::span<float> out);
  /// Releases the decoder; the bytes are left alone. Closing twice does nothing.
  void Close();
  const std::string& Error() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Decodes a whole Ogg Vorbis file held in memory.
DecodedAudio DecodeOgg(std::span<const std::uint8_t> bytes, const AudioLimits& limits = {});
DecodedAudio DecodeOggFile(const std::filesystem::path& path, const AudioLimits& limits = {});

}  // namespace platform
