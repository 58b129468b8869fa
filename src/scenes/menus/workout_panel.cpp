/*
 * Builds two scrolling class lists from one template, which differ in their view type and in the
 * ListShape passed in. The template derives the window, panel width and row pitch from the tile
 * size, then gives the view its grid, a tile to clone, the switches and the scrollbar. From then
 * on control runs through listeners: either switch calls the view's ToggleOptions, and the
 * scrollbar calls its OnScrollWorkoutList. The listeners that call the view are added after the
 * controls have their starting values.
 */
#include "scenes/menus/workout_panel.h"

#include <tuple>

#include "core/panels/game_object_prototype.h"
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
#include "scenes/menus/main_buttons.h"
#include "ui/browser/workout_button.h"
#include "ui/browser/workout_view.h"

namespace Kit {

namespace {

constexpr int kColumns = 4;
constexpr int kVisibleRows = 2;
constexpr int kInfoColumns = 1;
constexpr int kInfoVisibleRows = 3;

// Pins an object to one size inside a layout: minimum and preferred are equal and flexible is
// zero, so neither spare nor missing room is meant to change it.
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
  // BuildClassList reserves this same spacing for the bar in its panel width, so change both
  // together.
  const float width = theme.spacing.loose;
  Fix(bar.Object(), {width, height});
  // The column's own layout would position the handle area and override the anchors set below.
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
  // With a height of 300 and a centred pivot, the handle is 100 and the area 200, inset 50 at
  // either end. The handle's centre then runs from 50 to 250 and its edges just reach the track's
  // ends.
  areaRect.SetSizeDelta({0, -handleHeight});
  auto handle = area.Column("Handle");
  auto& handleRect = *handle.Object().GetComponent<engine::RectTransform>();
  // Both anchors share one height, so the size delta below is the handle's whole height, while its
  // width stretches with the track.
  handleRect.SetAnchors({0, 0}, {1, 0});
  handleRect.SetSizeDelta({0, handleHeight});
  auto& knob = handle.Object().AddComponent<engine::Image>();
  knob.SetColor(theme.palette.accent);
  knob.SetCornerRadius(width / 2);
  // Pointer hits pass through the knob to the track, which is the slider's target graphic.
  knob.raycastTarget = false;
  slider.handleRect = handleRect;
  slider.SetRange(0, 1);
  return slider;
}

/// What tells one class list from another: its panel, title, the tile it clones and the shape
/// of its window.
struct ListShape {
  const char* id;
  const char* titleKey;
  const char* title;
  int columns;
  int visibleRows;
  // Serves as the grid's cell size and also sets the window size and the row pitch.
  glm::vec2 tileSize;
  Zentri::Kordo::UI::WorkoutButton& (*buildTile)(const Panel& grid);
};

// View must offer the fields assigned below, plus ToggleOptions and OnScrollWorkoutList. The
// returned view is a component of the new panel.
template <class View>
View& BuildClassList(engine::Transform* parent, const ListShape& shape) {
  const auto& theme = Theme::Current();
  const float gap = theme.spacing.tight;
  // Gaps lie between tiles, not outside them: two rows of 100 with a gap of 10 give 210, so no
  // strip of a third row shows. This holds while the grid spaces its cells by the same gap.
  const glm::vec2 window{shape.columns * shape.tileSize.x + (shape.columns - 1) * gap,
                         shape.visibleRows * shape.tileSize.y + (shape.visibleRows - 1) * gap};
  // The window, a space before the bar, the bar itself, and padding on both sides.
  const float width =
      window.x + theme.spacing.normal + theme.spacing.loose + 2 * theme.spacing.panelPadding;
  auto panel = Panel::Create(shape.id, {width, 0}, Localised(shape.titleKey, shape.title), parent);
  KeepTitle(panel, shape.titleKey, shape.title);
  auto& view = panel.Add<View>();
  view.columns = shape.columns;
  view.visibleRows = shape.visibleRows;
  // The distance from one row's top to the next, 110 for a tile of 100 and a gap of 10.
  view.rowPitch = shape.tileSize.y + gap;

  auto& squats =
      panel.Toggle(Localised("WORKOUTS_HIDESQUATS_LABEL", "Hide classes with squats"), false);
  auto& endurance =
      panel.Toggle(Localised("WORKOUTS_SHOWENDURANCE_LABEL", "Show endurance classes"), true);
  for (auto [toggle, key, english] :
       {std::tuple{&squats, "WORKOUTS_HIDESQUATS_LABEL", "Hide classes with squats"},
        std::tuple{&endurance, "WORKOUTS_SHOWENDURANCE_LABEL", "Show endurance classes"}}) {
    KeepRow(*toggle, key, english);
  }
  view.toggleSquats = squats;
  view.toggleEndurance = endurance;
  squats.onValueChanged.Add(view, [&view](bool) { view.ToggleOptions(); });
  endurance.onValueChanged.Add(view, [&view](bool) { view.ToggleOptions(); });

  view.emptyText =
      Keep(panel.EmptyMessage(""), "WORKOUTS_EMPTY", "The switches above hide every class.");
  // Hidden at first, so the message does not show before the list has been filled.
  view.emptyText->gameObject.SetActive(false);

  // The window shows two rows of the grid; the grid moves up inside it a row at a time.
  auto list = panel.Row("List");
  auto viewport = list.Column("Window");
  Fix(viewport.Object(), window);
  // A live layout here would put the grid back in its place and undo the scrolling.
  viewport.Object().GetComponent<engine::VerticalLayoutGroup>()->SetEnabled(false);
  viewport.Object().AddComponent<engine::RectMask>();
  auto grid = viewport.Grid("Classes", shape.columns, shape.tileSize);
  auto& gridRect = *grid.Object().GetComponent<engine::RectTransform>();
  // Anchors and pivot sit on the window's top edge, so position 0 shows the first row and added
  // rows extend the grid downwards without shifting it.
  gridRect.SetAnchors({0, 1}, {1, 1});
  gridRect.SetPivot({0.5f, 1});
  gridRect.SetAnchoredPosition({0, 0});
  gridRect.SetSizeDelta({0, 0});
  grid.Object().AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  // Keeps a last row that is not full starting at the left.
  grid.Object().GetComponent<engine::GridLayoutGroup>()->childAlignment =
      engine::TextAnchor::UpperLeft;
  view.contentGrid = gridRect;
  auto& prototype = shape.buildTile(grid);
  view.workoutPrototype = prototype.gameObject.AddComponent<Zentri::GameObjectPrototype>();

  auto& scrollbar = Scrollbar(list, window.y);
  view.workoutScrollbar = scrollbar;
  // Added after Scrollbar has set its range, so that set-up cannot call the view.
  scrollbar.onValueChanged.Add(view, [&view](float) { view.OnScrollWorkoutList(); });

  Zentri::WantRailButtons(panel, {.back = true, .profile = true, .settings = true});
  return view;
}

}  // namespace

// Four columns by two rows, so eight classes show at once.
Zentri::Kordo::UI::WorkoutView& BuildWorkoutList(engine::Transform* parent) {
  return BuildClassList<Zentri::Kordo::UI::WorkoutView>(
      parent, {kWorkoutsPanel, "WORKOUTS_TITLE", "Every class", kColumns, kVisibleRows,
               kClassTileSize, &BuildClassTile});
}

// One column by three rows, so three classes show at once, in wider detail tiles.
Zentri::Kordo::UI::WorkoutButtonInfoView& BuildBestList(engine::Transform* parent) {
  return BuildClassList<Zentri::Kordo::UI::WorkoutButtonInfoView>(
      parent, {kBestPanel, "BEST_TITLE", "Best by class", kInfoColumns, kInfoVisibleRows,
               kClassInfoTileSize, &BuildClassInfoTile});
}

}  // namespace Kit
