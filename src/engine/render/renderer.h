// Draws the world: every enabled MeshRenderer on an active object, for every enabled Camera,
// into the window, a render texture or a headset's eye. Lighting is linear and written as
// sRGB; every target is multisampled and resolved. Screen overlays (layer 31) come last.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "platform/gl/gl_context.h"

namespace engine {

struct RendererState;

/// What one camera cost in the last frame.
struct CameraStats {
  std::string camera;
  int drawCalls = 0;
  std::int64_t triangles = 0;
  int shadowDrawCalls = 0;
  int culled = 0;  // renderers and batches outside the view
};

/// A headset's eye: a GL texture (sRGB RGBA8) of that size, which the renderer draws into.
struct EyeImage {
  unsigned texture = 0;
  glm::ivec2 size{0};
};

class Renderer : public Service {
 public:
  /// The layer of screen overlays: drawn last for the window in pixels, y up from the bottom.
  static constexpr int kOverlayLayer = 31;

  explicit Renderer(World& world);
  ~Renderer() override;

  /// Starts drawing with this context, current on this thread from now on. False with a reason
  /// when the shaders cannot be built.
  bool Attach(platform::GlContext& context, std::string& error);
  bool IsAttached() const;
  /// The window's drawable size; with `present` false there is no window and the screen is an
  /// off-screen image (for tests, screenshots, a headless run).
  void SetScreen(glm::ivec2 pixels, bool present = true);
  glm::ivec2 ScreenSize() const { return screenSize_; }

  /// Draws every camera into its target; the world's Draw phase calls this.
  void Render();
  /// Draws `camera` into an eye image; a headset back end calls this for each eye.
  void RenderToImage(Camera& camera, const EyeImage& image);
  /// Shows an eye image in the window, filling it and cut to its shape about the middle.
  void Mirror(const EyeImage& image, glm::ivec2 windowPixels);

  /// The last frame's screen, RGBA8 from the top row; empty before the first frame.
  std::vector<std::uint8_t> ReadScreen(glm::ivec2& size);
  /// What a camera last drew into `target`, RGBA8 from the top row.
  std::vector<std::uint8_t> ReadTexture(Texture& target);

  /// One entry per camera drawn in the last frame (the window's overlays count as "Overlay").
  std::span<const CameraStats> Stats() const { return {stats_.data(), statsCount_}; }
  const CameraStats* StatsFor(const std::string& cameraName) const;

  /// Off, the Draw phase draws nothing; Render() still draws when called (screenshots).
  bool drawEachFrame = true;

  std::vector<QualityLevel> qualityLevels = DefaultQualityLevels();
  /// Out of range indices are clamped.
  void SetQualityLevel(int index);
  int QualityLevelIndex() const { return qualityIndex_; }
  const QualityLevel& Quality() const { return qualityLevels.at(qualityIndex_); }

 private:
  std::unique_ptr<RendererState> state_;
  World& world_;
  World::SystemId system_ = 0;
  glm::ivec2 screenSize_{0};
  bool present_ = false;
  int qualityIndex_ = 2;
  /// The next entry of this frame's figures, for `camera`.
  CameraStats& NextStats(const std::string& camera);
  // The first statsCount_ are this frame's; the entries are kept, names and all, from frame to
  // frame.
  std::vector<CameraStats> stats_;
  std::size_t statsCount_ = 0;
};

}  // namespace engine
