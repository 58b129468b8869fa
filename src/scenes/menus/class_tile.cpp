/*
 * Builds the two forms in which a class is listed: a picture tile with pills over its corners, and
 * a wide row with one gauge for each group of moves. Both create a WorkoutButton view, hand it the
 * labels it fills, and end in StartsClass, so a press behaves the same in either. The best results
 * are shown by separate stats components placed on the same objects or below them. Texts and bars
 * start empty or at zero, because building a tile does not yet give it a class.
 */
#include "scenes/menus/class_tile.h"

#include <cmath>
#include <functional>

#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/tile.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_text.h"
#include "scenes/menus/stat_gauge.h"
#include "ui/browser/workout_button.h"
#include "ui/results/move_stats_view.h"
#include "ui/results/workout_best_stats_view.h"

namespace Kit {

namespace {

using Parts::Child;
using Parts::T;

/// A dark pill in a corner of the picture, as wide as what it holds.
engine::GameObject& Pill(const std::string& name, engine::GameObject& picture, glm::vec2 corner) {
  auto& pill = Child(name, picture);
  auto& rect = *pill.GetComponent<engine::RectTransform>();
  // Anchors and pivot share the corner, so the pill stays pinned there and grows inwards as its
  // content widens: at {1, 0} it grows to the left and upwards.
  rect.SetAnchors(corner, corner);
  rect.SetPivot(corner);
  const float inset = T().spacing.tight + 2;
  // The inset always points into the picture: corner {1, 0} gives {-inset, inset}, and corner {0,
  // 0} gives {inset, inset}.
  rect.SetAnchoredPosition({corner.x > 0 ? -inset : inset, corner.y > 0 ? -inset : inset});
  auto& face = pill.AddComponent<engine::Image>();
  // Only the alpha is scaled, so the backdrop keeps its hue while a little of the picture shows
  // through.
  face.SetColor(T().palette.backdrop * glm::vec4(1, 1, 1, 0.85f));
  face.SetCornerRadius(T().FontSize(TextRole::Caption) * 0.7f);
  face.raycastTarget = false;
  auto& row = pill.AddComponent<engine::HorizontalLayoutGroup>();
  row.padding = {T().spacing.tight + 4, T().spacing.tight + 4, 4, 4};
  row.spacing = 6;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  // Without the fitter the pill would keep a fixed size and not follow its icon and text.
  auto& fit = pill.AddComponent<engine::ContentSizeFitter>();
  fit.horizontalFit = fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  return pill;
}

engine::Image& PillIcon(engine::GameObject& pill, Icon icon) {
  auto& object = Child("Icon", pill);
  const float side = T().FontSize(TextRole::Caption);
  auto& size = object.AddComponent<engine::LayoutElement>();
  // Equal minimum and preferred sizes on both axes keep the icon square and as tall as the
  // caption's font size, even when the row is tight.
  size.minWidth = size.preferredWidth = size.minHeight = size.preferredHeight = side;
  auto& image = object.AddComponent<engine::Image>();
  image.SetTexture(IconTexture(icon));
  image.SetColor(T().palette.text);
  image.raycastTarget = false;
  return image;
}

engine::Text& PillText(engine::GameObject& pill) {
  auto& object = Child("Text", pill);
  auto& text = object.AddComponent<engine::Text>();
  text.EditSettings().font = T().Font(TextRole::Caption);
  text.EditSettings().fontSize = T().FontSize(TextRole::Caption);
  text.EditSettings().bold = true;
  // Overflow stops the text from wrapping, so the pill widens for a longer figure and stays one
  // line high.
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  text.SetColor(T().palette.text);
  text.raycastTarget = false;
  return text;
}

}  // namespace

void StartsClass(engine::Button& button, Zentri::Kordo::UI::WorkoutButton& view) {
  view.button = button;
  // The panel change is handed to the view as afterClick and not added to the button's onClick,
  // which leaves the view to run it once it has dealt with the press. Without a menu switch at
  // that moment, no panel opens.
  view.afterClick = [] {
    if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->Select("Panel_ENVIRONMENT");
  };
}

void KeepOnOneLine(engine::Text& title) {
  auto& name = title.EditSettings();
  name.bestFit = true;
  name.maxSize = T().FontSize(TextRole::Body);
  name.minSize = T().FontSize(TextRole::Caption);
  auto& nameSize = title.gameObject.AddComponent<engine::LayoutElement>();
  // The height comes from the largest size, not the fitted one, so titles that shrink keep the
  // same line height as those that do not. A body size of 28 would give 33.6, rounded up to 34.
  nameSize.minHeight = nameSize.preferredHeight = std::ceil(name.maxSize * 1.2f);
}

Zentri::Kordo::UI::WorkoutButton& BuildClassTile(const Panel& grid) {
  TileContent content;
  content.badge = Localised("CLASSES_NEW_LABEL", "NEW");
  auto& tile = grid.Tile(content);
  tile.gameObject.name = "ClassTile";
  auto& view = tile.gameObject.AddComponent<Zentri::Kordo::UI::WorkoutButton>();
  view._workoutNameLabel = tile.title;
  KeepOnOneLine(*tile.title);
  view._instructorLabel = tile.subtitle;
  view._instructorImage = tile.picture;
  view.instructorPicture = [](const std::string& name) {
    // The trainer's name picks the picture, so equal names get the same one. The hash is cut to 32
    // bits, so two names may share a number, and std::hash promises equal results only within one
    // run, so the number must not be stored.
    return TilePicture(static_cast<std::uint32_t>(std::hash<std::string>{}(name)));
  };
  view.flagAsNew = tile.badge;
  view.flagNewTitle = tile.badgeText;
  if (auto* badge = tile.badgeText.Get()) Zentri::Localise(*badge, "CLASSES_NEW_LABEL", "NEW");
  // The badge starts hidden; the view holds it as flagAsNew and can show it for a new class.
  tile.badge->SetActive(false);

  auto& picture = tile.picture->gameObject;
  // The minutes in the lower left of the picture.
  auto& minutes = Pill("Minutes", picture, {0, 0});
  PillIcon(minutes, Icon::Clock);
  view._timeLabel = PillText(minutes);

  // The best finished hit rate in the lower right, with its share as a thin bar under it.
  auto& bestPill = Pill("Best", picture, {1, 0});
  PillIcon(bestPill, Icon::Star);
  bestPill.AddComponent<Zentri::Kordo::UI::WorkoutBestStatsView>();
  auto& gauge = bestPill.AddComponent<Zentri::Kordo::UI::MoveStatsView>();
  gauge._moves = AllMoves();
  gauge._percentageValue = PillText(bestPill);
  // A placeholder, so the pill has text to size itself by before the gauge writes a rate.
  gauge._percentageValue->SetText("0%");
  auto& bar = Child("Bar", bestPill);
  // The bar is a child of the pill, whose layout group would otherwise line it up beside the icon
  // and the text and widen the pill. Left out of the layout, it follows its own anchors.
  bar.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& barRect = *bar.GetComponent<engine::RectTransform>();
  // The bar spans 76% of the pill whatever its width: in a pill 100 wide it runs from 12 to 88.
  // The zero in the size delta adds nothing to that span, and the 4 is its height.
  barRect.SetAnchors({0.12f, 0}, {0.88f, 0});
  barRect.SetSizeDelta({0, 4});
  barRect.SetAnchoredPosition({0, 3});
  auto& fill = bar.AddComponent<engine::Image>();
  fill.SetColor(T().palette.accent);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  fill.raycastTarget = false;
  gauge._percentageImage = fill;

  StartsClass(*tile.button, view);
  return view;
}

Zentri::Kordo::UI::WorkoutButton& BuildClassInfoTile(const Panel& grid) {
  auto cell = grid.Row("ClassInfo");
  auto& object = cell.Object();
  auto& row = *object.GetComponent<engine::HorizontalLayoutGroup>();
  row.padding = {T().spacing.loose, T().spacing.normal, T().spacing.tight, T().spacing.tight};
  row.childAlignment = engine::TextAnchor::MiddleLeft;
  // The button goes on the row's own object, so the whole row can be pressed, not just a part of
  // it.
  auto& button = Parts::OnRaisedFace<engine::Button>(object);
  // Unlike the picture tile, this row sets no picture, picture source or badge on the view; code
  // that uses those fields must allow for both forms.
  auto& view = object.AddComponent<Zentri::Kordo::UI::WorkoutButton>();

  auto words = cell.Column("Words");
  // The words take the spare width and so push the gauges to the right end of the row.
  words.Object().AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  words.Object().GetComponent<engine::VerticalLayoutGroup>()->spacing = 0;
  view._workoutNameLabel = words.Label("", TextRole::Body);
  KeepOnOneLine(*view._workoutNameLabel);
  auto line = words.Row("Line");
  line.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::MiddleLeft;
  view._instructorLabel = line.Label("", TextRole::Caption);
  line.IconImage(Icon::Clock, T().FontSize(TextRole::Caption));
  view._timeLabel = line.Label("", TextRole::Caption);
  // The trainer and the minutes stay on one line each and are muted, so the class's name stands
  // out above them.
  for (auto* text : {view._instructorLabel.Get(), view._timeLabel.Get()}) {
    text->EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text->SetColor(T().palette.mutedText);
  }

  // The best finished result's hit rates, or 0% until there is one.
  object.AddComponent<Zentri::Kordo::UI::WorkoutBestStatsView>();
  auto gauges = cell.Row("Gauges");
  // The wider gap applies only between gauges; one gauge is built for each group ResultMoveGroups
  // returns, so a new group adds a gauge here without other changes.
  gauges.Object().GetComponent<engine::HorizontalLayoutGroup>()->spacing = T().spacing.loose;
  for (const auto& group : ResultMoveGroups()) {
    // Each as wide as its caption in the player's language, so no name runs into the next.
    BuildMoveGauge(gauges.Object().transform, group.moves,
                   {.diameter = 116,
                    .background = T().palette.raised,
                    .caption = Localised(group.key, group.english)});
  }
  StartsClass(button, view);
  return view;
}

}  // namespace Kit
