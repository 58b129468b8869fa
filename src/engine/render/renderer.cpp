#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/culling.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_merge.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader_programs.h"
#include "platform/log/log.h"

namespace engine {
namespace {

constexpr int kProgramCount = static_cast<int>(PassProgram::Count);
constexpr glm::vec4 kUnboundedClip{-1e30f, -1e30f, 1e30f, 1e30f};

struct DrawItem {
  Mesh* mesh;
  Material* material;
  glm::mat4 model;
  float distance;
  int sortingOrder;
  bool mirrored;
  bool receiveShadows;
};

/// The uniforms that stay the same across one camera's (or the overlay's) draws.
struct Pass {
  int id = 0;
  glm::mat4 viewProjection{1};
  glm::mat4 inverseViewProjection{1};
  glm::vec3 cameraPosition{0};
  bool fog = true;
  bool shadows = false;
  glm::mat4 shadowMatrix{1};
};

struct Lights {
  glm::vec3 sunDirection{0, -1, 0};
  glm::vec3 sunColor{0};
  bool sunShadows = false;
  std::vector<Light*> local;
};

/// A stable sort; the library's own warns on this compiler's headers.
template <class T, class Less>
void StableSort(std::vector<T>& items, Less less) {
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (less(items[a], items[b])) return true;
    if (less(items[b], items[a])) return false;
    return a < b;
  });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (std::size_t i : order) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

PassProgram ProgramFor(Shader shader) {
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
      return PassProgram::Lit;
  }
}

bool IsTransparent(const Material& material) {
  return material.blend != BlendMode::Opaque;
}

float Brightness(const Light& light) {
  return light.intensity * glm::dot(light.color, glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

void Resolve(const RenderTarget& target) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolveFramebuffer);
  glBlitFramebuffer(0, 0, target.size.x, target.size.y, 0, 0, target.size.x, target.size.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<std::uint8_t> ReadResolved(const RenderTarget& target) {
  if (!target.resolveFramebuffer) return {};
  const std::size_t row = static_cast<std::size_t>(target.size.x) * 4;
  std::vector<std::uint8_t> bottomUp(row * target.size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.resolveFramebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < target.size.y; ++y) {
    std::memcpy(&topDown[y * row], &bottomUp[(target.size.y - 1 - y) * row], row);
  }
  return topDown;
}

using BatchKey = std::tuple<std::uint32_t, std::uint32_t, int, bool, bool>;

struct StaticBatch {
  std::vector<std::uint64_t> signature;
  std::unique_ptr<Mesh> mesh;
  Ref<Material> material;
  int layer = 0;
  bool castShadows = true;
  bool receiveShadows = true;
  Bounds bounds;
};

}  // namespace

struct RendererState {
  platform::GlContext* context = nullptr;
  GpuProgram programs[kProgramCount];
  GpuResources resources;
  unsigned instanceBuffer = 0;
  unsigned emptyVao = 0;
  unsigned whiteTexture = 0;
  unsigned shadowTexture = 0;
  unsigned shadowFramebuffer = 0;
  int shadowResolution = 0;
  RenderTarget screen;
  std::unordered_map<const Texture*, std::pair<Ref<Texture>, RenderTarget>> textureTargets;
  std::unordered_map<unsigned, RenderTarget> eyes;
  std::map<BatchKey, StaticBatch> batches;
  std::vector<glm::mat4> instances;
  int programPass[kProgramCount] = {};
  int nextPass = 1;
  Lights lights;

  GpuProgram& Program(PassProgram p) { return programs[static_cast<int>(p)]; }
};

Renderer::Renderer(World& world) : state_(std::make_unique<RendererState>()), world_(world) {
  system_ = world_.AddSystem(Phase::Draw, 0, [this] { Render(); });
}

Renderer::~Renderer() {
  world_.RemoveSystem(system_);
  if (!IsAttached()) return;
  RendererState& s = *state_;
  GpuResources::Release(s.screen);
  for (auto& [_, entry] : s.textureTargets) GpuResources::Release(entry.second);
  for (auto& [_, eye] : s.eyes) GpuResources::Release(eye);
  glDeleteBuffers(1, &s.instanceBuffer);
  glDeleteVertexArrays(1, &s.emptyVao);
  glDeleteTextures(1, &s.whiteTexture);
  glDeleteTextures(1, &s.shadowTexture);
  glDeleteFramebuffers(1, &s.shadowFramebuffer);
}

bool Renderer::IsAttached() const {
  return state_->context != nullptr;
}

bool Renderer::Attach(platform::GlContext& context, std::string& error) {
  if (IsAttached()) return true;
  RendererState& s = *state_;
  context.MakeCurrent();
  for (int i = 0; i < kProgramCount; ++i) {
    const auto p = static_cast<PassProgram>(i);
    if (!s.programs[i].Build(context.Dialect(), VertexSource(p), FragmentSource(p), error)) {
      return false;
    }
    glUseProgram(s.programs[i].Id());
    glUniform1i(s.programs[i].Location("_MainTex"), 0);
    glUniform1i(s.programs[i].Location("uShadowMap"), 1);
    glUniform1i(s.programs[i].Location("uImage"), 0);
  }
  glGenBuffers(1, &s.instanceBuffer);
  glGenVertexArrays(1, &s.emptyVao);
  glGenTextures(1, &s.whiteTexture);
  glBindTexture(GL_TEXTURE_2D, s.whiteTexture);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenFramebuffers(1, &s.shadowFramebuffer);
  if (context.Dialect() == platform::GlDialect::Core33) glEnable(GL_FRAMEBUFFER_SRGB);
  s.context = &context;
  platform::Log::Info("Renderer on {}", context.Describe());
  return true;
}

void Renderer::SetScreen(glm::ivec2 pixels, bool present) {
  screenSize_ = pixels;
  present_ = present;
}

void Renderer::SetQualityLevel(int index) {
  qualityIndex_ = std::clamp(index, 0, static_cast<int>(qualityLevels.size()) - 1);
}

const CameraStats* Renderer::StatsFor(const std::string& cameraName) const {
  for (const auto& entry : stats_) {
    if (entry.camera == cameraName) return &entry;
  }
  return nullptr;
}

namespace {

/// Static renderers that share a material, layer and shadow flags become one mesh, built again
/// only when that set (or a member's mesh or placement) changes.
void UpdateBatches(std::map<BatchKey, StaticBatch>& batches) {
  std::map<BatchKey, std::vector<MeshRenderer*>> groups;
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    if (!r->isStatic || !r->IsActiveAndEnabled() || !r->mesh || !r->material) continue;
    if (IsTransparent(*r->material) || r->gameObject.layer == Renderer::kOverlayLayer) continue;
    const BatchKey key{r->material->Slot(), r->material->Generation(), r->gameObject.layer,
                       r->castShadows, r->receiveShadows};
    groups[key].push_back(r);
  }
  std::erase_if(batches, [&](const auto& entry) { return !groups.contains(entry.first); });
  for (auto& [key, members] : groups) {
    std::vector<std::uint64_t> signature;
    for (MeshRenderer* r : members) {
      signature.push_back((std::uint64_t{r->Slot()} << 32) | r->Generation());
      signature.push_back(r->mesh->Version() ^ (std::uint64_t{r->mesh->Slot()} << 40));
      signature.push_back(r->transform.Version());
    }
    StaticBatch& batch = batches[key];
    if (batch.mesh && batch.signature == signature) continue;
    batch.signature = std::move(signature);
    if (!batch.mesh) batch.mesh = std::make_unique<Mesh>();
    batch.mesh->Clear();
    batch.mesh->name = "Static batch";
    for (MeshRenderer* r : members) {
      AppendTransformed(*batch.mesh, *r->mesh, r->transform.LocalToWorld());
    }
    batch.mesh->MarkChanged();
    batch.material = members.front()->material;
    batch.layer = members.front()->gameObject.layer;
    batch.castShadows = members.front()->castShadows;
    batch.receiveShadows = members.front()->receiveShadows;
    batch.bounds = batch.mesh->GetBounds();
  }
}

}  // namespace

namespace {

Lights GatherLights(const RenderSettings& settings, glm::vec3 eye, int maxLights) {
  Lights lights;
  Light* sun = settings.sun.Get();
  if (sun && !sun->IsActiveAndEnabled()) sun = nullptr;
  std::vector<Light*> local;
  for (Light* light : Light::Enabled()) {
    if (!light->IsActiveAndEnabled()) continue;
    if (light->type == LightType::Directional) {
      if (!settings.sun && (!sun || Brightness(*light) > Brightness(*sun))) sun = light;
    } else {
      local.push_back(light);
    }
  }
  if (sun) {
    lights.sunDirection = glm::normalize(sun->transform.Forward());
    lights.sunColor = sun->color * sun->intensity;
    lights.sunShadows = sun->castsShadows;
  }
  // The lights that reach furthest towards the eye matter most.
  auto reach = [&](const Light* l) {
    return glm::distance(l->transform.Position(), eye) - l->range;
  };
  StableSort(local, [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
  if (static_cast<int>(local.size()) > maxLights) local.resize(std::max(maxLights, 0));
  lights.local = std::move(local);
  return lights;
}

/// Sets what every draw of a pass shares, once per program and pass.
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
  glm::vec4 positions[4]{};
  glm::vec4 colors[4]{};
  glm::vec4 spots[4]{};
  for (int i = 0; i < count; ++i) {
    const Light& light = *s.lights.local[i];
    positions[i] = glm::vec4(light.transform.Position(), std::max(light.range, 1e-3f));
    colors[i] = glm::vec4(light.color * light.intensity, 1);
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
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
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
    glFrontFace(mirrored ? GL_CCW : GL_CW);
  }
}

void UseMaterial(RendererState& s, GpuProgram& program, const Material& material,
                 bool receiveShadows, const Pass& pass) {
  glUniform4fv(program.Location("_Color"), 1,
               glm::value_ptr(material.GetColor("_Color", glm::vec4(1))));
  glUniform4fv(program.Location("_Emission"), 1,
               glm::value_ptr(material.GetColor("_Emission", glm::vec4(0))));
  glUniform1f(program.Location("_Smoothness"), material.GetFloat("_Smoothness", 0.3f));
  glUniform4fv(program.Location("_ClipRect"), 1,
               glm::value_ptr(material.GetVector("_ClipRect", kUnboundedClip)));
  glUniform3f(program.Location("uShadowParams"), pass.shadows && receiveShadows ? 1.0f : 0.0f,
              s.shadowResolution > 0 ? 1.0f / static_cast<float>(s.shadowResolution) : 0.0f,
              0.0006f);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, s.shadowTexture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureName(s, material.GetTexture("_MainTex")));
}

/// One instanced draw of `mesh` at every matrix in `models`.
void DrawInstances(RendererState& s, Mesh& mesh, const std::vector<glm::mat4>& models,
                   CameraStats* stats) {
  glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
  const auto bytes = static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferData(GL_ARRAY_BUFFER, bytes, models.data(), GL_STREAM_DRAW);
  GpuMesh& gpu = s.resources.MeshFor(mesh, s.instanceBuffer);
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(5 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
  }
  const auto count = static_cast<GLsizei>(models.size());
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
  if (stats) {
    ++stats->drawCalls;
    stats->triangles += static_cast<std::int64_t>(gpu.indexCount / 3) * count;
  }
}

/// Draws items in order, joining neighbours with one mesh and material into one call.
void DrawItems(RendererState& s, const std::vector<DrawItem>& items, const Pass& pass,
               const RenderSettings& settings, bool overlay, CameraStats& stats) {
  for (std::size_t i = 0; i < items.size();) {
    const DrawItem& first = items[i];
    std::size_t end = i + 1;
    while (end < items.size() && items[end].mesh == first.mesh &&
           items[end].material == first.material && items[end].mirrored == first.mirrored &&
           items[end].receiveShadows == first.receiveShadows) {
      ++end;
    }
    const PassProgram which = ProgramFor(first.material->shader);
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
std::vector<DrawItem> GroupOpaque(std::vector<DrawItem> items) {
  StableSort(items, [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
  std::map<std::tuple<const Mesh*, const Material*, bool, bool>, int> firstSeen;
  for (const auto& item : items) {
    firstSeen.try_emplace({item.mesh, item.material, item.mirrored, item.receiveShadows},
                          static_cast<int>(firstSeen.size()));
  }
  auto rank = [&](const DrawItem& item) {
    return firstSeen.at({item.mesh, item.material, item.mirrored, item.receiveShadows});
  };
  StableSort(items, [&](const DrawItem& a, const DrawItem& b) { return rank(a) < rank(b); });
  return items;
}

/// The sun's shadow map, covering `distance` metres in front of the eye.
glm::mat4 RenderShadowMap(RendererState& s, const QualityLevel& quality, glm::vec3 eye,
                          glm::vec3 forward, std::uint32_t cullingMask,
                          const std::map<BatchKey, StaticBatch>& batches, CameraStats& stats) {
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowTexture, 0);
    s.shadowResolution = quality.shadowResolution;
  }
  const float radius = quality.shadowDistance * 0.5f;
  const glm::vec3 direction = s.lights.sunDirection;
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::vec3 centre = eye + forward * radius;
  glm::mat4 view = glm::lookAtLH(centre - direction * radius * 3.0f, centre, up);
  // Moving in whole texels keeps the shadow's edges still while the head moves.
  const float texel = 2 * radius / static_cast<float>(quality.shadowResolution);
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
    if (!r->castShadows || r->isStatic || !r->IsActiveAndEnabled() || !r->mesh || !r->material) {
      continue;
    }
    const int layer = r->gameObject.layer;
    if (layer == Renderer::kOverlayLayer || !(cullingMask & (1u << layer))) continue;
    if (IsTransparent(*r->material) || r->material->shader == Shader::Sky) continue;
    const glm::mat4& model = r->transform.LocalToWorld();
    if (!planes.Intersects(TransformBounds(r->mesh->GetBounds(), model))) continue;
    casters[r->mesh.Get()].push_back(model);
  }
  // Static renderers whose material is transparent are never batched, so no check here.
  for (const auto& [key, batch] : batches) {
    if (!batch.castShadows || !(cullingMask & (1u << batch.layer))) continue;
    if (!planes.Intersects(batch.bounds)) continue;
    casters[batch.mesh.get()].push_back(glm::mat4(1));
  }
  for (auto& [mesh, models] : casters) {
    DrawInstances(s, *mesh, models, nullptr);
    ++stats.shadowDrawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  const glm::mat4 toTexture =
      glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
  return toTexture * lightViewProjection;
}

void DrawSky(RendererState& s, const Pass& pass, const RenderSettings& settings,
             CameraStats& stats) {
  GpuProgram& program = s.Program(PassProgram::Sky);
  UsePass(s, program, PassProgram::Sky, pass, settings);
  glUniform1f(program.Location("uFullView"), 1);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(s.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glUniform1f(program.Location("uFullView"), 0);
  ++stats.drawCalls;
  stats.triangles += 1;
}

}  // namespace

void DrawCameraInto(RendererState& s, Camera& camera, const RenderTarget& target,
                    const QualityLevel& quality, const RenderSettings& settings,
                    CameraStats& stats) {
  const glm::vec2 size(target.size);
  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 projection = camera.ProjectionMatrix(size.x / size.y);
  const glm::vec3 eye = camera.transform.Position();
  const glm::vec3 forward = camera.transform.Forward();
  Pass pass;
  pass.id = s.nextPass++;
  pass.viewProjection = projection * view;
  pass.inverseViewProjection = glm::inverse(pass.viewProjection);
  pass.cameraPosition = eye;
  const ViewPlanes planes = ViewPlanes::FromMatrix(pass.viewProjection);

  s.lights = GatherLights(settings, eye, std::min(quality.maxLights, 4));
  if (quality.shadows && s.lights.sunShadows && glm::length(s.lights.sunColor) > 0) {
    pass.shadowMatrix =
        RenderShadowMap(s, quality, eye, forward, camera.cullingMask, s.batches, stats);
    pass.shadows = true;
  }

  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  auto add = [&](Mesh* mesh, Material* material, const glm::mat4& model, const Bounds& bounds,
                 int sortingOrder, bool receiveShadows) {
    if (!planes.Intersects(bounds)) {
      ++stats.culled;
      return;
    }
    const DrawItem item{mesh,          material,
                        model,         glm::dot(bounds.Center() - eye, forward),
                        sortingOrder,  glm::determinant(glm::mat3(model)) < 0,
                        receiveShadows};
    (IsTransparent(*material) ? transparent : opaque).push_back(item);
  };
  for (MeshRenderer* r : MeshRenderer::Enabled()) {
    if (!r->IsActiveAndEnabled() || !r->mesh || !r->material || r->mesh->indices.empty()) continue;
    const int layer = r->gameObject.layer;
    if (layer == Renderer::kOverlayLayer || !(camera.cullingMask & (1u << layer))) continue;
    if (r->isStatic && !IsTransparent(*r->material)) continue;  // drawn by its batch
    const glm::mat4& model = r->transform.LocalToWorld();
    add(r->mesh.Get(), r->material.Get(), model, TransformBounds(r->mesh->GetBounds(), model),
        r->sortingOrder, r->receiveShadows);
  }
  for (auto& [key, batch] : s.batches) {
    if (!batch.material || !(camera.cullingMask & (1u << batch.layer))) continue;
    add(batch.mesh.get(), batch.material.Get(), glm::mat4(1), batch.bounds, 0,
        batch.receiveShadows);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  switch (camera.clear) {
    case CameraClear::Sky:
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawSky(s, pass, settings, stats);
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
  DrawItems(s, GroupOpaque(std::move(opaque)), pass, settings, false, stats);
  StableSort(transparent, [](const DrawItem& a, const DrawItem& b) {
    if (a.material->renderQueue != b.material->renderQueue) {
      return a.material->renderQueue < b.material->renderQueue;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
  DrawItems(s, transparent, pass, settings, false, stats);
}

namespace {

void DrawOverlays(RendererState& s, const RenderTarget& target, glm::ivec2 screen,
                  const RenderSettings& settings, CameraStats& stats) {
  std::vector<DrawItem> items;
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
  pass.viewProjection = glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f,
                                   static_cast<float>(screen.y), -1000.0f, 1000.0f);
  pass.inverseViewProjection = glm::inverse(pass.viewProjection);
  pass.fog = false;
  glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
  DrawItems(s, items, pass, settings, true, stats);
}

}  // namespace

void Renderer::Render() {
  if (!IsAttached()) return;
  RendererState& s = *state_;
  const QualityLevel& quality = Quality();
  const RenderSettings& settings = world_.GetService<RenderSettings>();
  const int samples = std::max(quality.samples, 1);
  stats_.clear();
  s.resources.Sweep();
  for (auto it = s.textureTargets.begin(); it != s.textureTargets.end();) {
    if (it->second.first.Get() == it->first) {
      ++it;
      continue;
    }
    GpuResources::Release(it->second.second);
    it = s.textureTargets.erase(it);
  }
  UpdateBatches(s.batches);

  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::Enabled()) {
    if (camera->IsActiveAndEnabled() && !camera->externalTarget) cameras.push_back(camera);
  }
  StableSort(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  // Render textures first, so that the window's cameras see this frame's pictures on them.
  for (Camera* camera : cameras) {
    Texture* texture = camera->targetTexture.Get();
    if (!texture) continue;
    GpuTexture& gpu = s.resources.TargetTextureFor(*texture);
    auto& entry = s.textureTargets[texture];
    entry.first = Ref<Texture>(texture);
    GpuResources::Prepare(entry.second, gpu.size, samples, gpu.id,
                          texture->Format() == TextureFormat::RGBA16F);
    stats_.push_back({.camera = camera->Name()});
    DrawCameraInto(s, *camera, entry.second, quality, settings, stats_.back());
    Resolve(entry.second);
  }

  if (screenSize_.x > 0 && screenSize_.y > 0) {
    const glm::ivec2 scaled =
        glm::max(glm::ivec2(glm::vec2(screenSize_) * quality.renderScale), glm::ivec2(1));
    GpuResources::Prepare(s.screen, scaled, samples, 0, false);
    glBindFramebuffer(GL_FRAMEBUFFER, s.screen.drawFramebuffer);
    glViewport(0, 0, scaled.x, scaled.y);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : cameras) {
      if (camera->targetTexture) continue;
      stats_.push_back({.camera = camera->Name()});
      DrawCameraInto(s, *camera, s.screen, quality, settings, stats_.back());
    }
    CameraStats overlay{.camera = "Overlay"};
    DrawOverlays(s, s.screen, screenSize_, settings, overlay);
    if (overlay.drawCalls > 0) stats_.push_back(overlay);
    Resolve(s.screen);
    if (present_) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, screenSize_.x, screenSize_.y);
      glDisable(GL_BLEND);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glUseProgram(s.Program(PassProgram::Present).Id());
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, s.screen.resolveTexture);
      glBindVertexArray(s.emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
  }
  glBindVertexArray(0);
}

void Renderer::RenderToImage(Camera& camera, const EyeImage& image) {
  if (!IsAttached() || image.texture == 0 || image.size.x <= 0 || image.size.y <= 0) return;
  RendererState& s = *state_;
  RenderTarget& target = s.eyes[image.texture];
  GpuResources::Prepare(target, image.size, std::max(Quality().samples, 1), image.texture, false);
  UpdateBatches(s.batches);
  stats_.push_back({.camera = camera.Name()});
  DrawCameraInto(s, camera, target, Quality(), world_.GetService<RenderSettings>(), stats_.back());
  Resolve(target);
  glBindVertexArray(0);
}

std::vector<std::uint8_t> Renderer::ReadScreen(glm::ivec2& size) {
  size = state_->screen.size;
  if (!IsAttached()) return {};
  return ReadResolved(state_->screen);
}

std::vector<std::uint8_t> Renderer::ReadTexture(Texture& target) {
  auto it = state_->textureTargets.find(&target);
  if (!IsAttached() || it == state_->textureTargets.end() || it->second.first.Get() != &target) {
    return {};
  }
  return ReadResolved(it->second.second);
}

}  // namespace engine
