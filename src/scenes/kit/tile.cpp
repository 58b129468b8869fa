/*
 * Builds a pressable tile from layered objects and refills it with new content. The root carries
 * the button, the hover outline and the Tile component, while its children are drawn as stroke,
 * face, picture and words. Panel::Tile stores a Ref to each part that changes and ends by calling
 * Set, so the first filling and later ones take the same path.
 */
#include "scenes/kit/tile.h"

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/pictures.h"
#include "ui/menu/hover_stroke.h"

namespace Kit {

using namespace Parts;

namespace {

/// Lines of text take a little more than their font size.
constexpr float kLineHeight = 1.3f;
/// How far the hover outline stands out around the tile.
constexpr float kStroke = 5;

}  // namespace

// Each part is looked up before use, so one that is gone is passed over. An empty badge hides the
// whole pill, since clearing its text alone would leave its padding showing as a small accent
// blob.
void Tile::Set(const TileContent& content) {
  if (auto* image = picture.Get()) image->SetTexture(TilePicture(content.picture));
  if (auto* text = title.Get()) text->SetText(content.title);
  if (auto* text = subtitle.Get()) text->SetText(content.subtitle);
  if (auto* text = badgeText.Get()) text->SetText(content.badge);
  if (auto* object = badge.Get()) object->SetActive(!content.badge.empty());
}

Tile& Panel::Tile(const TileContent& content) const {
  auto& object = Child(content.title.empty() ? "Tile" : content.title, *object_);
  // The accent outline under the face, shown while the laser is over the tile.
  auto& strokeObject = Filling("Stroke", object, -kStroke);
  auto& stroke = strokeObject.AddComponent<engine::Image>();
  stroke.SetColor(T().palette.accent);
  // The radius grows by the same 5 units, 14 to 19, so the outline keeps an even width round the
  // corners.
  stroke.SetCornerRadius(T().radii.control + kStroke);
  stroke.raycastTarget = false;
  stroke.SetEnabled(false);
  auto& face = Filling("Face", object).AddComponent<engine::Image>();
  face.SetColor(T().palette.raised);
  face.SetCornerRadius(T().radii.control);
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = face;
  // These tints are ratios to palette.raised, the colour given to the face above; change one and
  // the other must follow.
  button.colors = T().SecondaryTints();
  auto& outline = object.AddComponent<Zentri::HoverStroke>();
  outline.hoverStroke = engine::Ref<engine::Image>(stroke);
  outline.thisButton = engine::Ref<engine::Button>(button);
  auto& tile = object.AddComponent<Kit::Tile>();
  tile.button = engine::Ref<engine::Button>(button);

  // The words keep the height of their two lines at the foot of the tile, whatever its cell;
  // the picture fills the rest, edge to edge.
  const float pad = T().spacing.normal;
  // Body at about 48.9 units and caption at about 38.4 make the words some 113 high.
  const float words =
      kLineHeight * (T().FontSize(TextRole::Body) + T().FontSize(TextRole::Caption));
  auto& pictureObject = Child("Picture", object);
  auto& pictureRect = *pictureObject.GetComponent<engine::RectTransform>();
  pictureRect.SetAnchors({0, 0}, {1, 1});
  // With the pivot at the top, the whole cut in height comes off the bottom: a tile 400 high gives
  // up about 129 and leaves the picture about 271.
  pictureRect.SetPivot({0.5f, 1});
  pictureRect.SetSizeDelta({0, -(words + pad)});
  pictureRect.SetAnchoredPosition({0, 0});
  auto& picture = pictureObject.AddComponent<engine::Image>();
  picture.SetCornerRadius(T().radii.control);
  picture.raycastTarget = false;
  tile.picture = engine::Ref<engine::Image>(picture);

  auto& wordsObject = Child("Words", object);
  auto& wordsRect = *wordsObject.GetComponent<engine::RectTransform>();
  wordsRect.SetAnchors({0, 0}, {1, 0});
  wordsRect.SetPivot({0.5f, 0});
  // The words stand 16 in from either side and 8 up from the foot, which leaves another 8 between
  // them and the picture.
  wordsRect.SetSizeDelta({-2 * pad, words});
  wordsRect.SetAnchoredPosition({0, pad / 2});
  auto& column = wordsObject.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 2;
  column.childAlignment = engine::TextAnchor::MiddleLeft;
  column.childForceExpandHeight = false;
  auto& title = StyledText(Child("Title", wordsObject), content.title, TextRole::Body);
  title.EditSettings().bold = true;
  title.SetAlignment(engine::TextAnchor::MiddleLeft);
  tile.title = engine::Ref<engine::Text>(title);
  auto& subtitle = StyledText(Child("Subtitle", wordsObject), content.subtitle, TextRole::Caption);
  subtitle.SetAlignment(engine::TextAnchor::MiddleLeft);
  tile.subtitle = engine::Ref<engine::Text>(subtitle);

  // The badge: an accent pill in the picture's upper right corner, as wide as its word.
  auto& badge = Child("Badge", pictureObject);
  auto& badgeRect = *badge.GetComponent<engine::RectTransform>();
  // Anchor and pivot share the upper right corner, so a longer word widens the pill to the left
  // and its right edge stays 10 units in.
  badgeRect.SetAnchors({1, 1}, {1, 1});
  badgeRect.SetPivot({1, 1});
  badgeRect.SetAnchoredPosition({-T().spacing.tight - 2, -T().spacing.tight - 2});
  auto& pill = badge.AddComponent<engine::Image>();
  pill.SetColor(T().palette.accent);
  pill.SetCornerRadius(T().FontSize(TextRole::Caption) * 0.7f);
  pill.raycastTarget = false;
  auto& fit = badge.AddComponent<engine::HorizontalLayoutGroup>();
  fit.padding = {T().spacing.tight + 4, T().spacing.tight + 4, 4, 4};
  fit.childForceExpandWidth = fit.childForceExpandHeight = false;
  // Sizes the pill to its text plus 12 units at each side and 4 above and below, so it follows
  // whatever word Set puts in.
  auto& sizer = badge.AddComponent<engine::ContentSizeFitter>();
  sizer.horizontalFit = sizer.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto& badgeText = StyledText(Child("Text", badge), content.badge, TextRole::Caption);
  badgeText.EditSettings().bold = true;
  // Lets the word run on in one line instead of wrapping while the pill is being sized around it.
  badgeText.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  badgeText.SetColor(T().palette.onAccent);
  tile.badge = engine::Ref<engine::GameObject>(badge);
  tile.badgeText = engine::Ref<engine::Text>(badgeText);

  // Has to come last, once every Ref is stored: this is where the picture gets its texture and an
  // empty badge is hidden.
  tile.Set(content);
  return tile;
}

}  // namespace Kit
