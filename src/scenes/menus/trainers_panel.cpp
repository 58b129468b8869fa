/*
 * Builds the trainers panel: a strip of trainer cards between two arrows and, below it, a
 * scrolling list of classes. Cards and Rows each set up a masked Window, build one pattern object
 * inside it for cloning and write the parts into the shared TrainersView, which therefore has to
 * exist before either runs. TrainerWords sits beside that view and renews its text formats
 * whenever the panel is enabled.
 */
#include "scenes/menus/trainers_panel.h"

#include <functional>
#include <string>

#include "core/panels/game_object_prototype.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/tile.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/main_buttons.h"
#include "scenes/menus/trainer_cards.h"
#include "ui/browser/instructor_cards.h"
#include "ui/browser/trainers_view.h"
#include "ui/browser/workout_button.h"
#include "ui/menu/menu_scroll_container.h"
#include "ui/menu/panel_stepper.h"
#include "ui/menu/scroll_rect_single.h"

namespace Kit {

namespace {

using namespace Parts;
using Zentri::Kordo::UI::TrainersView;

constexpr glm::vec2 kCardSize{400, 330};
// Sets the height of the list's window as well as the count the view is given, so the two agree.
constexpr int kVisibleRows = 4;
constexpr std::uint32_t kCardGroundSeed = 7;
/// A masked window of `size` in `row`; what it holds stands at its top left and moves inside it,
/// laid out by its own group when `strip`.
Panel Window(const Panel& row, glm::vec2 size, bool strip) {
  auto window = row.Column("Window");
  auto& object = window.Object();
  // The window's own layout group is switched off because it would put the content back in its
  // place, while the content has to move for scrolling.
  object.GetComponent<engine::VerticalLayoutGroup>()->SetEnabled(false);
  auto& well = object.AddComponent<engine::Image>();
  well.SetColor(T().palette.backdrop * glm::vec4(1, 1, 1, 0.55f));
  well.SetCornerRadius(T().radii.control);
  // Equal minimum and preferred sizes with no flexible share keep the row from squeezing or
  // stretching the window, so a whole number of cards or rows stays in sight.
  auto& fixed = object.AddComponent<engine::LayoutElement>();
  fixed.minWidth = fixed.preferredWidth = size.x;
  fixed.minHeight = fixed.preferredHeight = size.y;
  fixed.flexibleWidth = fixed.flexibleHeight = 0;
  object.GetComponent<engine::RectTransform>()->SetPivot({0, 1});
  object.AddComponent<engine::RectMask>();
  auto content = strip ? window.Row("Content") : window.Column("Content");
  auto& rect = *content.Object().GetComponent<engine::RectTransform>();
  // Both anchors are at the window's top left, so the anchored position is the plain offset from
  // that corner and the size delta is the full size.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta(size);
  // A strip keeps its group, which lays the cards side by side. In a list the group is switched
  // off, since the rows are placed by the scroll container instead.
  if (!strip) {
    content.Object().GetComponent<engine::VerticalLayoutGroup>()->SetEnabled(false);
  }
  return content;
}

// The arrows and the window are created from left to right, because the row places its children in
// that order.
void Cards(const Panel& panel, TrainersView& view) {
  auto& picker = panel.Add<Zentri::Kordo::UI::InstructorCards>();
  FillTrainerCards(picker);
  view.cards = picker;

  const float gap = T().spacing.normal;
  auto row = panel.Row("Trainers");
  row.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::MiddleCenter;
  auto& previous = ArrowButton(row.Object(), Icon::Previous);
  // As many cards as show at once, with gaps only between them, hence the one gap taken off: three
  // cards with a gap of 16 would need 3 * 416 - 16 = 1232.
  const glm::vec2 window{Zentri::kStepperVisible * (kCardSize.x + gap) - gap, kCardSize.y};
  auto content = Window(row, window, true);
  auto& next = ArrowButton(row.Object(), Icon::Next);
  auto& strip = *content.Object().GetComponent<engine::HorizontalLayoutGroup>();
  strip.spacing = gap;
  strip.childForceExpandWidth = strip.childForceExpandHeight = false;
  strip.childAlignment = engine::TextAnchor::UpperLeft;

  auto& stepper = row.Add<Zentri::PanelStepper>();
  // One step is a card and its gap, which must match the strip's spacing; otherwise the cards
  // would drift further out of the window's edges with each step.
  stepper.elementWidth = kCardSize.x + gap;
  stepper._contentRect = content.Object().transform;
  stepper._scrollArrowPrev = previous;
  stepper._scrollArrowNext = next;

  // The card every trainer's is cloned from, first in the strip.
  auto cardCell = content.Column("Card");
  auto& card = cardCell.Object();
  auto& size = card.AddComponent<engine::LayoutElement>();
  size.minWidth = size.preferredWidth = kCardSize.x;
  size.minHeight = size.preferredHeight = kCardSize.y;
  size.flexibleWidth = size.flexibleHeight = 0;
  // Makes the tile fill the card's fixed height.
  card.GetComponent<engine::VerticalLayoutGroup>()->childForceExpandHeight = true;
  auto& tile = cardCell.Tile({});
  auto& trainer = card.AddComponent<Zentri::Kordo::UI::TrainerCard>();
  trainer.button = tile.button;
  // The tile's own ground fills the card's top; the trainer's portrait stands square at its
  // right, their initials at its left.
  tile.picture->SetTexture(TilePicture(kCardGroundSeed));
  auto& portraitObject = Filling("Portrait", tile.picture->gameObject);
  // The portrait keeps its proportions inside a wider rect, and the pivot at the right edge is
  // what sets it against that side.
  portraitObject.GetComponent<engine::RectTransform>()->SetPivot({1, 0.5f});
  auto& portrait = portraitObject.AddComponent<engine::Image>();
  portrait.SetPreserveAspect(true);
  portrait.SetCornerRadius(T().radii.control);
  portrait.raycastTarget = false;
  trainer.picture = portrait;
  trainer.name = tile.title;
  trainer.classes = tile.subtitle;
  tile.badge->SetActive(false);
  KeepOnOneLine(*tile.title);
  // The initials stand at the left of the picture, clear of its shapes.
  auto& initials = StyledText(Filling("Monogram", tile.picture->gameObject, T().spacing.loose), "",
                              TextRole::Display);
  initials.SetAlignment(engine::TextAnchor::MiddleLeft);
  initials.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  trainer.monogram = initials;
  // The card whose classes are listed wears an accent bar along its foot.
  auto& mark = Child("Chosen", card);
  // The card's vertical group would otherwise stack the bar beneath the tile and take height from
  // it.
  mark.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& markRect = *mark.GetComponent<engine::RectTransform>();
  // From 8% to 92% of the width: on a card 400 wide the bar starts at 32 and is 336 long. It is 6
  // high with a corner radius of 3, so its ends are round.
  markRect.SetAnchors({0.08f, 0}, {0.92f, 0});
  markRect.SetPivot({0.5f, 0});
  markRect.SetSizeDelta({0, 6});
  markRect.SetAnchoredPosition({0, 4});
  auto& bar = mark.AddComponent<engine::Image>();
  bar.SetColor(T().palette.accent);
  bar.SetCornerRadius(3);
  bar.raycastTarget = false;
  // Off in the pattern, so a clone begins unmarked.
  mark.SetActive(false);
  trainer.chosenMark = mark;
  view.cardPrototype = card.AddComponent<Zentri::GameObjectPrototype>();
}

void Rows(const Panel& panel, TrainersView& view) {
  // The distance from one row's top to the next. The window's height leaves out the last gap: with
  // a control height of 60 and a gap of 8, four rows take 4 * 68 - 8 = 264.
  const float pitch = T().ControlHeight() + T().spacing.tight;
  // The same sum as the width of the card window, so that the list lines up beneath the strip.
  const float width =
      Zentri::kStepperVisible * (kCardSize.x + T().spacing.normal) - T().spacing.normal;
  view.heading = panel.Label("", TextRole::Headline);
  auto row = panel.Row("Classes");
  row.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::UpperCenter;
  auto content = Window(row, {width, kVisibleRows * pitch - T().spacing.tight}, false);
  auto steps = row.Column("Steps");
  steps.Object().GetComponent<engine::VerticalLayoutGroup>()->childForceExpandWidth = false;
  auto& up = steps.Button("", Icon::Up);
  auto& down = steps.Button("", Icon::Down);

  auto& list = row.Add<Zentri::MenuScrollContainer>();
  list.contentRect = content.Object().transform;
  // Rows go downwards, so their spacing is negative, while scrolling on lifts the content by a
  // positive offset. Both must have the size of one pitch for a row to end up at the window's top
  // edge.
  list.spacing = {0, -pitch, 0};
  auto& scroll = row.Add<Zentri::ScrollRectSingle>();
  scroll.contentRect = content.Object().transform;
  scroll.scrollOffset = {0, pitch, 0};
  up.onClick.Add(scroll, &Zentri::ScrollRectSingle::Prev);
  down.onClick.Add(scroll, &Zentri::ScrollRectSingle::Next);

  // The row every class's is cloned from: its name, then its minutes.
  auto& button = MakeButton(content.Object(), "", Icon::Play, ButtonStyle::Secondary);
  button.gameObject.name = "ClassRow";
  auto& rect = *button.gameObject.GetComponent<engine::RectTransform>();
  // No layout group places the row, so it carries its own size and hangs from the content's top
  // left corner.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({width, T().ControlHeight()});
  button.gameObject.GetComponent<engine::HorizontalLayoutGroup>()->padding = {
      T().spacing.loose, T().spacing.loose, 0, 0};
  auto& name = StyledText(Child("Name", button.gameObject), "", TextRole::Body);
  // The name takes the spare width, which pushes the minutes to the right edge.
  name.gameObject.AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  auto& minutes = StyledText(Child("Minutes", button.gameObject), "", TextRole::Caption);
  minutes.SetAlignment(engine::TextAnchor::MiddleRight);
  minutes.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  auto& minutesSize = minutes.gameObject.AddComponent<engine::LayoutElement>();
  // A fixed width of four font sizes, so the minutes stand in line from row to row however many
  // digits they have.
  minutesSize.minWidth = minutesSize.preferredWidth = 4 * T().FontSize(TextRole::Caption);
  auto& class_ = button.gameObject.AddComponent<Zentri::Kordo::UI::WorkoutButton>();
  class_._workoutNameLabel = name;
  class_._timeLabel = minutes;
  StartsClass(button, class_);
  view.rowPrototype = button.gameObject.AddComponent<Zentri::GameObjectPrototype>();
  view.rows = list;
  view.scroll = scroll;
  view.up = up;
  view.down = down;
  view.visibleRows = kVisibleRows;
}

/// The view's heading and counts are formats, read when it shows: each time the panel shows they
/// are read again in the player's language.
class TrainerWords : public engine::Component {
 public:
  // Static, so that the builder can call it directly as well as OnEnable. The view puts a name or
  // a number in place of {0}.
  static void Give(TrainersView& view) {
    view.headingFormat = Localised("TRAINERS_CLASSES_LABEL", "Classes by {0}");
    view.countFormat = Localised("TRAINERS_COUNT_LABEL", "{0} classes");
    view.countOneFormat = Localised("TRAINERS_COUNTONE_LABEL", "{0} class");
  }

  void OnEnable() override {
    // The view may not be there yet: this component is added first, so it can be enabled before
    // the view exists.
    if (auto* view = gameObject.GetComponent<TrainersView>()) Give(*view);
  }
};

}  // namespace

TrainersView& BuildTrainersPanel(engine::Transform* parent) {
  // The strip of cards, an arrow with its gap on either side, and the padding at both edges.
  const float width = Zentri::kStepperVisible * (kCardSize.x + T().spacing.normal) -
                      T().spacing.normal + 2 * (T().ControlHeight() + T().spacing.normal) +
                      2 * T().spacing.panelPadding;
  auto panel =
      Panel::Create(kTrainersPanel, {width, 0}, Localised("TRAINERS_TITLE", "Trainers"), parent);
  KeepTitle(panel, "TRAINERS_TITLE", "Trainers");
  // Before the view, so that the view shows with the words of the language chosen last.
  panel.Add<TrainerWords>();
  auto& view = panel.Add<TrainersView>();
  // Covers the first showing, when TrainerWords may have been enabled too early to find the view.
  TrainerWords::Give(view);
  view.emptyText =
      Keep(panel.EmptyMessage(""), "TRAINERS_EMPTY", "No classes are installed, so no trainer.");
  view.emptyText->gameObject.SetActive(false);
  // Cards before Rows, since the panel stacks its children in the order they are made.
  Cards(panel, view);
  Rows(panel, view);
  Zentri::WantRailButtons(panel, {.back = true, .profile = true, .settings = true});
  return view;
}

}  // namespace Kit
