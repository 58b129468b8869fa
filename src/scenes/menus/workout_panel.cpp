#include "scenes/menus/workout_panel.h"

#include <tuple>

#include "core/panels/game_object_prototype.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "ui/browser/workout_button.h"
#include "ui/browser/workout_view.h"

namespace Kit {

namespace {

constexpr int kColumns = 4;
constexpr int kVisibleRows = 2;

engine::LayoutElement& Fix(engine::GameObject& object, glm::vec2 size) {
  auto& layout = object.AddComponent<engine::LayoutElement>();
  layout.minWidth = layout.preferredWidth = size.x;
  layout.minHeight = layout.preferredHeight = size.y;
  layout.flexibleWidth = layout.flexibleHeight = 0;
  return layout;
}

/// A vertical track whose handle runs from the top (0) to the bottom (1).
engine::Slider& Scrollbar(const Panel& row, float height) {
  const auto& theme = Theme::Current();
  auto bar = row.Column("Scrollbar");
  const float width = theme.spacing.loose;
  Fix(bar.Object(), {width, height});
  bar.Object().GetComponent<engine::VerticalLayoutGroup>()->SetEnabled(false);
  auto& track = bar.Object().AddComponent<engine::Image>();
  track.SetColor(theme.palette.line);
  track.SetCornerRadius(width / 2);
  auto& slider = bar.Object().AddComponent<engine::Slider>();
  slider.direction = engine::SliderDirection::TopToBottom;
  slider.targetGraphic = track;
  slider.colors = theme.SecondaryTints();
  // The handle's centre runs along an area shorter by the handle, so it never leaves the track.
  const float handleHeight = height / 3;
  auto area = bar.Column("Handle Area");
  area.Object().GetComponent<engine::VerticalLayoutGroup>()->SetEnabled(false);
  auto& areaRect = *area.Object().GetComponent<engine::RectTransform>();
  areaRect.SetAnchors({0, 0}, {1, 1});
  areaRect.SetSizeDelta({0, -handleHeight});
  auto handle = area.Column("Handle");
  auto& handleRect = *handle.Object().GetComponent<engine::RectTransform>();
  handleRect.SetAnchors({0, 0}, {1, 0});
  handleRect.SetSizeDelta({0, handleHeight});
  auto& knob = handle.Object().AddComponent<engine::Image>();
  knob.SetColor(theme.palette.accent);
  knob.SetCornerRadius(width / 2);
  knob.raycastTarget = false;
  slider.handleRect = handleRect;
  slider.SetRange(0, 1);
  return slider;
}

}  // namespace

Zentri::Kordo::UI::WorkoutView& BuildWorkoutList(engine::Transform* parent) {
  const auto& theme = Theme::Current();
  const float gap = theme.spacing.tight;
  const glm::vec2 window{kColumns * kClassTileSize.x + (kColumns - 1) * gap,
                         kVisibleRows * kClassTileSize.y + (kVisibleRows - 1) * gap};
  const float width =
      window.x + theme.spacing.normal + theme.spacing.loose + 2 * theme.spacing.panelPadding;
  auto panel =
      Panel::Create(kWorkoutsPanel, {width, 0}, Localised("WORKOUTS_TITLE", "Every class"), parent);
  KeepTitle(panel, "WORKOUTS_TITLE", "Every class");
  auto& view = panel.Add<Zentri::Kordo::UI::WorkoutView>();
  view.columns = kColumns;
  view.visibleRows = kVisibleRows;
  view.rowPitch = kClassTileSize.y + gap;

  auto& squats =
      panel.Toggle(Localised("WORKOUTS_HIDESQUATS_LABEL", "Hide classes with squats"), false);
  auto& endurance =
      panel.Toggle(Localised("WORKOUTS_SHOWENDURANCE_LABEL", "Show endurance classes"), true);
  for (auto [toggle, key, english] :
       {std::tuple{&squats, "WORKOUTS_HIDESQUATS_LABEL", "Hide classes with squats"},
        std::tuple{&endurance, "WORKOUTS_SHOWENDURANCE_LABEL", "Show endurance classes"}}) {
    if (auto* label =
            toggle->transform.Parent()->gameObject.GetComponentInChildren<engine::Text>(true)) {
      Keep(*label, key, english);
    }
  }
  view.toggleSquats = squats;
  view.toggleEndurance = endurance;
  squats.onValueChanged.Add(view, [&view](bool) { view.ToggleOptions(); });
  endurance.onValueChanged.Add(view, [&view](bool) { view.ToggleOptions(); });

  view.emptyText =
      panel.EmptyMessage(Localised("WORKOUTS_EMPTY", "The switches above hide every class."));
  view.emptyText->gameObject.SetActive(false);

  // The window shows two rows of the grid; the grid moves up inside it a row at a time.
  auto list = panel.Row("List");
  auto viewport = list.Column("Window");
  Fix(viewport.Object(), window);
  viewport.Object().GetComponent<engine::VerticalLayoutGroup>()->SetEnabled(false);
  viewport.Object().AddComponent<engine::RectMask>();
  auto grid = viewport.Grid("Classes", kColumns, kClassTileSize);
  auto& gridRect = *grid.Object().GetComponent<engine::RectTransform>();
  gridRect.SetAnchors({0, 1}, {1, 1});
  gridRect.SetPivot({0.5f, 1});
  gridRect.SetAnchoredPosition({0, 0});
  gridRect.SetSizeDelta({0, 0});
  grid.Object().AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  grid.Object().GetComponent<engine::GridLayoutGroup>()->childAlignment =
      engine::TextAnchor::UpperLeft;
  view.contentGrid = gridRect;
  auto& prototype = BuildClassTile(grid);
  view.workoutPrototype = prototype.gameObject.AddComponent<Zentri::GameObjectPrototype>();

  auto& scrollbar = Scrollbar(list, window.y);
  view.workoutScrollbar = scrollbar;
  scrollbar.onValueChanged.Add(view, [&view](float) { view.OnScrollWorkoutList(); });

  auto footer = panel.Row("Footer");
  Keep(footer.Button(Localised("GENERIC_BACK", "Back"), Icon::Back), "GENERIC_BACK", "Back")
      .onClick.Add(view, [] {
        if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->SelectPrevious();
      });
  return view;
}

}  // namespace Kit
