// Test fixtures for the audio readers: a stereo sine pair encoded as Ogg Vorbis, and a
// temporary folder that removes itself.
#pragma once

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace platform::testing {

/// Left: a 440 Hz sine at half scale. Right: a 220 Hz sine at quarter scale.
inline float SineSample(int channel, std::int64_t frame, int rate) {
  // The cast comes before the division; in whole numbers frame / rate would be 0 for the entire
  // first second.
  const double t = static_cast<double>(frame) / rate;
  return channel == 0 ? static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * t))
                      : static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * 220 * t));
}

// Samples go into the analysis state, come out as blocks, become packets and then pages, whose
// bytes are appended to the result. The three headers go first, and the end of the stream is
// announced before the last pages are flushed.
inline std::vector<std::uint8_t> EncodeSineOgg(int frames, int rate = 44100) {
  std::vector<std::uint8_t> bytes;
  // A page only points into memory of the stream, which the next call may reuse, so header and
  // body are copied at once.
  auto append = [&bytes](const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  };
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 2, rate, 0.6f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  // Vorbis requires these three packets first and in this order. The flush after them closes their
  // last page, so that audio starts on a new one.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // Has to run after each vorbis_analysis_wrote to take out the blocks that are ready.
  // ogg_stream_pageout gives a page only when enough has gathered, so a rest can stay in the
  // stream until the final flush.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(page);
      }
    }
  };
  constexpr int kChunk = 1024;
  for (int start = 0; start < frames; start += kChunk) {
    // The last chunk may be shorter: 22050 frames are 21 chunks of 1024 and one of 546.
    const int count = std::min(kChunk, frames - start);
    float** buffer = vorbis_analysis_buffer(&dsp, count);
    for (int i = 0; i < count; ++i) {
      // Counting from `start` carries the sines on across chunks without a jump.
      buffer[0][i] = SineSample(0, start + i, rate);
      buffer[1][i] = SineSample(1, start + i, rate);
    }
    vorbis_analysis_wrote(&dsp, count);
    drain();
  }
  // Zero frames mark the end of the stream. The last packet then carries the true end position, so
  // a decoder can trim the padding and return exactly `frames`.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // Cleared in the reverse order of set-up: the block refers to the analysis state and that refers
  // to info, so info goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device random;
    // Two random numbers in the name keep tests that run at the same time out of each other's
    // folders.
    path_ = std::filesystem::temp_directory_path() /
            ("kordo-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    // With an error code remove_all reports a failure there instead of throwing, which would end
    // the program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Only joins the path; the file need not exist, which the tests use to name missing ones.
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Replaces a file of the same name. Binary mode keeps the bytes as they are on platforms that
  // translate line ends.
  void Write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    std::ofstream file(path_ / name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::testing
