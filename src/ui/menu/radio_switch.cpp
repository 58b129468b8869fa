/*
 * Switch records an id before looking for its group, so unknown ids enter the history too.
 * Previous takes the front id and Switch appends it again: A, B, C becomes B, C, A.
 */
#include "ui/menu/radio_switch.h"

namespace Zentri {

void RadioSwitch::Switch(const std::string& id) {
  _history.push_back(id);
  const Group* shown = nullptr;
  for (auto& group : _gameObjectGroups) {
    for (auto& object : group.objects) {
      if (auto* o = object.Get()) o->SetActive(false);
    }
    if (group.id == id) shown = &group;
  }
  if (!shown) return;
  for (const auto& object : shown->objects) {
    if (auto* o = object.Get()) o->SetActive(true);
  }
}

void RadioSwitch::Previous() {
  if (_history.empty()) return;
  const std::string oldest = _history.front();
  _history.pop_front();
  Switch(oldest);
}

}  // namespace Zentri
