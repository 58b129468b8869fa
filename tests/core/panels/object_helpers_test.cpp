/*
 * Checks helpers that decide when an object is shown or copied: prototypes, objects shown for a
 * limited time, and a loader that fills a slot from a template. Much depends on the first frame,
 * in which a component starts and may hide its own object, so the tests step the world before they
 * look.
 */
#include <gtest/gtest.h>

#include "core/panels/game_object_prototype.h"
#include "core/panels/object_helpers.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

class Row : public engine::Component {
 public:
  int value = 0;
};

class ObjectHelpersTest : public kordo::testing::WorldTest {};

TEST_F(ObjectHelpersTest, APrototypeHidesAndItsClonesAreOrdinaryActiveObjects) {
  auto& list = engine::CreateObject("List");
  auto& templateRow = engine::CreateObject("Row", &list.transform);
  templateRow.transform.SetLocalScale({2, 2, 2});
  templateRow.AddComponent<Row>().value = 7;
  auto& prototype = templateRow.AddComponent<GameObjectPrototype>();
  Step();
  EXPECT_FALSE(templateRow.ActiveSelf());
  EXPECT_TRUE(GameObjectPrototype::IsPrototype(templateRow));

  auto& row = prototype.Instantiate<Row>({0, -0.1f, 0}, list.transform);
  // The clone carries the value set on the template, not the default 0 of the class.
  EXPECT_EQ(row.value, 7);
  EXPECT_FALSE(GameObjectPrototype::IsPrototype(row.gameObject));
  Step(3);
  EXPECT_TRUE(row.gameObject.ActiveInHierarchy());
  EXPECT_EQ(row.transform.LocalPosition(), glm::vec3(0, -0.1f, 0));
  EXPECT_EQ(row.transform.LocalScale(), glm::vec3(2)) << "local values are kept";
  EXPECT_EQ(row.transform.Parent(), &list.transform);
}

TEST_F(ObjectHelpersTest, ActivateTemporaryShowsForItsDurationFromTheLastSwitchOn) {
  auto& toast = engine::CreateObject("Toast");
  auto& temporary = toast.AddComponent<ActivateTemporary>();
  temporary._duration = 2;
  Step();
  EXPECT_FALSE(toast.ActiveSelf()) << "hidden when it starts";

  temporary.SwitchOn();
  Run(1.5);
  temporary.SwitchOn();
  // By now 3.4 s have passed since the first switch-on but only 1.9 s since the second, which is
  // within the duration of 2. The next 0.2 s go past it.
  Run(1.9);
  EXPECT_TRUE(toast.ActiveSelf()) << "the second switch-on restarted its time";
  Run(0.2);
  EXPECT_FALSE(toast.ActiveSelf());
}

TEST_F(ObjectHelpersTest, AFirstSwitchOnIsNotUndoneByTheStartItCauses) {
  auto& toast = engine::CreateObject("Toast");
  // The object is inactive before the component is added, so the component starts only when
  // SwitchOn activates it. That start normally hides the object and must not do so here.
  toast.SetActive(false);
  auto& temporary = toast.AddComponent<ActivateTemporary>();
  temporary._duration = 1;
  Step();
  temporary.SwitchOn();
  Step(3);
  EXPECT_TRUE(toast.ActiveSelf());
}

TEST_F(ObjectHelpersTest, ALoaderPlacesACopyOfItsTemplateAsItsChild) {
  auto& source = engine::CreateObject("Widget");
  source.transform.SetPosition({5, 5, 5});
  auto& slot = engine::CreateObject("Slot");
  slot.transform.SetPosition({1, 2, 3});
  slot.AddComponent<UIComponentLoader>().componentToLoad = source;
  Step();
  ASSERT_EQ(slot.transform.ChildCount(), 1);
  auto& copy = slot.transform.Child(0);
  EXPECT_EQ(copy.gameObject.name, "Widget");
  // The template's own position of (5, 5, 5) is not carried over; the copy sits exactly at the
  // slot.
  EXPECT_EQ(copy.Position(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace Zentri
