/*
 * Adds two rows to the home panel: one offering the scripted tutorial and one for those the
 * instructor leads. The first hands its two alternative lines to a TutorialOffer and wires its
 * button to a game state by name. The second builds a single hidden button as the pattern for its
 * container.
 */
#include "scenes/tutorial/tutorial_panels.h"

#include "engine/ui/button.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_text.h"
#include "session/states/game_state_button.h"
#include "session/tutorial/game_state_tutorial.h"
#include "session/tutorial/game_state_tutorial_system.h"
#include "session/tutorial/tutorial_offer.h"

namespace Zentri::Tutorial {

namespace {
// Set as both minimum and preferred width, so the row can't squeeze the button below it.
constexpr float kButtonWidth = 430;
}  // namespace

void BuildTutorialRow(const Kit::Panel& home) {
  auto row = home.Row("Tutorial");
  auto& offer = row.Add<TutorialOffer>();
  auto words = row.Column("Invitation");
  // The text column takes the width left over beside the button.
  words.Object().AddComponent<engine::LayoutElement>().flexibleWidth = 1;

  auto& invite = words.Label("", Kit::TextRole::Headline);
  invite.gameObject.name = "FirstPlay";
  invite.SetColor(Kit::Theme::Current().palette.accentHover);
  Localise(invite, "HOME_TUTORIAL_NEW", "New here? Learn every move first.");
  auto& remind = words.Label("", Kit::TextRole::Body);
  remind.gameObject.name = "Returning";
  Localise(remind, "HOME_TUTORIAL_AGAIN", "Go over the moves, one at a time.");
  offer.firstPlay = invite.gameObject;
  offer.returning = remind.gameObject;

  auto& start = row.Button(Kit::Localised("HOME_TUTORIAL", "Tutorial"), Kit::Icon::Help,
                           Kit::ButtonStyle::Primary);
  start.gameObject.name = "TutorialButton";
  Localise(*start.gameObject.GetComponentInChildren<engine::Text>(), "HOME_TUTORIAL", "Tutorial");
  // Wide enough for the longest of its translations: the label follows the language later.
  if (auto* size = start.gameObject.GetComponent<engine::LayoutElement>()) {
    size->minWidth = size->preferredWidth = kButtonWidth;
  }
  auto& go = start.gameObject.AddComponent<GameStateButton>();
  // The same constant names the object made by BuildScriptedTutorial, which ties the button to
  // that state.
  go.stateName = GameStateTutorial::kStateName;
  go.immediate = true;
  start.onClick.Add(go, &GameStateButton::GoToGameState);

  // The tutorials the instructor leads, one button each.
  auto list = home.Row("TreeTutorials");
  auto& container = list.Add<TutorialButtonContainer>();
  auto& proto = list.Button(GameStateTutorialSystem::tutorialName->c_str(), Kit::Icon::Person);
  auto& tutorial = proto.gameObject.AddComponent<TutorialButton>();
  // The search includes inactive children, and a button without a label is left as it is.
  if (auto* label = proto.gameObject.GetComponentInChildren<engine::Text>(true)) {
    tutorial._workoutNameLabel = *label;
  }
  // Hidden only after it is fully set up; the container receives it as a pattern, not as a button
  // to press.
  proto.gameObject.SetActive(false);
  container.tutorialButtonProto = proto.gameObject;
}

}  // namespace Zentri::Tutorial
