#include "scenes/menus/menu_text.h"

#include "engine/core/game_object.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri {

std::string MenuString(const std::string& key, const std::string& english) {
  auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english, "MainMenu") : english;
}

void MenuText::Refresh() {
  if (auto* text = label.Get()) text->SetText(MenuString(key, english));
}

void MenuText::Start() {
  listener_ =
      Localisation::LocalisationManager::onChangeLocaleEvent->Add(*this, &MenuText::Refresh);
  Refresh();
}

void MenuText::OnDestroy() {
  if (listener_) Localisation::LocalisationManager::onChangeLocaleEvent->Remove(listener_);
}

engine::Text& Localise(engine::Text& label, const std::string& key, const std::string& english) {
  auto& text = label.gameObject.AddComponent<MenuText>();
  text.key = key;
  text.english = english;
  text.label = engine::Ref<engine::Text>(label);
  text.Refresh();
  return label;
}

}  // namespace Zentri
