/*
 * Builds desktop menu widgets as game objects: a builder makes a named child, adds its graphic,
 * layout and control components, sets them from the theme's desk scale and palette, and returns a
 * reference the caller may adjust further. A screen starts at a canvas, areas divide it by
 * anchors, and rows and columns arrange the controls inside. Larger pieces reuse smaller ones, so
 * a list row is an altered button and the pager's controls are two buttons around a label. No
 * state is kept here between calls. Children are made in the order in which they should stand in
 * their row or column.
 */
#include "scenes/kit/desk.h"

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
#include "scenes/kit/pager.h"
#include "scenes/kit/parts.h"

namespace Kit::Desk {

using Parts::Child;
using Parts::T;

namespace {

// Minimum and preferred size get the same value, so the object asks for exactly `size` and grows
// only by its flexible weights. A size of {0, 30} with flexible {1, 0} asks for no width of its
// own and takes a share of what is left over. It adds a LayoutElement, so call it once per object.
engine::LayoutElement& Sized(engine::GameObject& object, glm::vec2 size, glm::vec2 flexible) {
  auto& layout = object.AddComponent<engine::LayoutElement>();
  layout.minWidth = layout.preferredWidth = size.x;
  layout.minHeight = layout.preferredHeight = size.y;
  layout.flexibleWidth = flexible.x;
  layout.flexibleHeight = flexible.y;
  return layout;
}

// The theme's text style comes first, then the desk's font size and left alignment overwrite it; a
// caller that wants centred text must set the alignment afterwards. A negative red, as in the
// default glm::vec4(-1), means that no colour was given and leaves the one StyledText chose.
engine::Text& Styled(engine::GameObject& object, const std::string& text, TextRole role,
                     glm::vec4 colour) {
  auto& label = Parts::StyledText(object, text, role);
  auto& settings = label.EditSettings();
  settings.fontSize = Scale().FontSize(role);
  settings.alignment = engine::TextAnchor::MiddleLeft;
  if (colour.r >= 0) label.SetColor(colour);
  return label;
}

/// A face for a control with the theme's tints, and the label (and icon) muting while it
/// cannot be used.
engine::Image& ControlFace(engine::GameObject& object, ButtonStyle style,
                           engine::Selectable& control) {
  // The painted face becomes the control's target graphic, so the tints act on the same image that
  // shows the style's colour. Both come from the same `style` and have to stay matched.
  auto& face = Paint(object, Parts::Face(style), Scale().radius);
  control.targetGraphic = face;
  control.colors = Parts::Tints(style);
  return face;
}

// A negative gap stands for the scale's gap, while 0 really puts the children edge to edge. Forced
// expansion is off so that children keep the sizes they ask for; a caller that wants otherwise
// changes the group after this call.
void Lay(engine::HorizontalOrVerticalLayoutGroup& group, float gap, float padding) {
  group.spacing = gap < 0 ? Scale().gap : gap;
  group.padding = {padding, padding, padding, padding};
  group.childForceExpandWidth = false;
  group.childForceExpandHeight = false;
  group.childAlignment = engine::TextAnchor::MiddleLeft;
}

// Records the label's colour as it is at the moment of the call, so the label must have its final
// colour by then. Button therefore calls this last.
void MutedWhileUnusable(engine::Selectable& control, engine::Text& label) {
  auto& look = control.gameObject.AddComponent<Parts::DisabledLook>();
  look.control = engine::Ref<engine::Selectable>(control);
  look.label = engine::Ref<engine::Graphic>(label);
  look.labelColour = label.Color();
}

}  // namespace

const DeskScale& Scale() {
  return T().desk;
}

const Palette& Colours() {
  return T().palette;
}

glm::vec4 Face() {
  return glm::vec4(glm::vec3(Colours().panel), 1);
}

engine::GameObject& ScreenCanvas(const std::string& name, int sortingOrder, bool clickable) {
  auto& object = engine::World::Current().CreateObject(name);
  object.AddComponent<engine::RectTransform>();
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = sortingOrder;
  if (clickable) object.AddComponent<engine::GraphicRaycaster>();
  return object;
}

// `offsetMax` is measured from the upper right anchor, so an inset on that side is negative: Field
// passes {10, 0} and {-10, 0} to keep 10 pixels free at the left and right.
engine::GameObject& Area(const std::string& name, engine::GameObject& parent, glm::vec2 anchorMin,
                         glm::vec2 anchorMax, glm::vec2 offsetMin, glm::vec2 offsetMax) {
  auto& object = Child(name, parent);
  auto& rect = *object.GetComponent<engine::RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return object;
}

// Adds a new Image on each call, so an object is painted once; to recolour it later, use the
// returned image.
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

engine::GameObject& Row(const std::string& name, engine::GameObject& parent, float gap,
                        float padding) {
  auto& object = Child(name, parent);
  Lay(object.AddComponent<engine::HorizontalLayoutGroup>(), gap, padding);
  return object;
}

engine::GameObject& Column(const std::string& name, engine::GameObject& parent, float gap,
                           float padding) {
  auto& object = Child(name, parent);
  auto& group = object.AddComponent<engine::VerticalLayoutGroup>();
  Lay(group, gap, padding);
  // A column's children take its width; a row's keep their own.
  group.childForceExpandWidth = true;
  // Set after Lay, which would put the alignment back to the middle left: a column fills from its
  // top.
  group.childAlignment = engine::TextAnchor::UpperLeft;
  return object;
}

engine::Text& Label(engine::GameObject& parent, const std::string& text, TextRole role,
                    glm::vec4 colour) {
  return Styled(Child("Label", parent), text, role, colour);
}

engine::Text& RowLabel(engine::GameObject& row, const std::string& text, float width, TextRole role,
                       glm::vec4 colour) {
  auto& object = Child("Label", row);
  auto& label = Styled(object, text, role, colour);
  // Without a width no LayoutElement is added and the text's own size decides. With one, the
  // height is fixed too, at 1.6 times the font size: a 20 pixel font gives a 32 pixel row.
  if (width > 0) Sized(object, {width, Scale().FontSize(role) * 1.6f}, {0, 0});
  return label;
}

engine::Button& Button(engine::GameObject& parent, const std::string& name,
                       const std::string& label, ButtonStyle style, float width) {
  auto& object = Child(name, parent);
  auto& button = object.AddComponent<engine::Button>();
  ControlFace(object, style, button);
  auto& fit = object.AddComponent<engine::HorizontalLayoutGroup>();
  fit.padding = {12, 12, 0, 0};
  fit.childAlignment = engine::TextAnchor::MiddleCenter;
  // Stretches the label over the button's padded width. ListRow depends on this: with the label
  // that wide, changing its alignment is enough to move the text to the left.
  fit.childForceExpandWidth = true;
  fit.childForceExpandHeight = true;
  auto& size = object.AddComponent<engine::LayoutElement>();
  size.minHeight = size.preferredHeight = Scale().controlHeight;
  size.flexibleWidth = 0;
  size.flexibleHeight = 0;
  // With a width of 0 the LayoutElement sets no width, which leaves it to the layout group around
  // the label.
  if (width > 0) size.minWidth = size.preferredWidth = width;
  auto& text = Label(object, label, TextRole::Body,
                     style == ButtonStyle::Primary ? Colours().onAccent : Colours().text);
  text.EditSettings().alignment = engine::TextAnchor::MiddleCenter;
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  if (style == ButtonStyle::Primary) text.EditSettings().bold = true;
  MutedWhileUnusable(button, text);
  return button;
}

engine::Button& ListRow(engine::GameObject& list, const std::string& name,
                        const std::string& text) {
  auto& button = Button(list, name, text, ButtonStyle::Secondary);
  if (auto* label = LabelOf(button.gameObject)) label->SetAlignment(engine::TextAnchor::MiddleLeft);
  // Button has just set this weight to 0, so it is raised only after the button is built.
  button.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  return button;
}

// Takes the Text that the search through the control finds, which is the label as long as the
// control holds no other Text. The result is a pointer because there may be none, so test it as
// ListRow does.
engine::Text* LabelOf(engine::GameObject& control) {
  return control.GetComponentInChildren<engine::Text>();
}

engine::InputField& Field(engine::GameObject& parent, const std::string& name, float width,
                          engine::InputField::ContentType type) {
  auto& object = Child(name, parent);
  auto& face = Paint(object, Colours().backdrop, Scale().radius - 1);
  // A given width is fixed with weight 0; a width of 0 gets weight 1 and takes what the row
  // leaves. The height stays at the control height either way.
  Sized(object, {width, Scale().controlHeight}, {width > 0 ? 0.0f : 1.0f, 0});
  auto& field = object.AddComponent<engine::InputField>();
  field.targetGraphic = face;
  // The tints start from the same backdrop colour the face was painted with, so change the two
  // together.
  field.colors = T().Tints(Colours().backdrop, Colours().raised);
  field.contentType = type;
  field.caretColor = Colours().accent;
  field.selectionColor = glm::vec4(glm::vec3(Colours().accent), 0.35f);
  // The text sits in a child that follows the field's size through its anchors, since the field
  // itself has no layout group to place it.
  auto& textObject = Area("Text", object, {0, 0}, {1, 1}, {10, 0}, {-10, 0});
  auto& text = Styled(textObject, "", TextRole::Body, Colours().text);
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  field.textComponent = text;
  return field;
}

engine::Toggle& Toggle(engine::GameObject& parent, const std::string& name,
                       const std::string& label, float minWidth, engine::ToggleGroup* group,
                       float iconWidth) {
  auto& object = Child(name, parent);
  auto& toggle = object.AddComponent<engine::Toggle>();
  ControlFace(object, ButtonStyle::Secondary, toggle);
  auto& size = object.AddComponent<engine::LayoutElement>();
  size.minHeight = size.preferredHeight = Scale().controlHeight;
  size.minWidth = minWidth;
  size.flexibleWidth = size.flexibleHeight = 0;
  // The label (and an icon before it) size the toggle; an accent frame says which is on.
  auto& fit = object.AddComponent<engine::HorizontalLayoutGroup>();
  fit.padding = {10, 12, 0, 0};
  fit.spacing = 6;
  fit.childAlignment = engine::TextAnchor::MiddleCenter;
  fit.childForceExpandWidth = false;
  fit.childForceExpandHeight = false;
  auto& on = Area("On", object, {0, 0}, {1, 1});
  // The frame must cover the whole toggle by its anchors. Without this the layout group would give
  // it a place beside the icon and the label.
  on.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& frame = Paint(on, glm::vec4(glm::vec3(Colours().accent), 0.3f), Scale().radius);
  // The frame lies over the whole face, so it must not take the mouse hits meant for the toggle.
  frame.raycastTarget = false;
  toggle.graphic = frame;
  // Made before the label so that it stands to the left of it. The slot is left empty for the
  // caller to fill.
  if (iconWidth > 0) Slot("Icon", object, {iconWidth, iconWidth});
  auto& text = Label(object, label, TextRole::Body, Colours().text);
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  // Joined last, when the toggle already has its graphic. With no group it switches independently
  // of other toggles.
  if (group) toggle.SetGroup(group);
  return toggle;
}

void PagerControls(engine::GameObject& row, Pager& pager) {
  // A little wider than high: a control height of 30 gives buttons 36 wide.
  const float side = Scale().controlHeight + 6;
  auto& previous = Button(row, "PreviousPage", "<", ButtonStyle::Secondary, side);
  previous.onClick.Add(pager, &Pager::Down);
  // The fixed width keeps the buttons on either side in place when the text grows from "1/1" to
  // "10/12". The pager keeps the label, so this row holds the text that belongs to it.
  pager.label = RowLabel(row, "1/1", 56);
  pager.label->SetAlignment(engine::TextAnchor::MiddleCenter);
  auto& next = Button(row, "NextPage", ">", ButtonStyle::Secondary, side);
  next.onClick.Add(pager, &Pager::Up);
}

}  // namespace Kit::Desk
