/*
 * Sets up the loading scene: a black camera, an object for shader preloading, and the
 * SceneLoadController that is given references to both.
 */
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "scenes/startup/startup_scene.h"
#include "vr/startup/scene_load_controller.h"

namespace Zentri {

void BuildLoaderScene(engine::Scene&) {
  // Shows black while the first scenes load, and goes once the locker room is there.
  auto& initialCamera = engine::CreateObject("InitialCamera");
  auto& camera = initialCamera.AddComponent<engine::Camera>();
  camera.clear = engine::CameraClear::Color;
  camera.clearColor = engine::Hex(0x000000);
  // Above the depth of 1 used by the spectator camera, so this black is drawn over it.
  camera.depth = 10;
  // Starts switched off; the controller's reference below still reaches it.
  initialCamera.SetActive(false);

  auto& preloader = engine::CreateObject("ShaderPreloader");

  auto& loader = engine::CreateObject("SceneLoadController");
  auto& controller = loader.AddComponent<Vorta::SceneLoadController>();
  controller.initialCamera = engine::Ref<engine::GameObject>(initialCamera);
  controller.shaderPreloader = engine::Ref<engine::GameObject>(preloader);
}

}  // namespace Zentri
