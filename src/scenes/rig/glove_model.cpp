/*
 * Assembles the glove and the controller from primitive shapes as small trees of objects. MakeMesh
 * and MakeMaterial give each new asset to the current world and hand back a reference; Part hangs
 * a placed child under a parent, and Render puts a mesh and a material on it. Both builders need a
 * current world and mirror the model for the hand by multiplying x values by a sign. Each call
 * adds new children, so a second call on the same object doubles its parts.
 */
#include "scenes/rig/glove_model.h"

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace Zentri {
namespace {

template <class Fill>
engine::Ref<engine::Mesh> MakeMesh(Fill fill) {
  auto mesh = engine::World::Current().Own(std::make_unique<engine::Mesh>());
  fill(*mesh);
  return mesh;
}

engine::Ref<engine::Material> MakeMaterial(glm::vec4 colour, float smoothness) {
  auto material = engine::World::Current().Own(std::make_unique<engine::Material>());
  material->SetColor("_Color", colour);
  material->SetFloat("_Smoothness", smoothness);
  return material;
}

engine::MeshRenderer& Render(engine::GameObject& object, engine::Ref<engine::Mesh> mesh,
                             engine::Ref<engine::Material> material) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = material;
  return renderer;
}

engine::GameObject& Part(engine::GameObject& parent, const char* name, glm::vec3 position,
                         glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1)) {
  auto& part = engine::World::Current().CreateObject(name, &parent.transform);
  part.transform.SetLocalPosition(position);
  part.transform.SetLocalEulerAngles(euler);
  part.transform.SetLocalScale(scale);
  return part;
}

}  // namespace

// The glove, knuckles, thumb and cuff renderers share `handMaterial`. Setting a colour on it
// repaints all four, whereas swapping the material on the glove's own renderer would leave the
// other three as they were.
void BuildGloveModel(engine::GameObject& glove, GloveSide side,
                     engine::Ref<engine::Material> handMaterial) {
  // Towards the body's middle: the thumb lies on this side of the fist.
  const float inner = side == GloveSide::Left ? 1.0f : -1.0f;

  // The padded fist: a deep, well-rounded block ahead of the grip, its knuckle roll a little
  // fuller than the palm side.
  Render(glove, MakeMesh([](engine::Mesh& m) {
           engine::shapes::RoundedBox(m, {0.105f, 0.115f, 0.135f}, 0.045f, 6);
         }),
         handMaterial);
  auto& knuckles = Part(glove, "Knuckles", {0, 0.018f, 0.035f});
  Render(knuckles, MakeMesh([](engine::Mesh& m) {
           engine::shapes::RoundedBox(m, {0.112f, 0.09f, 0.105f}, 0.044f, 6);
         }),
         handMaterial);

  // The thumb, bent forward along the inner side and tucked below the knuckles.
  auto& thumb = Part(glove, "Thumb", {0, 0, 0});
  // The part sits at the glove's origin, so the path is in glove space. `inner` flips x only: at
  // its widest the left thumb is at x = 0.062 and the right at -0.062. Each of the six points has
  // its own radius, so the two lists must change together.
  Render(thumb, MakeMesh([inner](engine::Mesh& m) {
           engine::shapes::Tube(m,
                                {{inner * 0.04f, -0.036f, -0.035f},
                                 {inner * 0.055f, -0.033f, -0.015f},
                                 {inner * 0.062f, -0.029f, 0.008f},
                                 {inner * 0.061f, -0.024f, 0.03f},
                                 {inner * 0.053f, -0.019f, 0.05f},
                                 {inner * 0.038f, -0.014f, 0.064f}},
                                {0.02f, 0.023f, 0.023f, 0.021f, 0.019f, 0.015f}, 24);
           engine::shapes::FixWinding(m);
         }),
         handMaterial);

  // The cuff round the wrist, open towards the elbow, with a pale band near its rim.
  auto& cuff = Part(glove, "Cuff", {0, -0.01f, -0.06f}, {-90, 0, 0});
  Render(cuff, MakeMesh([](engine::Mesh& m) {
           engine::shapes::Lathe(m,
                                 {{0, 0.0f},
                                  {0.05f, 0.0f},
                                  {0.052f, 0.02f},
                                  {0.05f, 0.06f},
                                  {0.048f, 0.085f},
                                  {0.048f, 0.085f},
                                  {0.036f, 0.09f},
                                  {0, 0.09f}},
                                 28);
         }),
         handMaterial);
  // As a child of the cuff the band turns with it, and its y of 0.062 lands at z = -0.122 in the
  // glove. The cuff's wall has a radius of about 0.05 there, which the torus matches.
  auto& band = Part(cuff, "CuffBand", {0, 0.062f, 0});
  Render(band, MakeMesh([](engine::Mesh& m) { engine::shapes::Torus(m, 0.05f, 0.007f, 32, 10); }),
         MakeMaterial(engine::Hex(0xf2efe8), 0.4f));
}

void BuildControllerModel(engine::GameObject& model, GloveSide side) {
  // The opposite sign to the glove's `inner`: on the left hand the ring moves to x = -0.015 and
  // leans -25 degrees about z.
  const float outer = side == GloveSide::Left ? -1.0f : 1.0f;
  auto plastic = MakeMaterial(engine::Hex(0x2b2b30), 0.55f);
  auto& handle = Part(model, "Handle", {0, -0.03f, -0.01f}, {-20, 0, 0});
  Render(handle, MakeMesh([](engine::Mesh& m) { engine::shapes::Capsule(m, 0.018f, 0.12f, 16); }),
         plastic);
  auto& ring = Part(model, "Ring", {outer * 0.015f, 0.035f, 0.02f}, {25, 0, outer * 25});
  Render(ring, MakeMesh([](engine::Mesh& m) { engine::shapes::Torus(m, 0.045f, 0.008f, 32, 8); }),
         plastic);
  auto& trigger = Part(model, "Trigger", {0, -0.005f, 0.03f}, {20, 0, 0});
  Render(trigger, MakeMesh([](engine::Mesh& m) {
           engine::shapes::RoundedBox(m, {0.015f, 0.03f, 0.012f}, 0.005f, 2);
         }),
         MakeMaterial(engine::Hex(0x4a4a52), 0.5f));
}

}  // namespace Zentri
