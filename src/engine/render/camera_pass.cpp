/*
 * Draws one camera's view of the scene, and the screen-space meshes laid over it, with OpenGL.
 * DrawCamera builds a Pass from the camera's matrices, lights and shadow map, culls meshes and
 * batches into opaque and transparent lists, then draws opaque, sky, transparent and finally a
 * full-view tint. DrawOverlays does likewise for the overlay layer with a pixel projection. Both
 * hand sorted lists to DrawItems, which sets program, material and GL state for each run of like
 * items and ends in DrawInstances. RendererState is shared throughout, and each pass needs a fresh
 * id before its first draw.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/culling.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_state.h"
#include "engine/render/shapes.h"

namespace engine {
namespace {

constexpr glm::vec4 kUnboundedClip{-1e30f, -1e30f, 1e30f, 1e30f};

// Only the lit shaders depend on the pass. The matte test comes first because DrawCamera sets
// matte only along with plainLighting; in the other order LitMatte would not be chosen.
PassProgram ProgramFor(Shader shader, const Pass& pass) {
  switch (shader) {
    case Shader::Unlit:
      return PassProgram::Unlit;
    case Shader::Additive:
      return PassProgram::Additive;
    case Shader::UI:
      return PassProgram::UI;
    case Shader::Text:
      return PassProgram::Text;
    case Shader::Sky:
      return PassProgram::Sky;
    default:
      if (pass.matte) return PassProgram::LitMatte;
      return pass.plainLighting ? PassProgram::LitPlain : PassProgram::Lit;
  }
}

// Binds the program, then sends the uniforms that hold for the whole pass, once per program and
// pass. GL keeps uniform values inside each program, so one already stamped with this pass id
// needs only the binding.
void UsePass(RendererState& s, GpuProgram& program, PassProgram which, const Pass& pass,
             const RenderSettings& settings) {
  glUseProgram(program.Id());
  int& seen = s.programPass[static_cast<int>(which)];
  if (seen == pass.id) return;
  seen = pass.id;
  glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(pass.viewProjection));
  glUniformMatrix4fv(program.Location("uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(pass.inverseViewProjection));
  glUniformMatrix4fv(program.Location("uShadowMatrix"), 1, GL_FALSE,
                     glm::value_ptr(pass.shadowMatrix));
  glUniform3fv(program.Location("uCameraPosition"), 1, glm::value_ptr(pass.cameraPosition));
  // Whether fog applies travels in the alpha of uFogColor; both the pass and the settings must
  // allow it.
  const bool fog = pass.fog && settings.fogMode != FogMode::Off;
  glUniform4f(program.Location("uFogColor"), settings.fogColor.r, settings.fogColor.g,
              settings.fogColor.b, fog ? 1.0f : 0.0f);
  glUniform4f(program.Location("uFogParams"), settings.fogMode == FogMode::Linear ? 1.0f : 2.0f,
              settings.fogStart, settings.fogEnd, settings.fogDensity);
  glUniform3fv(program.Location("uSunDirection"), 1, glm::value_ptr(s.lights.sunDirection));
  glUniform3fv(program.Location("uSunColor"), 1, glm::value_ptr(s.lights.sunColor));
  glUniform3fv(program.Location("uAmbientSky"), 1, glm::value_ptr(settings.ambientSky));
  glUniform3fv(program.Location("uAmbientEquator"), 1, glm::value_ptr(settings.ambientEquator));
  glUniform3fv(program.Location("uAmbientGround"), 1, glm::value_ptr(settings.ambientGround));
  glUniform3fv(program.Location("uSkyTop"), 1, glm::value_ptr(settings.skyTop));
  glUniform3fv(program.Location("uSkyHorizon"), 1, glm::value_ptr(settings.skyHorizon));
  glUniform3fv(program.Location("uSkyGround"), 1, glm::value_ptr(settings.skyGround));
  glUniform1f(program.Location("uSunGlow"), settings.sunGlow);
  glUniform1f(program.Location("uFullView"), 0);
  const auto count = static_cast<int>(s.lights.local.size());
  glUniform1i(program.Location("uLightCount"), count);
  // Four slots match the cap of 4 that DrawCamera gives GatherLights; a longer list would write
  // past these arrays. Unused slots stay zero, and all four are sent so that no light of an
  // earlier pass lingers.
  glm::vec4 positions[4]{};
  glm::vec4 colors[4]{};
  glm::vec4 spots[4]{};
  for (int i = 0; i < count; ++i) {
    const Light& light = *s.lights.local[i];
    positions[i] = glm::vec4(light.transform.Position(), std::max(light.range, 1e-3f));
    colors[i] = glm::vec4(light.color * light.intensity, 1);
    // For a spot, w is the cosine of half the cone: an angle of 60 degrees gives cos 30, about
    // 0.87. Other lights get -2, which is below every cosine, so no direction can fall short of
    // it.
    spots[i] = light.type == LightType::Spot
                   ? glm::vec4(glm::normalize(light.transform.Forward()),
                               std::cos(glm::radians(light.spotAngle * 0.5f)))
                   : glm::vec4(0, 0, 1, -2);
  }
  glUniform4fv(program.Location("uLightPosition"), 4, glm::value_ptr(positions[0]));
  glUniform4fv(program.Location("uLightColor"), 4, glm::value_ptr(colors[0]));
  glUniform4fv(program.Location("uLightSpot"), 4, glm::value_ptr(spots[0]));
}

unsigned TextureName(RendererState& s, Texture* texture) {
  if (!texture) return s.whiteTexture;
  auto target = s.textureTargets.find(texture);
  // The key is a bare address, so the stored reference must still lead to this texture; a new
  // texture at a destroyed one's address would otherwise show the old target.
  if (target != s.textureTargets.end() && target->second.first.Get() == texture) {
    return target->second.second.resolveTexture;
  }
  return s.resources.TextureFor(*texture);
}

/// Blending, depth and culling as the material asks; canvases are always double-sided.
void ApplyMaterialState(const Material& material, bool mirrored, bool overlay) {
  switch (material.blend) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up: source alpha 0.5 over 1 gives 0.5 + 1
      // * 0.5 = 1, while GL_SRC_ALPHA in the third place would give 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // The last two factors leave the target's alpha as it was; only its colour grows brighter.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
  const bool canvas = material.shader == Shader::UI || material.shader == Shader::Text;
  if (material.depthTest && !overlay) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(material.depthWrite && !canvas && !overlay ? GL_TRUE : GL_FALSE);
  if (material.doubleSided || canvas || overlay) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise here. A mirroring model matrix reverses the winding on screen, so
    // the front face is swapped with it, or the near sides would be culled and the far ones shown.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
  }
}

// Sends what may differ between two materials within a pass, so it runs for each run of items.
// Values the material lacks are sent as defaults, since the program still holds those of the
// material drawn before. The program must already be bound by UsePass.
void UseMaterial(RendererState& s, GpuProgram& program, const Material& material,
                 bool receiveShadows, const Pass& pass) {
  glUniform4fv(program.Location("_Color"), 1,
               glm::value_ptr(material.GetColor("_Color", glm::vec4(1))));
  glUniform4fv(program.Location("_Emission"), 1,
               glm::value_ptr(material.GetColor("_Emission", glm::vec4(0))));
  glUniform1f(program.Location("_Smoothness"), material.GetFloat("_Smoothness", 0.3f));
  glUniform4fv(program.Location("_MainTex_ST"), 1,
               glm::value_ptr(material.GetVector("_MainTex_ST", glm::vec4(1, 1, 0, 0))));
  glUniform4fv(program.Location("_ClipRect"), 1,
               glm::value_ptr(material.GetVector("_ClipRect", kUnboundedClip)));
  // x switches shadows on and y is the width of one shadow texel in texture coordinates, about
  // 0.00049 at a resolution of 2048. A resolution of 0 gives 0 instead of a division by zero.
  glUniform3f(program.Location("uShadowParams"), pass.shadows && receiveShadows ? 1.0f : 0.0f,
              s.shadowResolution > 0 ? 1.0f / static_cast<float>(s.shadowResolution) : 0.0f,
              0.0006f);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, s.shadowTexture);
  // Unit 0 must be active before TextureName runs: it may upload through TextureFor, which binds
  // on the active unit and would replace the shadow map on unit 1.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureName(s, material.GetTexture("_MainTex")));
}

/// One instanced draw of `mesh` at every matrix in `models`.
/// Draws items in order, joining neighbours with one mesh and material into one call.
void DrawItems(RendererState& s, const std::vector<DrawItem>& items, const Pass& pass,
               const RenderSettings& settings, bool overlay, CameraStats& stats) {
  // Only neighbours are joined, so the list's order is kept, as blending needs. Items A A B A make
  // three calls with 2, 1 and 1 instances.
  for (std::size_t i = 0; i < items.size();) {
    const DrawItem& first = items[i];
    std::size_t end = i + 1;
    while (end < items.size() && items[end].mesh == first.mesh &&
           items[end].material == first.material && items[end].mirrored == first.mirrored &&
           items[end].receiveShadows == first.receiveShadows) {
      ++end;
    }
    const PassProgram which = ProgramFor(first.material->shader, pass);
    GpuProgram& program = s.Program(which);
    UsePass(s, program, which, pass, settings);
    UseMaterial(s, program, *first.material, first.receiveShadows, pass);
    ApplyMaterialState(*first.material, first.mirrored, overlay);
    s.instances.clear();
    for (std::size_t k = i; k < end; ++k) s.instances.push_back(items[k].model);
    DrawInstances(s, *first.mesh, s.instances, &stats);
    i = end;
  }
}

/// Orders opaque items so that each mesh and material is one group, nearest groups first.
std::vector<DrawItem>& GroupOpaque(std::vector<DrawItem>& items) {
  // Sorts by distance, numbers the groups in order of first appearance, then sorts by that number.
  // A at 5, B at 2, A at 1 and B at 9 become A1 B2 A5 B9, then A1 A5 B2 B9. The second sort must
  // be stable to keep near items first within a group.
  StableSort(items, [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
  using Key = std::tuple<const Mesh*, const Material*, bool, bool>;
  static thread_local std::vector<Key> groups;
  // Room for the meshes and materials of a room and a class's cues, from the first frame.
  if (groups.capacity() == 0) groups.reserve(512);
  groups.clear();
  for (auto& item : items) {
    // These are the same four fields that DrawItems compares; a field missing here would split a
    // group into several calls.
    const Key key{item.mesh, item.material, item.mirrored, item.receiveShadows};
    const auto at = std::find(groups.begin(), groups.end(), key);
    item.group = static_cast<int>(at - groups.begin());
    if (at == groups.end()) groups.push_back(key);
  }
  StableSort(items, [](const DrawItem& a, const DrawItem& b) { return a.group < b.group; });
  return items;
}

void DrawSky(RendererState& s, const Pass& pass, const RenderSettings& settings,
             CameraStats& stats) {
  GpuProgram& program = s.Program(PassProgram::Sky);
  UsePass(s, program, PassProgram::Sky, pass, settings);
  glUniform1f(program.Location("uFullView"), 1);
  // At the far plane, behind the opaque meshes: only the pixels that nothing covers are shaded,
  // which indoors are few or none.
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // Cleared depth is 1, the same as the far plane, so GL_LESS would reject the sky everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(s.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // ApplyMaterialState does not set the depth function, so the meshes drawn next rely on this
  // reset. uFullView is put back because UsePass will not send it again to this program during the
  // pass.
  glDepthFunc(GL_LESS);
  glUniform1f(program.Location("uFullView"), 0);
  ++stats.drawCalls;
  stats.triangles += 1;
}

}  // namespace

// Draws the mesh once per matrix. The matrices go up first; MeshFor then binds the mesh's vertex
// array and leaves instanceBuffer bound, and only after that can the pointers be set, because
// glVertexAttribPointer records the buffer bound at that moment. A null stats skips the counting.
void DrawInstances(RendererState& s, Mesh& mesh, const std::vector<glm::mat4>& models,
                   CameraStats* stats) {
  glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
  const auto bytes = static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferData(GL_ARRAY_BUFFER, bytes, models.data(), GL_STREAM_DRAW);
  GpuMesh& gpu = s.resources.MeshFor(mesh, s.instanceBuffer);
  for (GLuint column = 0; column < 4; ++column) {
    // The matrix columns are attributes 5 to 8, at bytes 0, 16, 32 and 48 of each 64-byte matrix.
    glVertexAttribPointer(5 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
  }
  const auto count = static_cast<GLsizei>(models.size());
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
  if (stats) {
    ++stats->drawCalls;
    // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120 triangles.
    stats->triangles += static_cast<std::int64_t>(gpu.indexCount / 3) * count;
  }
}

void DrawCamera(RendererState& s, Camera& camera, const RenderTarget& target,
                const QualityLevel& quality, const RenderSettings& settings, CameraStats& stats) {
  const glm::vec2 size(target.size);
  const glm::mat4 view = camera.ViewMatrix();
  // The target's height must not be 0; GpuResources::Prepare keeps both sides at 1 or more.
  const glm::mat4 projection = camera.ProjectionMatrix(size.x / size.y);
  const glm::vec3 eye = camera.transform.Position();
  const glm::vec3 forward = camera.transform.Forward();
  Pass pass;
  // UsePass compares this id with the one each program last saw, so reusing an id would leave old
  // matrices and lights in place.
  pass.id = s.nextPass++;
  pass.viewProjection = projection * view;
  pass.inverseViewProjection = glm::inverse(pass.viewProjection);
  pass.cameraPosition = eye;
  const ViewPlanes planes = ViewPlanes::FromMatrix(pass.viewProjection);

  // Must run before the shadow test below and before any UsePass, as both read s.lights.
  GatherLights(settings, eye, std::min(quality.maxLights, 4), s.lights);
  if (quality.shadows && s.lights.sunShadows && glm::length(s.lights.sunColor) > 0) {
    // The shadow map is rendered before this camera's framebuffer and viewport are set further
    // down, so those need no restoring after it.
    pass.shadowMatrix = RenderShadowMap(s, quality, eye, forward, camera.cullingMask, stats);
    pass.shadows = true;
  }
  // The simpler lit programs serve a pass without shadows and with at most one local light. Two
  // local lights, or one shadow map, bring back the full one.
  pass.plainLighting = !pass.shadows && s.lights.local.size() <= 1;
  pass.matte = pass.plainLighting && !quality.highlights;

  // Kept from frame to frame, so that listing what to draw allocates nothing once grown.
  static thread_local std::vector<DrawItem> opaque;
  static thread_local std::vector<DrawItem> transparent;
  if (opaque.capacity() == 0) {
    // Room for a room, its panels and a class's cues from the first frame.
    opaque.reserve(1024);
    transparent.reserve(1024);
  }
  opaque.clear();
  transparent.clear();
  auto add = [&](Mesh* mesh, Material* material, const glm::mat4& model, const Bounds& bounds,
                 int sortingOrder, bool receiveShadows) {
    if (!planes.Intersects(bounds)) {
      ++stats.culled;
      return;
    }
    // Distance is measured along the view direction, not in a straight line: with the eye at the
    // origin looking along +z, a centre at (3, 0, 4) is at 4, not 5. A negative determinant, such
    // as that of scale (-1, 1, 1), marks the item as mirrored.
    const DrawItem item{mesh,          material,
                        model,         glm::dot(bounds.Center() - eye, forward),
                        sortingOrder,  glm::determinant(glm::mat3(model)) < 0,
                        receiveShadows};
    (IsTransparent(*material) ? transparent : opaque).push_back(item);
  };
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    if (!r->IsActiveAndEnabled() || !r->mesh || !r->material || r->mesh->indices.empty()) continue;
    const int layer = r->gameObject.layer;
    // Each layer is one bit of the mask, so layer 3 needs bit value 8. The overlay layer is left
    // out whatever the mask says, because DrawOverlays draws it.
    if (layer == Renderer::kOverlayLayer || !(camera.cullingMask & (1u << layer))) continue;
    if (r->isStatic && !IsTransparent(*r->material)) continue;  // drawn by its batch
    const glm::mat4& model = r->transform.LocalToWorld();
    add(r->mesh.Get(), r->material.Get(), model, TransformBounds(r->mesh->GetBounds(), model),
        r->sortingOrder, r->receiveShadows);
  }
  for (auto& [key, batch] : s.batches) {
    if (!batch.material || batch.mesh->indices.empty()) continue;
    if (!(camera.cullingMask & (1u << batch.layer))) continue;
    // Batches take an identity matrix and their bounds go to the culling test untransformed, so
    // both vertices and bounds must already be in world space.
    add(batch.mesh.get(), batch.material.Get(), glm::mat4(1), batch.bounds, 0,
        batch.receiveShadows);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
  // glClear obeys the depth mask and the scissor box. The last material drawn may have left depth
  // writes off, and then the depth clear below would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  switch (camera.clear) {
    case CameraClear::Sky:  // drawn once the opaque meshes stand
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Color:
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b,
                   camera.clearColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
  DrawItems(s, GroupOpaque(opaque), pass, settings, false, stats);
  if (camera.clear == CameraClear::Sky) DrawSky(s, pass, settings, stats);
  // Render queue decides first, then sorting order, and only then distance, far to near, so that
  // nearer surfaces blend over farther ones. A far item with a higher sorting order is thus still
  // drawn after a near one.
  StableSort(transparent, [](const DrawItem& a, const DrawItem& b) {
    if (a.material->renderQueue != b.material->renderQueue) {
      return a.material->renderQueue < b.material->renderQueue;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
  DrawItems(s, transparent, pass, settings, false, stats);

  if (camera.overlayColor.a > 0) {
    // A quad over the whole view, in clip space.
    if (!s.overlayQuad) {
      s.overlayQuad = std::make_unique<Mesh>();
      shapes::Quad(*s.overlayQuad, {2, 2});
      s.overlayMaterial = std::make_unique<Material>(Shader::UI);
    }
    s.overlayMaterial->SetColor("_Color", camera.overlayColor);
    Pass overlay;
    // Needs an id of its own: the UI program may already hold this camera's matrices, and UsePass
    // would keep them under the same id.
    overlay.id = s.nextPass++;
    overlay.fog = false;
    // The items hold bare pointers; the mesh and material are owned by s and outlive the draw.
    const std::vector<DrawItem> quad = {
        {s.overlayQuad.get(), s.overlayMaterial.get(), glm::mat4(1), 0, 0, false, false}};
    DrawItems(s, quad, overlay, settings, true, stats);
  }
}

// Draws the overlay layer on top of what the target already holds: nothing is cleared, no camera
// mask or culling applies, and depth testing is off. Sorting order alone therefore decides what
// covers what, with equal orders staying in the order of the enabled list.
void DrawOverlays(RendererState& s, const RenderTarget& target, glm::ivec2 screen,
                  const RenderSettings& settings, CameraStats& stats) {
  static thread_local std::vector<DrawItem> items;
  items.clear();
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    if (r->gameObject.layer != Renderer::kOverlayLayer || !r->IsActiveAndEnabled()) continue;
    if (!r->mesh || !r->material || r->mesh->indices.empty()) continue;
    items.push_back({r->mesh.Get(), r->material.Get(), r->transform.LocalToWorld(), 0,
                     r->sortingOrder, false, false});
  }
  StableSort(items,
             [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
  if (items.empty()) return;
  Pass pass;
  pass.id = s.nextPass++;
  // One unit is one screen pixel with the origin at the bottom left. The viewport uses the
  // target's own size, so on a 1920 by 1080 screen the point (960, 540) is the centre even when
  // the target is smaller.
  pass.viewProjection = glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f,
                                   static_cast<float>(screen.y), -1000.0f, 1000.0f);
  pass.inverseViewProjection = glm::inverse(pass.viewProjection);
  pass.fog = false;
  glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
  DrawItems(s, items, pass, settings, true, stats);
}

}  // namespace engine
