// A graphic that draws a string: shaped, wrapped and aligned in its rect, with glyphs from the
// shared distance-field atlas. It reports its preferred size to layout.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  Text() = default;
  Text(const Text& other);

  const std::string& GetText() const { return text_; }
  /// Copies into the text already held, keeping its storage; an equal text changes nothing.
  void SetText(std::string_view text);
  /// Renders the glyphs of a text this label will show, in its font, ahead of showing it.
  void Prepare(std::string_view text) const;
  const TextSettings& Settings() const { return settings_; }
  /// Changes settings; the text is laid out again.
  TextSettings& EditSettings();
  void SetFontSize(float size);
  void SetAlignment(TextAnchor alignment);

  /// The layout at the rect's current size.
  const TextLayout& Layout();
  /// The size that best fit chose, or the font size.
  float FontSizeUsed() { return Layout().fontSize; }

  float MinSize(int /*axis*/) const override { return 0; }
  float PreferredSize(int axis) const override;
  float FlexibleSize(int /*axis*/) const override { return -1; }

  void OnPopulateMesh(VertexHelper& vh) override;
  Shader GetShader() const override { return Shader::Text; }
  Texture* MainTexture() const override;
  bool IsStale() const override;

 private:
  void Changed();

  std::string text_;
  TextSettings settings_;
  // Laid out again in place when stale, so its lists keep their storage.
  TextLayout layout_;
  bool laidOut_ = false;
  glm::vec2 layoutBox_{-1};
  std::uint64_t layoutGeneration_ = 0;
  // Layout asks for preferred sizes on every pass; measuring shapes the text, so keep answers.
  mutable float preferredWidth_ = -1;
  mutable float measuredAtWidth_ = -1;
  mutable float preferredHeight_ = -1;
};

}  // namespace engine
