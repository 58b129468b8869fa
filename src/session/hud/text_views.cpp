/*
 * Fills the HUD's text labels. The big, little and help text views take their text object from
 * Global and redraw on its change event, while captions redraw when the locale changes. Keys go
 * through LocalisedHudText, which falls back to the key itself; the help text skips that step.
 */
#include "session/hud/text_views.h"

#include "core/constants/constants.h"
#include "core/registry/global.h"
#include "core/tools/objects.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "services/localisation/localisation_manager.h"
#include "session/counters/hud_texts.h"

namespace Zentri {
namespace {

engine::Text* LabelNamed(engine::GameObject& root, const char* name) {
  auto* child = Tools::Objects::FindChild(root, name, true);
  return child ? child->GetComponent<engine::Text>() : nullptr;
}

/// Where a text is used, for the translators' database: the object's path from the root.
std::string ScenePath(const engine::GameObject& object) {
  // Built from the object upwards, each parent going in front: a Label below Panel below HUD gives
  // "HUD/Panel/Label".
  std::string path = object.name;
  for (auto* parent = object.transform.Parent(); parent; parent = parent->Parent()) {
    path = parent->gameObject.name + "/" + path;
  }
  return path;
}

// The path is walked only while the database is being generated; otherwise the short fixed name
// does.
std::string Location(const engine::GameObject& object, const char* fallback) {
  const auto* constants = *Constants::instance;
  return constants && constants->generateDatabase ? ScenePath(object) : fallback;
}

}  // namespace

// An empty key is returned at once. For any other key the result is never empty, because a missing
// manager or an empty translation gives the key back.
std::string LocalisedHudText(const std::string& key, const std::string& location) {
  if (key.empty()) return key;
  auto* manager = *Localisation::LocalisationManager::instance;
  if (!manager) return key;
  auto text = manager->GetLocalisedString(key, key, location, "");
  return text.empty() ? key : text;
}

void BigTextView::Start() {
  if (!_label) _label = LabelNamed(gameObject, "KORDOLabel");
  _bigText = Global::Get<BigText>();
  if (auto* text = _bigText.Get()) text->_changedEvent.Add(*this, &BigTextView::UpdateLabel);
  // Draws at once, so a text set before this view started is not missed.
  UpdateLabel();
}

void BigTextView::UpdateLabel() {
  auto* label = _label.Get();
  if (!label || !_bigText) return;
  label->SetText(LocalisedHudText(_bigText->value(), Location(gameObject, "BigTextView")));
}

void LittleTextView::Start() {
  if (!_label) _label = LabelNamed(gameObject, "TutorialTextLabel");
  if (!canvas) canvas = Tools::Objects::FindChild(gameObject, "LittleText", true);
  _littleText = Global::Get<LittleText>();
  if (auto* text = _littleText.Get()) text->_changedEvent.Add(*this, &LittleTextView::UpdateLabel);
  UpdateLabel();
}

void LittleTextView::UpdateLabel() {
  if (!_littleText) return;
  const bool shown = _littleText->IsEnabled();
  // The canvas is switched before the label is considered, so a disabled text disappears even
  // without a label. Its old wording stays in the label, unseen.
  if (auto* group = canvas.Get()) group->SetActive(shown);
  if (!shown) return;
  if (auto* label = _label.Get()) {
    label->SetText(LocalisedHudText(_littleText->value(), Location(gameObject, "LittleTextView")));
  }
}

// Unlike the other two texts, this one waits for its first change event before it draws.
void HelpTextView::Start() {
  _stance = Global::Get<HelpText>();
  if (auto* text = _stance.Get()) text->_changedEvent.Add(*this, &HelpTextView::UpdateLabel);
}

void HelpTextView::UpdateLabel() {
  if (auto* label = _label.Get(); label && _stance) label->SetText(_stance->value());
}

}  // namespace Zentri

namespace Zentri {

void HudCaption::Start() {
  localeListener_ =
      Localisation::LocalisationManager::onChangeLocaleEvent->Add(*this, &HudCaption::Refresh);
  Refresh();
}

void HudCaption::OnDestroy() {
  // An id of 0 means Start never subscribed, so there is nothing to remove.
  if (localeListener_)
    Localisation::LocalisationManager::onChangeLocaleEvent->Remove(localeListener_);
}

// Does nothing without a label. It runs once from Start and again on each locale change, reading
// the key and fallback afresh.
void HudCaption::Refresh() {
  auto* text = label.Get();
  if (!text) return;
  auto* manager = *Localisation::LocalisationManager::instance;
  text->SetText(manager ? manager->GetLocalisedString(key, fallback, "Hud") : fallback);
}

}  // namespace Zentri
