/*
 * Drives two panel switchers through small object trees and checks which children are active and
 * which id each switcher remembers. Both fixtures build a parent with its children, add the switch
 * component and step the world, so the tests begin on a started component. The menu tests compare
 * the history list directly, while the others mostly judge by the visible children after a run of
 * selections, steps back and jumps to the root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/panels/child_switch.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using History = std::vector<std::string>;

class MenuChildSwitchTest : public kordo::testing::WorldTest {
 protected:
  MenuChildSwitchTest() {
    auto& object = engine::CreateObject("Menu");
    for (const char* panel : {"Panel_HOME", "Panel_CLASSES", "Panel_SETTINGS"}) {
      panels.push_back(&engine::CreateObject(panel, &object.transform));
    }
    // The three panels are already in place when the switch is added and the world stepped, so its
    // start-up code can find them.
    menu = &object.AddComponent<MenuChildSwitch>();
    Step();
  }

  MenuChildSwitch* menu = nullptr;
  std::vector<engine::GameObject*> panels;
};

TEST_F(MenuChildSwitchTest, HistoryFollowsSelectAndBack) {
  struct Case {
    const char* name;
    History before;
    bool back;  // SelectPrevious, else Select(id)
    std::string id;
    History after;
  };
  const std::vector<Case> cases = {
      {"home clears the history",
       {"Panel_HOME", "A", "B", "C"},
       false,
       "Panel_HOME",
       {"Panel_HOME"}},
      {"a panel is pushed", {"Panel_HOME"}, false, "A", {"Panel_HOME", "A"}},
      {"back from two deep", {"Panel_HOME", "A", "B"}, true, "", {"Panel_HOME", "A"}},
      {"back with two ids goes home", {"Panel_HOME", "A"}, true, "", {"Panel_HOME"}},
      {"back with none goes home", {}, true, "", {"Panel_HOME"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row overwrites the history left by the previous one, so the rows don't depend on their
    // order.
    menu->history = c.before;
    if (c.back) {
      menu->SelectPrevious();
    } else {
      menu->Select(c.id);
    }
    EXPECT_EQ(menu->history, c.after);
  }
}

TEST_F(MenuChildSwitchTest, HideAndRootSwitchEveryPanel) {
  menu->HideUI();
  for (auto* panel : panels) EXPECT_FALSE(panel->ActiveSelf()) << panel->name;
  // Hiding leaves its own id on the history, and GotoRoot then has to cut the list back to the
  // home id alone.
  EXPECT_EQ(menu->history.back(), "UI_Disabled");
  menu->GotoRoot();
  for (auto* panel : panels) EXPECT_TRUE(panel->ActiveSelf()) << panel->name;
  EXPECT_EQ(menu->history, History{"Panel_HOME"});
  EXPECT_EQ(*MenuChildSwitch::instance, menu);
}

class ChildSwitchTest : public kordo::testing::WorldTest {
 protected:
  ChildSwitchTest() {
    auto& object = engine::CreateObject("Status");
    for (const char* name : {"Root", "A", "B"}) {
      children.push_back(&engine::CreateObject(name, &object.transform));
    }
    panels = &object.AddComponent<ChildSwitch>();
    Step();
  }

  // Joins the names of the active children in creation order, so one comparison also catches extra
  // ones: Root and A both active would give "RootA", and none gives "".
  std::string Shown() const {
    std::string shown;
    for (auto* child : children) {
      if (child->ActiveSelf()) shown += child->name;
    }
    return shown;
  }

  ChildSwitch* panels = nullptr;
  std::vector<engine::GameObject*> children;
};

TEST_F(ChildSwitchTest, StartsOnTheFirstChildAsRoot) {
  EXPECT_EQ(panels->currentId(), "Root");
  EXPECT_EQ(panels->_rootId, "Root");
  EXPECT_EQ(Shown(), "Root");
}

TEST_F(ChildSwitchTest, BackAfterGoingBackAndForthReturnsToTheRoot) {
  panels->Select("A");
  panels->Select("B");
  // A plain trail would now read Root, A, B, A and back would show B. Expecting Root means that
  // returning to A must not leave B as the step before it.
  panels->Select("A");
  panels->SelectPrevious();
  EXPECT_EQ(Shown(), "Root");
  EXPECT_EQ(panels->currentId(), "Root");
}

TEST_F(ChildSwitchTest, BackGoesToThePreviousChildButNotPastTheRoot) {
  panels->Select("A");
  panels->Select("B");
  panels->SelectPrevious();
  EXPECT_EQ(Shown(), "A");
  panels->GotoRoot();
  panels->SelectPrevious();
  EXPECT_EQ(Shown(), "Root") << "back at the root does nothing";
}

TEST_F(ChildSwitchTest, AnUnknownNameHidesEveryChild) {
  // The id is kept as current even though no child carries it.
  panels->Select("Missing");
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(panels->currentId(), "Missing");
}

}  // namespace
}  // namespace Zentri
