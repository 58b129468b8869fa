/*
 * The arrow handlers change only `offsetX`; Update turns it each frame into the arrows' visibility
 * and a target x, and glides the content there. The glide needs `contentTransform`, which Count
 * fills in a frame after enabling.
 */
#include "ui/menu/panel_stepper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "ui/menu/local_place.h"

namespace Zentri {

namespace {

constexpr float kGlideRate = 10;
constexpr float kAtRest = 2;

}  // namespace

float StepperRestX(int offsetX, float elementWidth) {
  // The content moves left as the offset grows: offset 2 at width 480 rests at -960.
  return elementWidth * static_cast<float>(-offsetX);
}

float StepperGlide(float x, float restX, float deltaTime) {
  if (std::abs(x - restX) <= kAtRest) return x;
  // The clamp keeps a long frame from overshooting: 0.05 s covers half of the distance, 0.1 s or
  // more all of it.
  return x + (restX - x) * std::clamp(deltaTime * kGlideRate, 0.0f, 1.0f);
}

void PanelStepper::OnEnable() {
  if (elementCount == 0) StartRoutine(Count());
}

engine::Routine PanelStepper::Count() {
  co_await engine::NextFrame();  // the strip's elements have been made by then
  // A strip found empty is counted again at its next enabling; without this flag its arrows would
  // be wired twice and step two elements per press.
  if (!wired_) {
    if (auto* prev = _scrollArrowPrev.Get()) prev->onClick.Add(*this, &PanelStepper::PrevSnap);
    if (auto* next = _scrollArrowNext.Get()) next->onClick.Add(*this, &PanelStepper::NextSnap);
    wired_ = true;
  }
  auto* content = _contentRect.Get();
  elementCount = content ? std::max(0, content->ChildCount() - 1) : 0;
  offsetX = 0;
  contentTransform = _contentRect;
}

void PanelStepper::Update() {
  if (auto* prev = _scrollArrowPrev.Get()) prev->gameObject.SetActive(offsetX > 0);
  if (auto* next = _scrollArrowNext.Get()) {
    // With seven elements the offset runs from 0 to 3, and this arrow hides at 3.
    next->gameObject.SetActive(offsetX < elementCount - kStepperVisible);
  }
  auto* content = contentTransform.Get();
  if (!content) return;
  glm::vec3 place = LocalPlace(*content);
  const float x =
      StepperGlide(place.x, StepperRestX(offsetX, elementWidth), engine::Time().deltaTime);
  if (x == place.x) return;
  place.x = x;
  SetLocalPlace(*content, place);
}

void PanelStepper::NextSnap() {
  if (offsetX < elementCount - kStepperVisible) ++offsetX;
}

void PanelStepper::PrevSnap() {
  if (offsetX > 0) --offsetX;
}

}  // namespace Zentri
