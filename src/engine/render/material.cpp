/*
 * Stores shader properties by name in separate maps for floats, vectors and textures, and raises a
 * version on each write so that readers can notice a change. Colours and vectors share one map, so
 * a name set as either is found by both getters. The setters store values as given; converting
 * from sRGB is left to the free functions at the end.
 */
#include "engine/render/material.h"

#include <cmath>

namespace engine {

Material::Material(Shader shader)
    : shader(shader),
      blend(shader == Shader::Additive                       ? BlendMode::Additive
            : shader == Shader::UI || shader == Shader::Text ? BlendMode::Alpha
                                                             : BlendMode::Opaque) {
  // Blended surfaces start without depth writes, so they don't hide what is drawn behind them
  // later. This is settled at construction: changing shader or blend afterwards leaves depthWrite
  // alone.
  if (blend != BlendMode::Opaque) depthWrite = false;
}

void Material::SetFloat(std::string_view property, float value) {
  floats_[std::string(property)] = value;
  ++version_;
}

void Material::SetColor(std::string_view property, glm::vec4 linearColor) {
  vectors_[std::string(property)] = linearColor;
  ++version_;
}

void Material::SetVector(std::string_view property, glm::vec4 value) {
  vectors_[std::string(property)] = value;
  ++version_;
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
  textures_[std::string(property)] = texture;
  ++version_;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(std::string_view property, glm::vec4 fallback) const {
  auto it = vectors_.find(property);
  return it == vectors_.end() ? fallback : it->second;
}

glm::vec4 Material::GetVector(std::string_view property, glm::vec4 fallback) const {
  return GetColor(property, fallback);
}

Texture* Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second.Get();
}

namespace {
float ToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToSrgb(float c) {
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
}  // namespace

glm::vec4 SrgbToLinear(glm::vec4 srgb) {
  return {ToLinear(srgb.r), ToLinear(srgb.g), ToLinear(srgb.b), srgb.a};
}

glm::vec4 LinearToSrgb(glm::vec4 linear) {
  return {ToSrgb(linear.r), ToSrgb(linear.g), ToSrgb(linear.b), linear.a};
}

// Each byte is scaled to 0..1 and then made linear, while alpha passes through unchanged: 0xFF8000
// reads as (1, 0.502, 0) and comes out near (1, 0.216, 0).
glm::vec4 Hex(std::uint32_t rgb, float alpha) {
  const float r = static_cast<float>((rgb >> 16) & 0xff) / 255.0f;
  const float g = static_cast<float>((rgb >> 8) & 0xff) / 255.0f;
  const float b = static_cast<float>(rgb & 0xff) / 255.0f;
  return SrgbToLinear({r, g, b, alpha});
}

}  // namespace engine
