/*
 * Holds at most one subscription to the locale event for each label and turns every change into a
 * routine that looks the text up and sets it. Enabling subscribes and refreshes; disabling and
 * destruction unsubscribe, and isHooked makes the second of those do nothing. The derived kind
 * alters only the key.
 */
#include "ui/settings/localisation_item_update.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "services/localisation/localisation_manager.h"
#include "vr/platform/system_controller.h"

namespace Zentri::Localisation {

bool LocalisationItemUpdate::HookLocaleChange() {
  if (isHooked) return false;
  listener_ =
      LocalisationManager::onChangeLocaleEvent->Add(*this, &LocalisationItemUpdate::OnChangeLocale);
  isHooked = true;
  return true;
}

bool LocalisationItemUpdate::UnhookLocaleChange() {
  if (!isHooked) return false;
  LocalisationManager::onChangeLocaleEvent->Remove(listener_);
  listener_ = 0;
  isHooked = false;
  return true;
}

void LocalisationItemUpdate::OnEnable() {
  if (HookLocaleChange()) OnChangeLocale();
}

void LocalisationItemUpdate::OnDisable() {
  UnhookLocaleChange();
}

void LocalisationItemUpdate::OnDestroy() {
  UnhookLocaleChange();
}

void LocalisationItemUpdate::OnChangeLocale() {
  if (IsActiveAndEnabled()) StartRoutine(Refresh());
}

engine::Routine LocalisationItemUpdate::Refresh() {
  // The text is read once, before this routine first writes to the label, so original holds the
  // authored words and not a translation from an earlier refresh.
  if (!textComponent && !original) {
    if (auto* text = gameObject.GetComponent<engine::Text>()) {
      textComponent = engine::Ref<engine::Text>(*text);
      original = text->GetText();
    }
  }
  // A label may be enabled before these managers exist, so the lookup waits for both.
  co_await engine::Until([] { return *LocalisationManager::instance != nullptr; });
  co_await engine::Until([] { return *Constants::instance != nullptr; });
  if ((*Constants::instance)->generateDatabase && location.empty()) {
    location = gameObject.name;
    // Each parent's name goes in front: "Title" under "Panel" under "Root" gives
    // "Root/Panel/Title".
    for (auto* parent = transform.Parent(); parent; parent = parent->Parent()) {
      location = parent->gameObject.name + "/" + location;
    }
  }
  const std::string answer = (*LocalisationManager::instance)
                                 ->GetLocalisedString(GetAdjustedKey(gameObject.name),
                                                      original.value_or(""), location, comment);
  // The label is looked up again because it may have gone during the waits. An empty answer leaves
  // the text that shows.
  if (auto* text = textComponent.Get(); text && !answer.empty()) text->SetText(answer);
}

std::string LocalisationDeviceAdjustedItemUpdate::GetAdjustedKey(const std::string& key) const {
  using Vorta::InputDeviceFamily;
  // The family is read at each refresh. With its flag off, or with no known family, the plain key
  // is used.
  switch (*Vorta::SystemController::inputDeviceFamily) {
    case InputDeviceFamily::Vive:
      return translateViveSeperately ? key + "_VIVE" : key;
    case InputDeviceFamily::Touch:
      return translateOcculusSeperately ? key + "_TOUCH" : key;
    case InputDeviceFamily::WMR:
      return translateWMRSeperately ? key + "_WMR" : key;
    case InputDeviceFamily::SantaCruz:
      return translateSantaCruzSeperately ? key + "_SantaCruz" : key;
    case InputDeviceFamily::PSVR:
      return translatePSVRSeperately ? key + "_PSVR" : key;
    case InputDeviceFamily::Undefined:
      break;
  }
  return key;
}

}  // namespace Zentri::Localisation
