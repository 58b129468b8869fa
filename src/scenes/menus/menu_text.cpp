#include "scenes/menus/menu_text.h"

#include "engine/core/game_object.h"
#include "scenes/menus/localised.h"

namespace Zentri {

engine::Text& Localise(engine::Text& label, const std::string& key, const std::string& english) {
  // Right at once, for a label built in a hidden panel that measures its words before it shows.
  label.SetText(Kit::Localised(key, english));
  auto* text = label.gameObject.GetComponent<MenuText>();
  if (!text) text = &label.gameObject.AddComponent<MenuText>();
  text->key = key;
  text->textComponent = engine::Ref<engine::Text>(label);
  text->original = english;
  text->OnChangeLocale();
  return label;
}

}  // namespace Zentri
