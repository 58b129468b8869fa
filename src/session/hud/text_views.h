// The HUD's readouts of its three texts. The big and little texts hold localisation keys and
// show their translation (the key itself when there is none); the little text's canvas is off
// while it is empty. The help text shows what it holds as it stands.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Zentri {

class BigText;
class LittleText;
class HelpText;

/// The translation of a HUD key in the current language; the key itself when there is none.
std::string LocalisedHudText(const std::string& key, const std::string& location);

class BigTextView : public engine::Component {
 public:
  engine::Ref<engine::Text> _label;
  engine::Ref<BigText> _bigText;
  void Start() override;
  void UpdateLabel();
};

class LittleTextView : public engine::Component {
 public:
  engine::Ref<engine::Text> _label;
  engine::Ref<LittleText> _littleText;
  engine::Ref<engine::GameObject> canvas;
  void Start() override;
  void UpdateLabel();
};

class HelpTextView : public engine::Component {
 public:
  engine::Ref<engine::Text> _label;
  engine::Ref<HelpText> _stance;
  void Start() override;
  void UpdateLabel();
};

}  // namespace Zentri

namespace Zentri {

/// A fixed caption of the HUD ("Score", "Time left"), shown in the current language and
/// rewritten when the language changes; `fallback` stands until there is a translation.
class HudCaption : public engine::Component {
 public:
  std::string key;
  std::string fallback;
  engine::Ref<engine::Text> label;
  void Start() override;
  void OnDestroy() override;
  void Refresh();

 private:
  engine::ListenerId localeListener_ = 0;
};

}  // namespace Zentri
