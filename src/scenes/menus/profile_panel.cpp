#include "scenes/menus/profile_panel.h"

#include <tuple>

#include "core/panels/menu_child_switch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/portraits.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_text.h"
#include "scenes/popups/popup_panels.h"
#include "services/popups/keyboard_popup.h"
#include "ui/profiles/kordo_profile_view.h"

namespace Kit {
namespace {

using Zentri::Localise;
using Zentri::Profiles::KordoProfileView;

constexpr glm::vec2 kPanelSize{1340, 0};
constexpr glm::vec2 kPictureSize{150, 150};
constexpr glm::vec2 kChoiceSize{72, 72};
constexpr int kLibraryPictures = 8;
constexpr float kValueWidth = 110;
/// The first column of the body rows: a stepper's caption, or the weight's unit switch, so that
/// every row's buttons and figure stand in the same columns.
constexpr float kLeadWidth = 480;
constexpr int kListColumns = 3;
constexpr float kListCellWidth = 420;
/// The keyboard stands in front of the panel, below the question popup.
constexpr glm::vec3 kKeyboardOffset{0, -0.05f, -0.2f};
constexpr int kKeyboardSortingOrder = 9;

engine::Text& LabelOf(engine::Button& button) {
  return *button.gameObject.GetComponentInChildren<engine::Text>();
}

void FixWidth(engine::Component& part, float width) {
  auto* size = part.gameObject.GetComponent<engine::LayoutElement>();
  if (!size) size = &part.gameObject.AddComponent<engine::LayoutElement>();
  size->minWidth = size->preferredWidth = width;
}

/// The first column of a body row, which takes no more than its width.
void Lead(engine::Component& part) {
  FixWidth(part, kLeadWidth);
  part.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 0;
}

/// A figure between a stepper's buttons, as tall as they are so it sits level with them.
void FigureSize(engine::Text& figure) {
  figure.SetAlignment(engine::TextAnchor::MiddleCenter);
  FixWidth(figure, kValueWidth);
  auto* size = figure.gameObject.GetComponent<engine::LayoutElement>();
  size->minHeight = size->preferredHeight = Parts::T().ControlHeight();
}

/// A caption, a minus button, the value and a plus button; the value label is returned.
engine::Text& Stepper(const Panel& column, engine::Text*& caption, const std::string& key,
                      const std::string& english, KordoProfileView& view,
                      void (KordoProfileView::*down)(), void (KordoProfileView::*up)()) {
  auto row = column.Row("Stepper " + english);
  caption = &row.Label(Localised(key, english), TextRole::Caption);
  caption->SetAlignment(engine::TextAnchor::MiddleLeft);
  Lead(*caption);
  auto* size = caption->gameObject.GetComponent<engine::LayoutElement>();
  size->minHeight = size->preferredHeight = Parts::T().ControlHeight();
  row.Button("-").onClick.Add(view, down);
  auto& value = row.Label("", TextRole::Headline);
  FigureSize(value);
  row.Button("+").onClick.Add(view, up);
  return value;
}

/// The profile button the list copies: the profile's picture, its name, and an accent bar
/// under the current one.
void ProfileButtonTemplate(const Panel& list, KordoProfileView& view) {
  auto& button = list.Button("Profile", Icon::Person);
  button.gameObject.name = "ProfileButton";
  auto& select = button.gameObject.AddComponent<Zentri::Profiles::KordoSelectProfileButton>();
  select.view = view;
  select.label = LabelOf(button);
  // The first image below the face is the icon; the face is on the button itself.
  for (auto* child : button.transform.Children()) {
    if (auto* image = child->gameObject.GetComponent<engine::Image>()) {
      select.picture = *image;
      break;
    }
  }
  auto& mark = Parts::Child("Current", button.gameObject);
  auto& rect = *mark.GetComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 0.06f});
  rect.SetSizeDelta({-2 * Parts::T().radii.control, 0});
  auto& bar = mark.AddComponent<engine::Image>();
  bar.SetColor(Parts::T().palette.accent);
  bar.raycastTarget = false;
  select.currentMark = mark;
  view.profilePrototype = button.gameObject;
}

/// The row of pictures a profile can wear, one tile each.
void IconChooser(const Panel& column, KordoProfileView& view) {
  auto row = column.Row("Pictures");
  view.iconChooser = row.Object();
  const auto& theme = Parts::T();
  for (int i = 0; i < kLibraryPictures; ++i) {
    auto& tile = Parts::Child("icon" + std::to_string(i), row.Object());
    auto& face = Parts::Fixed(tile, kChoiceSize, glm::vec4(1), theme.radii.control);
    auto& button = tile.AddComponent<engine::Button>();
    button.targetGraphic = face;
    button.colors = theme.Tints(Colour(0xc8c2ba), glm::vec4(1));
    auto& choice = tile.AddComponent<Zentri::Profiles::IconSelection>();
    choice.view = view;
    choice.icon = face;
    choice.Set(i);
    button.onClick.Add(choice, &Zentri::Profiles::IconSelection::OnClick);
  }
}

void BuildKeyboard(engine::Transform* menu) {
  struct Key {
    const char* name;
    const char* key;
    const char* english;
  };
  constexpr Key kKeys[] = {{"KeyboardBack", "KEYBOARD_BACK", "Delete"},
                           {"KeyboardCancel", "KEYBOARD_CANCEL", "Cancel"},
                           {"KeyboardDone", "KEYBOARD_DONE", "Done"}};
  KeyboardLabels labels{Localised(kKeys[0].key, kKeys[0].english),
                        Localised(kKeys[1].key, kKeys[1].english),
                        Localised(kKeys[2].key, kKeys[2].english)};
  auto& keyboard = BuildKeyboardPopup(menu, labels);
  keyboard.transform.SetLocalPosition(kKeyboardOffset);
  // Named apart from the panels' own Back and Cancel; built once with the lobby, their words
  // follow a language chosen later.
  if (auto* actions = keyboard.transform.Find("Actions")) {
    std::size_t i = 0;
    for (auto* key : actions->Children()) {
      if (i >= std::size(kKeys)) break;
      key->gameObject.name = kKeys[i].name;
      if (auto* label = key->gameObject.GetComponentInChildren<engine::Text>()) {
        Localise(*label, kKeys[i].key, kKeys[i].english);
      }
      ++i;
    }
  }
  if (auto* canvas = keyboard.canvas.Get()) canvas->sortingOrder = kKeyboardSortingOrder;
  // Solid, so the panel behind does not show through the keys.
  if (auto* face = keyboard.gameObject.GetComponent<engine::Image>()) {
    glm::vec4 colour = face->Color();
    colour.a = 1;
    face->SetColor(colour);
  }
}

}  // namespace

engine::GameObject& BuildProfilePanel(engine::Transform* menu) {
  // The library is built first, so the chooser's tiles find their pictures.
  auto panel =
      Panel::Create(kProfilePanel, kPanelSize, Localised("PROFILE_TITLE", "Profile"), menu);
  if (auto* title = panel.Object().GetComponentInChildren<engine::Text>()) {
    Localise(*title, "PROFILE_TITLE", "Profile");
  }
  auto& library = panel.Add<Zentri::Profiles::IconLibrary>();
  for (int i = 0; i < kLibraryPictures; ++i) {
    library.icons.push_back(ProfileAvatar(i));
  }
  Zentri::Profiles::IconLibrary::instance = &library;
  auto& view = panel.Add<KordoProfileView>();

  // Who is playing: the picture, the name (pressed to rename) and the pictures to choose from.
  auto who = panel.Row("Current");
  auto& picture = Parts::Fixed(Parts::Child("Picture", who.Object()), kPictureSize, glm::vec4(1),
                               Parts::T().radii.panel * 0.6f);
  picture.raycastTarget = false;
  view.profileIcon = picture;
  auto identity = who.Column("Identity");
  if (auto* stack = identity.Object().GetComponent<engine::VerticalLayoutGroup>()) {
    stack->spacing = Parts::T().spacing.tight;
  }
  Localise(identity.Label("", TextRole::Caption), "PROFILE_NAME_CAPTION", "Playing as");
  auto& name = identity.Button("Profile", Icon::Person);
  // The name starts right under its caption rather than in the middle of the row.
  if (auto* content = name.gameObject.GetComponent<engine::HorizontalLayoutGroup>()) {
    content->childAlignment = engine::TextAnchor::MiddleLeft;
  }
  name.gameObject.name = "ProfileName";
  view.nameButton = name;
  view.nameField = LabelOf(name);
  name.onClick.Add(view, &KordoProfileView::OnClickName);
  IconChooser(identity, view);

  // The body data the calorie estimate uses, and the daily goal.
  auto body = panel.Column("Body");
  // One line each, so that each switch stands beside its own word.
  auto genders = body.Column("Gender");
  auto& male = genders.Toggle(Localised("PROFILE_MALE", "Male"), false);
  auto& female = genders.Toggle(Localised("PROFILE_FEMALE", "Female"), false);
  // Each toggle's own label, kept in the player's language.
  for (const auto& [toggle, key, english] : {std::tuple{&male, "PROFILE_MALE", "Male"},
                                             std::tuple{&female, "PROFILE_FEMALE", "Female"}}) {
    if (auto* row = toggle->transform.Parent()) {
      if (auto* label = row->gameObject.GetComponentInChildren<engine::Text>()) {
        Localise(*label, key, english);
      }
    }
  }
  // One gender at a time: switching one on switches the other off.
  auto& group = genders.Add<engine::ToggleGroup>();
  male.SetGroup(&group);
  female.SetGroup(&group);
  view.maleToggle = male;
  view.femaleToggle = female;
  male.onValueChanged.Add(view, [&view](bool) { view.OnSetMale(); });
  female.onValueChanged.Add(view, [&view](bool) { view.OnSetFemale(); });

  engine::Text* caption = nullptr;
  auto weightRow = body.Row("Weight");
  auto& unit = weightRow.Button("WEIGHT (KG)");
  Lead(unit);
  {
    // A longer word for it is set smaller rather than pushing the row's columns over.
    auto& label = LabelOf(unit).EditSettings();
    label.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    label.bestFit = true;
    label.maxSize = label.fontSize;
    label.minSize = Parts::T().FontSize(TextRole::Caption);
  }
  unit.onClick.Add(view, &KordoProfileView::OnWeightUnitChanged);
  view.weightButtonText = LabelOf(unit);
  unit.gameObject.name = "WeightUnit";
  auto& lighter = weightRow.Button("-");
  lighter.gameObject.name = "WeightDown";
  lighter.onClick.Add(view, &KordoProfileView::OnWeightDecreased);
  auto& kg = weightRow.Label("", TextRole::Headline);
  auto& lbs = weightRow.Label("", TextRole::Headline);
  FigureSize(kg);
  FigureSize(lbs);
  view.kgValue = kg;
  view.lbsValue = lbs;
  auto& heavier = weightRow.Button("+");
  heavier.gameObject.name = "WeightUp";
  heavier.onClick.Add(view, &KordoProfileView::OnWeightIncreased);
  view.goalCalsValue =
      Stepper(body, caption, "PROFILE_GOAL_CAPTION", "DAILY GOAL (MIN)", view,
              &KordoProfileView::OnGoalDecreased, &KordoProfileView::OnGoalIncreased);
  Localise(*caption, "PROFILE_GOAL_CAPTION", "DAILY GOAL (MIN)");
  view.ageValue = Stepper(body, caption, "PROFILE_AGE_CAPTION", "AGE", view,
                          &KordoProfileView::OnAgeDecreased, &KordoProfileView::OnAgeIncreased);
  Localise(*caption, "PROFILE_AGE_CAPTION", "AGE");

  // Everyone on this headset: pick one, or make a new one.
  Localise(panel.Label("", TextRole::Caption), "PROFILE_LIST_CAPTION", "Who is boxing?");
  // Room for a full account and the button that adds one, three to a row.
  auto list = panel.Grid("Profiles", kListColumns, {kListCellWidth, Parts::T().ControlHeight()});
  ProfileButtonTemplate(list, view);
  auto& create = Keep(list.Button(Localised("PROFILE_NEW", "New profile"), ButtonStyle::Secondary),
                      "PROFILE_NEW", "New profile");
  create.gameObject.name = "NewProfile";
  view.newProfileButton = create;
  create.onClick.Add(view, &KordoProfileView::OnCreateProfile);

  auto actions = panel.Row("Actions");
  auto& back =
      Keep(actions.Button(Localised("GENERIC_BACK", "Back"), Icon::Back), "GENERIC_BACK", "Back");
  back.onClick.Add(view, [] {
    if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->SelectPrevious();
  });
  auto& remove =
      Keep(actions.Button(Localised("PROFILE_DELETE", "Delete profile"), ButtonStyle::Secondary),
           "PROFILE_DELETE", "Delete profile");
  remove.gameObject.name = "DeleteProfile";
  remove.onClick.Add(view, &KordoProfileView::OnDeleteProfile);
  view.deletePanel = remove.gameObject;

  if (menu) BuildKeyboard(menu);
  return panel.Object();
}

}  // namespace Kit
