/*
 * Draws the depth of the scene as the sun sees it and returns the matrix from world space to
 * shadow texture coordinates. It reads the sun's direction from s.lights, which must be gathered
 * first, fits an orthographic box in front of the eye, groups the casters by mesh and draws each
 * group instanced. The shadow framebuffer, its viewport and the changed depth, blend and culling
 * state stay set on return, so the next pass must set its own.
 */
#include <cmath>
#include <map>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/culling.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_state.h"

namespace engine {

/// The sun's shadow map, covering `distance` metres in front of the eye.
glm::mat4 RenderShadowMap(RendererState& s, const QualityLevel& quality, glm::vec3 eye,
                          glm::vec3 forward, std::uint32_t cullingMask, CameraStats& stats) {
  // The texture is kept between calls and made anew only when the quality's resolution changes.
  if (s.shadowResolution != quality.shadowResolution) {
    if (s.shadowTexture) glDeleteTextures(1, &s.shadowTexture);
    glGenTextures(1, &s.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, s.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, quality.shadowResolution,
                 quality.shadowResolution, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The lit shader's sampler2DShadow needs comparison mode: a lookup gives 1 where the point is
    // no deeper than the stored depth, and linear filtering blends neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowTexture, 0);
    s.shadowResolution = quality.shadowResolution;
  }
  const float radius = quality.shadowDistance * 0.5f;
  const glm::vec3 direction = s.lights.sunDirection;
  // With the sun almost straight above or below, y would be parallel to the view direction and
  // lookAt would break down.
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // A shadowDistance of 60 gives radius 30: the box spans 0 to 60 ahead of the eye, and the
  // light's view starts 90 back with a depth of 180.
  glm::vec3 centre = eye + forward * radius;
  glm::mat4 view = glm::lookAtLH(centre - direction * radius * 3.0f, centre, up);
  // Moving in whole texels keeps the shadow's edges still while the head moves.
  const float texel = 2 * radius / static_cast<float>(quality.shadowResolution);
  // The world's origin serves as the fixed point: shifting the view until it lands on a whole
  // texel puts every other fixed point on a steady grid too.
  glm::vec4 origin = view * glm::vec4(0, 0, 0, 1);
  const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
  view = glm::translate(glm::mat4(1), glm::vec3(snapped - glm::vec2(origin), 0)) * view;
  const glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 6);
  const glm::mat4 lightViewProjection = projection * view;
  const ViewPlanes planes = ViewPlanes::FromMatrix(lightViewProjection);

  glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
  glViewport(0, 0, s.shadowResolution, s.shadowResolution);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so writing must be on before the clear.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  GpuProgram& program = s.Program(PassProgram::ShadowDepth);
  glUseProgram(program.Id());
  glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(lightViewProjection));
  std::map<Mesh*, std::vector<glm::mat4>> casters;
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    // Static renderers are left to the batches below, which would otherwise draw them twice.
    if (!r->castShadows || r->isStatic || !r->IsActiveAndEnabled() || !r->mesh || !r->material) {
      continue;
    }
    const int layer = r->gameObject.layer;
    if (layer == Renderer::kOverlayLayer || !(cullingMask & (1u << layer))) continue;
    if (IsTransparent(*r->material) || r->material->shader == Shader::Sky) continue;
    const glm::mat4& model = r->transform.LocalToWorld();
    // Tested against the sun's box and not the camera's view, so an object off screen can still
    // cast a shadow into it.
    if (!planes.Intersects(TransformBounds(r->mesh->GetBounds(), model))) continue;
    casters[r->mesh.Get()].push_back(model);
  }
  // Static renderers whose material is transparent are never batched, so no check here.
  for (const auto& [key, batch] : s.batches) {
    if (!batch.castShadows || !(cullingMask & (1u << batch.layer))) continue;
    if (!planes.Intersects(batch.bounds)) continue;
    // The identity matrix fits because a batch's vertices are already in world space.
    casters[batch.mesh.get()].push_back(glm::mat4(1));
  }
  for (auto& [mesh, models] : casters) {
    DrawInstances(s, *mesh, models, nullptr);
    ++stats.shadowDrawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Maps clip space to texture space, depth included: -1 becomes 0 and 1 becomes 1.
  const glm::mat4 toTexture =
      glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
  return toTexture * lightViewProjection;
}

}  // namespace engine
