// The loading screen's words: the game's title and the exit label, written into their labels
// when the screen starts.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Vorta {

class LoadMenu : public engine::Component {
 public:
  std::string exitText = "Exit";
  engine::Ref<engine::Text> exitTextObj;  // optional
  std::string title = "kordo";
  engine::Ref<engine::Text> titleObj;  // optional

  void Start() override;
};

}  // namespace Vorta
