// Texts of the main menu's panels in the player's language: looked up by key when built, and
// again whenever the language changes, so no label is left in the language it started in.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Zentri {

/// The text for `key` in the current language; `english` while the table is not loaded.
std::string MenuString(const std::string& key, const std::string& english);

/// Keeps one label in the current language.
class MenuText : public engine::Component {
 public:
  std::string key;
  std::string english;
  engine::Ref<engine::Text> label;

  void Refresh();
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ListenerId listener_ = 0;
};

/// Gives `label` its text for `key` and keeps it in the player's language.
engine::Text& Localise(engine::Text& label, const std::string& key, const std::string& english);

}  // namespace Zentri
