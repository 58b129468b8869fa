/*
 * Builds the editors' controls from engine components, styled with the current theme. Each builder
 * creates a child object with a RectTransform, adds its graphic, layout and behaviour, and returns
 * a reference the caller can adjust further. Placement works in two ways: Area pins an object to
 * its parent by anchors, while Row, Column and Slot leave position and size to layout groups.
 * Colours are read when a control is built, and nothing here recolours one that already exists.
 */
#include "scenes/editors/editor_kit.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/theme.h"

namespace Zentri::EditorKit {

namespace {

const Kit::Palette& P() {
  return Kit::Theme::Current().palette;
}

// The RectTransform is added here for every builder; Area dereferences it without a check.
engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
  auto& child = engine::World::Current().CreateObject(name, &parent.transform);
  child.AddComponent<engine::RectTransform>();
  return child;
}

// Minimum and preferred size are equal, so the object holds this size and grows only by its
// flexible share.
engine::LayoutElement& Sized(engine::GameObject& object, glm::vec2 size, glm::vec2 flexible) {
  auto& layout = object.AddComponent<engine::LayoutElement>();
  layout.minWidth = layout.preferredWidth = size.x;
  layout.minHeight = layout.preferredHeight = size.y;
  layout.flexibleWidth = flexible.x;
  layout.flexibleHeight = flexible.y;
  return layout;
}

// The size also picks the typeface: from kHeading upward the display font, below it the body font.
engine::Text& Styled(engine::GameObject& object, const std::string& text, float size,
                     glm::vec4 colour) {
  auto& label = object.AddComponent<engine::Text>();
  auto& settings = label.EditSettings();
  settings.font = size >= kHeading ? engine::FontFamily::Display : engine::FontFamily::Body;
  settings.fontSize = size;
  settings.alignment = engine::TextAnchor::MiddleLeft;
  settings.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
  // A negative red is no real colour and stands for the theme's text colour.
  label.SetColor(colour.r < 0 ? P().text : colour);
  // Text takes no pointer hits, so a press on a label reaches the control behind it.
  label.raycastTarget = false;
  label.SetText(text);
  return label;
}

}  // namespace

glm::vec4 Backdrop() {
  return P().backdrop;
}
// The palette's own alpha is dropped, so this panel colour is opaque.
glm::vec4 PanelColour() {
  return glm::vec4(glm::vec3(P().panel), 1);
}
glm::vec4 Raised() {
  return P().raised;
}
glm::vec4 Line() {
  return P().line;
}
glm::vec4 TextColour() {
  return P().text;
}
glm::vec4 Muted() {
  return P().mutedText;
}
glm::vec4 Accent() {
  return P().accent;
}
glm::vec4 OnAccent() {
  return P().onAccent;
}
glm::vec4 LeftHand() {
  return P().leftHand;
}
glm::vec4 RightHand() {
  return P().rightHand;
}

// Packs a linear colour as 0xRRGGBBAA, with the sRGB curve applied to red, green and blue but not
// to alpha. Linear (1, 0.5, 0, 1) becomes 0xFFBC00FF, since 0.5 encodes to 188.
std::uint32_t Packed(glm::vec4 linear) {
  const auto channel = [](float c) {
    // Without the clamp, a value above 1 would exceed eight bits and spill into the neighbouring
    // channel.
    c = std::clamp(c, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return static_cast<std::uint32_t>(std::lround(s * 255));
  };
  const auto alpha =
      static_cast<std::uint32_t>(std::lround(std::clamp(linear.a, 0.0f, 1.0f) * 255));
  return channel(linear.r) << 24 | channel(linear.g) << 16 | channel(linear.b) << 8 | alpha;
}

// Creates a root object with no parent. The raycaster is what lets controls below this canvas
// receive the pointer.
engine::GameObject& ScreenCanvas(const std::string& name, int sortingOrder) {
  auto& object = engine::World::Current().CreateObject(name);
  object.AddComponent<engine::RectTransform>();
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = sortingOrder;
  object.AddComponent<engine::GraphicRaycaster>();
  return object;
}

engine::GameObject& Area(const std::string& name, engine::GameObject& parent, glm::vec2 anchorMin,
                         glm::vec2 anchorMax, glm::vec2 offsetMin, glm::vec2 offsetMax) {
  auto& object = Child(name, parent);
  auto& rect = *object.GetComponent<engine::RectTransform>();
  // The offsets are distances from the anchors, so those come first. Anchors {0, 0} and {1, 1}
  // with offsets {10, 0} and {-10, 0} fill the parent except for 10 units at the left and right.
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return object;
}

// Adds a new Image on each call, so an object that is already painted needs a child for a second
// layer, as Toggle does for its frame.
engine::Image& Paint(engine::GameObject& object, glm::vec4 colour, float radius) {
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(colour);
  image.SetCornerRadius(radius);
  return image;
}

engine::GameObject& Slot(const std::string& name, engine::GameObject& parent, glm::vec2 size,
                         glm::vec2 flexible) {
  auto& object = Child(name, parent);
  Sized(object, size, flexible);
  return object;
}

// Children keep their own widths and gather at the left; spare room goes just to those with a
// flexible width.
engine::GameObject& Row(const std::string& name, engine::GameObject& parent, float gap,
                        float padding) {
  auto& object = Child(name, parent);
  auto& group = object.AddComponent<engine::HorizontalLayoutGroup>();
  group.spacing = gap;
  group.padding = {padding, padding, padding, padding};
  group.childForceExpandWidth = false;
  group.childForceExpandHeight = false;
  group.childAlignment = engine::TextAnchor::MiddleLeft;
  return object;
}

// Unlike Row, it stretches its children across the full width, while their heights stay their own.
engine::GameObject& Column(const std::string& name, engine::GameObject& parent, float gap,
                           float padding) {
  auto& object = Child(name, parent);
  auto& group = object.AddComponent<engine::VerticalLayoutGroup>();
  group.spacing = gap;
  group.padding = {padding, padding, padding, padding};
  group.childForceExpandWidth = true;
  group.childForceExpandHeight = false;
  group.childAlignment = engine::TextAnchor::UpperLeft;
  return object;
}

engine::Text& Label(engine::GameObject& parent, const std::string& text, float size,
                    glm::vec4 colour) {
  return Styled(Child("Label", parent), text, size, colour);
}

engine::Text& RowLabel(engine::GameObject& row, const std::string& text, float width, float size,
                       glm::vec4 colour) {
  auto& object = Child("Label", row);
  auto& label = Styled(object, text, size, colour);
  // A positive width fixes the column, so labels in rows below each other line up; the height
  // follows the font, 32 for a size of 20. With zero the text sizes itself.
  if (width > 0) {
    label.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    Sized(object, {width, size * 1.6f}, {0, 0});
  }
  return label;
}

engine::Button& Button(engine::GameObject& parent, const std::string& name,
                       const std::string& label, Style style, float width) {
  auto& object = Child(name, parent);
  // A style other than Primary or Quiet gets the raised colour. Quiet differs at rest only, as it
  // shares the raised hover colour.
  const glm::vec4 base = style == Style::Primary ? P().accent
                         : style == Style::Quiet ? P().panel
                                                 : P().raised;
  const glm::vec4 hover = style == Style::Primary ? P().accentHover : P().raisedHover;
  auto& face = Paint(object, glm::vec4(glm::vec3(base), 1), 6);
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = face;
  button.colors = Kit::Theme::Current().Tints(glm::vec4(glm::vec3(base), 1), hover);
  // The group makes the button fit its label: a text 60 wide asks for 60 + 12 + 12 = 84. A
  // positive `width` sets the size instead.
  auto& fit = object.AddComponent<engine::HorizontalLayoutGroup>();
  fit.padding = {12, 12, 0, 0};
  fit.childAlignment = engine::TextAnchor::MiddleCenter;
  fit.childForceExpandWidth = true;
  fit.childForceExpandHeight = true;
  auto& size = object.AddComponent<engine::LayoutElement>();
  size.minHeight = size.preferredHeight = kControlHeight;
  size.flexibleWidth = 0;
  size.flexibleHeight = 0;
  if (width > 0) size.minWidth = size.preferredWidth = width;
  auto& text = Label(object, label, kBody, style == Style::Primary ? P().onAccent : P().text);
  text.EditSettings().alignment = engine::TextAnchor::MiddleCenter;
  // Keeps the caption on one line, where the wrapping set by Styled could break it.
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  return button;
}

engine::InputField& Field(engine::GameObject& parent, const std::string& name, float width,
                          engine::InputField::ContentType type) {
  auto& object = Child(name, parent);
  auto& face = Paint(object, P().backdrop, 5);
  // A width of zero makes the field take the row's spare room; a positive one fixes it.
  Sized(object, {width, kControlHeight}, {width > 0 ? 0.0f : 1.0f, 0});
  auto& field = object.AddComponent<engine::InputField>();
  field.targetGraphic = face;
  field.colors = Kit::Theme::Current().Tints(P().backdrop, P().raised);
  field.contentType = type;
  field.caretColor = P().accent;
  // Partly transparent, so the selection tints the field without hiding what it overlaps.
  field.selectionColor = glm::vec4(glm::vec3(P().accent), 0.35f);
  // The text sits in a child 10 units in from each side, so a field 120 wide leaves 100 for it.
  // The child is placed by anchors, as the field has no layout group.
  auto& textObject = Area("Text", object, {0, 0}, {1, 1}, {10, 0}, {-10, 0});
  auto& text = Styled(textObject, "", kBody, P().text);
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  field.textComponent = text;
  return field;
}

engine::Toggle& Toggle(engine::GameObject& parent, const std::string& name,
                       const std::string& label, float minWidth, engine::ToggleGroup* group,
                       float iconWidth) {
  auto& object = Child(name, parent);
  auto& face = Paint(object, P().raised, 6);
  auto& size = object.AddComponent<engine::LayoutElement>();
  size.minHeight = size.preferredHeight = kControlHeight;
  // Only a minimum, so a longer label can widen the toggle. An icon of 20 and a label of 50 need
  // 10 + 20 + 6 + 50 + 12 = 98; a minimum of 120 would win over that.
  size.minWidth = minWidth;
  size.flexibleWidth = size.flexibleHeight = 0;
  auto& toggle = object.AddComponent<engine::Toggle>();
  toggle.targetGraphic = face;
  toggle.colors = Kit::Theme::Current().Tints(P().raised, P().raisedHover);
  // The label (and an icon before it) size the toggle; an accent frame says which is on.
  auto& fit = object.AddComponent<engine::HorizontalLayoutGroup>();
  fit.padding = {10, 12, 0, 0};
  fit.spacing = 6;
  fit.childAlignment = engine::TextAnchor::MiddleCenter;
  fit.childForceExpandWidth = false;
  fit.childForceExpandHeight = false;
  auto& on = Area("On", object, {0, 0}, {1, 1});
  // Without this the layout group would place the frame in line with the icon and label, instead
  // of letting it cover the whole toggle.
  on.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& frame = Paint(on, glm::vec4(glm::vec3(P().accent), 0.3f), 6);
  // The frame covers the face, so it must let the pointer through to it.
  frame.raycastTarget = false;
  toggle.graphic = frame;
  // Created after the frame and before the label, because the order of children sets both the
  // order in the row and what is drawn on top.
  if (iconWidth > 0) Slot("Icon", object, {iconWidth, iconWidth});
  auto& text = Label(object, label, kBody, P().text);
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  // Without a group the toggle switches on its own, independent of its neighbours.
  if (group) toggle.SetGroup(group);
  return toggle;
}

}  // namespace Zentri::EditorKit
