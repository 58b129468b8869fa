// Encodes interleaved stereo floats as an Ogg Vorbis file.
#pragma once

#include <string>
#include <vector>

namespace songs {

/// Writes the whole file or throws std::runtime_error; `title` and `artist` go in the comments.
void WriteOggVorbis(const std::string& path, const std::vector<float>& stereo, int sampleRate,
                    const std::string& title, const std::string& artist);

}  // namespace songs
