/*
 * Exercises the way from the list of environments to the start of a class: buttons made from a
 * template, a choice stored in the manager, and the posting of the next state. The fixture fills
 * the manager's list and leaves the button container inactive, so that a test decides when it is
 * first enabled. A click or SelectEnviroment writes manager->selectedEnvironment, which the tests
 * read back. CanGoOn is tested apart from any world, on a plain list of definitions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/event_hub.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "session/states/game_state_manager.h"
#include "support/world_fixture.h"
#include "ui/menu/environment_picker.h"

namespace Zentri {
namespace {

using Definition = EnvironmentManager::EnvironmentDefinition;

// A manager whose list offers the gym and the night gym, and a chooser list with its template.
class EnvironmentPickerTest : public kordo::testing::WorldTest {
 protected:
  // Wires the manager before the container, and runs one frame only when both are complete and the
  // container is already inactive.
  EnvironmentPickerTest() {
    manager = &engine::CreateObject("EnvironmentManager").AddComponent<EnvironmentManager>();
    auto& list = manager->environmentDefinition;
    // The entries are addressed by index up to 11 below, so the list has to be resized first.
    list.resize(EnvironmentManager::kEnvironmentCount);
    list[1].displayName = "The Gym";
    list[1].description = "Daylight";
    list[11].displayName = "The Gym by Night";
    // This entry has a name but is not marked selectable, so a button for it would show that names
    // alone are being used.
    list[7].displayName = "Not built";
    list[1].isSelectable = list[11].isSelectable = true;

    container = &engine::CreateObject("List").AddComponent<EnvironmentButtonContainer>();
    auto& proto = engine::CreateObject("Proto", &container->transform);
    proto.AddComponent<engine::Button>();
    auto& button = proto.AddComponent<EnvironmentButton>();
    button.displayNameText =
        engine::CreateObject("Title", &proto.transform).AddComponent<engine::Text>();
    button.descriptionText =
        engine::CreateObject("Description", &proto.transform).AddComponent<engine::Text>();
    // The template is itself a child of the container. Inactive, it stays out of what Buttons()
    // collects, which is why two environments give a count of 2 and not 3.
    proto.SetActive(false);
    container->_envirionmentButtonProto = proto;
    container->gameObject.SetActive(false);
    Step();
  }

  // Collects afresh on each call, in hierarchy order, so a test can compare the list before and
  // after the container is shown again.
  std::vector<EnvironmentButton*> Buttons() const {
    std::vector<EnvironmentButton*> made;
    for (auto* b : container->gameObject.GetComponentsInChildren<EnvironmentButton>()) {
      made.push_back(b);
    }
    return made;
  }

  EnvironmentManager* manager = nullptr;
  EnvironmentButtonContainer* container = nullptr;
};

TEST_F(EnvironmentPickerTest, MakesOneButtonPerSelectableEnvironmentOnItsFirstEnabling) {
  container->gameObject.SetActive(true);
  Step();
  auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  // The index is the position in the manager's list, not among the buttons: the second button
  // carries 11, not 1.
  EXPECT_EQ(buttons[0]->index, 1);
  EXPECT_EQ(buttons[0]->displayNameText->GetText(), "The Gym");
  EXPECT_TRUE(buttons[0]->descriptionText->gameObject.ActiveSelf());
  EXPECT_EQ(buttons[1]->index, 11);
  EXPECT_FALSE(buttons[1]->descriptionText->gameObject.ActiveSelf()) << "no description";

  // Enabling the container a second time must reuse the buttons; making them again would bring the
  // count to 4.
  container->gameObject.SetActive(false);
  container->gameObject.SetActive(true);
  Step();
  EXPECT_EQ(Buttons().size(), 2u) << "made only once";

  // Goes through the button's own click event, so the listener that was attached when the button
  // was made is covered too.
  buttons[1]->gameObject.GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(manager->selectedEnvironment, 11);
  EXPECT_TRUE(buttons[1]->IsSelected());
  EXPECT_FALSE(buttons[0]->IsSelected());
}

TEST_F(EnvironmentPickerTest, EachShowingLaysTheSnappingListOutAgainOnTheFirstEnvironment) {
  // The list scrolls the container's buttons from outside it, as the panel's viewport does.
  auto& viewport = engine::CreateObject("Viewport");
  viewport.AddComponent<engine::RectTransform>();
  container->transform.SetParent(&viewport.transform);
  container->gameObject.AddComponent<engine::RectTransform>();
  auto& snap = viewport.AddComponent<ScrollRectSnap>();
  snap._contentRect = *container->gameObject.GetComponent<engine::RectTransform>();
  container->_scrollRect = snap;
  // The marker goes on the template before the first enabling, so the buttons copied from it carry
  // it and the snapping list can count them.
  container->_envirionmentButtonProto->AddComponent<SnapCenter>();
  container->gameObject.SetActive(true);
  Step(2);
  ASSERT_EQ(snap.ElementCount(), 2);
  // Moves off the first element, so that the index of 0 expected at the end can only come from a
  // reset.
  snap.NextSnap();
  EXPECT_EQ(snap.CurrentIndex(), 1);

  // Fetched while the list is still showing and kept by pointer, because the button is switched
  // off only after the container is hidden.
  auto* gym = Buttons()[0];
  container->gameObject.SetActive(false);
  // With one of the two buttons inactive, a fresh collection finds 1 element, while a stale one
  // would still report 2.
  gym->gameObject.SetActive(false);
  container->gameObject.SetActive(true);
  Step(2);
  EXPECT_EQ(snap.ElementCount(), 1) << "collected anew";
  EXPECT_EQ(snap.CurrentIndex(), 0);
}

TEST_F(EnvironmentPickerTest, GoingOnPostsTheStateTheMenuLeft) {
  auto& machine = engine::CreateObject("GameStateManager").AddComponent<GameStateManager>();
  auto& selector = engine::CreateObject("Panel").AddComponent<EnvironmentUISelector>();
  Step();
  // Counted after the first frame, so events queued while the objects started up do not blur the
  // comparison.
  const auto queued = EventHub::QueuedCount();
  selector.GotoNextState();
  EXPECT_EQ(EventHub::QueuedCount(), queued) << "no state was left: nothing posted";
  EXPECT_TRUE(selector.gameObject.ActiveSelf());
  // The selector is handed no machine: it picks up the state from the one that exists in the
  // world.
  machine._nextGameState = "GameStateExercisePrepare";
  selector.GotoNextState();
  EXPECT_EQ(EventHub::QueuedCount(), queued + 1);
  EXPECT_FALSE(selector.gameObject.ActiveSelf()) << "closed once the class is on its way";
  // Choosing an environment works on the manager directly, even though the panel has just been
  // closed.
  selector.SelectEnviroment(11);
  EXPECT_EQ(manager->selectedEnvironment, 11);
}

TEST(EnvironmentPickerRules, CanGoOnOnlyWithAChosenSelectableEnvironmentAndAState) {
  // Twelve entries make 11 the last valid index, so the case with 12 lies one past the end and -1
  // lies before the start. Both must be refused without reading the list. Indices 0 and 7 are in
  // range but not selectable.
  std::vector<Definition> list(12);
  list[1].isSelectable = true;
  const struct {
    int selected;
    const char* next;
    bool can;
  } cases[] = {
      {1, "GameStateExercisePrepare", true},   {0, "GameStateExercisePrepare", false},
      {7, "GameStateExercisePrepare", false},  {12, "GameStateExercisePrepare", false},
      {-1, "GameStateExercisePrepare", false}, {1, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanGoOn(list, c.selected, c.next), c.can) << c.selected << " " << c.next;
  }
}

}  // namespace
}  // namespace Zentri
