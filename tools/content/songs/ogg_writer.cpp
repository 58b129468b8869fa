/*
 * Encodes interleaved stereo samples to an Ogg Vorbis file, writing each page as soon as it is
 * complete. Samples pass in chunks through the encoder to packets, and from the stream to pages.
 * Write errors only set a flag, which is checked once at the end; the file and the encoder state
 * are released by their destructors on every path out.
 */
#include "ogg_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace songs {
namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

/// The encoder's state, torn down in the reverse order of its set-up.
struct Encoder {
  // The braces zero each struct because the destructor clears all five, even when the settings are
  // refused before the last three are set up.
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

}  // namespace

void WriteOggVorbis(const std::string& path, const std::vector<float>& stereo, int sampleRate,
                    const std::string& title, const std::string& artist) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path);
  Encoder encoder;
  if (vorbis_encode_init_vbr(&encoder.info, 2, sampleRate, 0.5f) != 0) {
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment_add_tag(&encoder.comment, "TITLE", title.c_str());
  vorbis_comment_add_tag(&encoder.comment, "ARTIST", artist.c_str());
  vorbis_analysis_init(&encoder.dsp, &encoder.info);
  vorbis_block_init(&encoder.dsp, &encoder.block);
  // A fixed serial number instead of a random one lets the same samples give the same bytes.
  ogg_stream_init(&encoder.stream, 0x6b6f7264);

  bool failed = false;
  auto write = [&](const ogg_page& page) {
    failed |= std::fwrite(page.header, 1, page.header_len, file.get()) !=
              static_cast<size_t>(page.header_len);
    failed |=
        std::fwrite(page.body, 1, page.body_len, file.get()) != static_cast<size_t>(page.body_len);
  };

  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&encoder.stream, &header);
  ogg_stream_packetin(&encoder.stream, &commentPacket);
  ogg_stream_packetin(&encoder.stream, &codebooks);
  // Flushing here ends the header pages, so that audio starts on a page of its own as the format
  // requires.
  ogg_page page;
  while (ogg_stream_flush(&encoder.stream, &page) != 0) write(page);

  // Must run after each write: it takes out every block that is ready, so the encoder does not
  // hoard the song.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
      vorbis_analysis(&encoder.block, nullptr);
      vorbis_bitrate_addblock(&encoder.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
        ogg_stream_packetin(&encoder.stream, &packet);
        while (ogg_stream_pageout(&encoder.stream, &page) != 0) write(page);
      }
    }
  };
  const long chunk = 4096;
  long frames = static_cast<long>(stereo.size() / 2);
  // 10000 frames go in as 4096, 4096 and 1808. With no frames the loop is skipped, and the headers
  // and the end are still written.
  for (long at = 0; at < frames; at += chunk) {
    long count = std::min(chunk, frames - at);
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
    for (long i = 0; i < count; ++i) {
      // The encoder wants one buffer per channel, so left and right are pulled apart.
      buffer[0][i] = stereo[2 * (at + i)];
      buffer[1][i] = stereo[2 * (at + i) + 1];
    }
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
    drain();
  }
  vorbis_analysis_wrote(&encoder.dsp, 0);  // the end of the stream
  drain();
  while (ogg_stream_flush(&encoder.stream, &page) != 0) write(page);
  // Buffered bytes may fail only when flushed, and the closer ignores the result of fclose, so the
  // flush is tested here.
  if (failed || std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace songs
