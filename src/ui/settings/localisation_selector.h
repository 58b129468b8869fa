// The language list of the settings panel: one toggle for each usable language, named in its
// own language, with the current one on. Choosing another fades the view out, changes the
// language, keeps it in the profile and fades back in.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace Zentri {

class LocalisationSelector : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  std::string locale;
  /// Set from a click until its change is done: further clicks wait for the fade.
  bool ignoreNextChange = false;
  engine::Ref<engine::Toggle> toggle;

  /// Binds the button to `locale`: its label names the language, and it is on when current.
  void SetLocale(const std::string& newLocale);
  /// The toggle's value change: acts only when switched on, not when its group switches it off.
  void OnClick();
  /// A change left midway, its panel closed under it, is finished at once: the language is
  /// taken and the view comes back out of the fade.
  void OnDisable() override;

 private:
  engine::Routine Change();
  /// Takes the language and stores it in the profile.
  void Apply();
  bool applied_ = false;
};

/// Builds one language button from `toggleTemplate` for each usable language, in order.
class LocalisationView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> toggleTemplate;

  void Start() override;

 private:
  engine::Routine BuildButtons();
};

}  // namespace Zentri
