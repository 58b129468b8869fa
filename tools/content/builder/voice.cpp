/*
 * Turns text into mono float samples through Flite, and packs such samples into an Ogg Vorbis
 * stream held in a string. The two public functions share no state: the samples and rate that
 * Speak returns have the form EncodeOggVorbis takes. Speech runs one call at a time behind a
 * mutex, which also guards the voices kept between calls, while encoding keeps all its state in
 * locals.
 */
#include "voice.h"

#include <vorbis/vorbisenc.h>

#include <flite/flite.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

extern "C" {
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_kal(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
}

namespace builder {
namespace {

// Callers must hold the lock taken in Speak: call_once covers only the library's start, while the
// cached pointers below are read and written unguarded.
cst_voice* VoiceNamed(const std::string& name) {
  // The speech library keeps global state: voices are registered once and used one at a time.
  static std::once_flag once;
  std::call_once(once, [] { flite_init(); });
  static cst_voice* slt = nullptr;
  static cst_voice* kal = nullptr;
  static cst_voice* awb = nullptr;
  static cst_voice* rms = nullptr;
  // The pointer is taken by reference, so the first registration fills the static and later calls
  // reuse it.
  auto get = [](cst_voice*& voice, auto registerVoice) {
    if (!voice) voice = registerVoice(nullptr);
    return voice;
  };
  if (name == "slt") return get(slt, register_cmu_us_slt);
  if (name == "kal") return get(kal, register_cmu_us_kal);
  if (name == "awb") return get(awb, register_cmu_us_awb);
  if (name == "rms") return get(rms, register_cmu_us_rms);
  throw std::invalid_argument("unknown voice \"" + name + "\"");
}

}  // namespace

Speech Speak(const std::string& text, const std::string& voice) {
  static std::mutex speaking;
  std::lock_guard lock(speaking);
  cst_wave* wave = flite_text_to_wave(text.c_str(), VoiceNamed(voice));
  // A wave without samples still owns memory, so it is released before the throw.
  if (!wave || cst_wave_num_samples(wave) == 0) {
    if (wave) delete_wave(wave);
    throw std::runtime_error("nothing was spoken of \"" + text + "\"");
  }
  Speech speech;
  speech.sampleRate = cst_wave_sample_rate(wave);
  int channels = cst_wave_num_channels(wave);
  int frames = cst_wave_num_samples(wave);
  speech.samples.resize(frames);
  for (int i = 0; i < frames; ++i) {
    // Channels are interleaved, so this keeps the first one; a 16-bit -32768 becomes -1 and 32767
    // lands just under 1.
    speech.samples[i] = float(wave->samples[i * channels]) / 32768.0f;
  }
  delete_wave(wave);
  return speech;
}

std::string EncodeOggVorbis(const std::vector<float>& samples, int sampleRate,
                            const std::string& title, const std::string& artist) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, sampleRate, 0.4f) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Ogg Vorbis encoder refused the format");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
  vorbis_comment_add_tag(&comment, "ARTIST", artist.c_str());
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // A fixed serial number keeps the bytes the same from build to build.
  ogg_stream_init(&stream, 0x4b6f7264);

  std::string bytes;
  auto append = [&bytes](const ogg_page& page) {
    bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet header, commentPacket, codebook;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebook);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  constexpr size_t kChunk = 4096;
  size_t done = 0;
  bool ended = false;
  // 5000 samples go in as 4096, then 904, then 0. Writing 0 is how the encoder learns that the
  // input is over, so the empty round is needed to get its remaining blocks out; empty input
  // starts with it.
  while (!ended) {
    size_t count = std::min(kChunk, samples.size() - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      std::memcpy(buffer[0], samples.data() + done, count * sizeof(float));
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    done += count;
    // One write may complete no block or several, hence the nested draining; packets must enter
    // the stream in the order they are produced.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          append(page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    if (count == 0 && !ended) {
      // The encoder has had the end of stream; whatever it holds is in the last pages.
      while (ogg_stream_flush(&stream, &page) != 0) append(page);
      ended = true;
    }
  }
  // Torn down in reverse, since the block refers to the dsp state and that to the info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

}  // namespace builder
