/*
 * Finds the label belonging to a button, panel or setting row and passes it to Zentri::Localise,
 * which sets its text at once and attaches the component that refreshes it; where no label is
 * found, nothing changes.
 */
#include "scenes/menus/localised.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/menus/menu_text.h"

namespace Kit {

engine::Text& Keep(engine::Text& label, const std::string& key, const std::string& english) {
  return Zentri::Localise(label, key, english);
}

engine::Button& Keep(engine::Button& button, const std::string& key, const std::string& english) {
  if (auto* label = button.gameObject.GetComponentInChildren<engine::Text>(true)) {
    Zentri::Localise(*label, key, english);
  }
  return button;
}

// Takes the first text found under the panel as its title, so a text found ahead of it would be
// translated instead.
void KeepTitle(const Panel& panel, const std::string& key, const std::string& english) {
  if (auto* title = panel.Object().GetComponentInChildren<engine::Text>(true)) {
    Zentri::Localise(*title, key, english);
  }
}

void KeepRow(const engine::Component& control, const std::string& key, const std::string& english) {
  // The row must be the control's direct parent: with a wrapper between them, only the wrapper
  // would be searched for the label.
  auto* row = control.transform.Parent();
  if (!row) return;
  if (auto* label = row->gameObject.GetComponentInChildren<engine::Text>()) {
    Zentri::Localise(*label, key, english);
  }
}

}  // namespace Kit
