// The question popup and the popup keyboard as the menus show them, built with the kit and wired
// to their behaviour.
#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace Zentri::Kordo {
class KeyboardPopup;
class YesNoDialoguePopup;
}  // namespace Zentri::Kordo

namespace Kit {

/// The panel "Panel_YesNoDialogue": a heading over two option buttons, the first the primary.
Zentri::Kordo::YesNoDialoguePopup& BuildYesNoDialogue(engine::Transform* parent = nullptr);

/// The labels of the keyboard's own keys, localised by the caller.
struct KeyboardLabels {
  std::string back = "Back";
  std::string cancel = "Cancel";
  std::string done = "Done";
};

/// The popup keyboard: the edited text, the character keys in rows of ten, then Back, Cancel
/// and Done.
Zentri::Kordo::KeyboardPopup& BuildKeyboardPopup(engine::Transform* parent = nullptr,
                                                 const KeyboardLabels& labels = {});

}  // namespace Kit
