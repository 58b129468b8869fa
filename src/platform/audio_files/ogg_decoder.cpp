/*
 * Feeds bytes in memory to libvorbisfile through read, seek and tell callbacks and hands back
 * interleaved floats. Open has to succeed first: it checks the layout and fixes the channel count
 * and rate that later Reads are held to. DecodeOgg repeats Read until it returns 0, and
 * DecodeOggFile loads a file and passes its bytes on. The stream cursor sits in State beside the
 * library's handle, because the library keeps a pointer to it between calls.
 */
#include "platform/audio_files/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include <fmt/format.h>

namespace platform {
namespace {

// An Ogg file larger than this is not music a player would bring.
constexpr std::uintmax_t kMaxFileBytes = 1u << 30;

// The callbacks keep position between 0 and bytes.size(); ReadStream's unsigned subtraction would
// wrap if it went beyond.
struct MemoryStream {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

std::size_t ReadStream(void* into, std::size_t size, std::size_t count, void* source) {
  auto& stream = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  // Counts whole items, as fread does: with 10 bytes left and a size of 4, a request for 5 items
  // copies 8 bytes and returns 2.
  const auto items = std::min(count, (stream.bytes.size() - stream.position) / size);
  if (items == 0) return 0;
  std::memcpy(into, stream.bytes.data() + stream.position, items * size);
  stream.position += items * size;
  return items;
}

int SeekStream(void* source, ogg_int64_t offset, int whence) {
  auto& stream = *static_cast<MemoryStream*>(source);
  const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(stream.position);
  if (whence == SEEK_END) base = size;
  const auto target = base + offset;
  // A target outside the data leaves the position alone. The size itself is allowed, since the
  // library seeks to the very end to find the length.
  if (target < 0 || target > size) return -1;
  stream.position = static_cast<std::size_t>(target);
  return 0;
}

long TellStream(void* source) {
  return static_cast<long>(static_cast<MemoryStream*>(source)->position);
}

std::string Describe(int code) {
  switch (code) {
    case OV_EREAD:
      return "it cannot be read";
    case OV_ENOTVORBIS:
      return "it is not Ogg Vorbis";
    case OV_EVERSION:
      return "its Vorbis version is not supported";
    case OV_EBADHEADER:
      return "its Vorbis header is damaged";
    case OV_HOLE:
      return "the stream has a gap or a damaged page";
    case OV_EBADLINK:
      return "the stream has a damaged section";
    default:
      return fmt::format("decoder error {}", code);
  }
}

}  // namespace

// Held on the heap, so the addresses of stream and file stay fixed while the library uses them.
struct OggDecoder::State {
  MemoryStream stream;
  OggVorbis_File file{};
  bool open = false;
  int channels = 0;
  int sampleRate = 0;
  std::string error;
};

OggDecoder::OggDecoder() : state_(std::make_unique<State>()) {}

OggDecoder::~OggDecoder() {
  Close();
}

bool OggDecoder::Open(std::span<const std::uint8_t> bytes) {
  Close();
  state_->error.clear();
  state_->stream = {.bytes = bytes, .position = 0};
  // No close callback: the bytes belong to the caller.
  const ov_callbacks callbacks{ReadStream, SeekStream, nullptr, TellStream};
  if (const int code = ov_open_callbacks(&state_->stream, &state_->file, nullptr, 0, callbacks);
      code != 0) {
    // Some failed opens leave a header's tables behind; clearing a cleared file is harmless.
    ov_clear(&state_->file);
    state_->error = fmt::format("The Ogg file cannot be opened: {}.", Describe(code));
    return false;
  }
  // Set before the layout check so that the Close in the refusal below really clears the file;
  // with open still false it would return at once.
  state_->open = true;
  const vorbis_info* info = ov_info(&state_->file, -1);
  if (info == nullptr || info->channels < 1 || info->channels > kMaxAudioChannels ||
      info->rate < 1 || info->rate > kMaxSampleRate) {
    // The message is built before Close, because info points into memory that ov_clear frees.
    state_->error = fmt::format("The Ogg file has {} channels at {} Hz, which cannot be played.",
                                info ? info->channels : 0, info ? info->rate : 0);
    Close();
    return false;
  }
  state_->channels = info->channels;
  state_->sampleRate = static_cast<int>(info->rate);
  return true;
}

bool OggDecoder::IsOpen() const {
  return state_->open;
}
int OggDecoder::Channels() const {
  return state_->open ? state_->channels : 0;
}
int OggDecoder::SampleRate() const {
  return state_->open ? state_->sampleRate : 0;
}

double OggDecoder::Duration() const {
  if (!state_->open) return 0.0;
  // The library answers with a negative code when it cannot tell the length, and that becomes 0
  // here.
  const double seconds = ov_time_total(&state_->file, -1);
  return seconds > 0.0 ? seconds : 0.0;
}

std::int64_t OggDecoder::Read(std::span<float> out) {
  if (!state_->open) return 0;
  const int channels = state_->channels;
  // Whole frames only, at most 65536 a call: room for 1001 values in stereo asks for 500 frames.
  // The buffer must hold at least one frame, or the 0 returned does not mean the end.
  const auto wanted = static_cast<int>(std::min<std::size_t>(out.size() / channels, 1 << 16));
  if (wanted == 0) return 0;
  float** pcm = nullptr;
  int link = 0;
  // May give fewer frames than wanted before the end, so callers go by the returned count. pcm
  // points at the library's own buffers, which hold good only until its next call.
  const long frames = ov_read_float(&state_->file, &pcm, wanted, &link);
  if (frames < 0) {
    state_->error = fmt::format("The Ogg file is damaged: {}.", Describe(static_cast<int>(frames)));
    return -1;
  }
  // A chained file may change its layout from one section to the next; a clip cannot.
  const vorbis_info* info = ov_info(&state_->file, link);
  if (info == nullptr || info->channels != channels || info->rate != state_->sampleRate) {
    state_->error = "The Ogg file changes its channels or rate part way through.";
    return -1;
  }
  for (long frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      // The library keeps one array per channel; in stereo, frame 3 goes to out[6] and out[7].
      out[frame * channels + channel] = pcm[channel][frame];
    }
  }
  return frames;
}

void OggDecoder::Close() {
  if (!state_->open) return;
  ov_clear(&state_->file);
  state_->open = false;
}

const std::string& OggDecoder::Error() const {
  return state_->error;
}

DecodedAudio DecodeOgg(std::span<const std::uint8_t> bytes, const AudioLimits& limits) {
  OggDecoder decoder;
  if (!decoder.Open(bytes)) return {.audio = {}, .error = decoder.Error()};
  DecodedAudio result;
  auto& audio = result.audio;
  audio.channels = decoder.Channels();
  audio.sampleRate = decoder.SampleRate();
  // Seconds become whole frames before the channels are multiplied in, so the limit falls between
  // frames: 1800 seconds of stereo at 48000 Hz allow 172,800,000 values.
  const auto maxValues =
      static_cast<std::size_t>(limits.maxSeconds * audio.sampleRate) * audio.channels;
  // The buffer grows with what is really decoded, never by what the file claims.
  std::vector<float> block(4096 * static_cast<std::size_t>(audio.channels));
  while (true) {
    const auto frames = decoder.Read(block);
    if (frames < 0) return {.audio = {}, .error = decoder.Error()};
    if (frames == 0) break;
    const auto values = static_cast<std::size_t>(frames) * audio.channels;
    // Checked before the block is added, so samples never grows past the limit; a length of
    // exactly the limit passes.
    if (audio.samples.size() + values > maxValues) {
      return {.audio = {},
              .error = fmt::format("The Ogg file is longer than {} seconds.", limits.maxSeconds)};
    }
    audio.samples.insert(audio.samples.end(), block.begin(), block.begin() + values);
  }
  if (audio.samples.empty()) return {.audio = {}, .error = "The Ogg file holds no sound."};
  return result;
}

DecodedAudio DecodeOggFile(const std::filesystem::path& path, const AudioLimits& limits) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    return {.audio = {}, .error = fmt::format("There is no file at {}.", path.string())};
  }
  // Checked before the allocation below, which takes the file's whole size at once. An empty file
  // passes and is refused later by Open.
  if (size > kMaxFileBytes) {
    return {.audio = {}, .error = fmt::format("{} is too large to decode.", path.string())};
  }
  std::vector<std::uint8_t> bytes(size);
  std::ifstream file(path, std::ios::binary);
  // A read that comes up short sets the fail state, so a file that shrank after its size was taken
  // is an error, not a buffer with a tail of zeros.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return {.audio = {}, .error = fmt::format("{} cannot be read.", path.string())};
  }
  return DecodeOgg(bytes, limits);
}

}  // namespace platform
