#include "scenes/kit/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace Kit {

namespace {

/// Grounds and highlights in the gym's warm range (sRGB, 0 to 1), one pair chosen per seed.
struct Mood {
  glm::vec3 deep;
  glm::vec3 warm;
  glm::vec3 light;
};
constexpr std::array<Mood, 6> kMoods{{
    {{0.10f, 0.07f, 0.06f}, {0.42f, 0.20f, 0.10f}, {0.94f, 0.65f, 0.23f}},
    {{0.06f, 0.07f, 0.10f}, {0.18f, 0.22f, 0.34f}, {0.94f, 0.65f, 0.23f}},
    {{0.09f, 0.06f, 0.07f}, {0.38f, 0.12f, 0.16f}, {1.00f, 0.78f, 0.45f}},
    {{0.07f, 0.08f, 0.07f}, {0.20f, 0.27f, 0.22f}, {0.96f, 0.72f, 0.36f}},
    {{0.08f, 0.07f, 0.07f}, {0.30f, 0.25f, 0.22f}, {1.00f, 0.86f, 0.62f}},
    {{0.11f, 0.06f, 0.04f}, {0.50f, 0.27f, 0.08f}, {1.00f, 0.90f, 0.70f}},
}};

/// A small, fixed sequence of numbers from 0 to 1 for one seed.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
  }

 private:
  std::uint32_t state_;
};

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

std::uint32_t Pack(glm::vec3 c) {
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xFF;
}

engine::Ref<engine::Texture> Picture(std::uint32_t seed, int width, int height) {
  static engine::Static<std::map<std::uint64_t, engine::Ref<engine::Texture>>> made;
  auto& cache = *made;
  const std::uint64_t key = std::uint64_t{seed} << 20 | static_cast<std::uint64_t>(width);
  if (auto found = cache.find(key); found != cache.end() && found->second) return found->second;

  Dice dice(seed);
  const Mood& mood = kMoods[seed % kMoods.size()];
  const float bandAngle = 0.5f + dice.Next() * 0.9f;  // light falls across from the upper left
  const glm::vec2 bandDir{std::cos(bandAngle), std::sin(bandAngle)};
  const glm::vec2 ringCentre{0.55f + dice.Next() * 0.35f, 0.25f + dice.Next() * 0.5f};
  const float ringRadius = 0.22f + dice.Next() * 0.18f;
  const int stripes = 3 + static_cast<int>(dice.Next() * 4);
  const float stripeOffset = dice.Next();

  auto texture = std::make_unique<engine::Texture>(width, height);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const glm::vec2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                         1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
      const glm::vec2 p{uv.x * aspect, uv.y};
      // Ground: deep at the bottom right, warm towards the light.
      float t = glm::dot(uv - glm::vec2(0.5f), glm::vec2(-0.7f, 0.7f)) + 0.5f;
      glm::vec3 colour = glm::mix(mood.deep, mood.warm, Smooth(0.1f, 1.1f, t));
      // Diagonal stripes of light, fading away from the band.
      const float along = glm::dot(p, bandDir) * static_cast<float>(stripes) + stripeOffset;
      const float stripe = Smooth(0.42f, 0.5f, std::abs(std::fmod(along, 1.0f) - 0.5f));
      colour = glm::mix(colour, mood.warm * 1.4f, stripe * 0.18f * (1 - uv.y * 0.5f));
      // A bold ring, like a target coming in, with a soft glow inside it.
      const float d = glm::distance(p, glm::vec2(ringCentre.x * aspect, ringCentre.y));
      const float ring = 1 - Smooth(0.012f, 0.022f, std::abs(d - ringRadius));
      colour = glm::mix(colour, mood.light, ring * 0.85f);
      colour += mood.light * (1 - Smooth(0, ringRadius, d)) * 0.12f;
      // A darker foot so a title laid over the picture's edge reads well.
      colour *= 0.65f + 0.35f * Smooth(0.0f, 0.35f, uv.y);
      texture->SetPixel(x, y, Pack(colour));
    }
  }
  texture->name = "TilePicture";
  auto owned = engine::World::Current().Own(std::move(texture));
  cache[key] = owned;
  return owned;
}

}  // namespace

engine::Ref<engine::Texture> TilePicture(std::uint32_t seed) {
  return Picture(seed, 256, 144);
}

engine::Ref<engine::Texture> BannerPicture(std::uint32_t seed) {
  return Picture(seed, 768, 224);
}

}  // namespace Kit
