/*
 * Checks the popup manager and its yes/no view together, on a clock that moves in quarter-second
 * frames. Activate takes a heading, two option labels and a duration; the view shows them on the
 * next frame, with a button for each label that isn't empty. A popup without options closes by
 * running past its duration, one with options by a click, which runs that option's handlers.
 * Either way the close drops the handlers, so the next popup starts without them.
 */
#include "services/popups/dialogue_popup_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"

namespace Zentri::Kordo {
namespace {

class DialoguePopupTest : public kordo::testing::WorldTest {
 protected:
  // Each option label gets a parent object of its own, which stands for the button and can be
  // hidden without touching the heading. The closing frame lets the view register with the manager
  // and hide itself.
  DialoguePopupTest() {
    auto& panel = engine::CreateObject("YesNoDialogue");
    canvas = &panel.AddComponent<engine::Canvas>();
    view = &panel.AddComponent<YesNoDialoguePopup>();
    view->canvas = canvas;
    view->headingText = Label("Heading", panel);
    view->option1Text = Label("Label", engine::CreateObject("Option1", &panel.transform));
    view->option2Text = Label("Label", engine::CreateObject("Option2", &panel.transform));
    Frames(1);
  }

  static engine::Text& Label(const char* name, engine::GameObject& parent) {
    return engine::CreateObject(name, &parent.transform).AddComponent<engine::Text>();
  }
  /// Frames of a quarter second each: their sums are exact, so "more than 3 s" is sharp.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(0.25);
      world.Frame();
    }
  }
  bool Shown() const { return canvas->IsEnabled(); }
  bool ButtonShown(engine::Ref<engine::Text> label) const {
    return label->transform.Parent()->gameObject.ActiveSelf();
  }

  // Member initializers run before the constructor's body, so the manager already exists when the
  // view is created.
  DialoguePopupManager& manager =
      engine::CreateObject("Popups").AddComponent<DialoguePopupManager>();
  engine::Canvas* canvas = nullptr;
  YesNoDialoguePopup* view = nullptr;
};

TEST_F(DialoguePopupTest, TheViewRegistersItselfAndStartsHidden) {
  EXPECT_EQ(*DialoguePopupManager::instance, &manager);
  EXPECT_TRUE(manager.IsReady());
  EXPECT_EQ(manager.currentpopup.Get(), view);
  EXPECT_EQ(manager.GetCurrentPopup(), view);
  EXPECT_FALSE(Shown());
}

TEST_F(DialoguePopupTest, AMessageWithoutOptionsClosesOnceMoreThanItsDurationHasPassed) {
  manager.Activate("Connection lost", "", "", 3);
  EXPECT_FALSE(Shown()) << "shown on the next frame";
  Frames(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(view->headingText->GetText(), "Connection lost");
  EXPECT_FALSE(ButtonShown(view->option1Text));
  EXPECT_FALSE(ButtonShown(view->option2Text));
  Frames(11);  // twelve frames: exactly 3 s, not more
  EXPECT_TRUE(Shown());
  // The thirteenth frame brings the total to 3.25 s, the first value greater than the duration of
  // 3.
  Frames(1);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(manager.finished);
}

TEST_F(DialoguePopupTest, AQuestionShowsItsOptionsAndNeverTimesOut) {
  manager.Activate("Quit?", "Yes", "", 3);
  // Forty frames are 10 s, far past the duration of 3, so a single option is enough to switch the
  // timeout off.
  Frames(40);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(ButtonShown(view->option1Text));
  EXPECT_EQ(view->option1Text->GetText(), "Yes");
  EXPECT_FALSE(ButtonShown(view->option2Text));

  // Activating over the open popup replaces its texts and brings back the second button, which the
  // first question had hidden.
  manager.Activate("Delete profile?", "Delete", "Keep", 3);
  Frames(1);
  EXPECT_TRUE(ButtonShown(view->option1Text));
  EXPECT_TRUE(ButtonShown(view->option2Text));
}

TEST_F(DialoguePopupTest, AChoiceRunsItsOwnHandlersOnceAndClosesThePopup) {
  int yes = 0, no = 0;
  manager.onOption1ButtonClicked.Add([&] { ++yes; });
  manager.Activate("Quit?", "Yes", "No", 3);
  manager.onOption2ButtonClicked.Add([&] { ++no; });  // subscribing after asking works too
  Frames(1);
  view->Option1Clicked();
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(Shown());

  manager.Activate("Again?", "Yes", "No", 3);
  Frames(1);
  view->Option1Clicked();
  // This click comes after the first one has closed the popup. The handler for the second option
  // never ran, yet the earlier close dropped it as well.
  view->Option2Clicked();
  EXPECT_EQ(yes, 1) << "a close drops every handler";
  EXPECT_EQ(no, 0);
}

TEST_F(DialoguePopupTest, AReplacingPopupDoesNotInheritTheHandlersTheOpenOneWasShownWith) {
  bool profileDeleted = false, quit = false;
  manager.Activate("Delete this profile?", "Yes", "No", 3);
  // Added after Activate but before the frame that shows the popup, so it belongs to this popup.
  manager.onOption1ButtonClicked.Add([&] { profileDeleted = true; });
  Frames(1);

  // Added while the first popup is already on screen, so it counts for the next one. The Activate
  // below drops what the open popup was shown with and keeps this handler.
  manager.onOption1ButtonClicked.Add([&] { quit = true; });
  manager.Activate("Quit the game?", "Yes", "No", 3);
  Frames(1);
  EXPECT_EQ(view->headingText->GetText(), "Quit the game?");
  view->Option1Clicked();
  EXPECT_TRUE(quit);
  EXPECT_FALSE(profileDeleted);
}

TEST_F(DialoguePopupTest, WithoutAViewThePopupStillRunsAndKeepsItsHandlers) {
  // With no view set, the manager keeps time by itself: 12 frames make exactly 3 s and leave it
  // unfinished, the next one ends it. The timeout drops the handler without running it.
  manager.SetCurrentPopup(nullptr);
  int yes = 0;
  manager.onOption1ButtonClicked.Add([&] { ++yes; });
  manager.Activate("Saved", "", "", 3);
  Frames(12);
  EXPECT_FALSE(manager.finished);
  EXPECT_FALSE(manager.onOption1ButtonClicked.Empty());
  Frames(1);
  EXPECT_TRUE(manager.finished);
  EXPECT_TRUE(manager.onOption1ButtonClicked.Empty());
  EXPECT_EQ(yes, 0);
}

TEST_F(DialoguePopupTest, FindDialogueTakesTheScenesOwnPanel) {
  auto& menus = engine::CreateObject("Menus");
  // The panel sits two levels below the object that holds FindDialogue, so the search has to go
  // deeper than direct children.
  auto& panel = engine::CreateObject("Panel_YesNoDialogue",
                                     &engine::CreateObject("Frame", &menus.transform).transform);
  auto& second = panel.AddComponent<YesNoDialoguePopup>();
  // Puts the first view back as the current one, so the final check needs a change after this
  // point.
  manager.SetCurrentPopup(view);
  menus.AddComponent<FindDialogue>();
  Frames(1);
  EXPECT_EQ(manager.currentpopup.Get(), &second);
}

}  // namespace
}  // namespace Zentri::Kordo
