// The trainers' spoken introductions: text to speech with one of the installed voices, then
// to Ogg Vorbis bytes as the packages carry them.
#pragma once

#include <string>
#include <vector>

namespace builder {

struct Speech {
  int sampleRate = 0;
  std::vector<float> samples;  // mono, -1 to 1
};

/// Raises `std::invalid_argument` for a voice other than "slt", "kal", "awb" or "rms", and
/// `std::runtime_error` when nothing could be spoken.
Speech Speak(const std::string& text, const std::string& voice);

/// Ogg Vorbis file bytes of mono samples; the same samples give the same bytes.
std::string EncodeOggVorbis(const std::vector<float>& samples, int sampleRate,
                            const std::string& title, const std::string& artist);

}  // namespace builder
