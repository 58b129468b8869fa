/*
 * Copies both strings into their labels once, skipping a missing label.
 */
#include "vr/startup/load_menu.h"

namespace Vorta {

void LoadMenu::Start() {
  if (auto* label = exitTextObj.Get()) label->SetText(exitText);
  if (auto* label = titleObj.Get()) label->SetText(title);
}

}  // namespace Vorta
