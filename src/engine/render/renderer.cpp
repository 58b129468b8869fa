/*
 * Draws a frame in a fixed order: cameras with a texture target are drawn and resolved first, then
 * the window's cameras and the overlays share one screen buffer, which is resolved and, if asked,
 * presented. Until Attach succeeds, the drawing calls return at once. RenderToImage draws a single
 * camera into an image its caller supplies, and Mirror shows such an image in the window. Targets
 * stay in the shared state between frames, so the read functions return what was last resolved.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstring>

#include <epoxy/gl.h>

#include "engine/core/game_object.h"
#include "engine/render/render_state.h"
#include "platform/log/log.h"

namespace engine {
namespace {

// Both rectangles are the same size because a multisampled blit cannot scale. Only colour is
// copied; depth stays behind.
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
  // GL returns the bottom row first, so rows are flipped: with a height of 3, output row 0 comes
  // from input row 2.
  for (int y = 0; y < target.size.y; ++y) {
    std::memcpy(&topDown[y * row], &bottomUp[(target.size.y - 1 - y) * row], row);
  }
  return topDown;
}

}  // namespace

Renderer::Renderer(World& world) : state_(std::make_unique<RendererState>()), world_(world) {
  system_ = world_.AddSystem(Phase::Draw, 0, [this] {
    if (drawEachFrame) Render();
  });
}

Renderer::~Renderer() {
  // The system's callback holds this, so it is removed before the state it draws with goes away.
  world_.RemoveSystem(system_);
  if (!IsAttached()) return;
  RendererState& s = *state_;
  GpuResources::Release(s.screen);
  for (auto& [_, entry] : s.textureTargets) GpuResources::Release(entry.second);
  for (auto& [_, eye] : s.eyes) GpuResources::Release(eye);
  glDeleteBuffers(1, &s.instanceBuffer);
  glDeleteVertexArrays(1, &s.emptyVao);
  glDeleteTextures(1, &s.whiteTexture);
  // GL ignores the name 0 when deleting, so a shadow texture that was never made needs no check.
  glDeleteTextures(1, &s.shadowTexture);
  glDeleteFramebuffers(1, &s.shadowFramebuffer);
}

bool Renderer::IsAttached() const {
  return state_->context != nullptr;
}

bool Renderer::Attach(platform::GlContext& context, std::string& error) {
  // A second call keeps the first context and ignores the one passed in.
  if (IsAttached()) return true;
  RendererState& s = *state_;
  context.MakeCurrent();
  for (int i = 0; i < kProgramCount; ++i) {
    const auto p = static_cast<PassProgram>(i);
    if (!s.programs[i].Build(context.Dialect(), VertexSource(p), FragmentSource(p), error)) {
      return false;
    }
    // glUniform writes to the program in use, so each is bound first. The values stay with the
    // program, which is why the texture units, 0 for pictures and 1 for the shadow map, are
    // assigned just once.
    glUseProgram(s.programs[i].Id());
    glUniform1i(s.programs[i].Location("_MainTex"), 0);
    glUniform4f(s.programs[i].Location("_MainTex_ST"), 1, 1, 0, 0);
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
  // Desktop core GL encodes linear output for sRGB attachments only while this is enabled.
  if (context.Dialect() == platform::GlDialect::Core33) glEnable(GL_FRAMEBUFFER_SRGB);
  s.copiesEncoded = epoxy_has_gl_extension("GL_EXT_texture_sRGB_decode");
  // Set after the programs are built, since IsAttached tests it: a failed build leaves the
  // renderer detached.
  s.context = &context;
  platform::Log::Info("Renderer on {}", context.Describe());
  return true;
}

void Renderer::SetScreen(glm::ivec2 pixels, bool present) {
  screenSize_ = pixels;
  present_ = present;
}

void Renderer::SetQualityLevel(int index) {
  // With three levels, 7 becomes 2 and -1 becomes 0. The list must hold at least one level for
  // these bounds to make sense.
  qualityIndex_ = std::clamp(index, 0, static_cast<int>(qualityLevels.size()) - 1);
}

// Entries are reused from frame to frame, so the name's storage is kept, and the counters must be
// cleared because they still hold an earlier frame's numbers.
CameraStats& Renderer::NextStats(const std::string& camera) {
  if (statsCount_ == stats_.size()) stats_.emplace_back();
  CameraStats& entry = stats_[statsCount_++];
  entry.camera.assign(camera);
  entry.drawCalls = 0;
  entry.triangles = 0;
  entry.shadowDrawCalls = 0;
  entry.culled = 0;
  return entry;
}

const CameraStats* Renderer::StatsFor(const std::string& cameraName) const {
  for (const auto& entry : Stats()) {
    if (entry.camera == cameraName) return &entry;
  }
  return nullptr;
}

void Renderer::Render() {
  if (!IsAttached()) return;
  RendererState& s = *state_;
  const QualityLevel& quality = Quality();
  const RenderSettings& settings = world_.GetService<RenderSettings>();
  const int samples = std::max(quality.samples, 1);
  statsCount_ = 0;
  s.resources.Sweep();
  // The key is a bare pointer, so the Ref beside it tells whether the texture still lives. Once
  // Get stops returning the key, the target is released and its entry dropped; erase hands back
  // the next iterator, so only kept entries advance it.
  for (auto it = s.textureTargets.begin(); it != s.textureTargets.end();) {
    if (it->second.first.Get() == it->first) {
      ++it;
      continue;
    }
    GpuResources::Release(it->second.second);
    it = s.textureTargets.erase(it);
  }
  UpdateStaticBatches(s.batches);

  static thread_local std::vector<Camera*> cameras;
  cameras.clear();
  for (Camera* camera : Camera::Enabled()) {
    if (camera->IsActiveAndEnabled() && !camera->externalTarget) cameras.push_back(camera);
  }
  // Lower depth draws first. Being stable, the sort leaves cameras of equal depth in the order
  // Camera::Enabled gave them.
  StableSort(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  // Render textures first, so that the window's cameras see this frame's pictures on them.
  for (Camera* camera : cameras) {
    Texture* texture = camera->targetTexture.Get();
    if (!texture) continue;
    GpuTexture& gpu = s.resources.TargetTextureFor(*texture);
    auto& entry = s.textureTargets[texture];
    entry.first = Ref<Texture>(texture);
    // Resolving straight into the texture's own GL name lets materials that sample it see the
    // picture without another copy.
    GpuResources::Prepare(entry.second, gpu.size, samples, gpu.id,
                          texture->Format() == TextureFormat::RGBA16F);
    DrawCamera(s, *camera, entry.second, quality, settings, NextStats(camera->Name()));
    Resolve(entry.second);
  }

  // With a zero screen size the window is skipped, though the render textures above are still
  // drawn.
  if (screenSize_.x > 0 && screenSize_.y > 0) {
    // The cast truncates: 1000 by 601 at a scale of 0.75 gives 750 by 450. The lower bound of 1
    // keeps a tiny window from shrinking to nothing.
    const glm::ivec2 scaled =
        glm::max(glm::ivec2(glm::vec2(screenSize_) * quality.renderScale), glm::ivec2(1));
    GpuResources::Prepare(s.screen, scaled, samples, 0, false);
    glBindFramebuffer(GL_FRAMEBUFFER, s.screen.drawFramebuffer);
    glViewport(0, 0, scaled.x, scaled.y);
    // glClear obeys the depth mask, so with writes left off the previous frame's depth would
    // survive.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : cameras) {
      if (camera->targetTexture) continue;
      DrawCamera(s, *camera, s.screen, quality, settings, NextStats(camera->Name()));
    }
    static const std::string kOverlay = "Overlay";
    CameraStats& overlay = NextStats(kOverlay);
    // Takes the window's size rather than the scaled one, so overlays are laid out in window
    // pixels at any render scale.
    DrawOverlays(s, s.screen, screenSize_, settings, overlay);
    // Gives back the entry just taken when no overlay was drawn; it is the newest, so lowering the
    // count is enough.
    if (overlay.drawCalls == 0) --statsCount_;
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
      // The picture is sRGB already: copied as it stands, it costs a software renderer less
      // than decoding each pixel and encoding it again.
      if (s.copiesEncoded) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SRGB_DECODE_EXT, GL_SKIP_DECODE_EXT);
        glDisable(GL_FRAMEBUFFER_SRGB);
      }
      // The draw reads no vertex buffers, but core GL still needs a vertex array bound.
      glBindVertexArray(s.emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      // Attach enables this once rather than per frame, so it has to be restored before the next
      // scene is drawn.
      if (s.copiesEncoded) glEnable(GL_FRAMEBUFFER_SRGB);
    }
  }
  glBindVertexArray(0);
}

void Renderer::RenderToImage(Camera& camera, const EyeImage& image) {
  if (!IsAttached() || image.texture == 0 || image.size.x <= 0 || image.size.y <= 0) return;
  RendererState& s = *state_;
  // Keyed by the image's GL name, so a caller that cycles through several images gets a separate
  // target for each.
  RenderTarget& target = s.eyes[image.texture];
  GpuResources::Prepare(target, image.size, std::max(Quality().samples, 1), image.texture, false);
  // Repeated here because this call does not depend on Render having run.
  UpdateStaticBatches(s.batches);
  DrawCamera(s, camera, target, Quality(), world_.GetService<RenderSettings>(),
             NextStats(camera.Name()));
  Resolve(target);
  glBindVertexArray(0);
}

void Renderer::Mirror(const EyeImage& image, glm::ivec2 windowPixels) {
  if (!IsAttached() || image.texture == 0 || image.size.x <= 0 || image.size.y <= 0 ||
      windowPixels.x <= 0 || windowPixels.y <= 0) {
    return;
  }
  RendererState& s = *state_;
  // The image is scaled to cover the window; a viewport larger than the window cuts the rest.
  const glm::vec2 window(windowPixels);
  const glm::vec2 eye(image.size);
  // The larger ratio wins, so no edge of the window stays bare: an 800 by 800 image in a 1600 by
  // 900 window scales by 2 to 1600 by 1600, and its corner lands at (0, -350), cutting 350 pixels
  // above and below.
  const float scale = std::max(window.x / eye.x, window.y / eye.y);
  const glm::ivec2 covered = glm::ivec2(glm::ceil(eye * scale));
  const glm::ivec2 corner = (windowPixels - covered) / 2;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(corner.x, corner.y, covered.x, covered.y);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(s.Program(PassProgram::Present).Id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, image.texture);
  // A runtime's image has no smaller levels to sample from.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindVertexArray(s.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

std::vector<std::uint8_t> Renderer::ReadScreen(glm::ivec2& size) {
  // Set before the check, so the caller gets a size even when no pixels follow. It is the scaled
  // buffer's size, which can differ from the window's.
  size = state_->screen.size;
  if (!IsAttached()) return {};
  return ReadResolved(state_->screen);
}

std::vector<std::uint8_t> Renderer::ReadTexture(Texture& target) {
  auto it = state_->textureTargets.find(&target);
  // A new texture may reuse a dead one's address, so finding the key is not enough: the Ref must
  // still yield this very texture.
  if (!IsAttached() || it == state_->textureTargets.end() || it->second.first.Get() != &target) {
    return {};
  }
  return ReadResolved(it->second.second);
}

}  // namespace engine
