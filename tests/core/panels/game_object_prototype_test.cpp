/*
 * Checks that an object marked as a prototype hides itself once it starts and then serves as the
 * source for visible copies. A copy takes over component values and scale, but not the prototype
 * role.
 */
#include <gtest/gtest.h>

#include "core/panels/game_object_prototype.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

class Row : public engine::Component {
 public:
  int value = 0;
};

class GameObjectPrototypeTest : public kordo::testing::WorldTest {};

TEST_F(GameObjectPrototypeTest, APrototypeHidesAndItsClonesAreOrdinaryActiveObjects) {
  auto& list = engine::CreateObject("List");
  auto& templateRow = engine::CreateObject("Row", &list.transform);
  templateRow.transform.SetLocalScale({2, 2, 2});
  templateRow.AddComponent<Row>().value = 7;
  auto& prototype = templateRow.AddComponent<GameObjectPrototype>();
  Step();
  EXPECT_FALSE(templateRow.ActiveSelf());
  EXPECT_TRUE(GameObjectPrototype::IsPrototype(templateRow));

  auto& row = prototype.Instantiate<Row>({0, -0.1f, 0}, list.transform);
  EXPECT_EQ(row.value, 7);
  EXPECT_FALSE(GameObjectPrototype::IsPrototype(row.gameObject));
  // Several frames are run because a copy that still acted as a prototype would hide itself on
  // starting, as the template did.
  Step(3);
  EXPECT_TRUE(row.gameObject.ActiveInHierarchy());
  EXPECT_EQ(row.transform.LocalPosition(), glm::vec3(0, -0.1f, 0));
  EXPECT_EQ(row.transform.LocalScale(), glm::vec3(2)) << "local values are kept";
  EXPECT_EQ(row.transform.Parent(), &list.transform);
}

}  // namespace
}  // namespace Zentri
