#include "scenes/startup/startup_scene.h"

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"

namespace Zentri {

void BuildStartupScene(engine::Scene&) {
  auto& world = engine::World::Current();
  engine::CreateObject("Constants").AddComponent<Constants>();

  auto& eyes = engine::CreateObject("CenterEyeAnchor");
  eyes.tag = "MainCamera";
  eyes.transform.SetPosition({0, 1.7f, 0});
  auto& camera = eyes.AddComponent<engine::Camera>();
  camera.clear = engine::CameraClear::Sky;

  auto& settings = world.GetService<engine::RenderSettings>();
  (void)settings;

  auto& sun = engine::CreateObject("Sun");
  sun.transform.SetRotation(engine::Euler(50, -30, 0));
  auto& light = sun.AddComponent<engine::Light>();
  light.castsShadows = true;

  auto floorMesh = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Plane(*floorMesh, {20, 20});
  auto floorMaterial = world.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
  floorMaterial->SetColor("_Color", engine::Hex(0x3a2a20));
  auto& floor = engine::CreateObject("Floor");
  auto& renderer = floor.AddComponent<engine::MeshRenderer>();
  renderer.mesh = floorMesh;
  renderer.material = floorMaterial;
}

}  // namespace Zentri
