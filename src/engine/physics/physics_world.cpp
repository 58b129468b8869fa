/*
 * Keeps the list of enabled colliders, finds the pairs that touch in each fixed step, tells their
 * components, and answers ray, sphere and overlap queries from the same list. A step applies the
 * requested moves, samples the shapes, compares each pair with the last step's contacts, stores
 * the new state and only then delivers events, since handlers may change the list. A registration
 * number stands for one stay in the list, which is how outdated events are recognised. Queries
 * compute shapes anew and do not use the step's samples.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sweep.h"
#include "platform/log/log.h"

namespace engine {
namespace {

// A unit direction, or none for a zero or broken one.
std::optional<glm::vec3> Unit(glm::vec3 direction) {
  const float length = glm::length(direction);
  // The negated comparison also turns away a NaN length, which would pass a plain `length <= 0`
  // test.
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  return direction / length;
}

bool WithinReach(const Shape& a, const Shape& b, float extra) {
  // Bounding spheres give a cheap rejection before the exact distance. With radii 1 and 0.5 and
  // centres 2 apart, 4 exceeds about 2.25 and the pair is skipped.
  const float reach = a.BoundingRadius() + b.BoundingRadius() + extra;
  const glm::vec3 between = a.center - b.center;
  return glm::dot(between, between) <= reach * reach;
}

// A trigger that stays is told every step: the lists of whom to tell are kept from one delivery
// to the next, one pair for each delivery that a handler starts inside another.
struct Lists {
  std::vector<Component*> found;
  std::vector<Ref<Component>> components;
};

// A deque leaves references to its elements valid when it grows at the end. A nested delivery may
// add a pair while the outer one still holds its own.
std::deque<Lists>& KeptLists() {
  static thread_local std::deque<Lists> kept = [] {
    // Room for the components of a cue and for deliveries started inside others.
    std::deque<Lists> lists(4);
    for (auto& l : lists) {
      l.found.reserve(32);
      l.components.reserve(32);
    }
    return lists;
  }();
  return kept;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
  // Builds this thread's lists now instead of during its first delivery.
  KeptLists();
  // The step's working lists, sized for the colliders of a class (the cues of its pools, the
  // gloves, the room), so that a step with more cues in flight than before takes no storage.
  constexpr std::size_t kExpectedColliders = 512;
  shapes_.reserve(kExpectedColliders);
  owners_.reserve(kExpectedColliders);
  touching_.reserve(kExpectedColliders);
  contacts_.reserve(kExpectedColliders);
  events_.reserve(kExpectedColliders);
  system_ = world_.AddSystem(Phase::FixedStep, kSystemOrder, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
  // The system's callback captures this object, so it must not outlive it.
  world_.RemoveSystem(system_);
  // Colliders can outlive this world. One that kept its number would be turned away by a later
  // Add.
  for (auto& body : bodies_) body.collider->registration_ = 0;
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.registration_ != 0) return;
  // Numbers are not reused. A collider disabled and enabled again gets a new one, so it matches
  // none of its old contacts or events and can enter afresh.
  collider.registration_ = nextRegistration_++;
  // With no previous shape yet, the first step sweeps this collider from where it already is.
  bodies_.push_back({&collider, collider.registration_, Shape{}, false});
}

void PhysicsWorld::Remove(Collider& collider) {
  const std::uint64_t registration = collider.registration_;
  if (registration == 0) return;
  collider.registration_ = 0;
  std::erase_if(bodies_, [&](const Body& body) { return body.collider == &collider; });
  // Erasing leaves the remaining pairs in order, as the binary search in Step requires.
  std::erase_if(contacts_, [registration](const PairKey& key) {
    return key.first == registration || key.second == registration;
  });
}

void PhysicsWorld::RequestMove(Rigidbody& body) {
  pendingMoves_.emplace_back(body);
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
  std::vector<Collider*> out;
  out.reserve(bodies_.size());
  for (const auto& body : bodies_) out.push_back(body.collider);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Contacts.

void PhysicsWorld::Step() {
  // A move asked for while moves are applied waits for the next step.
  moving_.swap(pendingMoves_);
  // The references are weak because a body may be destroyed between its request and this step.
  for (auto& ref : moving_) {
    if (auto* body = ref.Get()) body->ApplyMove();
  }
  moving_.clear();

  const std::size_t count = bodies_.size();
  auto& now = shapes_;
  auto& owners = owners_;
  now.resize(count);
  owners.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Sampled once, after the moves, so that every pair in the step is judged on the same
    // positions.
    now[i] = bodies_[i].collider->WorldShape();
    owners[i] = bodies_[i].collider->AttachedRigidbody();
  }

  auto& touching = touching_;
  auto& events = events_;
  touching.clear();
  events.clear();
  for (std::size_t i = 0; i < count; ++i) {
    // Starting at i + 1 visits each pair once. The work grows with the square of the count: 512
    // colliders make 130,816 pairs.
    for (std::size_t j = i + 1; j < count; ++j) {
      const Body& a = bodies_[i];
      const Body& b = bodies_[j];
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (owners[i] == owners[j]) continue;  // no body at all, or both parts of one
      // The smaller number goes first, so two colliders share one key whichever comes first.
      // Naming the type copies the values out of the references that minmax returns.
      const PairKey key = std::minmax(a.registration, b.registration);
      const bool was = std::binary_search(contacts_.begin(), contacts_.end(), key);
      const bool atEnd =
          WithinReach(now[i], now[j], kTouchDistance) && Distance(now[i], now[j]) <= kTouchDistance;
      auto add = [&](Kind kind) {
        events.push_back({kind, Ref<Collider>(a.collider), Ref<Collider>(b.collider),
                          a.registration, b.registration});
      };
      // Recorded for teleported pairs too: the next step then finds them in contacts_ and reports
      // a stay, not an enter.
      if (atEnd) touching.push_back(key);
      // A jump has no path to sweep. Old contacts go on or end, and a new one is recorded above
      // without an event.
      if (a.teleported || b.teleported) {
        if (was && !atEnd) add(Kind::Exit);
        if (was && atEnd) add(Kind::Stay);
        continue;
      }
      if (was) {
        add(atEnd ? Kind::Stay : Kind::Exit);
      } else if (atEnd) {
        add(Kind::Enter);
      } else {
        // Here the pair touched neither at the last step's end nor at this one's, so a touch on
        // the way is a complete pass: enter and exit in the same step.
        const Shape& fromA = a.hasPrevious ? a.previous : now[i];
        const Shape& fromB = b.hasPrevious ? b.previous : now[j];
        if (FirstTouch(fromA, now[i], fromB, now[j], kTouchDistance)) {
          add(Kind::Enter);
          add(Kind::Exit);
        }
      }
    }
  }
  // Pairs that no longer qualify (a trigger switched off, a body removed) end without an exit.
  std::sort(touching.begin(), touching.end());
  // Swapping keeps the storage of both lists. It comes before delivery so that a handler disabling
  // a collider removes its pairs from the new contacts.
  contacts_.swap(touching);
  // Done before any handler runs: index i still means the same collider in both lists, and a
  // Teleported call made by a handler keeps its mark for the next step.
  for (std::size_t i = 0; i < count; ++i) {
    bodies_[i].previous = now[i];
    bodies_[i].hasPrevious = true;
    bodies_[i].teleported = false;
  }

  // Hooks may enable, disable, move or destroy anything, so each event is checked as it comes.
  for (const Event& event : events) Deliver(event);
}

void PhysicsWorld::Teleported(const GameObject& root) {
  for (Body& body : bodies_) {
    // Climbs from the collider's own transform, so a collider on `root` itself is marked as well.
    for (const Transform* t = &body.collider->transform; t; t = t->Parent()) {
      if (&t->gameObject == &root) {
        body.teleported = true;
        break;
      }
    }
  }
}

bool PhysicsWorld::StillCurrent(const Event& event) {
  const Collider* a = event.a.Get();
  const Collider* b = event.b.Get();
  // A live reference is not enough: a collider switched off and on again during delivery is alive
  // but has a new number, and the old event no longer concerns it.
  return a && b && a->registration_ == event.registrationA &&
         b->registration_ == event.registrationB;
}

void PhysicsWorld::Deliver(const Event& event) {
  if (!StillCurrent(event)) return;
  DeliverTo(*event.a, *event.b, event);
  // The first side's handlers may have disabled or destroyed either collider.
  if (!StillCurrent(event)) return;
  DeliverTo(*event.b, *event.a, event);
}

void PhysicsWorld::DeliverTo(Collider& self, Collider& other, const Event& event) {
  const auto hook = event.kind == Kind::Enter  ? Component::kTriggerEnter
                    : event.kind == Kind::Stay ? Component::kTriggerStay
                                               : Component::kTriggerExit;
  const char* name = event.kind == Kind::Enter  ? "OnTriggerEnter"
                     : event.kind == Kind::Stay ? "OnTriggerStay"
                                                : "OnTriggerExit";
  // The second target stays empty when the body is on the collider's own object, so its components
  // are not told twice.
  std::array<Ref<GameObject>, 2> targets{Ref<GameObject>(self.gameObject)};
  if (Rigidbody* body = self.AttachedRigidbody(); body && &body->gameObject != &self.gameObject) {
    targets[1] = Ref<GameObject>(body->gameObject);
  }
  auto& kept = KeptLists();
  static thread_local std::size_t depth = 0;
  if (kept.size() <= depth) kept.emplace_back();
  // Each nesting level works in its own pair of lists, so a delivery started by a handler does not
  // overwrite the one being walked.
  Lists& lists = kept[depth];
  struct Nested {
    std::size_t& depth;
    explicit Nested(std::size_t& d) : depth(d) { ++depth; }
    // Runs on the early return below as well, so the depth is right for the next delivery.
    ~Nested() { --depth; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
  } nested(depth);
  for (const auto& target : targets) {
    GameObject* object = target.Get();
    if (!object) continue;
    object->GetComponents(lists.found);
    auto& components = lists.components;
    components.clear();
    // Copied into references because a handler may destroy components later in the list, which
    // would leave raw pointers dangling.
    for (Component* c : lists.found) components.emplace_back(c);
    for (const auto& ref : components) {
      // Once a handler ends the contact, the remaining components hear nothing of it.
      if (!StillCurrent(event)) return;
      Component* c = ref.Get();
      if (!c || !c->MayHandle(hook) || c->gameObject.IsDestroying()) continue;
      try {
        if (event.kind == Kind::Enter) {
          c->OnTriggerEnter(other);
        } else if (event.kind == Kind::Stay) {
          c->OnTriggerStay(other);
        } else {
          c->OnTriggerExit(other);
        }
      } catch (...) {
        // A handler that throws is logged and the components after it still get their call.
        platform::Log::Exception(std::current_exception(),
                                 fmt::format("{} of {}", name, c->TypeName()));
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Queries.

bool PhysicsWorld::Sees(const Collider& collider, LayerMask layerMask,
                        QueryTriggers triggers) const {
  if (collider.isTrigger && triggers == QueryTriggers::Ignore) return false;
  const int layer = collider.gameObject.layer;
  // The range is checked first because shifting a 32-bit mask by a negative amount or by 32 and
  // more is undefined. Layer 3 under mask 8 gives 8 >> 3 = 1 and is seen.
  return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u) != 0;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, LayerMask layerMask,
                                                QueryTriggers triggers) const {
  // A ray is a sphere of radius 0, for which the shift from centre to contact point vanishes.
  return SphereCast(origin, 0, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, LayerMask layerMask,
                                                 QueryTriggers triggers) const {
  std::vector<RaycastHit> hits;
  const auto unit = Unit(direction);
  // The negated test rejects a NaN distance together with negative ones.
  if (!unit || !(maxDistance >= 0)) return hits;
  for (const auto& body : bodies_) {
    if (!Sees(*body.collider, layerMask, triggers)) continue;
    if (auto hit = engine::Raycast(body.collider->WorldShape(), origin, *unit, maxDistance)) {
      hits.push_back({body.collider, hit->point, hit->normal, hit->distance});
    }
  }
  // Ties keep the order the colliders were enabled in.
  std::vector<std::size_t> order(hits.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // std::sort does not keep equal elements in place, so indices are sorted and the smaller one
  // breaks a tie.
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return hits[x].distance != hits[y].distance ? hits[x].distance < hits[y].distance : x < y;
  });
  std::vector<RaycastHit> sorted;
  sorted.reserve(hits.size());
  for (std::size_t i : order) sorted.push_back(hits[i]);
  return sorted;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius,
                                                   glm::vec3 direction, float maxDistance,
                                                   LayerMask layerMask,
                                                   QueryTriggers triggers) const {
  const auto unit = Unit(direction);
  if (!unit || !(maxDistance >= 0) || !(radius >= 0)) return std::nullopt;
  std::optional<RaycastHit> best;
  for (const auto& body : bodies_) {
    if (!Sees(*body.collider, layerMask, triggers)) continue;
    const auto hit =
        engine::Raycast(body.collider->WorldShape(), origin, *unit, maxDistance, radius);
    // At equal distances the earlier hit stays, so the collider enabled first wins, as in
    // RaycastAll.
    if (!hit || (best && hit->distance >= best->distance)) continue;
    // The hit lies on the grown surface, where the sphere's centre is; it touches one radius on.
    best = RaycastHit{body.collider, hit->point - hit->normal * radius, hit->normal, hit->distance};
  }
  return best;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius,
                                                   LayerMask layerMask,
                                                   QueryTriggers triggers) const {
  std::vector<Collider*> out;
  if (!(radius >= 0)) return out;
  const Shape probe = Shape::Sphere(center, radius);
  for (const auto& body : bodies_) {
    if (!Sees(*body.collider, layerMask, triggers)) continue;
    // Zero means touching; the value falls below zero when the sphere's centre is nearer to the
    // other's core than the radii together.
    if (Distance(probe, body.collider->WorldShape()) <= 0) out.push_back(body.collider);
  }
  return out;
}

}  // namespace engine
