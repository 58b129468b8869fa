// Labels that name the mode the player is about to box or is boxing: a class, a survival run, a
// training on their own music or a tutorial. Each label holds one text per mode and shows the
// right one whenever its object is shown; a label with no tutorial text of its own says class.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Kit {

enum class BoxingMode { Class, Survival, Training, Tutorial };

/// The mode of the session running now, else the one the menu is preparing.
BoxingMode CurrentBoxingMode();

struct ModeText {
  const char* key;
  const char* english;
};

class ModeWords : public engine::Component {
 public:
  struct Entry {
    engine::Ref<engine::Text> label;
    ModeText forClass, forSurvival, forTraining;
    ModeText forTutorial{nullptr, nullptr};
  };
  std::vector<Entry> entries;

  void Refresh();
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }
};

}  // namespace Kit
