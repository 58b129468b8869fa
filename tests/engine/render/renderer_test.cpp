// What the renderer draws and what it costs: targets read back, batching, instancing, culling,
// overlays and canvas clipping.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shapes.h"

namespace kordo::testing {
namespace {

// Helpers that fill the world with cameras, meshes and materials. A test builds its scene, calls
// Step to draw a frame, then checks the pixels read back or the counts that StatsFor keeps under a
// camera's object name.
class RendererTest : public RenderTest {
 protected:
  // The red clear colour differs from the colours the tests draw over it, so background and object
  // can be told apart. The object's name "Eye" is the key for StatsFor.
  engine::Camera& MakeCamera(glm::vec3 position = {0, 0, -5}) {
    auto& object = world.CreateObject("Eye");
    object.transform.SetPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.clear = engine::CameraClear::Color;
    camera.clearColor = {1, 0, 0, 1};
    return camera;
  }
  // The tests also use this for the UI, Text and Additive shaders, which take their tint from
  // `_Color` too.
  engine::Ref<engine::Material> Unlit(glm::vec4 color,
                                      engine::Shader shader = engine::Shader::Unlit) {
    auto material = world.Own(std::make_unique<engine::Material>(shader));
    material->SetColor("_Color", color);
    return material;
  }
  // A box counts as 12 triangles, two for each face; the triangle counts in the tests rest on
  // that.
  engine::Ref<engine::Mesh> BoxMesh(float size = 1) {
    auto mesh = world.Own(std::make_unique<engine::Mesh>());
    engine::shapes::Box(*mesh, glm::vec3(size));
    return mesh;
  }
  engine::Ref<engine::Mesh> QuadMesh(glm::vec2 size) {
    auto mesh = world.Own(std::make_unique<engine::Mesh>());
    engine::shapes::Quad(*mesh, size);
    return mesh;
  }
  // Makes a new object on each call. Calls that pass the same mesh and material share them, which
  // is what the batching and instancing tests need. The local `renderer` hides the fixture's
  // member.
  engine::MeshRenderer& Add(engine::Ref<engine::Mesh> mesh, engine::Ref<engine::Material> material,
                            glm::vec3 position, int layer = 0) {
    auto& object = world.CreateObject("Thing");
    object.layer = layer;
    object.transform.SetPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    return renderer;
  }
};

TEST_F(RendererTest, CameraDrawsIntoItsTextureWhichReadsBack) {
  auto target = world.Own(std::make_unique<engine::Texture>(64, 48));
  auto& camera = MakeCamera();
  camera.targetTexture = target;
  Add(QuadMesh({2, 2}), Unlit({0, 1, 0, 1}), {0, 0, 0});
  Step();

  Image image{{64, 48}, renderer->ReadTexture(*target)};
  // Image::At does not check its index, so a read that came back empty or short has to stop the
  // test here.
  ASSERT_EQ(image.rgba.size(), 64u * 48 * 4);
  EXPECT_EQ(image.At(32, 24), glm::vec3(0, 1, 0));  // the quad, facing the camera
  EXPECT_EQ(image.At(1, 1), glm::vec3(1, 0, 0));    // the clear colour
  EXPECT_EQ(renderer->StatsFor("Eye")->drawCalls, 1);
  // No screen was set, so nothing else was drawn.
  glm::ivec2 size;
  EXPECT_TRUE(renderer->ReadScreen(size).empty());
}

TEST_F(RendererTest, StaticBoxesSharingAMaterialAreOneDrawRebuiltWhenTheSetChanges) {
  auto& camera = MakeCamera({0, 0, -12});
  auto target = world.Own(std::make_unique<engine::Texture>(64, 64));
  camera.targetTexture = target;
  auto mesh = BoxMesh(0.8f);
  auto material = Unlit({0, 0, 1, 1});
  std::vector<engine::MeshRenderer*> boxes;
  for (int i = 0; i < 20; ++i) {
    // Five columns and four rows, one unit apart and centred on the origin: i = 7 gives column 2
    // and row 1, so (0, -0.5). Boxes of 0.8 leave gaps, so the boxes do not touch.
    auto& box = Add(mesh, material, {(i % 5) - 2.0f, (i / 5) - 1.5f, 0});
    box.isStatic = true;
    boxes.push_back(&box);
  }
  Step();
  const auto* stats = renderer->StatsFor("Eye");
  EXPECT_EQ(stats->drawCalls, 1);
  EXPECT_EQ(stats->triangles, 20 * 12);

  // Taking one out of the set rebuilds the batch without it.
  const glm::vec3 where = camera.WorldToScreenPoint(boxes[0]->transform.Position(), {64, 64});
  // Copied out before the next Step draws over the target.
  Image before{{64, 64}, renderer->ReadTexture(*target)};
  boxes[0]->gameObject.SetActive(false);
  Step();
  Image after{{64, 64}, renderer->ReadTexture(*target)};
  EXPECT_EQ(before.At(static_cast<int>(where.x), static_cast<int>(where.y)), glm::vec3(0, 0, 1));
  EXPECT_EQ(after.At(static_cast<int>(where.x), static_cast<int>(where.y)), glm::vec3(1, 0, 0));
  EXPECT_EQ(renderer->StatsFor("Eye")->triangles, 19 * 12);
}

TEST_F(RendererTest, CopiesOfOneMeshAndMaterialAreOneInstancedDraw) {
  auto& camera = MakeCamera({0, 0, -20});
  camera.targetTexture = world.Own(std::make_unique<engine::Texture>(32, 32));
  auto mesh = BoxMesh(0.3f);
  auto material = Unlit({1, 1, 1, 1});
  // Ten columns by five rows. These boxes are not static, so a single draw for all 50 has to come
  // from instancing.
  for (int i = 0; i < 50; ++i) Add(mesh, material, {(i % 10) - 4.5f, (i / 10) - 2.0f, 0});
  Add(mesh, Unlit({0, 1, 0, 1}), {0, 4, 0});  // another material: its own draw
  Step();
  const auto* stats = renderer->StatsFor("Eye");
  EXPECT_EQ(stats->drawCalls, 2);
  EXPECT_EQ(stats->triangles, 51 * 12);
}

TEST_F(RendererTest, SkipsWhatTheCameraCannotSeeOrIsNotMasked) {
  auto& camera = MakeCamera();
  camera.targetTexture = world.Own(std::make_unique<engine::Texture>(32, 32));
  // All layer bits set except bit 5.
  camera.cullingMask = ~(1u << 5);
  auto mesh = BoxMesh();
  auto material = Unlit({1, 1, 1, 1});
  Add(mesh, material, {0, 0, 0});        // seen
  Add(mesh, material, {0, 0, -10});      // behind the eye
  Add(mesh, material, {40, 0, 0});       // far to the side
  Add(mesh, material, {0, 0, 500});      // beyond the far plane
  Add(mesh, material, {0.5f, 0, 0}, 5);  // on a layer the camera leaves out
  Step();
  const auto* stats = renderer->StatsFor("Eye");
  // Three of the five boxes are outside the view. The one on layer 5 would be in view, but it is
  // left out by the mask and not counted as culled, so 12 triangles means one box drawn.
  EXPECT_EQ(stats->culled, 3);
  EXPECT_EQ(stats->triangles, 12);
}

TEST_F(RendererTest, OverlaysDrawLastInPixelsFromTheBottomLeft) {
  MakeCamera();
  renderer->SetScreen({200, 100}, false);
  Add(QuadMesh({4, 4}), Unlit({0, 0, 1, 1}), {0, 0, 0});  // fills the view behind
  // Overlay positions and sizes are in pixels: `back` covers x 20 to 40 and `front` x 30 to 50,
  // both from y 10 to 30. They overlap between x 30 and 40.
  auto& back = Add(QuadMesh({20, 20}), Unlit({0, 1, 0, 1}, engine::Shader::UI), {30, 20, 0},
                   engine::Renderer::kOverlayLayer);
  auto& front = Add(QuadMesh({20, 20}), Unlit({1, 1, 1, 1}, engine::Shader::UI), {40, 20, 0},
                    engine::Renderer::kOverlayLayer);
  // `back` is created first but has the higher order, so drawing in order of creation would put
  // the wrong quad on top.
  back.sortingOrder = 2;
  front.sortingOrder = 1;  // lower order: drawn first, under `back`
  Step();
  const Image image = Screen();
  image.Save("overlay");
  // Rows count from the top in the image, from the bottom in the overlay.
  EXPECT_EQ(image.At(25, 100 - 20), glm::vec3(0, 1, 0));
  // x 35 lies in the overlap; x 25 and x 45 are each covered by one quad alone.
  EXPECT_EQ(image.At(35, 100 - 20), glm::vec3(0, 1, 0));  // `back` over `front`
  EXPECT_EQ(image.At(45, 100 - 20), glm::vec3(1, 1, 1));
  EXPECT_EQ(image.At(100, 50), glm::vec3(0, 0, 1));
  EXPECT_EQ(renderer->StatsFor("Overlay")->drawCalls, 2);
}

TEST_F(RendererTest, CanvasClipRectAndVertexColour) {
  auto& camera = MakeCamera({0, 0, -2});
  camera.clearColor = {0, 0, 0, 1};
  auto target = world.Own(std::make_unique<engine::Texture>(64, 64));
  camera.targetTexture = target;
  auto mesh = QuadMesh({4, 4});
  // One colour per vertex, so the list takes its length from the positions.
  mesh->colors.assign(mesh->positions.size(), glm::vec4(1, 1, 0, 1));
  mesh->MarkChanged();
  auto material = Unlit({1, 0.5f, 1, 1}, engine::Shader::UI);
  // Laid out as min x, min y, max x, max y. The quad spans x -2 to 2, so the part right of 0 is
  // cut away and the black clear colour shows at column 48.
  material->SetVector("_ClipRect", {-2, -2, 0, 2});  // the left half of the quad
  Add(mesh, material, {0, 0, 0});
  Step();
  Image image{{64, 64}, renderer->ReadTexture(*target)};
  const glm::vec3 left = image.At(16, 32);
  EXPECT_EQ(left.r, 1.0f);
  // Vertex colour times `_Color` is (1, 1, 0) × (1, 0.5, 1) = (1, 0.5, 0) in linear light. Green
  // therefore reads back as about 0.735 in sRGB.
  EXPECT_NEAR(left.g, engine::LinearToSrgb(glm::vec4(0.5f)).g, 0.01f);  // yellow × _Color
  EXPECT_EQ(left.b, 0.0f);
  EXPECT_EQ(image.At(48, 32), glm::vec3(0));
}

TEST_F(RendererTest, TransparentThingsBlendBackToFront) {
  auto& camera = MakeCamera({0, 0, -3});
  camera.clearColor = {0, 0, 0, 1};
  auto target = world.Own(std::make_unique<engine::Texture>(16, 16));
  camera.targetTexture = target;
  auto mesh = QuadMesh({4, 4});
  auto red = Unlit({1, 0, 0, 0.5f});
  auto blue = Unlit({0, 0, 1, 0.5f});
  red->blend = blue->blend = engine::BlendMode::Alpha;
  // With no depth written, the depth test cannot hide blue behind red, so the colours depend on
  // drawing order alone.
  red->depthWrite = blue->depthWrite = false;
  // Added first although it is nearer, so drawing in order of creation would fail.
  Add(mesh, red, {0, 0, 0});  // nearer: must land on top
  Add(mesh, blue, {0, 0, 1});
  Step();
  Image image{{16, 16}, renderer->ReadTexture(*target)};
  const glm::vec3 c = image.At(8, 8);
  // Blue first and red over it gives linear (0.5, 0, 0.25); the other order gives (0.25, 0, 0.5).
  // Red above blue thus proves the order, and the next check that blue still shows through.
  EXPECT_GT(c.r, c.b);
  EXPECT_GT(c.b, 0.1f);
}

TEST_F(RendererTest, EdgesAreMultisampledUnlessTheQualityTurnsItOff) {
  auto& camera = MakeCamera({0, 0, -3});
  camera.clearColor = {0, 0, 0, 1};
  auto target = world.Own(std::make_unique<engine::Texture>(48, 48));
  camera.targetTexture = target;
  auto& quad = Add(QuadMesh({1.5f, 1.5f}), Unlit({1, 1, 1, 1}), {0, 0, 0});
  // Tilted edges cut across pixels, which leaves many of them partly covered.
  quad.transform.SetLocalEulerAngles({0, 0, 17});
  // Draws a new frame on each call, so that the quality level just set takes effect, then counts
  // pixels that are neither nearly black nor nearly white.
  auto partlyCovered = [&] {
    Step();
    Image image{{48, 48}, renderer->ReadTexture(*target)};
    int count = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) count += image.At(x, y).r > 0.1f && image.At(x, y).r < 0.9f;
    }
    return count;
  };
  renderer->SetQualityLevel(2);
  EXPECT_GT(partlyCovered(), 20);
  renderer->SetQualityLevel(0);  // "Low": one sample
  // With one sample a pixel is wholly quad or wholly background, so no value in between can
  // appear.
  EXPECT_EQ(partlyCovered(), 0);
}

TEST_F(RendererTest, OverlayColourCoversOnlyItsOwnCamera) {
  auto& faded = MakeCamera();
  auto fadedTarget = world.Own(std::make_unique<engine::Texture>(16, 16));
  faded.targetTexture = fadedTarget;
  // Both cameras see the same quad; they differ in their targets and in the overlay colour.
  auto& other = MakeCamera();
  auto otherTarget = world.Own(std::make_unique<engine::Texture>(16, 16));
  other.targetTexture = otherTarget;
  Add(QuadMesh({4, 4}), Unlit({1, 1, 1, 1}), {0, 0, 0});

  faded.overlayColor = {0, 0, 0, 1};
  Step();
  EXPECT_EQ(Image({16, 16}, renderer->ReadTexture(*fadedTarget)).At(8, 8), glm::vec3(0));
  EXPECT_EQ(Image({16, 16}, renderer->ReadTexture(*otherTarget)).At(8, 8), glm::vec3(1));

  faded.overlayColor.a = 0.5f;  // halfway through a fade
  Step();
  const float half = Image({16, 16}, renderer->ReadTexture(*fadedTarget)).At(8, 8).r;
  // Half black over white is 0.5 in linear light, about 0.735 in sRGB. Blending the encoded values
  // instead would give 0.5 and fail.
  EXPECT_NEAR(half, engine::LinearToSrgb(glm::vec4(0.5f)).r, 0.02f);
}

TEST_F(RendererTest, ChangedMeshesAndTexturesAreUploadedAgain) {
  auto& camera = MakeCamera({0, 0, -2});
  camera.clearColor = {0, 0, 0, 1};
  auto target = world.Own(std::make_unique<engine::Texture>(32, 32));
  camera.targetTexture = target;
  auto picture = world.Own(std::make_unique<engine::Texture>(2, 1));
  // Nearest filtering without mipmaps keeps the two pixels from mixing, so each half of the quad
  // has one exact colour.
  picture->filter = engine::TextureFilter::Nearest;
  picture->mipmaps = false;
  // Colours are packed as red, green, blue, alpha from the highest byte down.
  picture->SetPixel(0, 0, 0xff0000ff);
  picture->SetPixel(1, 0, 0x00ff00ff);
  auto material = Unlit({1, 1, 1, 1});
  material->SetTexture("_MainTex", picture);
  auto mesh = QuadMesh({4, 4});
  Add(mesh, material, {0, 0, 0});
  Step();
  Image first{{32, 32}, renderer->ReadTexture(*target)};
  EXPECT_EQ(first.At(8, 16), glm::vec3(1, 0, 0));  // the left pixel of the picture
  EXPECT_EQ(first.At(24, 16), glm::vec3(0, 1, 0));

  // The first Step has already drawn the old picture and mesh, so both changes must replace data
  // in use.
  picture->SetPixel(1, 0, 0x0000ffff);
  picture->MarkChanged();
  // The quad shrinks from 4 units wide to 1, x -0.5 to 0.5. Its texture coordinates stay, so the
  // whole picture is squeezed in and column 2 now shows the background.
  for (auto& p : mesh->positions) p.x *= 0.25f;  // now narrower than the view
  mesh->MarkChanged();
  Step();
  Image second{{32, 32}, renderer->ReadTexture(*target)};
  EXPECT_EQ(second.At(12, 16), glm::vec3(1, 0, 0));
  EXPECT_EQ(second.At(20, 16), glm::vec3(0, 0, 1));
  EXPECT_EQ(second.At(2, 16), glm::vec3(0));
}

TEST_F(RendererTest, TextIsSharpFromItsDistanceFieldAndGlowsAdd) {
  auto& camera = MakeCamera({0, 0, -2});
  camera.clearColor = {0, 0, 0, 1};
  auto target = world.Own(std::make_unique<engine::Texture>(64, 32));
  camera.targetTexture = target;
  // A distance field that crosses 0.5 at the middle: the glyph's edge.
  auto field = world.Own(std::make_unique<engine::Texture>(64, 1, engine::TextureFormat::R8));
  field->mipmaps = false;
  // Runs from 0 to 252, which fits a byte, and reaches 128, just over half, at x 32. The right
  // half is inside the glyph and the left half outside.
  for (int x = 0; x < 64; ++x) field->pixels[x] = static_cast<std::uint8_t>(x * 4);
  field->MarkChanged();
  auto text = Unlit({1, 1, 1, 1}, engine::Shader::Text);
  text->SetTexture("_MainTex", field);
  Add(QuadMesh({4, 2}), text, {0, 0, 0});
  auto glow = Unlit({0, 0, 0.5f, 1}, engine::Shader::Additive);
  // Half a unit nearer to the eye than the text, and blue only, so the red channel still shows the
  // text by itself.
  Add(QuadMesh({4, 2}), glow, {0, 0, -0.5f});
  Step();
  Image image{{64, 32}, renderer->ReadTexture(*target)};
  const glm::vec3 inside = image.At(48, 16);
  const glm::vec3 outside = image.At(20, 16);
  EXPECT_GT(inside.r, 0.95f);  // white glyph
  EXPECT_LT(outside.r, 0.05f);
  EXPECT_GT(outside.b, 0.5f);  // the glow adds to black
  EXPECT_GT(inside.b, 0.95f);  // and to white, which stays white
  int edge = 0;                // a sharp edge: only a pixel or two between off and on
  // The field rises slowly across all 64 texels, so using it directly as opacity would leave
  // dozens of grey pixels in this row. Three at most shows that the shader cuts it off at the edge
  // value.
  for (int x = 0; x < 64; ++x) edge += image.At(x, 16).r > 0.1f && image.At(x, 16).r < 0.9f;
  EXPECT_LE(edge, 3);
}

}  // namespace
}  // namespace kordo::testing
