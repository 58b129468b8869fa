// Audio files of every kind the sound-file library reads (WAV, FLAC, AIFF and more) and Ogg
// Vorbis as float samples, and writing 16-bit PCM WAV files, which replace their target
// atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/audio_files/audio_data.h"

namespace platform {

DecodedAudio ReadAudioFile(const std::filesystem::path& path, const AudioLimits& limits = {});
/// The same for a file held in memory (as a local file address reads it).
DecodedAudio DecodeAudioFile(std::span<const std::uint8_t> bytes, const AudioLimits& limits = {});

/// Writes `audio` at its own rate and channel count as 16-bit PCM, clipping what lies outside
/// [-1, 1]. The file appears whole or not at all. Returns the reason for a failure, empty when
/// written.
[[nodiscard]] std::string WriteWav(const std::filesystem::path& path, const AudioData& audio);

}  // namespace platform
