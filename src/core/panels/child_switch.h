// A plain panel switch: shows one direct child by name and hides its siblings, remembering the
// last two choices so that "back" can return without bouncing between two panels.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri {

class ChildSwitch : public engine::Component {
 public:
  /// The home child; the first child when the scene leaves it empty.
  std::string _rootId;
  /// Engine time of the last selection.
  double StartTime = 0;

  const std::string& currentId() const { return _currentId; }

  /// Learns the children and shows the first; the argument is not used.
  void Init(const std::string& id = {});
  /// Shows the child named `id`; a name of no child hides them all. Taken by value: callers
  /// pass the switch's own ids, which the selection overwrites.
  void Select(std::string id);
  void SelectPrevious();
  void GotoRoot();

  void Awake() override;

 private:
  std::optional<std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>>
      _childDictionary;
  std::string _currentId;
  std::string _previousId;
  std::string _twoPreviousId;
};

}  // namespace Zentri
