/*
 * Formats a laser's pointer event as labelled lines of rich text, with the world ray and the swipe
 * start beside the toolkit's own fields and objects given by name.
 */
#include "vr/pointer/cp_ui_pointer_event_data.h"

#include <fmt/format.h>

namespace Vorta {
namespace {

// Null gives an empty string, so an event with nothing entered, pressed or dragged still formats,
// with a blank after that label.
std::string NameOf(const engine::GameObject* object) {
  return object ? object->name : "";
}

}  // namespace

std::string CPUIPointerEventData::ToString() const {
  return fmt::format(
      "<b>Position</b>: ({}, {})\n<b>delta</b>: ({}, {})\n<b>eligibleForClick</b>: {}\n"
      "<b>pointerEnter</b>: {}\n<b>pointerPress</b>: {}\n<b>lastPointerPress</b>: {}\n"
      "<b>pointerDrag</b>: {}\n<b>worldSpaceRay</b>: Origin: ({}, {}, {}), Dir: ({}, {}, {})\n"
      "<b>swipeStart</b>: ({}, {})\n<b>Use Drag Threshold</b>: {}",
      position.x, position.y, delta.x, delta.y, eligibleForClick, NameOf(pointerEnter.Get()),
      NameOf(PointerPress()), NameOf(lastPress.Get()), NameOf(pointerDrag.Get()),
      worldSpaceRay.origin.x, worldSpaceRay.origin.y, worldSpaceRay.origin.z,
      worldSpaceRay.direction.x, worldSpaceRay.direction.y, worldSpaceRay.direction.z, swipeStart.x,
      swipeStart.y, useDragThreshold);
}

}  // namespace Vorta
