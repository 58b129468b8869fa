// A picture drawn with no window: a lit corner of a gym with a sign on the wall, whose words are in
// English and Japanese. It must show the light, the sign's panel and both lines of text.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kordo::testing {
namespace {

using engine::Hex;

class LitTextPicture : public RenderTest {
 protected:
  engine::MeshRenderer& Solid(const std::string& name,
                              const std::function<void(engine::Mesh&)>& fill, glm::vec4 color,
                              glm::vec3 position) {
    auto mesh = world.Own(std::make_unique<engine::Mesh>());
    fill(*mesh);
    auto material = world.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
    material->SetColor("_Color", color);
    auto& object = world.CreateObject(name);
    object.transform.SetPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    return renderer;
  }

  engine::Text& Line(engine::GameObject& sign, const std::string& text, float y, float size) {
    auto& line = world.CreateObject("line", &sign.transform).AddComponent<engine::Text>();
    auto& rect = line.GetRectTransform();
    rect.SetSizeDelta({560, 90});
    rect.SetAnchoredPosition({0, y});
    line.SetText(text);
    line.SetFontSize(size);
    line.SetAlignment(engine::TextAnchor::MiddleCenter);
    line.SetColor(glm::vec4(1));
    return line;
  }
};

TEST_F(LitTextPicture, ShowsLitGeometryAndLatinAndJapaneseText) {
  auto& settings = world.GetService<engine::RenderSettings>();
  settings.fogMode = engine::FogMode::Linear;
  settings.fogStart = 6;
  settings.fogEnd = 18;
  settings.fogColor = glm::vec3(Hex(0x1b1512));

  auto& eye = world.CreateObject("eye");
  eye.tag = "MainCamera";
  eye.transform.SetPosition({0, 1.6f, 0});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.clear = engine::CameraClear::Color;
  camera.clearColor = Hex(0x120e0c);
  camera.fieldOfView = 70;

  auto& sun = world.CreateObject("sun");
  sun.transform.SetRotation(engine::Euler(40, 30, 0));
  auto& light = sun.AddComponent<engine::Light>();
  light.color = glm::vec3(1.0f, 0.85f, 0.7f);
  light.intensity = 1.6f;
  light.castsShadows = true;

  Solid("floor", [](engine::Mesh& m) { engine::shapes::Plane(m, {12, 12}); }, Hex(0x6b4a33),
        {0, 0, 4});
  Solid("wall", [](engine::Mesh& m) { engine::shapes::Box(m, {12, 5, 0.2f}); }, Hex(0x2b2522),
        {0, 2.5f, 6});
  Solid("bench", [](engine::Mesh& m) { engine::shapes::RoundedBox(m, {1.6f, 0.45f, 0.5f}, 0.08f); },
        Hex(0xb8562e), {-1.3f, 0.25f, 3});
  Solid("bag", [](engine::Mesh& m) { engine::shapes::Capsule(m, 0.22f, 1.1f); }, Hex(0x8c1f1f),
        {1.4f, 1.3f, 3.6f});

  // The sign: a world-space canvas 2.4 m wide hung 4 m away, a charcoal panel with two lines.
  auto& sign = world.CreateObject("sign");
  sign.transform.SetPosition({0, 2.1f, 4});
  auto& canvas = sign.AddComponent<engine::Canvas>();
  canvas.SetMetresPerUnit(2.4f / 600);
  sign.GetComponent<engine::RectTransform>()->SetSizeDelta({600, 260});
  auto& panel = world.CreateObject("panel", &sign.transform).AddComponent<engine::Image>();
  panel.GetRectTransform().Stretch();
  panel.SetColor(Hex(0x242424, 0.92f));
  Line(sign, "Jab, cross, hook!", 55, 56);
  Line(sign, "ジャブ、クロス、フック", -55, 52);

  Step();
  renderer->SetScreen({960, 540}, false);
  renderer->Render();
  const kordo::testing::Image image = Screen();
  ASSERT_EQ(image.size, glm::ivec2(960, 540));
  const std::string saved = image.Save("lit-text");
  EXPECT_FALSE(saved.empty());

  // The panel sits in the middle of the view; its text is far brighter than the panel around it.
  const auto brightest = [&](int x0, int y0, int x1, int y1) {
    float best = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) best = std::max(best, Luminance(image.At(x, y)));
    }
    return best;
  };
  const float panelShade = Luminance(image.Mean(370, 176, 385, 184));
  EXPECT_LT(panelShade, 0.25f);
  EXPECT_GT(brightest(390, 188, 570, 216), 0.85f) << "the English line";
  EXPECT_GT(brightest(390, 230, 570, 258), 0.85f) << "the Japanese line";
  // Lit floor near the bench is brighter than the wall in shade far behind.
  EXPECT_GT(Luminance(image.Mean(100, 480, 200, 530)), Luminance(image.Mean(20, 120, 60, 160)));
}

}  // namespace
}  // namespace kordo::testing
