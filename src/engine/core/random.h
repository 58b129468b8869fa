// The world's random numbers, from one seed, so that a run can be repeated exactly.
#pragma once

#include <cstdint>
#include <random>

#include <glm/glm.hpp>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  /// In [0, 1].
  float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }
  /// In [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// In [min, max), or min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
  }
  glm::vec3 InsideUnitSphere();
  glm::vec3 OnUnitSphere();
  std::mt19937_64& Engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
