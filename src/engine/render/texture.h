// A picture on the CPU side: its pixels, size and sampling. The renderer uploads it when its
// version changes, so filling pixels and calling MarkChanged is all a producer does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

enum class TextureFormat {
  RGBA8,        // colour, sRGB-encoded
  RGBA8Linear,  // data (normals, masks), not sRGB
  R8,           // one channel: font distance fields, masks
  RGBA16F,      // render targets with high range
  Depth24,
};
enum class TextureFilter { Nearest, Linear, Trilinear };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Object {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);

  std::string name;
  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  int BytesPerPixel() const;

  TextureFilter filter = TextureFilter::Trilinear;
  TextureWrap wrap = TextureWrap::Clamp;
  bool mipmaps = true;

  /// Row-major from the top row, BytesPerPixel() each; empty for render targets.
  std::vector<std::uint8_t> pixels;
  /// Resizes and clears the pixels.
  void Resize(int width, int height);
  void SetPixel(int x, int y, std::uint32_t rgba);
  std::uint32_t GetPixel(int x, int y) const;

  /// Tells the renderer the pixels changed.
  void MarkChanged() { ++version_; }
  std::uint64_t Version() const { return version_; }

 private:
  int width_;
  int height_;
  TextureFormat format_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
