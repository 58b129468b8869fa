// The hub of user-interface input: it holds the raycasters and the input modules, picks the
// module that drives input, ticks it once a frame before the components update, and keeps which
// object is selected (the one that takes navigation, submit and typed text).
#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/event_data.h"

namespace engine {

class BaseInputModule;
class BaseRaycaster;

class EventSystem : public Service {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;

  /// The event system of the current world.
  static EventSystem& Current();

  bool sendNavigationEvents = true;
  /// How far, in pixels, a pointer moves after a press before it drags.
  int pixelDragThreshold = 10;
  /// Selected when a module starts and nothing is selected.
  Ref<GameObject> firstSelectedGameObject;

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  /// Sends deselect to the old selection and select to the new one.
  void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
  /// True while select and deselect are being sent; selecting then is refused.
  bool AlreadySelecting() const { return selecting_; }

  BaseInputModule* CurrentInputModule() const { return current_; }
  const std::vector<BaseInputModule*>& Modules() const { return modules_; }
  void AddModule(BaseInputModule& module);
  void RemoveModule(BaseInputModule& module);

  const std::vector<BaseRaycaster*>& Raycasters() const { return raycasters_; }
  void AddRaycaster(BaseRaycaster& raycaster);
  void RemoveRaycaster(BaseRaycaster& raycaster);
  /// Asks every active raycaster and sorts the hits: nearest and topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  /// Whether the pointer (by default the left mouse button) is over an object of the toolkit.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  /// Updates every module, changes the current one when another asks to lead, then processes.
  void Tick();

 private:
  void ChangeEventModule(BaseInputModule* module);

  World& world_;
  World::SystemId system_;
  std::vector<BaseInputModule*> modules_;
  std::vector<BaseRaycaster*> raycasters_;
  BaseInputModule* current_ = nullptr;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

/// The order of raycast hits: true when `a` comes before `b`.
bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b);

}  // namespace engine
