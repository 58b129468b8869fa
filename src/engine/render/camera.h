// A point of view that the renderer draws from: into the window, an eye of the headset, or a
// render texture. Projection is left-handed; an explicit frustum serves a headset's eyes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/render/texture.h"

namespace engine {

enum class CameraClear { Sky, Color, DepthOnly, Nothing };

/// The four half-angles of an eye's field of view, in radians (left and down negative).
struct Frustum {
  float angleLeft = -0.8f;
  float angleRight = 0.8f;
  float angleUp = 0.7f;
  float angleDown = -0.7f;
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 200;
  CameraClear clear = CameraClear::Sky;
  glm::vec4 clearColor{0, 0, 0, 1};  // linear
  std::uint32_t cullingMask = ~0u;   // bits of gameObject.layer
  /// Lower depth draws first; among cameras on one target the last one drawn is on top.
  float depth = 0;
  /// Draws into this texture instead of the window or headset.
  Ref<Texture> targetTexture;
  /// Set by the headset each frame: the eye's frustum instead of fieldOfView.
  std::optional<Frustum> frustum;
  /// Laid over everything this camera drew, as screen fades need; alpha 0 draws nothing.
  glm::vec4 overlayColor{0, 0, 0, 0};
  /// Drawn only into images its owner hands the renderer (a headset's eye), never the window.
  bool externalTarget = false;
  /// Tagged "MainCamera" and enabled: the player's eyes.
  static Camera* Main();

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  /// World point to pixels of a target of that size, y down, z the distance in front.
  glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 targetSize) const;
  /// A ray from the eye through a pixel of a target of that size.
  void ScreenPointToRay(glm::vec2 pixel, glm::vec2 targetSize, glm::vec3& origin,
                        glm::vec3& direction) const;

  /// Every enabled camera on an active object.
  static const std::vector<Camera*>& Enabled();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
