/*
 * Routes audio by its first four bytes: Ogg goes to the Ogg decoder, the rest to libsndfile, from
 * a path or over bytes in memory through virtual I/O callbacks. Both libsndfile routes end in
 * ReadAll, which takes over the open handle and closes it on every return. WriteWav goes the other
 * way: it checks the layout, fills a temporary file next to the target, syncs it and renames it
 * over the target. A failure before the rename leaves an existing target as it was.
 */
#include "platform/audio_files/sound_file.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "platform/audio_files/ogg_decoder.h"

namespace platform {
namespace {

// Every Ogg stream goes to our own Vorbis decoder rather than the library's Ogg reader, which
// leaks on damaged headers. Ogg streams of other codecs are therefore refused.
bool IsOgg(std::span<const std::uint8_t> start) {
  // The size is tested first so that memcmp does not read past shorter data.
  return start.size() >= 4 && std::memcmp(start.data(), "OggS", 4) == 0;
}

struct MemoryStream {
  std::span<const std::uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t StreamLength(void* source) {
  return static_cast<sf_count_t>(static_cast<MemoryStream*>(source)->bytes.size());
}

sf_count_t SeekStream(sf_count_t offset, int whence, void* source) {
  auto& stream = *static_cast<MemoryStream*>(source);
  const auto size = static_cast<sf_count_t>(stream.bytes.size());
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = stream.position;
  if (whence == SEEK_END) base = size;
  // A seek outside the data stops at the nearer end instead of failing: with 100 bytes, 150 back
  // from the end lands on 0. The position therefore stays within the data, which ReadStream's
  // clamp needs for its upper bound.
  stream.position = std::clamp<sf_count_t>(base + offset, 0, size);
  return stream.position;
}

sf_count_t ReadStream(void* into, sf_count_t count, void* source) {
  auto& stream = *static_cast<MemoryStream*>(source);
  const auto size = static_cast<sf_count_t>(stream.bytes.size());
  const auto n = std::clamp<sf_count_t>(count, 0, size - stream.position);
  if (n == 0) return 0;
  std::memcpy(into, stream.bytes.data() + stream.position, static_cast<std::size_t>(n));
  stream.position += n;
  return n;
}

// The handle is opened for reading only; this fills the write slot of the callback table and
// accepts no bytes.
sf_count_t WriteStream(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t TellStream(void* source) {
  return static_cast<MemoryStream*>(source)->position;
}

// Reads every frame of an open file, growing the buffer as frames arrive (the frame count in the
// header is not trusted), then closes it.
DecodedAudio ReadAll(SNDFILE* file, const SF_INFO& info, const std::string& name,
                     const AudioLimits& limits) {
  DecodedAudio result;
  auto& audio = result.audio;
  if (info.channels < 1 || info.channels > kMaxAudioChannels || info.samplerate < 1 ||
      info.samplerate > kMaxSampleRate) {
    result.error = fmt::format("{} has {} channels at {} Hz, which cannot be played.", name,
                               info.channels, info.samplerate);
    sf_close(file);
    return result;
  }
  audio.channels = info.channels;
  audio.sampleRate = info.samplerate;
  // Counted in frames, not values: 1800 seconds at 44100 Hz allow 79,380,000, whatever the channel
  // count.
  const auto maxFrames = static_cast<sf_count_t>(limits.maxSeconds * audio.sampleRate);
  constexpr sf_count_t kBlockFrames = 4096;
  std::vector<float> block(static_cast<std::size_t>(kBlockFrames * audio.channels));
  sf_count_t total = 0;
  while (true) {
    const sf_count_t frames = sf_readf_float(file, block.data(), kBlockFrames);
    // The end and a failure both stop the loop; sf_error tells them apart afterwards.
    if (frames <= 0) break;
    total += frames;
    if (total > maxFrames) {
      sf_close(file);
      return {.audio = {},
              .error = fmt::format("{} is longer than {} seconds.", name, limits.maxSeconds)};
    }
    audio.samples.insert(audio.samples.end(), block.begin(),
                         block.begin() + frames * audio.channels);
  }
  // Has to be asked while the handle is still open. On damage, the frames decoded so far are
  // dropped with the old result.
  const int code = sf_error(file);
  if (code != SF_ERR_NO_ERROR) {
    result = {.audio = {}, .error = fmt::format("{} is damaged: {}.", name, sf_error_number(code))};
  } else if (audio.samples.empty()) {
    result = {.audio = {}, .error = fmt::format("{} holds no sound.", name)};
  }
  sf_close(file);
  return result;
}

std::string OpenError(const std::string& name) {
  // With no handle to ask, a null argument gives the library's message for the failed open.
  return fmt::format("{} cannot be read as audio: {}.", name, sf_strerror(nullptr));
}

// The same directory keeps the later rename within one file system. The process id and counter
// keep concurrent writers apart: the third call in process 812 for take.wav gives
// take.wav.812.2.tmp.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<int> counter{0};
  auto name = path.filename();
  name += fmt::format(".{}.{}.tmp", getpid(), counter.fetch_add(1));
  return path.parent_path() / name;
}

}  // namespace

DecodedAudio ReadAudioFile(const std::filesystem::path& path, const AudioLimits& limits) {
  std::array<std::uint8_t, 4> start{};
  std::ifstream peek(path, std::ios::binary);
  peek.read(reinterpret_cast<char*>(start.data()), start.size());
  // gcount is the number of bytes really read. A missing file gives 0, counts as not Ogg, and has
  // its error reported by sf_open below.
  if (IsOgg(std::span(start.data(), static_cast<std::size_t>(peek.gcount())))) {
    return DecodeOggFile(path, limits);
  }
  // libsndfile wants the format field zero when opening for reading, hence the empty braces.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return {.audio = {}, .error = OpenError(path.string())};
  return ReadAll(file, info, path.string(), limits);
}

DecodedAudio DecodeAudioFile(std::span<const std::uint8_t> bytes, const AudioLimits& limits) {
  if (IsOgg(bytes)) return DecodeOgg(bytes, limits);
  // The library holds a pointer to this local until the handle is closed, which ReadAll does
  // before this function returns.
  MemoryStream stream{.bytes = bytes, .position = 0};
  SF_VIRTUAL_IO io{StreamLength, SeekStream, ReadStream, WriteStream, TellStream};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &stream);
  if (file == nullptr) return {.audio = {}, .error = OpenError("The audio data")};
  return ReadAll(file, info, "The audio data", limits);
}

std::string WriteWav(const std::filesystem::path& path, const AudioData& audio) {
  if (audio.channels < 1 || audio.channels > kMaxAudioChannels || audio.sampleRate < 1 ||
      audio.sampleRate > kMaxSampleRate) {
    return fmt::format("Cannot write {} channels at {} Hz.", audio.channels, audio.sampleRate);
  }
  // A partial last frame is refused, such as 7 samples in stereo. No samples at all pass and give
  // a WAV without sound.
  if (audio.samples.size() % audio.channels != 0) {
    return fmt::format("{} samples do not divide into {} channels.", audio.samples.size(),
                       audio.channels);
  }
  const auto temporary = TemporaryBeside(path);
  // O_EXCL makes the open fail if the name is already there, so another writer's file is not
  // overwritten.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    return fmt::format("Cannot write {}: {}.", path.string(), std::strerror(errno));
  }
  auto fail = [&](std::string reason) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return fmt::format("Cannot write {}: {}.", path.string(), reason);
  };

  SF_INFO info{};
  info.samplerate = audio.sampleRate;
  info.channels = audio.channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  // SF_FALSE leaves the descriptor open after sf_close, so that it can still be synced and closed
  // below.
  SNDFILE* file = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
  if (file == nullptr) return fail(sf_strerror(nullptr));
  // Without this, values beyond full scale would wrap round in the conversion to 16 bits and be
  // heard as loud clicks.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const auto frames = audio.Frames();
  const auto written = sf_writef_float(file, audio.samples.data(), frames);
  // The text is copied now because the handle is gone after sf_close.
  const std::string writeError = written == frames ? "" : sf_strerror(file);
  // sf_close stands first in the condition so that it runs after a write error too.
  if (sf_close(file) != 0 || !writeError.empty()) {
    return fail(writeError.empty() ? "the file cannot be finished" : writeError);
  }
  // Synced before the rename, so that the target's name does not come to stand for data that has
  // not reached the disk.
  if (::fsync(fd) != 0) return fail(std::strerror(errno));
  if (::close(fd) != 0) {
    ::unlink(temporary.c_str());
    return fmt::format("Cannot write {}: {}.", path.string(), std::strerror(errno));
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved before unlink, which may change errno.
    const std::string reason = std::strerror(errno);
    ::unlink(temporary.c_str());
    return fmt::format("Cannot write {}: {}.", path.string(), reason);
  }
  return {};
}

}  // namespace platform
