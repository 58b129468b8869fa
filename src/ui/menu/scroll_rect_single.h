// A list that steps a fixed distance at a time: each Next moves the content on by one
// `scrollOffset` and each Prev back by one, eased over the scene's scroll time, between the
// first position and `numElements` steps on.
#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace Zentri {

class ScrollRectSingle : public engine::Component {
 public:
  /// The moving content.
  engine::Ref<engine::Transform> contentRect;
  /// How far one step moves the content.
  glm::vec3 scrollOffset{0, 200, 0};
  /// The steps there are from the first position: positions run from 0 to `numElements`.
  int numElements = 0;
  int curIndex = 0;
  /// Set from the scene for a frame to step once that way.
  bool NEXT = false;
  bool PREV = false;

  void Next();
  void Prev();
  bool CanNext() const { return curIndex < numElements; }
  bool CanPrev() const { return curIndex > 0; }

  void Update() override;

 private:
  void MoveBy(glm::vec3 offset);

  /// Where the content goes, so that quick steps add up to whole steps.
  glm::vec3 target_{0};
  engine::Tween move_;
};

}  // namespace Zentri
