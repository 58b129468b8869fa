// The loading screen's words stand before the string table is read, so the screen carries them
// written out in each language, and this switch shows those of the system's language.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class PreloadLanguageSwitcher : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  /// Shown for any language that has no list of its own.
  Objects defaultLanguage;
  Objects frenchLanguage;
  Objects germanLanguage;
  Objects spanishLanguage;
  Objects japaneseLanguage;

  /// Shows the lists of `language` (an ISO 639 code, "fr") and hides all others.
  void EnableLanguage(const std::string& language);

  void Start() override;
};
