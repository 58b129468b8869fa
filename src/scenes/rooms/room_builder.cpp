/*
 * Creates a room's objects, lights and assets, and decides which materials go when the room does.
 * A builder works in the world that was current at its construction. Lit, Glow and Beams pass each
 * new material through ForThisVisit, which lists it in a RoomVisitArt on the root unless a
 * SharedRoomArt is alive; destroying that component destroys the listed materials. Meshes and
 * textures are not listed. Ambient light and fog go to the world's render settings, where they
 * stay until something sets them again.
 */
#include "scenes/rooms/room_builder.h"

#include <memory>

#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"

namespace Zentri {

engine::Ref<engine::Mesh> MakeRoomMesh(const std::function<void(engine::Mesh&)>& fill) {
  auto mesh = engine::World::Current().Own(std::make_unique<engine::Mesh>());
  fill(*mesh);
  return mesh;
}

void TiledBox(engine::Mesh& mesh, glm::vec3 size, glm::vec2 repeat) {
  engine::shapes::Box(mesh, size);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mesh.positions[i];
    // A box's normals lie along the axes, so after abs one component is 1 and tells which two axes
    // span the face. A z face 4 wide and 3 high with `repeat` (2, 1) gets 2 repeats across and 3
    // up.
    const glm::vec3 n = glm::abs(mesh.normals[i]);
    const glm::vec2 across =
        n.x > 0.5f ? glm::vec2(p.z, p.y) : glm::vec2(p.x, n.y > 0.5f ? p.z : p.y);
    mesh.uvs[i] = across / repeat;
  }
  mesh.MarkChanged();
}

void TiledFloor(engine::Mesh& mesh, glm::vec2 size, int subdivisions, float repeat) {
  engine::shapes::Plane(mesh, size, subdivisions);
  for (std::size_t i = 0; i < mesh.uvs.size(); ++i) {
    // Uses the position itself, so the pattern keeps its scale when `size` changes: with `repeat`
    // 2, x = 3 gives u = 1.5.
    mesh.uvs[i] = glm::vec2(mesh.positions[i].x, mesh.positions[i].z) / repeat;
  }
  mesh.MarkChanged();
}

void RoomVisitArt::OnDestroy() {
  for (const auto& material : materials) {
    // A material may already be gone; Get then gives null and it is skipped.
    if (auto* made = material.Get()) engine::World::Current().DestroyAsset(*made);
  }
  materials.clear();
}

RoomBuilder::RoomBuilder(engine::Transform& root) : world_(engine::World::Current()), root_(root) {}

engine::Ref<engine::Material> RoomBuilder::ForThisVisit(engine::Ref<engine::Material> material) {
  // Shared art outlives the visit, so listing it would destroy materials that later visits still
  // use.
  if (SharedRoomArt::Making()) return material;
  auto* art = root_.gameObject.GetComponent<RoomVisitArt>();
  // Added on first need; other builders on the same root find this component and add to the same
  // list.
  if (!art) art = &root_.gameObject.AddComponent<RoomVisitArt>();
  art->materials.push_back(material);
  return material;
}

engine::Ref<engine::Material> RoomBuilder::Lit(glm::vec4 color, float smoothness,
                                               engine::Ref<engine::Texture> texture) {
  auto material = world_.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
  material->SetColor("_Color", color);
  material->SetFloat("_Smoothness", smoothness);
  if (texture) material->SetTexture("_MainTex", texture);
  return ForThisVisit(material);
}

engine::Ref<engine::Material> RoomBuilder::Glow(glm::vec4 color) {
  auto material = world_.Own(std::make_unique<engine::Material>(engine::Shader::Unlit));
  material->SetColor("_Color", color);
  return ForThisVisit(material);
}

engine::Ref<engine::Material> RoomBuilder::Beams(glm::vec4 color) {
  auto material = world_.Own(std::make_unique<engine::Material>(engine::Shader::Additive));
  material->blend = engine::BlendMode::Additive;
  // If depth were written, a beam could hide things behind it that are drawn later.
  material->depthWrite = false;
  material->doubleSided = true;
  material->SetColor("_Color", color);
  return ForThisVisit(material);
}

engine::MeshRenderer& RoomBuilder::Place(const std::string& name, engine::Ref<engine::Mesh> mesh,
                                         engine::Ref<engine::Material> material, glm::vec3 at,
                                         glm::vec3 euler, engine::Transform* parent) {
  auto& object = world_.CreateObject(name, parent ? parent : &root_);
  object.transform.SetLocalPosition(at);
  object.transform.SetLocalEulerAngles(euler);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = material;
  renderer.isStatic = true;
  return renderer;
}

engine::Light& RoomBuilder::PointLight(const std::string& name, glm::vec3 at, glm::vec3 color,
                                       float intensity, float range, engine::Transform* parent) {
  auto& object = world_.CreateObject(name, parent ? parent : &root_);
  object.transform.SetLocalPosition(at);
  auto& light = object.AddComponent<engine::Light>();
  light.type = engine::LightType::Point;
  light.color = color;
  light.intensity = intensity;
  light.range = range;
  return light;
}

engine::ParticleSystem& RoomBuilder::Drift(const std::string& name, glm::vec3 at,
                                           const DriftStyle& style) {
  auto& object = world_.CreateObject(name, &root_);
  object.transform.SetLocalPosition(at);
  object.transform.SetLocalEulerAngles(style.euler);
  auto& motes = object.AddComponent<engine::ParticleSystem>();
  motes.shape.kind = engine::EmitterShape::Kind::Box;
  motes.shape.boxSize = style.box;
  motes.rateOverTime = style.rate;
  motes.startLifetime = style.lifetime;
  motes.startSpeed = style.speed;
  motes.startSize = style.size;
  motes.startColor = {style.colour};
  motes.maxParticles = style.maxParticles;
  if (style.inWorld) motes.simulationSpace = engine::SimulationSpace::World;
  // Alpha climbs from 0 to 1 at `fadeIn`, holds until `fadeOut` and returns to 0, so the keys need
  // 0 <= fadeIn <= fadeOut <= 1. With the defaults, a 6 second mote is full at 1.8 s and starts to
  // fade at 4.2 s. The white colour keys leave the tint to `startColor`.
  motes.colorOverLifetime =
      engine::Gradient({{glm::vec3(1), 0}, {glm::vec3(1), 1}},
                       {{0, 0}, {1, style.fadeIn}, {1, style.fadeOut}, {0, 1}});
  return motes;
}

engine::Light& RoomBuilder::KeyLight(const std::string& name, glm::vec3 euler, glm::vec3 color,
                                     float intensity) {
  auto& object = world_.CreateObject(name, &root_);
  object.transform.SetLocalEulerAngles(euler);
  // The type is not set here, so this counts on a new Light being directional.
  auto& light = object.AddComponent<engine::Light>();
  light.color = color;
  light.intensity = intensity;
  light.castsShadows = true;
  // There is one sun setting, so a later key light replaces an earlier one in it.
  world_.GetService<engine::RenderSettings>().sun = engine::Ref<engine::Light>(light);
  return light;
}

void RoomBuilder::Ambience(const RoomAmbience& ambience) {
  auto& settings = world_.GetService<engine::RenderSettings>();
  settings.ambientSky = ambience.sky;
  settings.ambientEquator = ambience.equator;
  settings.ambientGround = ambience.ground;
  settings.fogMode = engine::FogMode::Linear;
  settings.fogColor = ambience.fog;
  settings.fogStart = ambience.fogStart;
  settings.fogEnd = ambience.fogEnd;
  // Linear fog covers things fully from `fogEnd` on, so a sky of the same colour hides where they
  // stop.
  settings.skyTop = settings.skyHorizon = settings.skyGround = ambience.fog;
}

}  // namespace Zentri
