/*
 * Builds a hit-rate gauge from stacked round images and holds the table of moves that the results
 * are grouped by. BuildMoveGauge lays a track, a radial fill and a smaller disc in the
 * background's colour over one another, so that what remains visible of the fill is a ring. The
 * fill and the figure then go to a MoveStatsView together with the moves it stands for.
 * ResultMoveGroups supplies those moves group by group, and AllMoves joins the groups into one
 * list.
 */
#include "scenes/menus/stat_gauge.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"
#include "ui/results/move_stats_view.h"

namespace Kit {

namespace {

using Zentri::MusicActions::MoveAction;
using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;

// Adds the RectTransform at once, because callers here dereference it without checking.
engine::GameObject& Child(const std::string& name, engine::Transform& parent) {
  auto& child = engine::World::Current().CreateObject(name, &parent);
  child.AddComponent<engine::RectTransform>();
  return child;
}

/// A disc filling its parent less `inset` on each side.
engine::Image& Disc(const std::string& name, engine::Transform& parent, float diameter, float inset,
                    glm::vec4 colour) {
  // `diameter` has to be the parent's real side, since the rect only stretches with its parent
  // while the corner radius is computed from the number. With 150 and an inset of 15 the disc is
  // 120 across and its radius 60, exactly half, which makes the square a circle.
  auto& object = Child(name, parent);
  auto& rect = *object.GetComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({-2 * inset, -2 * inset});
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(colour);
  image.SetCornerRadius((diameter - 2 * inset) / 2);
  image.raycastTarget = false;
  return image;
}

// Adds a new Text to `object`, so it is meant for an object that has none yet. Both directions
// overflow, so a long figure or caption is neither wrapped nor cut by its rect.
engine::Text& Styled(engine::GameObject& object, TextRole role, glm::vec4 colour) {
  const auto& theme = Theme::Current();
  auto& text = object.AddComponent<engine::Text>();
  text.EditSettings().font = theme.Font(role);
  text.EditSettings().fontSize = theme.FontSize(role);
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  text.EditSettings().verticalOverflow = engine::VerticalWrapMode::Overflow;
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetColor(colour);
  text.raycastTarget = false;
  return text;
}

}  // namespace

Zentri::Kordo::UI::MoveStatsView& BuildMoveGauge(engine::Transform& parent,
                                                 std::vector<MoveAction> moves,
                                                 const GaugeLook& look) {
  const auto& theme = Theme::Current();
  auto& gauge = Child("Gauge", parent);
  auto& column = gauge.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = theme.spacing.tight;
  // Without forced expansion the ring keeps its square size; stretched in one direction it would
  // no longer be round.
  column.childForceExpandHeight = false;
  column.childForceExpandWidth = false;
  column.childAlignment = engine::TextAnchor::UpperCenter;
  auto& view = gauge.AddComponent<Zentri::Kordo::UI::MoveStatsView>();
  view._moves = std::move(moves);

  auto& ring = Child("Ring", gauge.transform);
  // The discs inside have no size of their own, so the ring's layout element is what gives them
  // one.
  auto& size = ring.AddComponent<engine::LayoutElement>();
  size.minWidth = size.preferredWidth = look.diameter;
  size.minHeight = size.preferredHeight = look.diameter;
  // A tenth of the diameter: 15 for the default 150, which leaves a hole 120 across.
  const float thickness = look.diameter * 0.1f;
  // The order of creation is the order of drawing: track, fill, hole, then the figure. A hole made
  // before the fill would leave a full disc instead of a ring.
  Disc("Track", ring.transform, look.diameter, 0, theme.palette.line);
  auto& fill = Disc("Fill", ring.transform, look.diameter, 0, theme.palette.accent);
  fill.SetFillMethod(engine::FillMethod::Radial360);
  fill.fillOrigin = 2;  // from the top
  fill.fillClockwise = true;
  // Empty to match the "0%" set below, until the view is given real results.
  fill.SetFillAmount(0);
  Disc("Hole", ring.transform, look.diameter, thickness, look.background);
  auto& value = Child("Value", ring.transform);
  value.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
  value.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
  // The figure fits inside its ring even at "100%".
  const auto role = look.diameter >= 140   ? TextRole::Headline
                    : look.diameter >= 130 ? TextRole::Body
                                           : TextRole::Caption;
  // The default diameter of 150 gets the Headline style, 135 would get Body and 120 Caption.
  view._percentageValue = Styled(value, role, theme.palette.text);
  view._percentageValue->EditSettings().bold = true;
  view._percentageValue->SetText("0%");
  view._percentageImage = fill;

  // Without a caption no object is made, so the column adds no gap below the ring.
  if (!look.caption.empty()) {
    auto& caption = Child("Caption", gauge.transform);
    Styled(caption, TextRole::Caption, theme.palette.mutedText).SetText(look.caption);
  }
  return view;
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<MoveGroup>& ResultMoveGroups() {
  static const std::vector<MoveGroup> groups{
      {"MOVES_JABS_LABEL",
       "Jabs",
       {MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Front),
        MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Back)}},
      {"MOVES_HOOKS_LABEL", "Hooks", {MoveAction(MoveType::Boxing_Hook, MoveChannel::Kordo_Front)}},
      {"MOVES_UPPERCUTS_LABEL",
       "Uppercuts",
       {MoveAction(MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front)}},
      {"MOVES_BLOCKS_LABEL",
       "Blocks",
       {MoveAction(MoveType::Boxing_Block, MoveChannel::Kordo_Center)}},
      {"MOVES_DODGES_LABEL",
       "Dodges",
       {MoveAction(MoveType::Boxing_Dodge, MoveChannel::Kordo_Center),
        MoveAction(MoveType::Boxing_Squat, MoveChannel::Kordo_Center)}},
  };
  return groups;
}

// Returns a fresh list the caller owns, seven moves with the present groups. Nothing removes
// duplicates, so a move put into two groups would stand in it twice.
std::vector<MoveAction> AllMoves() {
  std::vector<MoveAction> all;
  for (const auto& group : ResultMoveGroups()) {
    all.insert(all.end(), group.moves.begin(), group.moves.end());
  }
  return all;
}

}  // namespace Kit
