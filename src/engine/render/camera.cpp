/*
 * Keeps the list of enabled cameras and converts between world space and a target's pixels.
 * OnEnable and OnDisable maintain the list that Main and Enabled read. Both conversions multiply
 * the same projection and view matrices, so they agree on left-handed axes, pixel y running down
 * and depth from -1 to 1.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"

namespace engine {
namespace {
Static<std::vector<Camera*>> enabledCameras;
}  // namespace

Camera* Camera::Main() {
  // Cameras stand in the order they were enabled, so the earliest tagged one wins.
  for (Camera* camera : *enabledCameras) {
    if (camera->gameObject.CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::Enabled() {
  return *enabledCameras;
}

void Camera::OnEnable() {
  enabledCameras->push_back(this);
}

void Camera::OnDisable() {
  std::erase(*enabledCameras, this);
}

glm::mat4 Camera::ViewMatrix() const {
  // The inverse of the camera's placement, without its scale.
  const glm::mat4 rotation = glm::mat4_cast(glm::conjugate(transform.Rotation()));
  // Moves the camera to the origin first, then undoes its turn. An unturned camera at (0, 0, -5)
  // sees the world origin at z = 5.
  return rotation * glm::translate(glm::mat4(1), -transform.Position());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // An explicit frustum fixes the image's proportions itself, so `aspect` goes unused here.
  if (frustum) {
    // Built by hand: the library's left-handed frustum shifts off-centre views the wrong way.
    const float left = nearClip * std::tan(frustum->angleLeft);
    const float right = nearClip * std::tan(frustum->angleRight);
    const float bottom = nearClip * std::tan(frustum->angleDown);
    const float top = nearClip * std::tan(frustum->angleUp);
    glm::mat4 m(0);
    m[0][0] = 2 * nearClip / (right - left);
    m[1][1] = 2 * nearClip / (top - bottom);
    // Zero when left and right mirror each other; otherwise it brings the off-centre edges to -1
    // and 1.
    m[2][0] = -(right + left) / (right - left);
    m[2][1] = -(top + bottom) / (top - bottom);
    m[2][2] = (farClip + nearClip) / (farClip - nearClip);
    // Copies view z into w for the perspective divide. Depth then runs from -1 at nearClip to 1 at
    // farClip.
    m[2][3] = 1;
    m[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
    return m;
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 targetSize) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = ProjectionMatrix(targetSize.x / targetSize.y) * view;
  // A point in the camera's own plane has no projection, and dividing by w would blow up.
  if (std::abs(clip.w) < 1e-9f) return {0, 0, view.z};
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Straight ahead in a symmetric 1920 by 1080 view gives (960, 540). Points behind the camera
  // also get pixels, so callers must check that z is positive.
  return {(ndc.x * 0.5f + 0.5f) * targetSize.x, (0.5f - ndc.y * 0.5f) * targetSize.y, view.z};
}

void Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 targetSize, glm::vec3& origin,
                              glm::vec3& direction) const {
  const glm::vec2 ndc(pixel.x / targetSize.x * 2 - 1, 1 - pixel.y / targetSize.y * 2);
  const glm::mat4 inverse =
      glm::inverse(ProjectionMatrix(targetSize.x / targetSize.y) * ViewMatrix());
  // Depths -1 and 1 are the near and far planes, so the ray's origin lies on the near plane.
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  origin = glm::vec3(nearPoint);
  direction = glm::normalize(glm::vec3(farPoint - nearPoint));
}

}  // namespace engine
