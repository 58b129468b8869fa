/*
 * Stores each object's local position, rotation and scale and derives its world values from them.
 * The world matrix is a cache: setters mark it stale through MarkDirty, and LocalToWorld rebuilds
 * it when next asked. Setters that take world values convert them through the parent and then use
 * the local setters. Re-parenting edits the children lists and then tells the current World,
 * because a new parent can switch the object on or off.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"

namespace engine {
namespace {
// Shared by all transforms. It starts at the 1 a fresh transform holds, so the first change
// anywhere yields 2.
std::uint64_t lastVersion = 1;

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative such as -0.00001 rounds to 360 in float, which would leave the
  // range; it becomes 0.
  if (d >= 359.9999f) d = 0;
  return d;
}
}  // namespace

glm::quat Euler(float x, float y, float z) {
  const glm::quat qx = glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
  // The rightmost factor acts first. EulerAngles inverts exactly this product, so the two must
  // change together.
  return qy * qx * qz;
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return {1, 0, 0, 0};
  const glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  // The cross product vanishes when up is parallel to forward. With both along y, this fallback
  // gives r = (-1, 0, 0).
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);
  // Reached when forward lies along z as well, where the first fallback also vanishes.
  if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

glm::vec3 EulerAngles(const glm::quat& rotation) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so r[c][r].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float r12 = m[2][1], r02 = m[2][0], r22 = m[2][2], r10 = m[0][1], r11 = m[1][1];
  // Rounding can push the sine just past 1, for which asin returns NaN.
  const float sx = std::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  // r02 and r22 share the factor cos x, as do r10 and r11, so atan2 cancels it. Near 90 degrees of
  // x that factor reaches zero and this way fails.
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(r02, r22);
    z = std::atan2(r10, r11);
  } else {
    // Here y and z turn about the same axis, so y takes the whole turn: Euler(90, 50, 20) comes
    // back as (90, 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Copies the local values only. The copy starts with no parent, no children and a stale matrix;
// World::Instantiate links it afterwards.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::SetLocalPosition(glm::vec3 position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  localRotation_ = rotation;
  MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  MarkDirty();
}

void Transform::SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  localPosition_ = position;
  localRotation_ = rotation;
  // One call for both changes, so the subtree is walked once.
  MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1), localScale_);
    // The call climbs until it meets a clean ancestor. A clean matrix can be trusted to match its
    // ancestors because MarkDirty reaches the whole subtree.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

glm::vec3 Transform::Position() const {
  return glm::vec3(LocalToWorld()[3]);
}

glm::quat Transform::Rotation() const {
  // Composed from the quaternions, not read from the matrix, where scale would be mixed in.
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  // Solves world = parent * local for the local rotation.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  if (parent_) {
    SetLocalPositionAndRotation(parent_->InverseTransformPoint(position),
                                glm::inverse(parent_->Rotation()) * rotation);
  } else {
    SetLocalPositionAndRotation(position, rotation);
  }
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
  return glm::vec3(LocalToWorld() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
  // Undoes rotation only, so scale and position have no effect on the result.
  return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::TransformVector(glm::vec3 vector) const {
  // The w of 0 drops the translation but keeps scale: at (10, 0, 0) with scale 2, (1, 0, 0)
  // becomes (2, 0, 0), while TransformPoint gives (12, 0, 0).
  return glm::vec3(LocalToWorld() * glm::vec4(vector, 0));
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
  const glm::vec3 forward = target - Position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::dot(forward, forward) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);
  if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::Rotate(glm::vec3 degrees) {
  // Multiplying on the right makes the turn happen about the object's own axes.
  SetLocalRotation(localRotation_ * Euler(degrees));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // no cycles
  // World values must be read before Detach, while the old parent still contributes to them.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1);
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation;
    localScale_ = scale / glm::max(parentScale, glm::vec3(1e-9f));
  }
  MarkDirty();
  if (World::Exists()) World::Current().ActivationChanged(gameObject);
}

// Leaves the matrix and version alone; SetParent marks them itself once the new parent is in
// place.
void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const auto head = path.substr(0, slash);
  for (auto* child : children_) {
    if (child->gameObject.name != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name: for "a/b", when the first "a" has no "b", the search goes on to
    // the next "a".
    if (auto* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C.
  // SetAsLastSibling relies on the clamp to turn its huge index into the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  MarkDirty();
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so a transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

std::uint64_t Transform::Version() const {
  return version_;
}

void Transform::MarkDirty() {
  dirty_ = true;
  version_ = ++lastVersion;
  // There is no early exit for a child already dirty, since its version must still advance for
  // caches that compare it.
  for (auto* child : children_) child->MarkDirty();
}

}  // namespace engine
