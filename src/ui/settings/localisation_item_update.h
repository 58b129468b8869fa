// A label that translates itself: its object's name is its key, the text it first holds is its
// English text, and it follows every change of language while it is enabled (a disabled label
// catches up when it is enabled again). The device-adjusted kind asks for the text of the
// controllers in use ("START_HINT_TOUCH" for "START_HINT") where the table has one.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

namespace Zentri::Localisation {

class LocalisationItemUpdate : public engine::Component {
 public:
  std::string comment;
  engine::Ref<engine::Text> textComponent;
  /// The label's text when first refreshed: the English text.
  std::optional<std::string> original;
  /// The object and its parents from the root, for translators; built when collecting.
  std::string location;
  bool isHooked = false;

  virtual std::string GetAdjustedKey(const std::string& key) const { return key; }

  /// True when this subscribed.
  bool HookLocaleChange();
  bool UnhookLocaleChange();
  void OnChangeLocale();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Refresh();
  engine::ListenerId listener_ = 0;
};

class LocalisationDeviceAdjustedItemUpdate : public LocalisationItemUpdate {
 public:
  bool translateViveSeperately = true;
  bool translateOcculusSeperately = true;
  bool translateWMRSeperately = true;
  bool translateSantaCruzSeperately = true;
  bool translatePSVRSeperately = true;

  std::string GetAdjustedKey(const std::string& key) const override;
};

}  // namespace Zentri::Localisation
