// The base of every control: whether it can be used, the state it shows (normal, highlighted,
// pressed, selected, disabled) as a colour on its target graphic, and navigation between
// controls with the arrow keys.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ColorBlock {
  glm::vec4 normalColor{1, 1, 1, 1};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
  glm::vec4 pressedColor{0.6f, 0.6f, 0.6f, 1};
  glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1};
  glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct Navigation {
  enum class Mode { None, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  Ref<Component> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  Selectable() = default;
  Selectable(const Selectable& other);

  enum class Transition { None, ColorTint };
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Navigation navigation;
  /// The graphic that shows the state; by default a graphic on this object.
  Ref<Graphic> targetGraphic;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Interactable, and no canvas group above forbids it.
  bool IsInteractable() const;
  SelectionState CurrentSelectionState() const;
  /// A pointer is over the control, whether or not it is also the selection.
  bool IsPointerInside() const { return isPointerInside_; }
  /// Makes this the event system's selection.
  void Select();

  /// The nearest control in a direction, for navigation.
  Selectable* FindSelectable(glm::vec3 direction) const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  static const std::vector<Selectable*>& AllSelectables();

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  /// Shows the current state again; `instant` skips the fade.
  void Evaluate(bool instant = false);
  virtual void DoStateTransition(SelectionState state, bool instant);
  bool IsPressed() const { return isPointerInside_ && isPointerDown_; }

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;

 private:
  bool interactable_ = true;
  bool lastInteractable_ = true;
  SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
