// The events an object can take, one small interface each, and the calls that deliver them: to
// an object, or to the first object up its hierarchy that has a handler. A handler that throws
// is logged and the delivery goes on.
#pragma once

#include <exception>
#include <vector>

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_data.h"
#include "platform/log/log.h"

namespace engine {

// Each handler names its method and the event data it takes; Deliver calls it.
#define KORDO_EVENT_HANDLER(Interface, Method, Data)               \
  class Interface {                                                \
   public:                                                         \
    static constexpr const char* kName = #Method;                  \
    virtual ~Interface() = default;                                \
    virtual void Method(Data& eventData) = 0;                      \
    static void Deliver(Interface& handler, BaseEventData& data) { \
      handler.Method(static_cast<Data&>(data));                    \
    }                                                              \
  };

KORDO_EVENT_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
KORDO_EVENT_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
KORDO_EVENT_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
KORDO_EVENT_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
KORDO_EVENT_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
KORDO_EVENT_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
KORDO_EVENT_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
KORDO_EVENT_HANDLER(IDragHandler, OnDrag, PointerEventData)
KORDO_EVENT_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
KORDO_EVENT_HANDLER(IDropHandler, OnDrop, PointerEventData)
KORDO_EVENT_HANDLER(IScrollHandler, OnScroll, PointerEventData)
KORDO_EVENT_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
KORDO_EVENT_HANDLER(ISelectHandler, OnSelect, BaseEventData)
KORDO_EVENT_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
KORDO_EVENT_HANDLER(IMoveHandler, OnMove, AxisEventData)
KORDO_EVENT_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
KORDO_EVENT_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef KORDO_EVENT_HANDLER

namespace ExecuteEvents {

/// The enabled components of `object` that take `Handler`.
template <class Handler>
std::vector<Component*> HandlersOn(const GameObject& object) {
  std::vector<Component*> out;
  if (!object.ActiveInHierarchy()) return out;
  for (const auto& component : object.Components()) {
    if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled() &&
        !object.IsDestroying()) {
      out.push_back(component.get());
    }
  }
  return out;
}

template <class Handler>
bool CanHandle(const GameObject* object) {
  return object && !HandlersOn<Handler>(*object).empty();
}

/// Delivers to every handler on `target`; true when there was one.
template <class Handler>
bool Execute(GameObject* target, BaseEventData& data) {
  if (!target) return false;
  std::vector<Ref<Component>> handlers;
  for (Component* c : HandlersOn<Handler>(*target)) handlers.emplace_back(c);
  for (const auto& ref : handlers) {
    Component* component = ref.Get();
    // A handler may have disabled or destroyed the next one.
    if (!component || !component->IsActiveAndEnabled()) continue;
    try {
      Handler::Deliver(*dynamic_cast<Handler*>(component), data);
    } catch (...) {
      platform::Log::Exception(std::current_exception(),
                               fmt::format("{} of {}", Handler::kName, component->TypeName()));
    }
  }
  return !handlers.empty();
}

/// The first object from `root` upwards that has a handler, or none.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? &root->transform : nullptr; t; t = t->Parent()) {
    if (CanHandle<Handler>(&t->gameObject)) return &t->gameObject;
  }
  return nullptr;
}

/// Delivers to the first object from `root` upwards that has a handler; returns it.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data) {
  GameObject* target = GetEventHandler<Handler>(root);
  if (target) Execute<Handler>(target, data);
  return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
