// Where an object is: a position, rotation and scale relative to its parent, and the world
// matrix that follows from them. Space is left-handed: x right, y up, z forward, in metres.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine {

/// A rotation from Euler angles in degrees, applied about z, then x, then y.
glm::quat Euler(float x, float y, float z);
inline glm::quat Euler(glm::vec3 degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}
/// The Euler angles of a rotation, each in [0, 360).
glm::vec3 EulerAngles(const glm::quat& rotation);
/// A rotation whose forward (z) is `forward` and whose up leans towards `up`; none for a zero
/// forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up);

class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  glm::vec3 LocalPosition() const { return localPosition_; }
  glm::quat LocalRotation() const { return localRotation_; }
  glm::vec3 LocalScale() const { return localScale_; }
  glm::vec3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(glm::vec3 scale);
  void SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  /// The scale in world space, ignoring any skew from rotated parents.
  glm::vec3 LossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(glm::vec3 point) const;
  glm::vec3 InverseTransformPoint(glm::vec3 point) const;
  glm::vec3 TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }
  glm::vec3 InverseTransformDirection(glm::vec3 direction) const;
  glm::vec3 TransformVector(glm::vec3 vector) const;

  /// Turns so that forward points at `target`, with `up` as near to up as it can be.
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
  /// Rotates by Euler angles in degrees about the object's own axes.
  void Rotate(glm::vec3 degrees);

  Transform* Parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the object keeps its place in the world.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& Child(int index) const { return *children_.at(index); }
  const std::vector<Transform*>& Children() const { return children_; }
  /// The direct child with that name, or with a "/"-separated path of names below this one.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;

  /// Grows whenever this transform or one above it moves; caches compare it.
  std::uint64_t Version() const;

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void Detach();

  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable glm::mat4 localToWorld_{1};
  mutable bool dirty_ = true;
  mutable std::uint64_t version_ = 1;
};

}  // namespace engine
