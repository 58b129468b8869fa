// The pieces the kit's widgets are made of: plain objects with a rectangle, styled text, fixed
// and filling images. For the kit's own sources; panels use the widgets.
#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"
#include "services/sound/sound_effect_id.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Kit::Parts {

/// Mutes a control's label and icon while it cannot be used, as its face is faded.
class DisabledLook : public engine::Component {
 public:
  engine::Ref<engine::Selectable> control;
  engine::Ref<engine::Graphic> label;
  engine::Ref<engine::Graphic> icon;
  glm::vec4 labelColour{1};
  glm::vec4 iconColour{1};

  void Update() override;

 private:
  bool shownUsable_ = true;
};

/// Slides a switch's knob to the side its toggle stands on, and dims it while off, so a switch
/// reads on or off at a glance from the menu distance.
class SwitchLook : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> knob;
  /// Where the knob stands while off, and how far it travels to on, in canvas units.
  float start = 0;
  float travel = 0;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Place(float position);

  float position_ = -1;  // 0 off, 1 on; -1 before it is first placed
};

const Theme& T();
/// A child with a rectangle.
engine::GameObject& Child(const std::string& name, engine::GameObject& parent);
/// Text in the theme's font, size and colour for its role; it wraps and never catches the ray.
engine::Text& StyledText(engine::GameObject& object, const std::string& text, TextRole role);
/// A child that fills its parent, less `inset` units on each side.
engine::GameObject& Filling(const std::string& name, engine::GameObject& parent, float inset = 0);
/// A button's face in its style, and its tints for hover, press and disabled.
glm::vec4 Face(ButtonStyle style);
engine::ColorBlock Tints(ButtonStyle style);
/// Makes `object` a control (a button or a toggle) on a raised, rounded face of its own that
/// lights in the secondary tints when hovered and pressed.
template <class Control>
Control& OnRaisedFace(engine::GameObject& object);
/// An image that keeps `size` in any layout.
engine::Image& Fixed(engine::GameObject& object, glm::vec2 size, glm::vec4 colour, float radius);
/// A button of the theme: its face, tints, an optional icon and a label that mute when it cannot
/// be used. Without label and with an icon it is square.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& label,
                           std::optional<Icon> icon, ButtonStyle style);

/// Gives the press of `control` a sound of its own instead of the common click.
void PressSound(engine::GameObject& control, Zentri::SoundEffects::SoundEffectId press);

/// A square arrow button in a slot of its own, so that its row keeps its shape when the arrow
/// hides.
engine::Button& ArrowButton(engine::GameObject& row, Icon icon);

}  // namespace Kit::Parts
