// What an event carries to its handlers: the base (who sent it, whether it was used), a
// pointer's state (where it is, what it pressed, drags and hovers), and a navigation move.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class BaseInputModule;
class BaseRaycaster;
class Camera;
class EventSystem;

/// One thing a raycaster found under a pointer.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0;
  /// The order in which it was found.
  float index = 0;
  /// The graphic's draw depth, for graphic raycasters.
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  glm::vec3 worldPosition{0};
  glm::vec3 worldNormal{0};
  glm::vec2 screenPosition{0};
  int displayIndex = 0;

  bool IsValid() const;
  void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem& eventSystem) : eventSystem_(&eventSystem) {}
  virtual ~BaseEventData() = default;

  /// A handler that takes the event marks it used, and others may leave it alone.
  void Use() { used_ = true; }
  bool Used() const { return used_; }
  virtual void Reset() { used_ = false; }

  EventSystem& GetEventSystem() const { return *eventSystem_; }
  BaseInputModule* CurrentInputModule() const;
  GameObject* SelectedObject() const;
  void SetSelectedObject(GameObject* object);

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
 public:
  explicit PointerEventData(EventSystem& eventSystem) : BaseEventData(eventSystem) {}

  /// The object the pointer is over, and every object it entered up to the common ancestor.
  Ref<GameObject> pointerEnter;
  std::vector<Ref<GameObject>> hovered;
  /// What the last press reached even without a press handler, and the last pressed object.
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  int pointerId = -1;
  /// In screen pixels, origin bottom-left.
  glm::vec2 position{0};
  glm::vec2 delta{0};
  glm::vec2 pressPosition{0};
  /// Unscaled seconds of the last press, and how many presses in a row came close together.
  double clickTime = 0;
  int clickCount = 0;
  glm::vec2 scrollDelta{0};
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  /// The object that took the press; setting another remembers this one as lastPress.
  GameObject* PointerPress() const { return pointerPress_.Get(); }
  void SetPointerPress(GameObject* object);

  bool IsPointerMoving() const { return glm::dot(delta, delta) > 0; }
  bool IsScrolling() const { return glm::dot(scrollDelta, scrollDelta) > 0; }
  Camera* EnterEventCamera() const;
  Camera* PressEventCamera() const;

  virtual std::string ToString() const;

 private:
  Ref<GameObject> pointerPress_;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
 public:
  explicit AxisEventData(EventSystem& eventSystem) : BaseEventData(eventSystem) {}
  glm::vec2 moveVector{0};
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
