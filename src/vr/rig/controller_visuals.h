// Scene components around the controller models: one material over every part of a model, a
// switch between pairs of left and right models, and a trigger volume that tells the scene when
// the finish line has come through it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Vorta {

class OverrideControllerMaterial : public engine::Component {
 public:
  engine::Ref<engine::Material> material;
  /// Parts of the model, as child paths below this object.
  std::vector<std::string> rendererNames{"body",           "button",   "led",
                                         "lgrip",          "rgrip",    "scroll_wheel",
                                         "sys_button",     "trackpad", "trackpad_scroll_cut",
                                         "trackpad_touch", "trigger"};
  /// One slot per name; empty where the model has no such part.
  std::vector<engine::Ref<engine::MeshRenderer>> rendererChildren;

  void InitRendererChildrenArray();
  void UpdateControllerTexture();
  /// A runtime that loads controller models calls this after each load.
  void OnControllerLoaded(bool success);

  void Awake() override;
};

class ToggleControllerVisuals : public engine::Component {
 public:
  /// The left and right model of each pair, index for index.
  std::vector<engine::Ref<engine::GameObject>> theControllersL;
  std::vector<engine::Ref<engine::GameObject>> theControllersR;
  int curIndex = 0;

  void ChangeIndex(int index);
  /// Shows the pair at `curIndex` and hides every other.
  void ToggleVisuals();
  /// The next pair, back to the first after the last.
  void ShowNext();

  void Start() override;
};

class TriggerVolumeControllers : public engine::Component {
 public:
  engine::Event<> theEvent;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Vorta
