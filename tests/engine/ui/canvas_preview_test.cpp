// Draws a screen canvas on the CPU the way the UI and text shaders do, to look at a panel
// before any GPU is involved.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/ui/button.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using kordo::testing::UiTest;

// A small software rasteriser. Pixels are stored row by row from the top, while canvas y grows
// upwards, so Draw flips the rows. Colours stay linear until the file is written, so blending
// happens in linear space.
struct Picture {
  int width, height;
  std::vector<glm::vec3> pixels;  // linear

  // Blends the triangles over the picture in index order with no depth test, so the caller has to
  // pass the renderers from back to front.
  void Draw(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const Material& material = *renderer.material;
    const Texture* texture = material.GetTexture("_MainTex");
    const bool text = material.shader == Shader::Text;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const std::uint32_t t[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
      glm::vec2 p[3];
      for (int k = 0; k < 3; ++k) p[k] = glm::vec2(mesh.positions[t[k]]);
      // This is twice the signed area. The weights below are divided by it with its sign, so
      // triangles of either winding are filled, and the check after it keeps a collapsed one from
      // dividing by zero.
      const float area =
          (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
      if (std::abs(area) < 1e-6f) continue;
      const glm::vec2 lo = glm::min(p[0], glm::min(p[1], p[2]));
      const glm::vec2 hi = glm::max(p[0], glm::max(p[1], p[2]));
      // The triangle's box is cut to the picture, so parts that hang over the edge never index
      // outside `pixels`.
      for (int y = std::max(0, int(lo.y)); y <= std::min(height - 1, int(hi.y)); ++y) {
        for (int x = std::max(0, int(lo.x)); x <= std::min(width - 1, int(hi.x)); ++x) {
          // Coverage is decided at the middle of the pixel.
          const glm::vec2 q(x + 0.5f, y + 0.5f);
          auto edge = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
          };
          // Each weight is the area of the part opposite its corner, as a share of the whole. At
          // corner 0 the weights are 1, 0, 0, and one below zero means the point lies outside.
          const float w0 = edge(p[1], p[2], q) / area, w1 = edge(p[2], p[0], q) / area;
          const float w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          const glm::vec4 color =
              mesh.colors[t[0]] * w0 + mesh.colors[t[1]] * w1 + mesh.colors[t[2]] * w2;
          const glm::vec2 uv = mesh.uvs[t[0]] * w0 + mesh.uvs[t[1]] * w1 + mesh.uvs[t[2]] * w2;
          float alpha = color.a;
          if (text && texture) {
            // A uv of exactly 1 would land one texel past the end, so both coordinates are
            // clamped. The v axis is flipped because row 0 of the texture belongs to v = 1.
            const int ax = std::clamp(int(uv.x * texture->Width()), 0, texture->Width() - 1);
            const int ay =
                std::clamp(int((1 - uv.y) * texture->Height()), 0, texture->Height() - 1);
            const float d = texture->pixels[ay * texture->Width() + ax] / 255.0f;
            // The texel is read as a distance to the glyph's edge, with the edge at 0.5. The
            // narrow ramp around it softens the outline: 0.45 and less is empty, 0.5 is half
            // covered, 0.55 and more is full.
            alpha *= glm::smoothstep(0.45f, 0.55f, d);
          }
          auto& out = pixels[(height - 1 - y) * width + x];
          out = glm::mix(out, glm::vec3(color), alpha);
        }
      }
    }
  }

  // Writes a binary PPM with three bytes a pixel and no alpha. The stream has to be binary, or a
  // platform that translates line ends would alter the pixel bytes.
  void WritePpm(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (const auto& p : pixels) {
      const glm::vec4 s = LinearToSrgb(glm::vec4(p, 1));
      for (int c = 0; c < 3; ++c) {
        out.put(static_cast<char>(static_cast<unsigned char>(glm::clamp(s[c], 0.0f, 1.0f) * 255)));
      }
    }
  }
};

// Builds a panel with a title, three buttons, a gauge and a bar, draws it in software and counts
// pixels by colour, so it checks the result without a reference image.
TEST_F(UiTest, APanelRendersAsDesigned) {
  const glm::vec4 charcoal = Hex(0x23201f), accent = Hex(0xe8643c), white = Hex(0xf4f1ec);
  auto& panel = Box("panel", {40, 40, 720, 520});
  panel.SetColor(charcoal);
  panel.SetCornerRadius(24);
  auto& column = panel.gameObject.AddComponent<VerticalLayoutGroup>();
  column.padding = {32, 32, 28, 28};
  column.spacing = 14;
  column.childForceExpandHeight = false;

  auto& title = world.CreateObject("title", &panel.transform).AddComponent<Text>();
  title.SetText("TODAY'S CLASS");
  title.EditSettings().font = FontFamily::Display;
  title.SetFontSize(64);
  title.SetColor(white);
  title.gameObject.AddComponent<LayoutElement>().preferredHeight = 70;
  // The labels cover plain Latin, an umlaut and Japanese.
  for (const char* label : {"Start boxing", "Übungen wählen", "トレーニングを始める"}) {
    auto& background = world.CreateObject("button", &panel.transform).AddComponent<Image>();
    background.SetCornerRadius(12);
    background.SetColor(Hex(0x3a3533));
    background.gameObject.AddComponent<LayoutElement>().preferredHeight = 64;
    background.gameObject.AddComponent<Button>();
    auto& text = world.CreateObject("label", &background.transform).AddComponent<Text>();
    text.GetRectTransform().Stretch();
    text.SetText(label);
    text.SetFontSize(30);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(white);
  }
  // A square of 160 with a corner radius of 80 is a full circle, so the radial fill leaves a
  // sector whose area is easy to work out.
  auto& gauge = Box("gauge", {560, 80, 160, 160});
  gauge.SetColor(accent);
  gauge.SetCornerRadius(80);
  gauge.SetFillMethod(FillMethod::Radial360);
  gauge.fillOrigin = 2;
  gauge.SetFillAmount(0.7f);
  auto& bar = Box("bar", {80, 90, 400, 16});
  bar.SetCornerRadius(8);
  bar.SetColor(accent);
  bar.SetFillMethod(FillMethod::Horizontal);
  bar.SetFillAmount(0.6f);
  // The layout and the batches are brought up to date here, so the renderers may only be read
  // after it.
  Step();

  Picture picture{800, 600, std::vector<glm::vec3>(800 * 600, glm::vec3(Hex(0x0b0a0a)))};
  for (const auto& renderer : canvas->BatchRenderers()) picture.Draw(*renderer);
  int accentPixels = 0, whitePixels = 0;
  for (const auto& p : picture.pixels) {
    // The comparison is true or false and adds 1 or 0. The small distance leaves out blended edge
    // pixels.
    accentPixels += glm::distance(p, glm::vec3(accent)) < 0.02f;
    whitePixels += glm::distance(p, glm::vec3(white)) < 0.05f;
  }
  // The gauge gives 3.14159 * 6400 * 0.7, about 14074 pixels, and the bar 3840. The 3 percent of
  // slack, about 537 pixels, takes in the bar's rounded corners and the pixels along the edges.
  const float gaugeArea = 3.14159f * 80 * 80 * 0.7f, barArea = 400 * 16 * 0.6f;
  EXPECT_NEAR(accentPixels, gaugeArea + barArea, (gaugeArea + barArea) * 0.03f);
  EXPECT_GT(whitePixels, 4000) << "the title and labels are drawn";
  const std::string path = ::testing::TempDir() + "panel_preview.ppm";
  picture.WritePpm(path);
  std::printf("preview in %s\n", path.c_str());
}

}  // namespace
}  // namespace engine
