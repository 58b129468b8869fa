/*
 * Lays out the day's class as a raised card, with a column of words on the left and the Start
 * button on the right. A ClassOfTheDay component on the card receives the labels, which are blank
 * until it is given something to show, and handles the press. A separate MoveStatsView drives the
 * best hit rate.
 */
#include "scenes/menus/class_of_the_day_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/stat_gauge.h"
#include "ui/browser/class_of_the_day.h"
#include "ui/results/move_stats_view.h"

namespace Kit {

Zentri::Kordo::UI::ClassOfTheDay& BuildClassOfTheDay(const Panel& slot) {
  const auto& theme = Theme::Current();
  auto card = slot.Row("ClassOfTheDayCard");
  auto& face = card.Object().AddComponent<engine::Image>();
  face.SetColor(theme.palette.raised);
  face.SetCornerRadius(theme.radii.control);
  // The card's face ignores the pointer, leaving the Start button as the part to press.
  face.raycastTarget = false;
  auto* row = card.Object().GetComponent<engine::HorizontalLayoutGroup>();
  const float pad = theme.spacing.loose;
  row->padding = {pad, pad, theme.spacing.normal, theme.spacing.normal};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  auto& cod = card.Add<Zentri::Kordo::UI::ClassOfTheDay>();

  // The heading in the accent, the class's name, and its minutes.
  auto words = card.Column("Words");
  // The words take the row's spare width, which pushes the Start button to the card's far end.
  words.Object().AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  words.Object().GetComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  cod.buttonText = words.Label("", TextRole::Caption);
  cod.buttonText->SetColor(theme.palette.accentHover);
  cod.buttonText->EditSettings().bold = true;
  cod.classNameText = words.Label("", TextRole::Headline);
  auto facts = words.Row("Facts");
  facts.IconImage(Icon::Clock);
  cod.timeText = facts.Label("", TextRole::Body);
  facts.IconImage(Icon::Star);
  // The best finished hit rate of the class, as a figure; its fill is the bar under the card.
  auto& best = facts.Label("-", TextRole::Body);
  // The gauge sits on the figure's own object but fills a bar in the words column. It covers
  // AllMoves, one rate for the whole class, and the dash stands until a value is written.
  auto& gauge = best.gameObject.AddComponent<Zentri::Kordo::UI::MoveStatsView>();
  gauge._moves = AllMoves();
  gauge._percentageValue = best;
  gauge._percentageImage = words.ProgressBar(0);

  auto& start =
      Keep(card.Button(Localised("COD_START_BUTTON", "Start"), Icon::Play, ButtonStyle::Primary),
           "COD_START_BUTTON", "Start");
  start.onClick.Add(cod, &Zentri::Kordo::UI::ClassOfTheDay::OnCODButtonClicked);
  Parts::PressSound(start.gameObject, Zentri::SoundEffects::SoundEffectId::Kordo_UISelectPlay);
  return cod;
}

}  // namespace Kit
