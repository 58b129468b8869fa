// Texts of the main menu's panels in the player's language: looked up by key when built, and
// again whenever the language changes, so no label is left in the language it started in.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "ui/settings/localisation_item_update.h"

namespace Zentri {

/// A translating label whose key is given by the panel that builds it rather than by the name
/// of its object; otherwise it refreshes as every translating label does.
class MenuText : public Localisation::LocalisationItemUpdate {
 public:
  std::string key;

  std::string GetAdjustedKey(const std::string&) const override { return key; }
};

/// Gives `label` its text for `key` and keeps it in the player's language.
engine::Text& Localise(engine::Text& label, const std::string& key, const std::string& english);

}  // namespace Zentri
