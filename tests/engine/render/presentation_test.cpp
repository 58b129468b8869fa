// Where pictures go besides render textures: a headset's eye images with their own frusta, and
// a real window on a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include <epoxy/gl.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shapes.h"
#include "platform/window/window.h"
#include "support/leak_suppressions.h"

namespace kordo::testing {
namespace {

// Scene helpers for eye images. The world owns what they make, and the inherited `renderer` draws
// it.
class Presentation : public RenderTest {
 protected:
  // Clears to black, so that a bright pixel can come from the quad alone. Unrotated at z -4, the
  // eye looks along +z at the origin.
  engine::Camera& MakeCamera() {
    auto& object = world.CreateObject("Eye");
    object.transform.SetPosition({0, 0, -4});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.clear = engine::CameraClear::Color;
    camera.clearColor = {0, 0, 0, 1};
    return camera;
  }
  // The quad stays at its new object's default position, which the test needs to be straight ahead
  // of the eye. The local `renderer` hides the fixture's member.
  void AddQuad(glm::vec2 size, glm::vec4 color) {
    auto mesh = world.Own(std::make_unique<engine::Mesh>());
    engine::shapes::Quad(*mesh, size);
    auto material = world.Own(std::make_unique<engine::Material>(engine::Shader::Unlit));
    material->SetColor("_Color", color);
    auto& renderer = world.CreateObject("Quad").AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
  }
};

/// The pixels of a GL texture, bottom row first.
std::vector<std::uint8_t> ReadGlTexture(unsigned texture, glm::ivec2 size) {
  // Deleting the framebuffer while it is bound sets the binding back to 0, not to what was bound
  // before the call.
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

TEST_F(Presentation, EyeImagesFollowTheirAsymmetricFrustum) {
  auto& camera = MakeCamera();
  camera.externalTarget = true;
  // In radians, the edges lie at tan -0.203 and 0.684, so straight ahead falls at 0.203 / 0.887 of
  // the width, column 7.3 of 32. The quad's left edge, 0.1 aside at distance 4, lands near column
  // 6.4.
  camera.frustum = engine::Frustum{.angleLeft = -0.2f, .angleRight = 0.6f};
  AddQuad({0.2f, 0.2f}, {1, 1, 1, 1});
  renderer->SetScreen({32, 32}, false);
  Step();
  EXPECT_EQ(renderer->StatsFor("Eye"), nullptr);  // the frame leaves eye cameras to their owner

  const glm::ivec2 size(32, 32);
  GLuint eye = 0;
  glGenTextures(1, &eye);
  glBindTexture(GL_TEXTURE_2D, eye);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  renderer->RenderToImage(camera, {eye, size});
  const auto pixels = ReadGlTexture(eye, size);
  glDeleteTextures(1, &eye);

  // Straight ahead lies left of the image's centre, where the wider right half pushes it.
  int brightest = -1;
  // Stops at the first column from the left whose red byte passes 128, the quad's left edge. With
  // no hit the value stays -1, which the lower bound rejects.
  for (int x = 0; x < size.x; ++x) {
    if (pixels[(16 * size.x + x) * 4] > 128) {
      brightest = x;
      break;
    }
  }
  EXPECT_GE(brightest, 5);
  EXPECT_LE(brightest, 8);
  // RenderToImage has filled in the entry that was still null after Step.
  EXPECT_EQ(renderer->StatsFor("Eye")->drawCalls, 1);
}

TEST(WindowPresentation, ShowsTheFrame) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY to open a window on";
  std::string error;
  if (auto* context = SharedContext(error)) context->Release();
  auto window = platform::Window::Open({.width = 160, .height = 120, .vsync = false}, error);
  ASSERT_NE(window, nullptr) << error;
  engine::VirtualClock windowClock;
  {
    // The clock and the window are declared outside this block, so both outlive the world that
    // uses them, and the world is gone before the shared context is made current again.
    engine::World windowWorld({.clock = &windowClock});
    auto& windowRenderer = windowWorld.GetService<engine::Renderer>();
    ASSERT_TRUE(windowRenderer.Attach(*window, error)) << error;
    windowRenderer.SetScreen(window->PixelSize());
    auto& object = windowWorld.CreateObject("Eye");
    object.transform.SetPosition({0, 0, -4});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.clear = engine::CameraClear::Color;
    camera.clearColor = {0, 0.5f, 1, 1};
    windowClock.Advance(1.0 / 72);
    windowWorld.Frame();

    // What reached the window's back buffer, before it is shown.
    std::vector<std::uint8_t> pixel(4);
    // Framebuffer 0 is the window's own. It has to be read before Swap, which may leave the back
    // buffer undefined.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(80, 60, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    window->Swap();
    // 0 and 1 encode to themselves in sRGB, so red and blue compare exactly; green is 0.735 × 255,
    // about 188.
    EXPECT_EQ(pixel[0], 0);
    EXPECT_NEAR(pixel[1], 188, 2);  // linear 0.5 written as sRGB
    EXPECT_EQ(pixel[2], 255);
  }
  // Later tests draw on the shared windowless context again.
  std::string headlessError;
  if (auto* context = SharedContext(headlessError)) context->MakeCurrent();
}

}  // namespace
}  // namespace kordo::testing
