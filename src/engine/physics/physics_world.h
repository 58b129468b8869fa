// The physics of the world: trigger contacts between colliders, found once per fixed step, and
// queries (rays, sphere casts, overlaps) against the colliders as their transforms stand.
//
// Contacts are swept: each collider moves from where it was at the last step to where it is now,
// and a pair that touches at any moment of the step counts, also when the two pass through each
// other within it. A pair is considered when at least one of the two is a trigger and at least one
// has a Rigidbody (not the same one). Each side hears OnTriggerEnter on the step the two first
// touch, OnTriggerStay on every later step they still touch and OnTriggerExit on the step they part
// (the same step as the enter when they passed through). The hooks reach every component of the
// collider's object, and of its body's object when that is another, disabled ones too. A collider
// that is disabled, deactivated or destroyed ends its contacts without an exit.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/ray.h"
#include "engine/core/world.h"
#include "engine/physics/shape.h"

namespace engine {

class Collider;
class Rigidbody;

/// One bit per object layer (bit n for layer n).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Include, Ignore };

struct RaycastHit {
  /// Valid for the rest of the frame at least (destruction waits until its end).
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  /// How far the ray's origin (or the cast sphere's centre) travelled to the hit.
  float distance = 0;
};

class PhysicsWorld final : public Service {
 public:
  /// Surfaces nearer than this touch.
  static constexpr float kTouchDistance = 1e-4f;
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();
  /// Where contacts run among the FixedStep systems: after every FixedUpdate.
  static constexpr int kSystemOrder = 0;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Queries read the transforms as they are now. A ray or sphere that starts inside a collider
  // does not hit that collider. `direction` need not be of unit length; a zero one hits nothing.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                    float maxDistance = kNoLimit, LayerMask layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Include) const;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kNoLimit,
                                    LayerMask layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Include) const {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
  }
  /// Every collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                     float maxDistance = kNoLimit, LayerMask layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Include) const;
  /// A sphere moved along the ray; the hit's point is where it first touches a collider.
  std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                       float maxDistance = kNoLimit,
                                       LayerMask layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Include) const;
  /// The colliders that touch or lie within the sphere.
  std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                       LayerMask layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Include) const;

  /// The enabled colliders of active objects, in the order they became so.
  std::vector<Collider*> Colliders() const;

  /// Finds and reports this step's contacts; the world runs it each fixed step.
  void Step();
  /// The colliders on `root` and below it jumped rather than moved since the last step: the next
  /// step sweeps nothing for them, and what they land in counts as touched already, so it stays
  /// without an enter.
  void Teleported(const GameObject& root);

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Body {
    Collider* collider;
    std::uint64_t registration;
    Shape previous;
    bool hasPrevious;
    bool teleported = false;
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    Ref<Collider> a, b;
    std::uint64_t registrationA, registrationB;
  };
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void RequestMove(Rigidbody& body);
  bool Sees(const Collider& collider, LayerMask layerMask, QueryTriggers triggers) const;
  static bool StillCurrent(const Event& event);
  void Deliver(const Event& event);
  void DeliverTo(Collider& self, Collider& other, const Event& event);

  World& world_;
  World::SystemId system_;
  std::uint64_t nextRegistration_ = 1;
  std::vector<Body> bodies_;
  /// The pairs touching at the end of the last step, sorted.
  std::vector<PairKey> contacts_;
  std::vector<Ref<Rigidbody>> pendingMoves_;
  // What a step works in, kept so that a step allocates nothing once they have grown.
  std::vector<Ref<Rigidbody>> moving_;
  std::vector<Shape> shapes_;
  std::vector<Rigidbody*> owners_;
  std::vector<PairKey> touching_;
  std::vector<Event> events_;
};

/// The current world's physics.
inline PhysicsWorld& Physics() {
  return World::Current().GetService<PhysicsWorld>();
}

}  // namespace engine
