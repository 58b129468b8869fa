#include "scenes/menus/new_marks.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_text.h"
#include "ui/browser/new_content_marks.h"

namespace Kit {

namespace {

using namespace Parts;

constexpr const char* kNewKey = "CLASSES_NEW_LABEL";
constexpr const char* kNewEnglish = "NEW";

struct Pill {
  engine::Image* face;
  engine::Text* text;
};

/// A pill as wide as its word: pinned at `anchor` of `button` and out of its layout, or, with no
/// anchor, the last of the button's row, so that the label makes room for it in every language.
Pill MakePill(engine::Button& button, std::optional<glm::vec2> anchor, glm::vec2 pivot,
              glm::vec2 offset, glm::vec4 colour, glm::vec4 ink) {
  auto& pill = Child("NewMark", button.gameObject);
  if (anchor) {
    pill.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    auto& rect = *pill.GetComponent<engine::RectTransform>();
    rect.SetAnchors(*anchor, *anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(offset);
  }
  auto& face = pill.AddComponent<engine::Image>();
  face.SetColor(colour);
  face.SetCornerRadius(T().FontSize(TextRole::Caption) * 0.7f);
  face.raycastTarget = false;
  auto& row = pill.AddComponent<engine::HorizontalLayoutGroup>();
  row.padding = {T().spacing.tight + 4, T().spacing.tight + 4, 2, 2};
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  if (anchor) {
    auto& fit = pill.AddComponent<engine::ContentSizeFitter>();
    fit.horizontalFit = fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  }
  auto& text = StyledText(Child("Text", pill), "", TextRole::Caption);
  Zentri::Localise(text, kNewKey, kNewEnglish);
  text.EditSettings().bold = true;
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  text.SetColor(ink);
  return {&face, &text};
}

}  // namespace

void CountNewClasses(engine::Button& button) {
  // Dark on the accent button, so the count reads as part of it.
  const auto pill =
      MakePill(button, std::nullopt, {}, {}, T().palette.backdrop * glm::vec4(1, 1, 1, 0.8f),
               T().palette.accentHover);
  auto& label = pill.face->gameObject.AddComponent<Zentri::Kordo::UI::NewWorkoutLabel>();
  label.label = *pill.text;
  label.wordKey = kNewKey;
  label.countKey = "CLASSES_NEW_COUNT";
}

void TagNewClasses(engine::Button& button) {
  // Mostly above the button's top edge, so that it marks the button without covering its label
  // in any language.
  const auto pill = MakePill(button, glm::vec2{1, 1}, glm::vec2{1, 0.25f}, {T().spacing.tight, 0},
                             T().palette.accent, T().palette.onAccent);
  auto& tag = button.gameObject.AddComponent<Zentri::Kordo::UI::NewContentTag>();
  tag.texts.emplace_back(*pill.text);
  tag.images.emplace_back(*pill.face);
  // Hidden until the marks are known, so a tag never flashes up for nothing.
  pill.face->SetEnabled(false);
  pill.text->SetEnabled(false);
}

}  // namespace Kit
