// A small painting of a room for its button in the environment chooser, drawn by code from a few
// strokes: gradients, boxes, discs and soft glows, in sRGB on the 0 to 255 scale.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace Zentri::RoomArt {

class Picture {
 public:
  /// The size every chooser picture is painted at.
  static constexpr int kWidth = 448;
  static constexpr int kHeight = 304;

  Picture();

  /// From `top` at y0 to `bottom` at y1 (fractions of the height), over the whole width.
  void Gradient(float y0, float y1, glm::vec3 top, glm::vec3 bottom);
  /// A box from (x0, y0) to (x1, y1), in fractions of the width and height.
  void Box(float x0, float y0, float x1, float y1, glm::vec3 colour, float opacity = 1);
  /// A triangle pointing up: its tip at (x, top), its base `width` wide at `base`.
  void Spike(float x, float top, float base, float width, glm::vec3 colour);
  /// A disc of `radius` (a fraction of the height) at (x, y).
  void Disc(float x, float y, float radius, glm::vec3 colour);
  /// Light added around (x, y), fading out at `radius`.
  void Glow(float x, float y, float radius, glm::vec3 colour, float strength = 1);
  /// Darkens towards the edges, as a lens does.
  void Vignette(float strength);

  /// The painting as a texture owned by the current world.
  engine::Ref<engine::Texture> ToTexture(std::string name) const;

 private:
  glm::vec3& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * kWidth + x)]; }
  std::vector<glm::vec3> pixels_;
};

}  // namespace Zentri::RoomArt
