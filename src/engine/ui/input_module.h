// Input modules turn a device into the toolkit's events. The base gives every module the event
// data, hover handling and its input source; the pointer module adds the per-pointer records,
// the three-button mouse state and the press, drag and release rules that mice and laser
// pointers share.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/base_input.h"
#include "engine/ui/base_raycaster.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"

namespace engine {

class BaseInputModule : public Component {
 public:
  /// Reads input from here instead of the window, when set (tests, other devices).
  BaseInput* inputOverride = nullptr;
  BaseInput& Input();

  virtual void Process() = 0;
  virtual bool IsModuleSupported() { return true; }
  /// Whether this module wants to take over input now.
  virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
  virtual void DeactivateModule() {}
  virtual void ActivateModule() {}
  /// Runs for every module each tick, current or not.
  virtual void UpdateModule() {}
  virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }

  EventSystem& GetEventSystem() const { return EventSystem::Current(); }

  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
  static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Sends exit to what the pointer leaves and enter to what it now is over, up to the first
  /// object both share.
  void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);
  AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
  BaseEventData& GetBaseEventData();

  std::vector<RaycastResult> raycastResultCache;

 private:
  std::unique_ptr<AxisEventData> axisEventData_;
  std::unique_ptr<BaseEventData> baseEventData_;
};

/// How a button changed during one frame.
enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

struct MouseButtonEventData {
  FramePressState buttonState = FramePressState::NotChanged;
  PointerEventData* buttonData = nullptr;
  bool PressedThisFrame() const {
    return buttonState == FramePressState::Pressed ||
           buttonState == FramePressState::PressedAndReleased;
  }
  bool ReleasedThisFrame() const {
    return buttonState == FramePressState::Released ||
           buttonState == FramePressState::PressedAndReleased;
  }
};

/// The left, right and middle buttons of one mouse for one tick.
class MouseState {
 public:
  bool AnyPressesThisFrame() const;
  bool AnyReleasesThisFrame() const;
  const MouseButtonEventData& GetButtonState(InputButton button) const;
  void SetButtonState(InputButton button, FramePressState state, PointerEventData& data);

 private:
  MouseButtonEventData buttons_[3];
};

class PointerInputModule : public BaseInputModule {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  bool IsPointerOverGameObject(int pointerId) override;
  /// Whether a pointer pressed at `pressPosition` and now at `position` has moved far enough
  /// to drag.
  static bool ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 position, float threshold,
                              bool useDragThreshold);

 protected:
  /// The record for `id`; true when it was made now.
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(PointerEventData& data);
  PointerEventData* GetLastPointerEventData(int id);
  /// The state of the real mouse: position, scroll and its three buttons, raycast.
  virtual MouseState& GetMousePointerEventData(int id = 0);
  FramePressState StateForMouseButton(int button);
  void CopyFromTo(const PointerEventData& from, PointerEventData& to);

  virtual void ProcessMove(PointerEventData& pointerEvent);
  virtual void ProcessDrag(PointerEventData& pointerEvent);
  /// The press and release rules: down, click with its count, potential drag, up, drop, end drag.
  void ProcessMousePress(const MouseButtonEventData& data);
  void ReleaseMouse(PointerEventData& pointerEvent, GameObject* currentOverGo);
  /// Sends exit for every pointer, forgets them and clears the selection.
  void ClearSelection();
  /// Clears the selection when a press lands on something that would not be selected.
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
  /// Sends update-selected to the selection; true when a handler used it.
  bool SendUpdateEventToSelectedObject();

  std::map<int, std::unique_ptr<PointerEventData>> pointerData;
  MouseState mouseState;
};

}  // namespace engine
