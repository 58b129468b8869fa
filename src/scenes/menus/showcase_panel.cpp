/*
 * Builds the class pack panel as a tree of objects and hands the pieces to the components that run
 * it. The pack tiles go to PanelDLC, which the DLCPackController is given, while the pictures,
 * texts and class cells below them go to a UIStore. Tiles, pictures and texts are made in the same
 * order and number, so one index means the same place in each of those lists. Labels that depend
 * on the chosen pack start empty. The offline veil is added last, over the finished panel.
 */
#include "scenes/menus/showcase_panel.h"

#include <string>

#include "core/panels/menu_child_switch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/tile.h"
#include "scenes/menus/class_browser_panel.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_text.h"
#include "scenes/menus/trainer_cards.h"
#include "ui/browser/instructor_cards.h"
#include "ui/showcase/dlc_showcase.h"

namespace Kit {

namespace {

using namespace Parts;
using namespace Zentri::Showcase;

// Sizes the tile row, the stack of pictures and kPlaceTexts together. Raising it needs a further
// entry in kPlaceTexts too, or the new place has null for its key and its English text.
constexpr int kPackTiles = 4;
constexpr int kClassTiles = 6;
constexpr glm::vec2 kPictureSize{640, 340};
constexpr glm::vec2 kClassCell{560, 240};
constexpr glm::vec2 kPortraitSize{170, 170};
constexpr glm::vec2 kPackCell{420, 300};
// The same as kPictureSize.x, so that the text asks for no more width than the picture above it;
// change the two together.
constexpr float kDetailTextWidth = 640;

// A translation key with the English text that goes with it, in the order Localise takes them.
struct Words {
  const char* key;
  const char* english;
};
// A word for each tile's place: the picture and the text follow the place, not the pack.
constexpr Words kPlaceTexts[kPackTiles] = {
    {"SHOWCASE_TEXT_1",
     "Fresh rounds for every day of the week, from a gentle start to a hard finish."},
    {"SHOWCASE_TEXT_2", "Long sessions that build your stamina one combination at a time."},
    {"SHOWCASE_TEXT_3", "Short, fast classes for when you only have a few minutes."},
    {"SHOWCASE_TEXT_4", "More classes are on their way."},
};

// Looks the menu switch up at the moment of the press, and does nothing when there is none.
void Select(const char* panel) {
  if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->Select(panel);
}

// Makes one tile and fills a DlcTile with references to its parts. `id` counts from 0 and is kept
// as tileId, while the object's name counts from 1: id 0 gives "Pack1" with picture 40, id 3 gives
// "Pack4" with picture 43.
DlcTile& PackTile(const Panel& row, int id, PanelDLC& panel) {
  auto& tile = row.Tile({.title = "", .subtitle = "", .badge = "", .picture = 40u + id});
  auto& pack = tile.gameObject.AddComponent<DlcTile>();
  pack.tileId = id;
  pack.packTitle = tile.title;
  pack.button = tile.button;
  pack.image = tile.picture;
  tile.gameObject.name = "Pack" + std::to_string(id + 1);
  auto& soon = StyledText(Child("ComingSoon", tile.gameObject), "", TextRole::Headline);
  soon.SetAlignment(engine::TextAnchor::MiddleCenter);
  // Anchors at opposite corners with no size delta stretch the label over the whole tile, so its
  // centred text stands in the tile's middle.
  soon.GetRectTransform().SetAnchors({0, 0}, {1, 1});
  soon.GetRectTransform().SetSizeDelta({0, 0});
  soon.SetColor(T().palette.mutedText);
  Zentri::Localise(soon, "SHOWCASE_COMINGSOON", "Coming soon");
  pack.comingSoon = soon.gameObject;
  auto& stroke = Filling("HoverStroke", tile.gameObject, -4).AddComponent<engine::Image>();
  stroke.SetColor(T().palette.accent);
  stroke.SetCornerRadius(T().radii.panel * 0.4f);
  stroke.raycastTarget = false;
  // As the first sibling the stroke is drawn beneath the tile's other children; left last, the
  // accent colour would cover them. It starts disabled, and takes no raycasts, so it can't catch
  // the pointer in place of the tile.
  stroke.transform.SetSiblingIndex(0);
  stroke.SetEnabled(false);
  pack.hoverStroke = stroke;
  if (auto* button = tile.button.Get()) {
    button->onClick.Add(pack, &DlcTile::OnSelectedDLCPack);
  }
  // Tiles are appended as they are built, so a tile's position in dlcTiles equals its tileId as
  // long as the ids are passed in rising order from 0.
  panel.dlcTiles.emplace_back(pack);
  return pack;
}

/// One class of the pack: the trainer's picture, then the class's name, its trainer and its
/// length. Every part hides without a class, so a pack with fewer classes leaves no empty cards.
WorkoutTile& ClassCell(const Panel& grid, int index, Zentri::Kordo::UI::InstructorCards& cards) {
  // Takes `cards` already filled: the default picture is read from it here, and the same object is
  // shared by the cells for looking trainers up later.
  auto cell = grid.Row("Class" + std::to_string(index + 1));
  cell.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::MiddleLeft;
  auto& tile = cell.Add<WorkoutTile>();
  tile.instructorCards = cards;
  auto& portrait =
      Fixed(Child("Trainer", cell.Object()), kPortraitSize, T().palette.text, T().radii.control);
  portrait.SetTexture(cards.defaultImage);
  portrait.raycastTarget = false;
  tile.InstructorImage = portrait;
  auto words = cell.Column("Words");
  // The words take the width the portrait leaves: of a 560 wide cell, 390 less the row's padding
  // and gap.
  words.Object().AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  words.Object().GetComponent<engine::VerticalLayoutGroup>()->spacing = T().spacing.tight / 2;
  auto& name = words.Label("", TextRole::Body);
  name.EditSettings().bold = true;
  tile.className = name;
  auto& trainer = words.Label("", TextRole::Caption);
  tile.instructor = trainer;
  auto& length = words.Label("", TextRole::Caption);
  length.SetColor(T().palette.accentHover);
  tile.duration = length;
  return tile;
}

}  // namespace

engine::GameObject& BuildShowcasePanel(engine::Transform* parent) {
  auto panel =
      Panel::Create(kShowcasePanel, {0, 0}, Localised("SHOWCASE_TITLE", "Class packs"), parent);
  // The panel is created with a width of 0 and takes its width from its content instead; the four
  // tiles alone ask for 4 * 420 = 1680, plus the gaps between them.
  panel.Object().GetComponent<engine::ContentSizeFitter>()->horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  // The first text found is taken to be the title, so this has to run before other labels join the
  // panel.
  if (auto* title = panel.Object().GetComponentInChildren<engine::Text>()) {
    Zentri::Localise(*title, "SHOWCASE_TITLE", "Class packs");
  }
  auto& controller = panel.Add<DLCPackController>();
  auto& packs = panel.Add<PanelDLC>();
  controller.panelDLC = packs;
  auto row = panel.Grid("Packs", kPackTiles, kPackCell);
  for (int i = 0; i < kPackTiles; ++i) PackTile(row, i, packs);

  auto detail = panel.Row("Detail");
  detail.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::UpperLeft;
  auto about = detail.Column("About");
  auto& store = panel.Add<UIStore>();
  auto& packTitle = about.Label("", TextRole::Headline);
  packTitle.SetColor(T().palette.accentHover);
  store.packTitle = packTitle;
  auto& pictures = Child("Pictures", about.Object());
  // The pictures lie on top of one another and stretch to this slot, so the slot has to state a
  // size itself; minimum and preferred are equal to keep the column from squeezing it.
  auto& slot = pictures.AddComponent<engine::LayoutElement>();
  slot.preferredWidth = slot.minWidth = kPictureSize.x;
  slot.preferredHeight = slot.minHeight = kPictureSize.y;
  for (int i = 0; i < kPackTiles; ++i) {
    auto& picture =
        Filling("Picture" + std::to_string(i + 1), pictures).AddComponent<engine::Image>();
    picture.SetTexture(BannerPicture(60u + i));
    picture.SetCornerRadius(T().radii.panel * 0.5f);
    picture.raycastTarget = false;
    // One picture of the stack shows at a time, beginning with the first place; the texts below
    // start the same way.
    picture.gameObject.SetActive(i == 0);
    store.packImages.emplace_back(picture.gameObject);
  }
  for (int i = 0; i < kPackTiles; ++i) {
    auto& text = about.Label("");
    text.gameObject.AddComponent<engine::LayoutElement>().preferredWidth = kDetailTextWidth;
    Zentri::Localise(text, kPlaceTexts[i].key, kPlaceTexts[i].english);
    // An inactive text takes no room in the column, so the four texts don't stack up beneath the
    // picture.
    text.gameObject.SetActive(i == 0);
    store.storeTexts.emplace_back(text.gameObject);
  }
  auto& cards = panel.Add<Zentri::Kordo::UI::InstructorCards>();
  // Must come before the class cells are built, because ClassCell copies the default image into
  // each portrait.
  FillTrainerCards(cards);
  // Two columns, so the six cells make three rows.
  auto classes = detail.Grid("Classes", 2, kClassCell);
  for (int i = 0; i < kClassTiles; ++i) {
    store.workoutTiles.emplace_back(ClassCell(classes, i, cards));
  }

  auto actions = panel.Row("Actions");
  auto& back = actions.Button(Localised("GENERIC_BACK", "Back"), Icon::Back);
  Zentri::Localise(*back.gameObject.GetComponentInChildren<engine::Text>(), "GENERIC_BACK", "Back");
  back.onClick.Add(back, [] {
    if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->SelectPrevious();
  });
  auto& toClasses = actions.Button(Localised("SHOWCASE_GOTOCLASSES", "To the classes"), Icon::Play,
                                   ButtonStyle::Primary);
  Zentri::Localise(*toClasses.gameObject.GetComponentInChildren<engine::Text>(),
                   "SHOWCASE_GOTOCLASSES", "To the classes");
  toClasses.gameObject.name = "ShowcaseToClasses";
  toClasses.onClick.Add(toClasses, [] { Select(kClassBrowserPanel); });

  // While offline the packs cannot be trusted to be current: a veil says so.
  auto& veil = Filling("Offline", panel.Object());
  auto& shade = veil.AddComponent<engine::Image>();
  shade.SetColor({0.06f, 0.06f, 0.07f, 0.92f});
  shade.SetCornerRadius(T().radii.panel);
  auto& why = StyledText(Child("Why", veil), "", TextRole::Headline);
  why.SetAlignment(engine::TextAnchor::MiddleCenter);
  why.GetRectTransform().SetAnchors({0, 0}, {1, 1});
  // A size delta of -80 across stretched anchors leaves a margin of 40 at the left and right of
  // the message.
  why.GetRectTransform().SetSizeDelta({-80, 0});
  Zentri::Localise(why, "NETWORK_DISCONNECT_MESSAGE",
                   "Your internet connection has been interrupted, online functionality "
                   "unavailable.");
  // Without this the panel's layout would place the veil as one more row under the buttons instead
  // of letting it cover the panel.
  veil.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // Starts hidden; StoreDisableView receives the object as the one to switch.
  veil.SetActive(false);
  panel.Add<StoreDisableView>().disabledPanel = veil;
  return panel.Object();
}

}  // namespace Kit
