/*
 * Orders the hits under a pointer, chooses which input module runs each frame and moves the
 * selection from one object to the next. Raycasters and modules are held as plain pointers, so
 * they must be removed before they die; raycasters do this as they are disabled. Tick lets the
 * module in charge process input, while RaycastAll gathers hits and sorts them with
 * RaycastComesFirst. Event data reach back into the system for the current module and the
 * selection, so they must not outlive it.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/base_raycaster.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/input_module.h"

namespace engine {

// Event data.

bool RaycastResult::IsValid() const {
  return module && gameObject;
}

BaseInputModule* BaseEventData::CurrentInputModule() const {
  return eventSystem_->CurrentInputModule();
}

GameObject* BaseEventData::SelectedObject() const {
  return eventSystem_->CurrentSelectedGameObject();
}

void BaseEventData::SetSelectedObject(GameObject* object) {
  eventSystem_->SetSelectedGameObject(object, this);
}

void PointerEventData::SetPointerPress(GameObject* object) {
  // Pressing the same object again leaves lastPress alone: after A, B and B again it still holds
  // A, and setting none then moves B into it.
  if (pointerPress_ == object) return;
  lastPress = pointerPress_;
  pointerPress_ = Ref<GameObject>(object);
}

Camera* PointerEventData::EnterEventCamera() const {
  auto* module = pointerCurrentRaycast.module.Get();
  return module ? module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
  auto* module = pointerPressRaycast.module.Get();
  return module ? module->EventCamera() : nullptr;
}

std::string PointerEventData::ToString() const {
  auto name = [](const Ref<GameObject>& o) { return o ? o->name : std::string("none"); };
  return fmt::format(
      "<b>Position</b>: ({}, {})\n<b>delta</b>: ({}, {})\n<b>eligibleForClick</b>: {}\n"
      "<b>pointerEnter</b>: {}\n<b>pointerPress</b>: {}\n<b>lastPointerPress</b>: {}\n"
      "<b>pointerDrag</b>: {}\n<b>Use Drag Threshold</b>: {}",
      position.x, position.y, delta.x, delta.y, eligibleForClick, name(pointerEnter),
      name(pointerPress_), name(lastPress), name(pointerDrag), useDragThreshold);
}

// Raycasters.

BaseRaycaster* BaseRaycaster::RootRaycaster() const {
  BaseRaycaster* root = nullptr;
  // The walk goes on to the top instead of stopping at the first find, so the highest raycaster
  // wins and nested canvases share one root.
  for (Transform* t = &transform; t; t = t->Parent()) {
    if (auto* found = t->gameObject.GetComponent<BaseRaycaster>()) root = found;
  }
  return root;
}

void BaseRaycaster::OnEnable() {
  EventSystem::Current().AddRaycaster(*this);
}

void BaseRaycaster::OnDisable() {
  if (auto* system = World::Current().FindService<EventSystem>()) system->RemoveRaycaster(*this);
}

// A later test counts only when the earlier ones tie or do not apply; camera depth needs a camera
// on both sides. Within one raycaster, sorting order 5 beats 2 on the same layer even when the
// second hit is nearer. The index comes last and favours the hit found earlier.
bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b) {
  BaseRaycaster* am = a.module.Get();
  BaseRaycaster* bm = b.module.Get();
  if (am != bm && am && bm) {
    const Camera* ac = am->EventCamera();
    const Camera* bc = bm->EventCamera();
    if (ac && bc && ac->depth != bc->depth) return ac->depth > bc->depth;
    if (am->SortOrderPriority() != bm->SortOrderPriority()) {
      return am->SortOrderPriority() > bm->SortOrderPriority();
    }
    if (am->RenderOrderPriority() != bm->RenderOrderPriority()) {
      return am->RenderOrderPriority() > bm->RenderOrderPriority();
    }
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depths compare only within one tree of raycasters (one canvas and those nested in it).
  if (a.depth != b.depth && am && bm && am->RootRaycaster() == bm->RootRaycaster()) {
    return a.depth > b.depth;
  }
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// The event system.

EventSystem::EventSystem(World& world) : world_(world) {
  // Early among the input systems' successors: after devices and poses are read, before Update.
  system_ = world_.AddSystem(Phase::Input, 1000, [this] { Tick(); });
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Current() {
  return World::Current().GetService<EventSystem>();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
  if (selecting_) {
    platform::Log::Error("Cannot select {} while the selection is already changing",
                         selected ? selected->name : "nothing");
    return;
  }
  if (selected_ == selected) return;
  // Stays set across both deliveries, so a handler that selects something else is refused instead
  // of nesting a second change. Execute catches what handlers throw, so the flag is still cleared
  // at the end.
  selecting_ = true;
  BaseEventData fresh(*this);
  BaseEventData& data = pointer ? *pointer : fresh;
  ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), data);
  // Swapped between the two calls: deselect handlers still see the old object as selected, select
  // handlers already see the new one.
  selected_ = Ref<GameObject>(selected);
  ExecuteEvents::Execute<ISelectHandler>(selected, data);
  selecting_ = false;
}

void EventSystem::AddModule(BaseInputModule& module) {
  // A second registration is ignored. List order is also priority, since Tick takes the first
  // module that fits.
  if (std::find(modules_.begin(), modules_.end(), &module) == modules_.end()) {
    modules_.push_back(&module);
  }
}

void EventSystem::RemoveModule(BaseInputModule& module) {
  std::erase(modules_, &module);
  if (current_ == &module) {
    // Cleared first, so that code run by the deactivation finds no current module; a later Tick
    // chooses another.
    current_ = nullptr;
    module.DeactivateModule();
  }
}

void EventSystem::AddRaycaster(BaseRaycaster& raycaster) {
  if (std::find(raycasters_.begin(), raycasters_.end(), &raycaster) == raycasters_.end()) {
    raycasters_.push_back(&raycaster);
  }
}

void EventSystem::RemoveRaycaster(BaseRaycaster& raycaster) {
  std::erase(raycasters_, &raycaster);
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) {
  results.clear();
  // By index over the live list, which a raycast may change: one removed is never reached,
  // and no copy is made each frame.
  for (std::size_t i = 0; i < raycasters_.size(); ++i) {
    BaseRaycaster* raycaster = raycasters_[i];
    if (raycaster->IsActiveAndEnabled()) {
      raycaster->Raycast(const_cast<PointerEventData&>(eventData), results);
    }
  }
  std::sort(results.begin(), results.end(), RaycastComesFirst);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  return current_ && current_->IsPointerOverGameObject(pointerId);
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
  if (current_ == module) return;
  // The old module stops before the new one starts, and current_ still names the old one during
  // both calls.
  if (current_) current_->DeactivateModule();
  if (module) module->ActivateModule();
  current_ = module;
}

void EventSystem::Tick() {
  // By index over the live list, which an update may change, so that no copy is made.
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->UpdateModule();
  bool changed = false;
  // The first willing module wins, and the search also ends when that one is already current, so a
  // module further down cannot take over from it.
  for (BaseInputModule* module : modules_) {
    if (module->IsModuleSupported() && module->ShouldActivateModule()) {
      if (current_ != module) {
        ChangeEventModule(module);
        changed = true;
      }
      break;
    }
  }
  if (!current_) {
    for (BaseInputModule* module : modules_) {
      if (module->IsModuleSupported()) {
        ChangeEventModule(module);
        changed = true;
        break;
      }
    }
  }
  // A frame that changes the module processes nothing; the new one handles input from the next
  // Tick.
  if (changed || !current_) return;
  try {
    current_->Process();
  } catch (...) {
    platform::Log::Exception(std::current_exception(), "Process of the input module");
  }
}

}  // namespace engine
