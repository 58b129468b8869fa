#include "scenes/menus/class_tile.h"

#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"
#include "services/localisation/localisation_manager.h"
#include "ui/browser/workout_button.h"

namespace Kit {

namespace {

const Theme& T() {
  return Theme::Current();
}

engine::GameObject& Child(const std::string& name, engine::Transform& parent) {
  auto& child = engine::World::Current().CreateObject(name, &parent);
  child.AddComponent<engine::RectTransform>();
  return child;
}

engine::LayoutElement& Sized(engine::GameObject& object, glm::vec2 size) {
  auto& layout = object.AddComponent<engine::LayoutElement>();
  layout.minWidth = layout.preferredWidth = size.x;
  layout.minHeight = layout.preferredHeight = size.y;
  return layout;
}

engine::Text& TileText(engine::GameObject& object, TextRole role, glm::vec4 colour) {
  auto& text = object.AddComponent<engine::Text>();
  auto& settings = text.EditSettings();
  settings.font = T().Font(role);
  settings.fontSize = T().FontSize(role);
  settings.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
  text.SetColor(colour);
  text.raycastTarget = false;
  return text;
}

engine::HorizontalLayoutGroup& Row(engine::GameObject& object, float spacing) {
  auto& row = object.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = spacing;
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  row.childAlignment = engine::TextAnchor::MiddleLeft;
  return row;
}

}  // namespace

std::string MenuText(std::string_view key, std::string_view english) {
  if (const auto* strings = *Zentri::Localisation::LocalisationManager::instance) {
    return strings->GetLocalisedString(key, std::string(english));
  }
  return std::string(english);
}

Zentri::Kordo::UI::WorkoutButton& BuildClassTile(engine::Transform& parent) {
  const auto& palette = T().palette;
  const float pad = T().spacing.normal;
  auto& tile = Child("ClassTile", parent);
  auto& face = tile.AddComponent<engine::Image>();
  face.SetColor(palette.raised);
  face.SetCornerRadius(T().radii.control);
  auto& button = tile.AddComponent<engine::Button>();
  button.targetGraphic = face;
  button.colors = T().SecondaryTints();
  Sized(tile, kClassTileSize);
  auto& column = tile.AddComponent<engine::VerticalLayoutGroup>();
  column.padding = {pad * 1.25f, pad * 1.25f, pad, pad};
  column.spacing = T().spacing.tight;
  column.childForceExpandHeight = false;
  column.childForceExpandWidth = true;

  auto& view = tile.AddComponent<Zentri::Kordo::UI::WorkoutButton>();

  // The trainer: a disc with their monogram, then "By ..." in the muted colour.
  auto& trainer = Child("Trainer", tile.transform);
  Row(trainer, T().spacing.tight);
  const float disc = T().FontSize(TextRole::Body) * 1.5f;
  auto& discObject = Child("Monogram", trainer.transform);
  Sized(discObject, {disc, disc});
  auto& discImage = discObject.AddComponent<engine::Image>();
  discImage.SetColor(palette.line);
  discImage.SetCornerRadius(disc / 2);
  discImage.raycastTarget = false;
  view._instructorImage = discImage;
  auto& initials = Child("Initials", discObject.transform);
  initials.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
  initials.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
  auto& initialsText = TileText(initials, TextRole::Caption, palette.text);
  initialsText.SetAlignment(engine::TextAnchor::MiddleCenter);
  initialsText.EditSettings().bold = true;
  view._instructorMonogram = initialsText;
  auto& byline = Child("By", trainer.transform);
  byline.AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  view._instructorLabel = TileText(byline, TextRole::Caption, palette.mutedText);
  view._instructorLabel->SetAlignment(engine::TextAnchor::MiddleLeft);

  auto& name = Child("Name", tile.transform);
  name.AddComponent<engine::LayoutElement>().flexibleHeight = 1;
  view._workoutNameLabel = TileText(name, TextRole::Headline, palette.text);

  // The minutes on the left, the NEW flag on the right.
  auto& footer = Child("Footer", tile.transform);
  Row(footer, T().spacing.tight);
  auto& minutes = Child("Minutes", footer.transform);
  minutes.AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  view._timeLabel = TileText(minutes, TextRole::Body, palette.text);
  view._timeLabel->EditSettings().bold = true;
  auto& flag = Child("New", footer.transform);
  auto& flagImage = flag.AddComponent<engine::Image>();
  flagImage.SetColor(palette.accent);
  flagImage.SetCornerRadius(T().radii.control);
  flagImage.raycastTarget = false;
  auto& flagRow = Row(flag, 0);
  flagRow.padding = {pad, pad, pad / 4, pad / 4};
  auto& flagText = Child("Label", flag.transform);
  view.flagNewTitle = TileText(flagText, TextRole::Caption, palette.onAccent);
  view.flagNewTitle->EditSettings().bold = true;
  view.flagNewTitle->EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  view.flagNewTitle->SetText(MenuText("CLASSES_NEW_LABEL", "NEW"));
  view.flagAsNew = engine::Ref<engine::GameObject>(flag);
  flag.SetActive(false);

  button.onClick.Add(view, &Zentri::Kordo::UI::WorkoutButton::OnClick);
  button.onClick.Add(view, [] {
    if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->Select("Panel_ENVIRONMENT");
  });
  return view;
}

}  // namespace Kit
