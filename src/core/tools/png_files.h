// PNG files of the game: the leaderboard keeps player pictures on disk as PNGs and loads them back
// into textures.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "platform/files/result.h"

class Util {
 public:
  /// The picture in the file as an RGBA8 texture; nothing when the file is missing or holds no
  /// readable PNG (the reason is logged).
  static std::unique_ptr<engine::Texture> LoadPNG(const std::string& filePath);
  /// Replaces the file with the texture as a PNG. Only RGBA8 textures with pixels can be saved.
  static platform::Status SavePNG(const std::string& filename, const engine::Texture& image);
};
