#include "scenes/menus/environment_panel.h"

#include "scenes/menus/mode_words.h"

#include "core/panels/menu_child_switch.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/scroll_list.h"
#include "scenes/menus/leaderboards_panel.h"
#include "scenes/menus/localised.h"
#include "session/environments/environment_manager.h"
#include "ui/menu/environment_picker.h"

namespace Kit {
namespace {

/// One row of places, three in sight at a time; the arrows or the laser bring on the others.
constexpr int kTilesInView = 3;
constexpr glm::vec2 kTileSize{470, 430};

/// The tiles are made once, the first time the list shows; each time it shows again they take
/// their place's words anew, so a language chosen in between is the one they speak.
class TileWords : public engine::Component {
 public:
  void OnEnable() override {
    const auto* manager = *Zentri::EnvironmentManager::instance;
    if (!manager) return;
    const auto& places = manager->environmentDefinition;
    for (auto* tile : gameObject.GetComponentsInChildren<Zentri::EnvironmentButton>()) {
      if (tile->index >= 0 && tile->index < static_cast<int>(places.size())) {
        tile->Set(places[static_cast<std::size_t>(tile->index)], tile->index);
      }
    }
  }
};

using Parts::Child;

/// A child stretched over the bottom `share` of its parent, inset by `inset` on the sides.
engine::RectTransform& Band(engine::GameObject& object, float from, float to, float inset) {
  auto& rect = *object.GetComponent<engine::RectTransform>();
  rect.SetAnchors({0, from}, {1, to});
  rect.SetSizeDelta({-2 * inset, 0});
  return rect;
}

engine::Text& TileText(engine::GameObject& object, TextRole role) {
  const auto& theme = Theme::Current();
  auto& text = object.AddComponent<engine::Text>();
  text.EditSettings().font = theme.Font(role);
  text.EditSettings().fontSize = theme.FontSize(role);
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  text.EditSettings().verticalOverflow = engine::VerticalWrapMode::Overflow;
  text.SetColor(role == TextRole::Caption ? theme.palette.mutedText : theme.palette.text);
  text.SetAlignment(engine::TextAnchor::LowerLeft);
  text.raycastTarget = false;
  return text;
}

/// The hidden tile the list clones: the picture fills it, a band of the panel's colour holds
/// the title and description, and an accent bar marks the chosen one.
engine::GameObject& BuildTileTemplate(engine::GameObject& list) {
  const auto& theme = Theme::Current();
  auto& tile = Child("EnvironmentButton", list);
  auto& face = tile.AddComponent<engine::Image>();
  face.SetColor(glm::vec4(1));
  face.SetCornerRadius(theme.radii.control);
  auto& size = tile.AddComponent<engine::LayoutElement>();
  size.preferredWidth = size.minWidth = kTileSize.x;
  size.preferredHeight = size.minHeight = kTileSize.y;
  auto& button = tile.AddComponent<engine::Button>();
  button.targetGraphic = face;
  // The picture itself lights up under the laser and darkens when pressed.
  button.colors = theme.Tints(Colour(0xc8c2ba), glm::vec4(1));
  auto& view = tile.AddComponent<Zentri::EnvironmentButton>();
  view.backgroundImage = face;
  tile.AddComponent<Zentri::SnapCenter>();

  auto& band = Child("Caption", tile);
  // Tall enough for four lines of description in the longest language.
  Band(band, 0, 0.66f, 0);
  auto& shade = band.AddComponent<engine::Image>();
  shade.SetColor(glm::vec4(glm::vec3(theme.palette.panel), 0.86f));
  shade.SetCornerRadius(theme.radii.control);
  shade.raycastTarget = false;

  const float pad = theme.spacing.loose;
  auto& title = Child("Title", band);
  Band(title, 0.76f, 0.97f, pad);
  view.displayNameText = TileText(title, TextRole::Headline);
  auto& description = Child("Description", band);
  // Clear of the chosen mark along the bottom edge.
  Band(description, 0.08f, 0.76f, pad);
  view.descriptionText = TileText(description, TextRole::Caption);
  view.descriptionText->SetAlignment(engine::TextAnchor::UpperLeft);

  auto& mark = Child("Selected", tile);
  Band(mark, 0, 0.025f, theme.radii.control);
  auto& bar = mark.AddComponent<engine::Image>();
  bar.SetColor(theme.palette.accent);
  bar.raycastTarget = false;
  view.selectedMark = mark;
  mark.SetActive(false);

  tile.SetActive(false);
  return tile;
}

}  // namespace

engine::GameObject& BuildEnvironmentPanel(engine::Transform* parent) {
  auto panel = Panel::Create(kEnvironmentPanel, {1800, 0},
                             Localised("ENVIRONMENT_CHOOSE", "Choose your gym"), parent);
  KeepTitle(panel, "ENVIRONMENT_CHOOSE", "Choose your gym");
  auto& selector = panel.Add<Zentri::EnvironmentUISelector>();
  auto& hint = panel.Label(Localised("ENVIRONMENT_CHOOSE_HINT", "Where will you box this class?"),
                           TextRole::Body);
  hint.SetColor(Theme::Current().palette.mutedText);

  auto places = panel.ScrollList("Environments", kTileSize, kTilesInView);
  auto& list = places.content.Add<Zentri::EnvironmentButtonContainer>();
  list._envirionmentButtonProto = BuildTileTemplate(places.content.Object());
  list._scrollRect = engine::Ref<Zentri::ScrollRectSnap>(*places.snap);
  places.content.Add<TileWords>();

  auto actions = panel.Row("Actions");
  Keep(actions.Button(Localised("ENVIRONMENT_BACK", "Back"), Icon::Back), "ENVIRONMENT_BACK",
       "Back")
      .onClick.Add(selector, [] {
        if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->SelectPrevious();
      });
  // The chosen class's board, a press away before it starts.
  Keep(actions.Button(Localised("ENVIRONMENT_LEADERBOARD", "Leaderboard"), Icon::Star),
       "ENVIRONMENT_LEADERBOARD", "Leaderboard")
      .onClick.Add(selector, [] { ShowCurrentClassLeaderboards(); });
  auto& start = actions.Button(Localised("ENVIRONMENT_START", "Start class"), ButtonStyle::Primary);
  start.onClick.Add(selector, &Zentri::EnvironmentUISelector::GotoNextState);
  start.gameObject.name = "StartButton";
  Parts::PressSound(start.gameObject, Zentri::SoundEffects::SoundEffectId::Kordo_UISelectPlay);
  // The picker serves every mode: its words name the one it starts.
  auto& words = panel.Add<ModeWords>();
  words.entries.push_back(
      {engine::Ref<engine::Text>(hint),
       {"ENVIRONMENT_CHOOSE_HINT", "Where will you box this class?"},
       {"ENVIRONMENT_CHOOSE_HINT_SURVIVAL", "Where will you box this survival run?"},
       {"ENVIRONMENT_CHOOSE_HINT_TRAINING", "Where will you train to your music?"}});
  if (auto* label = start.gameObject.GetComponentInChildren<engine::Text>()) {
    words.entries.push_back({engine::Ref<engine::Text>(*label),
                             {"ENVIRONMENT_START", "Start class"},
                             {"ENVIRONMENT_START_SURVIVAL", "Start survival"},
                             {"ENVIRONMENT_START_TRAINING", "Start training"}});
  }
  selector.startButton = start;
  return panel.Object();
}

}  // namespace Kit
