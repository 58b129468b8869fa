/*
 * Builds menu panels and their controls in code, taking colours, fonts and spacing from the
 * current Theme. Panel::Create makes a canvas with a column layout; the other Panel methods add
 * children to the panel's object and return either a nested Panel or the new control, to which the
 * caller attaches its handlers. The Parts functions make the pieces these methods share. Children
 * are laid out in the order they are added, and SliderReadout depends on that order. Two
 * components keep looks in step afterwards: DisabledLook mutes the ink of unusable buttons and
 * SwitchLook slides a switch's knob.
 */
#include "scenes/kit/panel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/parts.h"
#include "services/sound/ui_sound_effect_manager.h"
#include "vr/pointer/ui_canvas_control.h"
#include "vr/pointer/ui_raycaster.h"

namespace Kit {

using Zentri::SoundEffects::SoundEffectId;

namespace Parts {

const Theme& T() {
  return Theme::Current();
}

// The RectTransform is added at once because callers such as Filling fetch and dereference it
// straight away.
engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
  auto& child = engine::World::Current().CreateObject(name, &parent.transform);
  child.AddComponent<engine::RectTransform>();
  return child;
}

// Long text wraps to the width it is given and runs on downwards instead of being cut. It is no
// raycast target, so a label on a button leaves the pointer's ray to the button's own face.
engine::Text& StyledText(engine::GameObject& object, const std::string& text, TextRole role) {
  auto& label = object.AddComponent<engine::Text>();
  auto& settings = label.EditSettings();
  settings.font = T().Font(role);
  settings.fontSize = T().FontSize(role);
  settings.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
  label.SetColor(T().TextColour(role));
  label.raycastTarget = false;
  label.SetText(text);
  return label;
}

// Stretches the child over its parent by anchors, so it follows the parent's size. The size delta
// is added to the anchored size: in a 100 x 40 parent an inset of 4 gives 92 x 32.
engine::GameObject& Filling(const std::string& name, engine::GameObject& parent, float inset) {
  auto& object = Child(name, parent);
  auto& rect = *object.GetComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({-2 * inset, -2 * inset});
  return object;
}

// Quiet takes the panel's own colour with alpha forced to 1, so the button blends into the panel
// but is still opaque. The return after the switch serves a value outside the enum.
glm::vec4 Face(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary:
      return T().palette.accent;
    case ButtonStyle::Secondary:
      return T().palette.raised;
    case ButtonStyle::Quiet:
      return glm::vec4(glm::vec3(T().palette.panel), 1);
  }
  return T().palette.raised;
}

engine::ColorBlock Tints(ButtonStyle style) {
  return style == ButtonStyle::Primary ? T().PrimaryTints()
                                       : T().Tints(Face(style), T().palette.raisedHover);
}

// The face must exist before the control, which takes it as the graphic that its colour block
// tints. The caller adds layout, label and behaviour to the returned control.
template <class Control>
Control& OnRaisedFace(engine::GameObject& object) {
  auto& face = object.AddComponent<engine::Image>();
  face.SetColor(T().palette.raised);
  face.SetCornerRadius(T().radii.control);
  auto& control = object.AddComponent<Control>();
  control.targetGraphic = face;
  control.colors = T().SecondaryTints();
  return control;
}
// The template's body is in this source file, so other files can link only to the types
// instantiated here. Using OnRaisedFace with another control type needs another line like these.
template engine::Button& OnRaisedFace<engine::Button>(engine::GameObject&);
template engine::Toggle& OnRaisedFace<engine::Toggle>(engine::GameObject&);

// Minimum equal to preferred and no flexible size mean a layout group has no room to shrink or
// stretch the image. A group that forces its children to expand can still stretch it, which is why
// MakeButton turns that off when there is an icon.
engine::Image& Fixed(engine::GameObject& object, glm::vec2 size, glm::vec4 colour, float radius) {
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(colour);
  image.SetCornerRadius(radius);
  auto& layout = object.AddComponent<engine::LayoutElement>();
  layout.preferredWidth = layout.minWidth = size.x;
  layout.preferredHeight = layout.minHeight = size.y;
  layout.flexibleWidth = layout.flexibleHeight = 0;
  return image;
}

}  // namespace Parts

using namespace Parts;

void DisabledLook::Update() {
  const auto* selectable = control.Get();
  if (!selectable) return;
  const bool usable = selectable->IsInteractable();
  // Colours are written only when usability changes, so a colour set on the label or icon from
  // elsewhere lasts until the next change. To recolour a button for good, set labelColour and
  // iconColour too, since these are what is restored.
  if (usable == shownUsable_) return;
  shownUsable_ = usable;
  const glm::vec4 muted = T().palette.mutedText * glm::vec4(1, 1, 1, 0.7f);
  if (auto* l = label.Get()) l->SetColor(usable ? labelColour : muted);
  if (auto* i = icon.Get()) i->SetColor(usable ? iconColour : muted);
}

void SwitchLook::OnEnable() {
  // A panel that opens shows its switches where they stand, without sliding.
  if (const auto* t = toggle.Get()) Place(t->IsOn() ? 1.0f : 0.0f);
}

void SwitchLook::LateUpdate() {
  const auto* t = toggle.Get();
  if (!t) return;
  constexpr float kSlideSeconds = 0.12f;
  const float target = t->IsOn() ? 1.0f : 0.0f;
  // An exact comparison is enough here: the min and max below clamp the last step onto the target,
  // so the position ends at exactly 0 or 1 and the work stops.
  if (position_ == target) return;
  // Wired after it was enabled: it stands where its toggle does, without sliding there.
  if (position_ < 0) {
    Place(target);
    return;
  }
  // The step is the share of the whole slide that this frame covers: 0.03 s out of 0.12 s moves
  // the knob by 0.25, so a full slide takes four such frames. Unscaled time keeps the slide
  // independent of the game's time scale.
  const float step = static_cast<float>(engine::Time().unscaledDeltaTime) / kSlideSeconds;
  Place(target > position_ ? std::min(target, position_ + step)
                           : std::max(target, position_ - step));
}

// Takes a position from 0 (off) to 1 (on) and sets both the knob's place and its colour from it.
// Only x moves; y stays as the builder left it. At 0.25 the knob is a quarter of `travel` from
// `start` and its colour a quarter of the way from muted to full text.
void SwitchLook::Place(float position) {
  position_ = position;
  auto* image = knob.Get();
  if (!image) return;
  auto& rect = image->GetRectTransform();
  rect.SetAnchoredPosition({start + travel * position, rect.AnchoredPosition().y});
  const glm::vec4 off = T().palette.mutedText;
  const glm::vec4 on = T().palette.text;
  image->SetColor(position >= 1 ? on : off + (on - off) * position);
}

Panel Panel::Create(const std::string& name, glm::vec2 size, const std::string& title,
                    engine::Transform* parent) {
  auto& object = engine::World::Current().CreateObject(name, parent);
  // Inside a scene's build the canvas wakes only later, so its rect is added here.
  object.AddComponent<engine::RectTransform>();
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetMetresPerUnit(kMetresPerUnit);
  // Worked by the laser: hit by its rays, stopping its beam, every control lifting on hover.
  object.AddComponent<Vorta::UIRaycaster>();
  object.AddComponent<Vorta::UICanvasControl>();
  object.GetComponent<engine::RectTransform>()->SetSizeDelta(size);
  auto& face = object.AddComponent<engine::Image>();
  face.SetColor(T().palette.panel);
  face.SetCornerRadius(T().radii.panel);
  auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
  const float pad = T().spacing.panelPadding;
  column.padding = {pad, pad, pad, pad};
  column.spacing = T().spacing.loose;
  column.childForceExpandHeight = false;
  // A height of zero or less means "as tall as the contents": {600, 0} gives a panel 600 wide that
  // grows with its children. With a positive height the size set above stays fixed.
  if (size.y <= 0) {
    object.AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
  }
  Panel panel(object);
  if (!title.empty()) panel.Label(title, TextRole::Display);
  return panel;
}

// Searches upwards, so it also works from a nested row, column or grid, which has no canvas of its
// own.
engine::Canvas* Panel::Canvas() const {
  return object_->GetComponentInParent<engine::Canvas>();
}

Panel Panel::Group(const std::string& name, bool vertical) const {
  auto& object = Child(name, *object_);
  engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
  if (vertical) {
    group = &object.AddComponent<engine::VerticalLayoutGroup>();
  } else {
    group = &object.AddComponent<engine::HorizontalLayoutGroup>();
  }
  group->spacing = T().spacing.normal;
  group->childForceExpandHeight = false;
  // In a column the children are stretched to the full width. In a row they keep their own widths,
  // so that a child with flexible width, such as a setting's name, can take up what is left.
  group->childForceExpandWidth = vertical;
  return Panel(object);
}

Panel Panel::Row(const std::string& name) const {
  return Group(name, false);
}
Panel Panel::Column(const std::string& name) const {
  return Group(name, true);
}

Panel Panel::Grid(const std::string& name, int columns, glm::vec2 cellSize) const {
  auto& object = Child(name, *object_);
  auto& grid = object.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = cellSize;
  grid.spacing = {T().spacing.tight, T().spacing.tight};
  // Only the column count is fixed, and the rows follow from the children: 7 children in 3 columns
  // take 3 rows.
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = columns;
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  return Panel(object);
}

engine::Text& Panel::Label(const std::string& text, TextRole role) const {
  return StyledText(Child("Label", *object_), text, role);
}

engine::Button& Panel::Button(const std::string& label, ButtonStyle style) const {
  return MakeButton(*object_, label, std::nullopt, style);
}

engine::Button& Panel::Button(const std::string& label, Kit::Icon icon, ButtonStyle style) const {
  return MakeButton(*object_, label, icon, style);
}

engine::Image& Panel::IconImage(Kit::Icon icon, float size) const {
  // A size of zero or less falls back to the body font size, so the icon matches text beside it.
  const float side = size > 0 ? size : T().FontSize(TextRole::Body);
  auto& image = Fixed(Child("Icon", *object_), {side, side}, T().palette.text, 0);
  image.SetTexture(IconTexture(icon));
  image.raycastTarget = false;
  return image;
}

// Reuses an override already on the control, so a second call replaces the sound instead of adding
// another component. ArrowButton counts on this when MakeButton has already set one.
void Parts::PressSound(engine::GameObject& control, Zentri::SoundEffects::SoundEffectId press) {
  auto* own = control.GetComponent<Zentri::SoundEffects::UISoundEffectOverride>();
  if (!own) own = &control.AddComponent<Zentri::SoundEffects::UISoundEffectOverride>();
  own->buttonPressOverride = press;
}

// A square slot takes part in the row's layout, and the button is stretched over it by its
// anchors. The button therefore ignores layout, and its own size settings no longer matter. Any
// icon other than Previous or Down gets the forward sound.
engine::Button& Parts::ArrowButton(engine::GameObject& row, Icon icon) {
  auto& slot = Child("ArrowSlot", row);
  auto& size = slot.AddComponent<engine::LayoutElement>();
  size.minWidth = size.preferredWidth = T().ControlHeight();
  size.minHeight = size.preferredHeight = T().ControlHeight();
  size.flexibleWidth = size.flexibleHeight = 0;
  auto& button = MakeButton(slot, "", icon, ButtonStyle::Secondary);
  // Turning a list's pages sounds the way it goes.
  PressSound(button.gameObject, icon == Icon::Previous || icon == Icon::Down
                                    ? SoundEffectId::Kordo_UINavigateBackward
                                    : SoundEffectId::Kordo_UINavigateForward);
  auto& rect = *button.gameObject.GetComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  button.gameObject.GetComponent<engine::LayoutElement>()->ignoreLayout = true;
  return button;
}

// Makes a button from a label, an icon or both. An empty label with an icon makes a square button
// without a text object; an empty label with no icon still gets its text. Comparing the optional
// with Icon::Back is false when there is no icon, so it needs no separate check.
engine::Button& Parts::MakeButton(engine::GameObject& parent, const std::string& label,
                                  std::optional<Icon> icon, ButtonStyle style) {
  const bool iconOnly = label.empty() && icon;
  auto& object = Child(iconOnly ? "IconButton" : label, parent);
  const bool primary = style == ButtonStyle::Primary;
  auto& face = object.AddComponent<engine::Image>();
  face.SetColor(Face(style));
  face.SetCornerRadius(T().radii.control);
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = face;
  button.colors = Tints(style);
  // The label sizes the button: its width plus room on either side.
  auto& fit = object.AddComponent<engine::HorizontalLayoutGroup>();
  const float side = iconOnly ? 0 : T().spacing.loose;
  fit.padding = {side, side, 0, 0};
  fit.spacing = T().spacing.tight + 4;
  fit.childAlignment = engine::TextAnchor::MiddleCenter;
  // Without an icon the label is stretched over the whole button and centres its text there. With
  // one, icon and label keep their own sizes and sit together in the middle.
  fit.childForceExpandWidth = !icon;
  fit.childForceExpandHeight = !icon;  // an icon keeps its square
  auto& size = object.AddComponent<engine::LayoutElement>();
  size.minHeight = T().ControlHeight();
  size.preferredHeight = T().ControlHeight();
  size.flexibleHeight = 0;  // a button keeps its height however tall its panel is
  if (iconOnly) size.minWidth = size.preferredWidth = T().ControlHeight();
  const glm::vec4 ink = primary ? T().palette.onAccent : T().palette.text;
  auto& look = object.AddComponent<DisabledLook>();
  look.control = engine::Ref<engine::Selectable>(button);
  // Going back sounds a press of its own.
  if (icon == Icon::Back) PressSound(object, SoundEffectId::Kordo_UISelectBack);
  if (icon) {
    // The icon stands slightly taller than the text: a body size of 20 gives a side of 23. This
    // `side` hides the padding of the same name above.
    const float side = T().FontSize(TextRole::Body) * 1.15f;
    auto& image = Fixed(Child("Icon", object), {side, side}, ink, 0);
    image.SetTexture(IconTexture(*icon));
    image.raycastTarget = false;
    look.icon = engine::Ref<engine::Graphic>(image);
    look.iconColour = ink;
  }
  if (!iconOnly) {
    auto& text = StyledText(Child("Label", object), label, TextRole::Body);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Replaces the wrapping set by StyledText: the button takes its width from the label, which
    // has to stay on one line.
    text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text.EditSettings().bold = true;
    text.SetColor(ink);
    // DisabledLook needs the ink as well as the label, to put the colour back when the button
    // becomes usable again.
    look.label = engine::Ref<engine::Graphic>(text);
    look.labelColour = ink;
  }
  return button;
}

namespace {

/// How tall the pill of a setting's switch or slider stands.
float SettingHeight() {
  return T().ControlHeight() * 0.7f;
}

/// A setting in `row`: its name, taking the width the control leaves, then the control on a
/// raised pill `length` times as long as it is high, in the secondary tints.
template <class Control>
Control& Setting(const Panel& row, const std::string& label, const std::string& part,
                 float length) {
  auto& name = row.Label(label);
  name.SetAlignment(engine::TextAnchor::MiddleLeft);
  // The name is the only flexible part of the row, so it takes the spare width and pushes the
  // control to the right edge.
  name.gameObject.AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  const float height = SettingHeight();
  auto& object = Child(part, row.Object());
  // A radius of half the height rounds the ends fully. With a control height of 50 the pill is 35
  // high, and a length of 1.8 makes it 63 wide.
  auto& pill = Fixed(object, {height * length, height}, T().palette.raised, height / 2);
  auto& control = object.AddComponent<Control>();
  control.targetGraphic = pill;
  control.colors = T().SecondaryTints();
  return control;
}

}  // namespace

engine::Toggle& Panel::Toggle(const std::string& label, bool on) const {
  auto& toggle = Setting<engine::Toggle>(Row(label), label, "Switch", 1.8f);
  auto& boxObject = toggle.gameObject;
  const float height = SettingHeight();
  // The track fills with the accent while on; the knob stands on the left while off and slides
  // to the right when switched on.
  auto& check = Filling("On", boxObject).AddComponent<engine::Image>();
  check.SetColor(T().palette.accent);
  check.SetCornerRadius(height / 2);
  check.raycastTarget = false;
  toggle.graphic = check;
  const float inset = height * 0.12f;
  const float side = height - 2 * inset;
  auto& knob = Child("Knob", boxObject).AddComponent<engine::Image>();
  knob.SetCornerRadius(side / 2);
  knob.raycastTarget = false;
  auto& knobRect = knob.GetRectTransform();
  knobRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  knobRect.SetPivot({0, 0.5f});
  knobRect.SetSizeDelta({side, side});
  knobRect.SetAnchoredPosition({inset, 0});
  auto& look = boxObject.AddComponent<SwitchLook>();
  look.toggle = toggle;
  look.knob = knob;
  look.start = inset;
  // The pill's length less its height, using the same 1.8 that is passed to Setting above; change
  // both together. With height h the knob is 0.76h wide and starts at 0.12h. Moved by 0.8h, its
  // right edge is at 1.68h, which leaves the same 0.12h gap at the other end.
  look.travel = height * 1.8f - height;
  // Sets the starting state without raising a change. The knob is not moved here; SwitchLook puts
  // it in place when it next runs.
  toggle.SetIsOnWithoutNotify(on);
  return toggle;
}

engine::Slider& Panel::Slider(const std::string& label, float min, float max, float value) const {
  // The row is kept in a variable because the value's text is added to it after the track.
  auto row = Row(label);
  auto& slider = Setting<engine::Slider>(row, label, "Track", 4.5f);
  auto& trackObject = slider.gameObject;
  const float height = SettingHeight();
  auto& area = Filling("Fill Area", trackObject, height * 0.2f);
  auto& fillObject = Child("Fill", area);
  fillObject.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
  fillObject.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
  auto& fill = fillObject.AddComponent<engine::Image>();
  fill.SetColor(T().palette.accent);
  fill.SetCornerRadius(height / 2);
  fill.raycastTarget = false;
  slider.fillRect = fill.GetRectTransform();
  // The handle's centre travels between the ends of the track, so a value at either end still
  // shows a round handle within the pill.
  auto& slideArea = Child("Handle Slide Area", trackObject);
  auto& slideRect = *slideArea.GetComponent<engine::RectTransform>();
  slideRect.SetAnchors({0, 0}, {1, 1});
  // On a track 4.5h long this leaves a path of 3.5h, so the handle's centre runs from 0.5h to 4h.
  // The handle is 0.9h across and so stops 0.05h short of either end.
  slideRect.SetSizeDelta({-height, 0});
  auto& handle = Child("Handle", slideArea).AddComponent<engine::Image>();
  handle.SetColor(T().palette.text);
  handle.SetCornerRadius(height * 0.45f);
  handle.raycastTarget = false;
  auto& handleRect = handle.GetRectTransform();
  handleRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  handleRect.SetPivot({0.5f, 0.5f});
  handleRect.SetSizeDelta({height * 0.9f, height * 0.9f});
  handleRect.SetAnchoredPosition({0, 0});
  slider.handleRect = handleRect;
  auto& valueText = row.Label("", TextRole::Body);
  valueText.SetAlignment(engine::TextAnchor::MiddleRight);
  auto& valueSize = valueText.gameObject.AddComponent<engine::LayoutElement>();
  // A fixed width keeps the track from shifting when the number gains or loses a digit.
  valueSize.preferredWidth = valueSize.minWidth = T().FontSize(TextRole::Body) * 2.5f;
  engine::Ref<engine::Text> shown(valueText);
  // The handler holds a Ref and checks it, as the text may be gone by the time the slider changes.
  slider.onValueChanged.Add(valueText, [shown](float v) {
    if (auto* t = shown.Get()) t->SetText(std::to_string(static_cast<int>(std::lround(v))));
  });
  // Range and whole numbers are set before the value, so that the value is applied under both. The
  // caller has no slider to listen to yet, so its own handlers do not hear this first value.
  slider.SetRange(min, max);
  slider.SetWholeNumbers(true);
  slider.SetValue(value);
  // Written directly as well, so the text is filled even if setting the value raised no change. It
  // reads the slider's value, not the argument, and so shows what the slider really holds.
  valueText.SetText(std::to_string(static_cast<int>(std::lround(slider.Value()))));
  return slider;
}

// Finds the number beside a slider made by Panel::Slider as the last child of the slider's row.
// Anything added to that row afterwards would be taken in its place. Returns null if the slider
// has no parent or the last child has no text.
engine::Text* SliderReadout(engine::Slider& slider) {
  auto* row = slider.transform.Parent();
  if (!row || row->ChildCount() == 0) return nullptr;
  return row->Child(row->ChildCount() - 1).gameObject.GetComponent<engine::Text>();
}

engine::Image& Panel::ProgressBar(float fraction) const {
  auto& track = Child("Progress", *object_);
  auto& back = track.AddComponent<engine::Image>();
  back.SetColor(T().palette.line);
  back.SetCornerRadius(T().radii.control / 2);
  back.raycastTarget = false;
  auto& size = track.AddComponent<engine::LayoutElement>();
  size.preferredHeight = T().spacing.normal;
  auto& fillObject = Child("Fill", track);
  auto& rect = *fillObject.GetComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto& fill = fillObject.AddComponent<engine::Image>();
  fill.SetColor(T().palette.accent);
  fill.SetCornerRadius(T().radii.control / 2);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  // Clamps the starting fraction, so 1.4 shows a full bar and -0.2 an empty one. Later changes are
  // made by the caller on the returned image and do not pass through here.
  fill.SetFillAmount(fraction < 0 ? 0 : fraction > 1 ? 1 : fraction);
  fill.raycastTarget = false;
  return fill;
}

// The component sits on the row that holds the arrows and the label, so hideWhenEmpty takes away
// all three at once. The item rows are made elsewhere and handed in. Inside this method `Pager`
// names the method itself, hence Kit::Pager for the type.
Pager& Panel::Pager(std::vector<engine::Ref<engine::GameObject>> rows) const {
  auto row = Row("Pager");
  auto& pager = row.Add<Kit::Pager>();
  auto& down = row.Button("<");
  pager.label = row.Label("", TextRole::Body);
  pager.label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Room for "10/12" between the buttons, whatever the label holds when the row is laid out.
  auto& labelSize = pager.label->gameObject.AddComponent<engine::LayoutElement>();
  labelSize.preferredWidth = labelSize.minWidth = T().FontSize(TextRole::Body) * 4;
  labelSize.flexibleWidth = 0;
  // As tall as the arrows, so that its words stand level with theirs.
  labelSize.preferredHeight = labelSize.minHeight = T().ControlHeight();
  auto& up = row.Button(">");
  down.onClick.Add(pager, &Kit::Pager::Down);
  up.onClick.Add(pager, &Kit::Pager::Up);
  pager.previous = engine::Ref<engine::Button>(down);
  pager.next = engine::Ref<engine::Button>(up);
  PressSound(down.gameObject, SoundEffectId::Kordo_UINavigateBackward);
  PressSound(up.gameObject, SoundEffectId::Kordo_UINavigateForward);
  pager.rows = std::move(rows);
  // Comes last because it uses the label, arrows and rows wired above. It hides the rows, switches
  // the arrows off and shows "1/1". The view cannot be listening yet, so it has to add its handler
  // to onPageShown first and then set the real count.
  pager.SetItemCount(0);
  return pager;
}

engine::Text& Panel::EmptyMessage(const std::string& why) const {
  auto& text = Label(why, TextRole::Body);
  // Set after Label, which has already given the text its role's colour.
  text.SetColor(T().palette.mutedText);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  return text;
}

}  // namespace Kit
