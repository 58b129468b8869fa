// How a surface is drawn: a shader and its named properties ("_Color", "_MainTex", "_Glow"),
// set by name as the cue visuals and panels do. Shared by many renderers, or copied for one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shader {
  Lit,       // lights, shadows and fog
  Unlit,     // colour and texture only, with fog
  Additive,  // glows, bursts, beams: adds light, writes no depth
  UI,        // canvases: rounded rectangles, images and masks
  Text,      // canvases: distance-field glyphs
  Sky,
};

enum class BlendMode { Opaque, Alpha, Additive };

class Material : public Object {
 public:
  explicit Material(Shader shader = Shader::Lit);
  Material(const Material& other) = default;

  std::string name;
  Shader shader;
  BlendMode blend;
  bool doubleSided = false;
  bool depthWrite = true;
  bool depthTest = true;
  /// Larger draws later among transparent things.
  int renderQueue = 0;

  void SetFloat(std::string_view property, float value);
  void SetColor(std::string_view property, glm::vec4 linearColor);
  void SetVector(std::string_view property, glm::vec4 value);
  void SetTexture(std::string_view property, Ref<Texture> texture);
  float GetFloat(std::string_view property, float fallback = 0) const;
  glm::vec4 GetColor(std::string_view property, glm::vec4 fallback = glm::vec4(1)) const;
  glm::vec4 GetVector(std::string_view property, glm::vec4 fallback = glm::vec4(0)) const;
  Texture* GetTexture(std::string_view property) const;

  const std::map<std::string, glm::vec4, std::less<>>& Vectors() const { return vectors_; }
  const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
  const std::map<std::string, Ref<Texture>, std::less<>>& Textures() const { return textures_; }
  std::uint64_t Version() const { return version_; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;  // colours too
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
  std::uint64_t version_ = 1;
};

/// sRGB colour (as designers pick it) to the linear value materials hold.
glm::vec4 SrgbToLinear(glm::vec4 srgb);
glm::vec4 LinearToSrgb(glm::vec4 linear);
/// 0xRRGGBB or 0xRRGGBBAA in sRGB, to linear.
glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f);

}  // namespace engine
