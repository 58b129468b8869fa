// Shows one group of objects out of several, by the group's id, and keeps the ids shown so that
// Previous can return to the oldest of them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri {

class RadioSwitch : public engine::Component {
 public:
  struct Group {
    std::string id;
    std::vector<engine::Ref<engine::GameObject>> objects;
  };

  std::vector<Group> _gameObjectGroups;

  /// Hides every group, then shows the last group of that id (none when no group has it).
  void Switch(const std::string& id);
  /// Switches to the oldest id of the history; nothing when it is empty.
  void Previous();
  const std::deque<std::string>& History() const { return _history; }

 private:
  std::deque<std::string> _history;
};

}  // namespace Zentri
