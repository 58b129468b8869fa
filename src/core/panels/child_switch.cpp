/*
 * Indexes the direct children by name, then shows one by activating it and deactivating the rest.
 * Each selection shifts the current and previous names back one step, which going back relies on.
 */
#include "core/panels/child_switch.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/log/log.h"

namespace Zentri {

void ChildSwitch::Awake() {
  Init();
}

void ChildSwitch::Init(const std::string&) {
  _childDictionary.emplace();
  for (auto* child : transform.Children()) {
    auto& object = child->gameObject;
    if (!_childDictionary->emplace(object.name, engine::Ref<engine::GameObject>(object)).second) {
      platform::Log::Error("ChildSwitch {}: two children are named {}; the second is ignored",
                           Name(), object.name);
    }
  }
  StartTime = engine::Time().time;
  if (transform.ChildCount() == 0) return;
  const std::string first = transform.Child(0).gameObject.name;
  _currentId = first;
  if (_rootId.empty()) _rootId = first;
  Select(first);
}

void ChildSwitch::Select(std::string id) {
  StartTime = engine::Time().time;
  _twoPreviousId = _previousId;
  _previousId = _currentId;
  _currentId = std::move(id);
  if (!_childDictionary) {
    platform::Log::Info("Oi weh");
    Init();
  }
  for (const auto& [name, child] : *_childDictionary) {
    if (auto* object = child.Get()) object->SetActive(name == _currentId);
  }
}

void ChildSwitch::GotoRoot() {
  if (!_rootId.empty()) Select(_rootId);
}

void ChildSwitch::SelectPrevious() {
  // Going back is itself a selection: after A (the root), B, C it shows B, leaving B two back and
  // C as previous. The next call finds B in both places and goes to A instead of C.
  if (_twoPreviousId == _currentId) _previousId = _rootId;
  if (!_previousId.empty() && _currentId != _rootId) Select(_previousId);
}

}  // namespace Zentri
