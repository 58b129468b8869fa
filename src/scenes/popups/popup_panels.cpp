/*
 * Builds a question popup and a popup keyboard, each as a panel with its behaviour attached as a
 * component. Both builders hand that component its canvas and the texts it writes to, then bind
 * the buttons to its member functions. The question's heading and captions start empty, so they
 * need filling before the popup is shown; the keyboard's action captions come from the caller.
 */
#include "scenes/popups/popup_panels.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "services/popups/dialogue_popup_manager.h"
#include "services/popups/keyboard_popup.h"

namespace Kit {

namespace {

// Includes inactive children in the search. The button must hold a Text, since the result is
// dereferenced at once.
engine::Text& LabelOf(engine::Button& button) {
  return *button.gameObject.GetComponentInChildren<engine::Text>(true);
}

}  // namespace

Zentri::Kordo::YesNoDialoguePopup& BuildYesNoDialogue(engine::Transform* parent) {
  auto panel = Panel::Create("Panel_YesNoDialogue", {820, 0}, "", parent);
  auto& view = panel.Add<Zentri::Kordo::YesNoDialoguePopup>();
  view.canvas = panel.Canvas();
  view.headingText = panel.Label("", TextRole::Headline);
  view.headingText->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Popups speak in sentences, and names in them (a setting, a file) must read as written: the
  // body face in bold, not the display capitals.
  view.headingText->EditSettings().font = engine::FontFamily::Body;
  view.headingText->EditSettings().bold = true;
  // A fifth larger than body text, rounded to a whole size: 24 gives 28.8 and so 29.
  view.headingText->SetFontSize(std::round(Theme::Current().FontSize(TextRole::Body) * 1.2f));
  auto options = panel.Row("Options");
  auto& yes = options.Button("", ButtonStyle::Primary);
  auto& no = options.Button("");
  yes.onClick.Add(view, &Zentri::Kordo::YesNoDialoguePopup::Option1Clicked);
  no.onClick.Add(view, &Zentri::Kordo::YesNoDialoguePopup::Option2Clicked);
  // Each text must pair with the handler bound above, or a caption would stand on the other
  // option's action.
  view.option1Text = LabelOf(yes);
  view.option2Text = LabelOf(no);
  return view;
}

Zentri::Kordo::KeyboardPopup& BuildKeyboardPopup(engine::Transform* parent,
                                                 const KeyboardLabels& labels) {
  const auto& theme = Theme::Current();
  const float key = theme.ControlHeight();
  // Ten square keys with a gap each, plus 80 for the sides. With keys of 60 and gaps of 8 the
  // panel is 760 wide; the row needs 672, as it has nine gaps. The ten here must match the grid's
  // column count below.
  auto panel =
      Panel::Create("Panel_Keyboard", {10 * (key + theme.spacing.tight) + 80, 0}, "", parent);
  auto& keyboard = panel.Add<Zentri::Kordo::KeyboardPopup>();
  keyboard.canvas = panel.Canvas();
  keyboard.textField = panel.Label("", TextRole::Headline);
  keyboard.textField->SetAlignment(engine::TextAnchor::MiddleCenter);
  auto keys = panel.Grid("Keys", 10, {key, key});
  // One blank key is built as the pattern for the character keys.
  keyboard.keyProtoype = keys.Button("").gameObject;
  auto actions = panel.Row("Actions");
  auto& back = actions.Button(labels.back);
  auto& cancel = actions.Button(labels.cancel);
  auto& done = actions.Button(labels.done, ButtonStyle::Primary);
  back.onClick.Add(keyboard, &Zentri::Kordo::KeyboardPopup::OnBack);
  cancel.onClick.Add(keyboard, &Zentri::Kordo::KeyboardPopup::OnCancelClick);
  done.onClick.Add(keyboard, &Zentri::Kordo::KeyboardPopup::OnDoneClicked);
  return keyboard;
}

}  // namespace Kit
