#include "scenes/menus/menu_text.h"

#include "engine/core/game_object.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri {

std::string MenuString(const std::string& key, const std::string& english) {
  auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english, "MainMenu") : english;
}

namespace {

/// The label's place for translators: its object and all its parents, from the root down.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (auto* parent = object.transform.Parent(); parent; parent = parent->Parent()) {
    path = parent->gameObject.name + "/" + path;
  }
  return path;
}

}  // namespace

void MenuText::Refresh() {
  auto* text = label.Get();
  if (!text) return;
  auto* strings = *Localisation::LocalisationManager::instance;
  if (strings && strings->SourceDatabase()) {
    text->SetText(strings->GetLocalisedString(key, english, PathOf(gameObject)));
    return;
  }
  text->SetText(MenuString(key, english));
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
