// What drives the home panel: the Classes button is usable only when the menu has a class
// browser to open, and the class of the day fills its slot once someone puts a tile there.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace Zentri {

class HomeView : public engine::Component {
 public:
  static constexpr const char* kClassesPanel = "Panel_CLASSES";

  engine::Ref<engine::Button> classes;
  /// Where the class of the day's tile goes; it shows once it holds something.
  engine::Ref<engine::GameObject> classOfTheDay;

  void OnEnable() override;
};

}  // namespace Zentri
