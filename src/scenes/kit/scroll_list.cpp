/*
 * Builds a sideways list as a row of previous arrow, viewport and next arrow, then hands back the
 * parts a view needs to fill and steer it. The viewport clips a content row that widens as items
 * are added, and the snap component on the viewport is given that row and both arrows to work
 * with. Items come afterwards through Item, which fixes their size and marks each one as a place
 * to snap to.
 */
#include "scenes/kit/scroll_list.h"

#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "scenes/kit/parts.h"

namespace Kit {

using namespace Parts;

ScrollList Panel::ScrollList(const std::string& name, glm::vec2 itemSize, int visible) const {
  auto row = Row(name);
  auto* group = row.Object().GetComponent<engine::HorizontalLayoutGroup>();
  group->childAlignment = engine::TextAnchor::MiddleCenter;
  auto& previous = ArrowButton(row.Object(), Icon::Previous);

  // With three visible items 200 wide, the well is 3 * 200 + 2 * 16 + 2 * 8 = 648 wide, so whole
  // items show with none cut at the sides.
  const float gap = T().spacing.normal;
  const float pad = T().spacing.tight;
  auto& viewport = Child("Viewport", row.Object());
  // A faint well behind the items; it also catches the laser for dragging between them.
  Fixed(viewport, {visible * itemSize.x + (visible - 1) * gap + 2 * pad, itemSize.y + 2 * pad},
        T().palette.backdrop * glm::vec4(1, 1, 1, 0.55f), T().radii.control + pad);
  viewport.AddComponent<engine::RectMask>();

  auto& content = Child("Content", viewport);
  auto& rect = *content.GetComponent<engine::RectTransform>();
  // Anchor and pivot both sit at the left middle, so the row grows rightwards and its first item
  // stays put as more are added.
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  rect.SetAnchoredPosition({pad, 0});
  auto& items = content.AddComponent<engine::HorizontalLayoutGroup>();
  items.spacing = gap;
  items.childForceExpandWidth = items.childForceExpandHeight = false;
  auto& fit = content.AddComponent<engine::ContentSizeFitter>();
  fit.horizontalFit = fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

  auto& next = ArrowButton(row.Object(), Icon::Next);
  // Named for what they do, so that a script can step the list as a player does.
  previous.gameObject.name = "Previous";
  next.gameObject.name = "Next";
  auto& snap = viewport.AddComponent<Zentri::ScrollRectDragSnap>();
  snap._contentRect = engine::Ref<engine::RectTransform>(rect);
  snap._scrollArrowPrev = engine::Ref<engine::Button>(previous);
  snap._scrollArrowNext = engine::Ref<engine::Button>(next);
  return {Panel(content), &snap, &previous, &next, itemSize};
}

Panel ScrollList::Item(const std::string& name) const {
  auto item = content.Column(name);
  auto& size = item.Object().AddComponent<engine::LayoutElement>();
  // Minimum equals preferred and nothing is flexible, so a wide or narrow child cannot change the
  // item's size and upset the viewport's sum.
  size.minWidth = size.preferredWidth = itemSize.x;
  size.minHeight = size.preferredHeight = itemSize.y;
  size.flexibleWidth = size.flexibleHeight = 0;
  item.Object().GetComponent<engine::VerticalLayoutGroup>()->childForceExpandHeight = true;
  item.Object().AddComponent<Zentri::SnapCenter>();
  return item;
}

}  // namespace Kit
