/*
 * Draws a string as textured quads and reports the size it would like to have. Setters call
 * Changed, which drops the cached layout and measurements; Layout and PreferredSize rebuild them
 * when next asked. The layout also depends on the rect's size and the font atlas, which Layout
 * checks for itself.
 */
#include "engine/ui/text.h"

#include "engine/core/world.h"

namespace engine {

// Cached layout and measurements are not copied, so the copy builds its own.
Text::Text(const Text& other) : Graphic(other), text_(other.text_), settings_(other.settings_) {}

void Text::SetText(std::string_view text) {
  // Setting the same string every frame costs only this comparison.
  if (text == text_) return;
  text_.assign(text);
  Changed();
}

void Text::Prepare(std::string_view text) const {
  World::Current().GetService<FontLibrary>().Prepare(text, settings_.font, settings_.bold);
}

// The caches are dropped before the caller writes, so use the reference at once: a write made
// after a later Layout goes unnoticed.
TextSettings& Text::EditSettings() {
  Changed();
  return settings_;
}

void Text::SetFontSize(float size) {
  if (size == settings_.fontSize) return;
  settings_.fontSize = size;
  Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == settings_.alignment) return;
  settings_.alignment = alignment;
  Changed();
}

void Text::Changed() {
  laidOut_ = false;
  // Negative means not measured yet.
  preferredWidth_ = preferredHeight_ = measuredAtWidth_ = -1;
  SetVerticesDirty();
}

const TextLayout& Text::Layout() {
  auto& fonts = World::Current().GetService<FontLibrary>();
  const glm::vec2 box = GetRectTransform().Size();
  // A new atlas generation invalidates the UVs even when text and box are the same.
  if (!laidOut_ || box != layoutBox_ || fonts.AtlasGeneration() != layoutGeneration_) {
    // Room for a counter to gain a few figures without growing its lists.
    constexpr std::size_t kRoom = 16;
    if (layout_.quads.capacity() < kRoom) {
      layout_.quads.reserve(kRoom);
      layout_.carets.reserve(kRoom);
      layout_.lines.reserve(2);
    }
    LayoutText(fonts, text_, settings_, box, layout_);
    laidOut_ = true;
    layoutBox_ = box;
    // Laying out may grow the atlas; the generation after it is the one these UVs match.
    layoutGeneration_ = fonts.AtlasGeneration();
  }
  return layout_;
}

float Text::PreferredSize(int axis) const {
  auto& fonts = World::Current().GetService<FontLibrary>();
  if (axis == 0) {
    if (preferredWidth_ < 0) preferredWidth_ = MeasureText(fonts, text_, settings_, -1).x;
    return preferredWidth_;
  }
  const bool wrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
  const float width = wrap ? GetRectTransform().Size().x : -1;
  // Wrapped height depends on width, so narrowing the rect measures again. Without wrapping the
  // width is -1, equal to the reset measuredAtWidth_, so the first test is what triggers
  // measuring.
  if (preferredHeight_ < 0 || width != measuredAtWidth_) {
    preferredHeight_ = MeasureText(fonts, text_, settings_, width).y;
    measuredAtWidth_ = width;
  }
  return preferredHeight_;
}

bool Text::IsStale() const {
  // Text that was never laid out is not stale.
  return laidOut_ &&
         layoutGeneration_ != World::Current().GetService<FontLibrary>().AtlasGeneration();
}

Texture* Text::MainTexture() const {
  return World::Current().GetService<FontLibrary>().AtlasRef().Get();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = GetRectTransform().GetRect();
  // Quads are placed relative to the top left corner: a rect at (-50, -20) with height 40 starts
  // at (-50, 20).
  const glm::vec2 topLeft(r.x, r.y + r.height);
  UIVertex v;
  v.color = color_;
  for (const GlyphQuad& q : Layout().quads) {
    auto at = [&](float x, float y, float u, float w) {
      v.position = glm::vec3(topLeft + glm::vec2(x, y), 0);
      v.uv = {u, w};
      // Returns a copy, so the four corners stay distinct although they share one v.
      return v;
    };
    vh.AddQuad(
        at(q.min.x, q.min.y, q.uvMin.x, q.uvMin.y), at(q.min.x, q.max.y, q.uvMin.x, q.uvMax.y),
        at(q.max.x, q.max.y, q.uvMax.x, q.uvMax.y), at(q.max.x, q.min.y, q.uvMax.x, q.uvMin.y));
  }
}

}  // namespace engine
