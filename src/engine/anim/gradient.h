// Colour over a 0..1 parameter, from colour keys and separate alpha keys: a particle's colour over
// its life, a trail's colour along its length. Colours are linear RGB; blending happens there.
#pragma once

#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct ColorKey {
  glm::vec3 color{1};  // linear
  float time = 0;      // 0..1
};

struct AlphaKey {
  float alpha = 1;
  float time = 0;  // 0..1
};

class Gradient {
 public:
  /// White and opaque throughout.
  Gradient() = default;
  Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas);
  /// From `from` to `to` (linear RGBA) over 0..1.
  static Gradient Between(glm::vec4 from, glm::vec4 to);
  static Gradient Solid(glm::vec4 color) { return Between(color, color); }

  /// Replaces the keys; they are sorted by time, which is clamped to 0..1.
  void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
  const std::vector<ColorKey>& ColorKeys() const { return colors_; }
  const std::vector<AlphaKey>& AlphaKeys() const { return alphas_; }

  /// Linear RGBA at `time`, clamped to 0..1; before the first key and after the last the
  /// nearest key holds.
  glm::vec4 Evaluate(float time) const;

 private:
  std::vector<ColorKey> colors_;
  std::vector<AlphaKey> alphas_;
};

}  // namespace engine
