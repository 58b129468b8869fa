/*
 * Checks rays, sphere casts, overlaps and closest points against one small scene, with distances,
 * points and normals worked out by hand. The fixture places the shapes on separate layers, so a
 * mask can single out one of them by its bit. Ray cases are rows of a table run by one test body;
 * the other queries have tests of their own. Hits are told apart by object name, so the names in
 * the scene and in the expectations must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::WorldTest;

constexpr float kNone = PhysicsWorld::kNoLimit;

// One of each shape ahead of the origin, each on its own layer, and a trigger zone before them.
class QueryTest : public WorldTest {
 protected:
  void SetUp() override {
    auto& ball = Place("ball", {0, 0, 5}, 0);
    ball.AddComponent<SphereCollider>().radius = 0.5f;

    auto& crate = Place("crate", {3, 0, 5}, 1);
    // Tilts the face turned to the origin, so that a hit shows a normal that is not along an axis.
    crate.transform.SetRotation(Euler(30, 0, 0));
    crate.AddComponent<BoxCollider>();

    auto& pole = Place("pole", {-3, 0, 5}, 2);
    auto& capsule = pole.AddComponent<CapsuleCollider>();
    capsule.axis = CapsuleCollider::Axis::X;
    capsule.radius = 0.25f;
    // The height includes the round caps: the pole reaches from x = -4 to x = -2, with the cap
    // centres at -3.75 and -2.25.
    capsule.height = 2;

    auto& zone = Place("zone", {0, 0, 2}, 3);
    // A box of side 1, so it spans z = 1.5 to 2.5 and stands between the origin and the ball.
    zone.AddComponent<BoxCollider>().isTrigger = true;

    // Well below the other shapes, out of the way of rays at height 0.
    Place("block", {0, -5, 0}, 4).AddComponent<BoxCollider>();
  }
  GameObject& Place(std::string name, glm::vec3 at, int layer) {
    auto& object = CreateObject(std::move(name));
    object.transform.SetPosition(at);
    object.layer = layer;
    return object;
  }
  PhysicsWorld& physics = Physics();
};

struct RayCase {
  const char* name;
  glm::vec3 origin, direction;
  float maxDistance;
  LayerMask mask;
  QueryTriggers triggers;
  const char* hit;  // empty for none
  float distance;
  glm::vec3 normal;
};

class Raycasts : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Raycasts, FindTheNearestShapeThatTheFiltersLetThrough) {
  const auto& c = GetParam();
  const auto hit = physics.Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
  // An empty name means that nothing may be hit; the remaining fields of such a row are not looked
  // at.
  if (std::string(c.hit).empty()) {
    EXPECT_FALSE(hit) << hit->collider->Name();
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), c.hit);
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  // Distances are in world units whatever the length of the direction: {0, 0, 7} still meets the
  // ball at 4.5.
  const glm::vec3 along = glm::normalize(c.direction);
  EXPECT_NEAR(glm::length(hit->point - (c.origin + along * c.distance)), 0, 1e-4f);
  EXPECT_NEAR(glm::length(hit->normal - c.normal), 0, 1e-4f);
}

constexpr auto kInclude = QueryTriggers::Include;
constexpr auto kIgnore = QueryTriggers::Ignore;
const glm::vec3 kAhead{0, 0, 1};
const glm::vec3 kFacing{0, 0, -1};

// The zone's face is at 2 - 0.5 = 1.5, so a limit of 1.49 misses it. The mask ~1u leaves out layer
// 0, the ball's. The tilted face is met at 5 - 0.5 / cos 30°, about 4.42. At x = -2.1 the ray is
// 0.15 from the cap centre, so it meets the cap sqrt(0.25² - 0.15²) = 0.2 before z = 5, at 4.8,
// with normal (0.15, 0, -0.2) / 0.25. At x = -1.9 it passes the end. Row names become test names,
// so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Raycasts,
    ::testing::Values(
        RayCase{
            "TriggerFirst", {0, 0, 0}, kAhead, kNone, kAllLayers, kInclude, "zone", 1.5f, kFacing},
        RayCase{"TriggersIgnored",
                {0, 0, 0},
                kAhead,
                kNone,
                kAllLayers,
                kIgnore,
                "ball",
                4.5f,
                kFacing},
        RayCase{"OnlyTheTriggersLayer",
                {0, 0, 0},
                kAhead,
                kNone,
                1u << 3,
                kInclude,
                "zone",
                1.5f,
                kFacing},
        RayCase{"LayerMaskedOut", {0, 0, 0}, kAhead, kNone, ~1u, kIgnore, "", 0, {}},
        RayCase{"TooShort", {0, 0, 0}, kAhead, 1.49f, kAllLayers, kInclude, "", 0, {}},
        RayCase{"LongerDirection",
                {0, 0, 0},
                {0, 0, 7},
                kNone,
                kAllLayers,
                kIgnore,
                "ball",
                4.5f,
                kFacing},
        RayCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, kNone, kAllLayers, kInclude, "", 0, {}},
        RayCase{"SphereFromAbove",
                {0, 3, 5},
                {0, -1, 0},
                kNone,
                kAllLayers,
                kInclude,
                "ball",
                2.5f,
                {0, 1, 0}},
        RayCase{"StartsInsideTheSphere", {0, 0, 5}, kAhead, kNone, kAllLayers, kInclude, "", 0, {}},
        RayCase{"TiltedBoxFace",
                {3, 0, 0},
                kAhead,
                kNone,
                kAllLayers,
                kInclude,
                "crate",
                5 - 0.5f / 0.8660254f,
                {0, 0.5f, -0.8660254f}},
        RayCase{"CapsuleSide",
                {-2.4f, 0, 0},
                kAhead,
                kNone,
                kAllLayers,
                kInclude,
                "pole",
                4.75f,
                kFacing},
        RayCase{"CapsuleCap",
                {-2.1f, 0, 0},
                kAhead,
                kNone,
                kAllLayers,
                kInclude,
                "pole",
                4.8f,
                {0.6f, 0, -0.8f}},
        RayCase{"PastTheCapsuleEnd", {-1.9f, 0, 0}, kAhead, kNone, 1u << 2, kInclude, "", 0, {}},
        RayCase{"CapsuleAlongItsAxis",
                {-6, 0, 5},
                {1, 0, 0},
                kNone,
                kAllLayers,
                kInclude,
                "pole",
                2,
                {-1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  // Looks back from beyond the ball, so the far sides count: 10 - 5.5 = 4.5 for the ball and 10 -
  // 2.5 = 7.5 for the zone. Triggers are included unless the caller says otherwise.
  const auto hits = physics.RaycastAll({0, 0, 10}, {0, 0, -1});
  std::vector<std::string> names;
  for (const auto& hit : hits) names.push_back(hit.collider->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"ball", "zone"}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 7.5f, 1e-4f);
}

TEST_F(QueryTest, SphereCastsTouchCurvesAndEdges) {
  const auto ball = physics.SphereCast({0, 0.6f, 0}, 0.25f, kAhead, kNone, kAllLayers, kIgnore);
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->collider->Name(), "ball");
  // The spheres touch when their centres are 0.25 + 0.5 = 0.75 apart. With 0.6 of that in height,
  // 0.45 is left along z, and 5 - 0.45 = 4.55. The normal is (0, 0.6, -0.45) / 0.75, and the point
  // lies 0.5 along it from the ball's centre.
  EXPECT_NEAR(ball->distance, 4.55f, 1e-4f);
  EXPECT_NEAR(glm::length(ball->point - glm::vec3(0, 0.4f, 4.7f)), 0, 1e-4f);
  EXPECT_NEAR(glm::length(ball->normal - glm::vec3(0, 0.8f, -0.6f)), 0, 1e-4f);

  // Just beside the block's face, the sphere meets its upright edge.
  const auto edge = physics.SphereCast({0.6f, -5, -3}, 0.2f, kAhead);
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->collider->Name(), "block");
  // The path runs 0.1 beside the edge at x = 0.5, so the sphere of radius 0.2 touches it sqrt(0.04
  // - 0.01) before the face, which is 2.5 away.
  EXPECT_NEAR(edge->distance, 2.5f - std::sqrt(0.03f), 1e-4f);
  EXPECT_NEAR(glm::length(edge->point - glm::vec3(0.5f, -5, -0.5f)), 0, 1e-4f);

  EXPECT_FALSE(physics.SphereCast({0.71f, -5, -3}, 0.2f, kAhead)) << "passes the edge by 1 cm";
}

TEST_F(QueryTest, OverlapSphereAndClosestPoint) {
  auto names = [](const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->Name());
    return out;
  };
  // The ball's surface begins at z = 4.5, 0.6 from this centre: a radius of 0.65 reaches it and
  // 0.55 does not. The zone ends at 2.5, out of reach of both.
  EXPECT_EQ(names(physics.OverlapSphere({0, 0, 3.9f}, 0.65f)), (std::vector<std::string>{"ball"}));
  EXPECT_TRUE(physics.OverlapSphere({0, 0, 3.9f}, 0.55f).empty());
  EXPECT_EQ(names(physics.OverlapSphere({0, 0, 3}, 0.6f)), (std::vector<std::string>{"zone"}));
  EXPECT_TRUE(physics.OverlapSphere({0, 0, 3}, 0.6f, kAllLayers, kIgnore).empty());

  auto* pole = World::Current().Find("pole")->GetComponent<Collider>();
  // Above the pole the nearest point is on its side, one radius up from the axis. Beyond its end
  // it is the tip of the cap, and a point inside comes back unchanged.
  EXPECT_NEAR(glm::length(pole->ClosestPoint({-3, 2, 5}) - glm::vec3(-3, 0.25f, 5)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(pole->ClosestPoint({-5, 0, 5}) - glm::vec3(-4, 0, 5)), 0, 1e-5f);
  EXPECT_EQ(pole->ClosestPoint({-3.5f, 0.1f, 5}), glm::vec3(-3.5f, 0.1f, 5)) << "inside";
}

TEST_F(QueryTest, QueriesFollowTransformsAndSkipSwitchedOffColliders) {
  auto& ball = *World::Current().Find("ball");
  // No frame is run between this change and the query, so the new scale must count at once: the
  // radius becomes 1 and the hit moves from 4.5 to 4.
  ball.transform.SetLocalScale(glm::vec3(2));
  auto hit = physics.Raycast({0, 0, 0}, kAhead, kNone, kAllLayers, kIgnore);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-4f) << "the radius scales";
  ball.GetComponent<Collider>()->SetEnabled(false);
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, kAhead, kNone, kAllLayers, kIgnore));
}

}  // namespace
}  // namespace engine
