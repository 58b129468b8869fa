// The help panel: how to work the menus with a mouse standing in for the headset, and which keys
// move the body, each key on its own key cap beside what it does.
#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/main_menu.h"
#include "scenes/menus/menu_text.h"
#include "ui/menu/menu_select_button.h"
#include "ui/settings/localisation_item_update.h"
#include "vr/input/desktop_body_keys.h"

namespace Zentri {

namespace {

// Key caps are at least this wide, so the actions beside them line up; a longer key name
// widens its cap. The panel is as wide as its words need, in every language.
constexpr float kPointerCap = 380;
constexpr float kLetterCap = 84;  // square, as tall as a cap
constexpr float kWordCap = 190;   // "Space"

struct Control {
  const char* keyName;
  const char* keyEnglish;
  const char* whatName;
  const char* whatEnglish;
};

constexpr Control kPointer[] = {
    {"HELP_KEY_MOUSE", "Mouse", "HELP_MOUSE_AIMS", "Aims the laser"},
    {"HELP_KEY_LEFTBUTTON", "Left button", "HELP_TRIGGER", "Trigger: press, hold to drag"},
    {"HELP_KEY_RIGHTDRAG", "Right drag", "HELP_LOOK", "Looks around"},
    {"HELP_KEY_WHEEL", "Wheel", "HELP_SCROLL", "Thumbstick: scrolls"},
    {"HELP_KEY_ESC", "Esc", "HELP_BACK", "Back"},
};

/// A key as printed on a key cap, followed by what it does.
void KeyRow(const Kit::Panel& parent, const std::string& key, const std::string& keyName,
            float capWidth, const std::string& what, const std::string& whatName) {
  using namespace Kit::Parts;
  auto row = parent.Row("Key " + key);
  row.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::MiddleLeft;
  auto& cap = Child("Cap", row.Object());
  auto& face = cap.AddComponent<engine::Image>();
  face.SetColor(T().palette.raisedHover);  // a key stands out from the panel like a real one
  face.SetCornerRadius(T().radii.control * 0.6f);
  face.raycastTarget = false;
  auto& fit = cap.AddComponent<engine::HorizontalLayoutGroup>();
  fit.padding = {T().spacing.normal, T().spacing.normal, 4, 4};
  fit.childAlignment = engine::TextAnchor::MiddleCenter;
  auto& capSize = cap.AddComponent<engine::LayoutElement>();
  capSize.minWidth = capSize.preferredWidth = capWidth;
  capSize.minHeight = T().ControlHeight() * 0.78f;
  capSize.flexibleWidth = 0;
  auto& capText = StyledText(Child("Key", cap), key, Kit::TextRole::Body);
  capText.SetAlignment(engine::TextAnchor::MiddleCenter);
  capText.EditSettings().bold = true;
  capText.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  if (!keyName.empty()) Localise(capText, keyName, key);
  auto& text = row.Label(what);
  text.SetAlignment(engine::TextAnchor::MiddleLeft);
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  Localise(text, whatName, what);
}

/// A column of key rows, as wide as its widest row.
Kit::Panel KeyColumn(const Kit::Panel& parent, const std::string& name) {
  auto column = parent.Column(name);
  auto* group = column.Object().GetComponent<engine::VerticalLayoutGroup>();
  group->spacing = Kit::Theme::Current().spacing.tight;
  group->childForceExpandWidth = false;
  // As tall as its rows: a short column stays at the top beside a long one.
  column.Object().AddComponent<engine::LayoutElement>().flexibleHeight = 0;
  return column;
}

/// A heading in the accent colour over what follows it.
void Heading(const Kit::Panel& parent, const std::string& key, const std::string& english,
             Kit::TextRole role = Kit::TextRole::Headline) {
  auto& heading = parent.Label(english, role);
  heading.SetColor(role == Kit::TextRole::Headline ? Kit::Theme::Current().palette.accent
                                                   : Kit::Theme::Current().palette.mutedText);
  Localise(heading, key, english);
}

/// One column of body keys under its heading.
Kit::Panel BodyColumn(const Kit::Panel& parent, const std::string& name, const std::string& key,
                      const std::string& english) {
  auto column = KeyColumn(parent, name);
  Heading(column, key, english, Kit::TextRole::Caption);
  return column;
}

}  // namespace

void BuildHelpPanel(engine::Transform& menu) {
  const auto& theme = Kit::Theme::Current();
  auto panel = Kit::Panel::Create("Panel_HELP", {0, 0}, "", &menu);
  panel.Object().GetComponent<engine::ContentSizeFitter>()->horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  Localise(panel.Label("", Kit::TextRole::Display), "HELP_TITLE", "How to play");

  Heading(panel, "HELP_MENUS", "The menus");
  auto pointer = panel.Row("Pointer");
  pointer.Object().GetComponent<engine::HorizontalLayoutGroup>()->spacing = theme.spacing.loose * 2;
  pointer.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::UpperLeft;
  const Kit::Panel pointerColumns[] = {KeyColumn(pointer, "Aim"), KeyColumn(pointer, "Keys")};
  constexpr std::size_t kFirstColumn = 3;
  for (std::size_t i = 0; i < std::size(kPointer); ++i) {
    const auto& control = kPointer[i];
    KeyRow(pointerColumns[i < kFirstColumn ? 0 : 1],
           Kit::Localised(control.keyName, control.keyEnglish), control.keyName, kPointerCap,
           Kit::Localised(control.whatName, control.whatEnglish), control.whatName);
  }
  // Named by its key, and told in the words of the controllers in use.
  auto& hands = panel.Label("In the headset, pull the other hand's trigger to take the laser.",
                            Kit::TextRole::Caption);
  hands.gameObject.name = "HELP_HANDS";
  hands.gameObject.AddComponent<Localisation::LocalisationDeviceAdjustedItemUpdate>();

  // The keys as the keyboard has them: left hand, right hand, then the whole body.
  Heading(panel, "HELP_BODY", "Your body");
  auto body = panel.Row("Body");
  body.Object().GetComponent<engine::HorizontalLayoutGroup>()->spacing = theme.spacing.loose * 2;
  body.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::UpperLeft;
  const auto keys = DesktopBodyKeys();
  constexpr std::size_t kPerHand = 6;
  const Kit::Panel columns[] = {
      BodyColumn(body, "LeftHand", "HELP_LEFTHAND", "Left hand"),
      BodyColumn(body, "RightHand", "HELP_RIGHTHAND", "Right hand"),
      BodyColumn(body, "WholeBody", "HELP_WHOLEBODY", "Whole body"),
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto& key = keys[i];
    KeyRow(columns[std::min<std::size_t>(i / kPerHand, 2)], std::string(key.key), "",
           key.key.size() > 1 ? kWordCap : kLetterCap,
           Kit::Localised(std::string(key.stringKey), std::string(key.english)),
           std::string(key.stringKey));
  }

  auto footer = panel.Row("Footer");
  auto& back = footer.Button(Kit::Localised("GENERIC_BACK", "Back"), Kit::Icon::Back);
  Localise(*back.gameObject.GetComponentInChildren<engine::Text>(), "GENERIC_BACK", "Back");
  engine::Ref<engine::GameObject> root(menu.gameObject);
  back.onClick.Add(back, [root] {
    if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr) s->SelectPrevious();
  });
}

}  // namespace Zentri
