// A world whose renderer draws through the windowless context, and helpers to read and save
// what it drew. Tests skip, saying why, on a machine with no OpenGL at all.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"
#include "platform/files/file_system.h"
#include "platform/gl/headless_context.h"
#include "platform/image/png.h"
#include "support/world_fixture.h"

namespace kordo::testing {

/// One context for the whole test program; worlds come and go on it. It is never closed, so
/// that the driver stays loaded and the leak checker can name what it keeps at exit.
inline platform::HeadlessContext* SharedContext(std::string& error) {
  static std::string why;
  static platform::HeadlessContext* context = platform::HeadlessContext::Open(why).release();
  error = why;
  return context;
}

struct Image {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;  // top row first

  glm::vec3 At(int x, int y) const {
    const auto* p = &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }
  /// The mean colour of a box of pixels, in 0..1 sRGB.
  glm::vec3 Mean(int x0, int y0, int x1, int y1) const {
    glm::vec3 sum(0);
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x, ++n) sum += At(x, y);
    }
    return n ? sum / static_cast<float>(n) : sum;
  }
  /// Saves as PNG for a person to look at, in the temporary folder's "kordo-render"; returns
  /// the path of the PNG, or empty when it could not be written.
  std::string Save(const std::string& name) const {
    const auto folder = std::filesystem::temp_directory_path() / "kordo-render";
    std::filesystem::create_directories(folder);
    const auto path = folder / (name + ".png");
    const auto png = platform::EncodePng(platform::Image{size.x, size.y, rgba});
    if (!png) return {};
    const std::string_view bytes(reinterpret_cast<const char*>(png.bytes.data()), png.bytes.size());
    return platform::WriteFileAtomic(path, bytes) ? path.string() : std::string();
  }
};

inline float Luminance(glm::vec3 c) {
  return glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

/// The world's renderer on the shared windowless context; the test is skipped where there is no
/// OpenGL, and fails where the renderer does not attach.
inline void AttachRenderer(engine::World& world, engine::Renderer*& renderer) {
  std::string error;
  platform::HeadlessContext* context = SharedContext(error);
  if (!context) GTEST_SKIP() << "no OpenGL: " << error;
  renderer = &world.GetService<engine::Renderer>();
  ASSERT_TRUE(renderer->Attach(*context, error)) << error;
}

class RenderTest : public WorldTest {
 protected:
  engine::Renderer* renderer = nullptr;

  void SetUp() override { AttachRenderer(world, renderer); }

  Image Screen() {
    Image image;
    image.rgba = renderer->ReadScreen(image.size);
    return image;
  }
};

}  // namespace kordo::testing
