// A strip that shows four of its elements at a time and steps one element along per arrow press;
// the content glides to its place, and each arrow shows only while there is more that way.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Zentri {

/// How many elements a stepper shows at once.
inline constexpr int kStepperVisible = 4;

/// Where the content stands at rest on `offsetX`.
float StepperRestX(int offsetX, float elementWidth);
/// One frame's glide from `x` towards `restX`: it stops within 2 units, and otherwise covers
/// `deltaTime` x 10 of the way.
float StepperGlide(float x, float restX, float deltaTime);

class PanelStepper : public engine::Component {
 public:
  /// Set once the strip has counted its elements: the content's children less the template.
  int elementCount = 0;
  /// The first element shown.
  int offsetX = 0;
  float elementWidth = 480;
  engine::Ref<engine::Transform> contentTransform;
  engine::Ref<engine::Button> _scrollArrowPrev;
  engine::Ref<engine::Button> _scrollArrowNext;
  /// The moving content whose children are the elements.
  engine::Ref<engine::Transform> _contentRect;

  void NextSnap();
  void PrevSnap();

  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Count();
  bool wired_ = false;
};

}  // namespace Zentri
