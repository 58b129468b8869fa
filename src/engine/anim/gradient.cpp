/*
 * Keeps colour and alpha as two separate key lists and blends each linearly at a given time.
 * SetKeys clamps and sorts the keys, and Sample relies on that order when it searches for the pair
 * around the time.
 */
#include "engine/anim/gradient.h"

#include <algorithm>

namespace engine {

namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Value Key::* field) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return keys.front().*field;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      // With keys at 0.2 and 0.6, a time of 0.3 gives s = 0.1 / 0.4 = 0.25, a quarter of the way
      // from a to b. The test on span avoids a division by zero.
      const float s = span > 0 ? (time - a.time) / span : 1;
      return a.*field + (b.*field - a.*field) * s;
    }
  }
  return keys.back().*field;
}

}  // namespace

Gradient::Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas) {
  SetKeys(colors, alphas);
}

Gradient Gradient::Between(glm::vec4 from, glm::vec4 to) {
  return Gradient({{glm::vec3(from), 0}, {glm::vec3(to), 1}}, {{from.a, 0}, {to.a, 1}});
}

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
  // Clamping comes before sorting, so a key given at 1.5 takes its place at 1.
  for (auto& key : colors) key.time = std::clamp(key.time, 0.0f, 1.0f);
  for (auto& key : alphas) key.time = std::clamp(key.time, 0.0f, 1.0f);
  std::sort(colors.begin(), colors.end(),
            [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  std::sort(alphas.begin(), alphas.end(),
            [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
  colors_ = std::move(colors);
  alphas_ = std::move(alphas);
}

glm::vec4 Gradient::Evaluate(float time) const {
  const float t = std::clamp(time, 0.0f, 1.0f);
  // The lists are sampled apart, so their key times need not match. An empty list yields white or
  // full opacity.
  const glm::vec3 rgb = Sample(colors_, t, glm::vec3(1), &ColorKey::color);
  const float alpha = Sample(alphas_, t, 1.0f, &AlphaKey::alpha);
  return {rgb, alpha};
}

}  // namespace engine
