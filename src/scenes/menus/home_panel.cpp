#include "scenes/menus/home_panel.h"

#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "online/web/web_settings.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/pictures.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/main_menu.h"
#include "scenes/menus/menu_text.h"
#include "scenes/menus/multiplayer_panels.h"
#include "scenes/menus/new_marks.h"
#include "scenes/tutorial/tutorial_panels.h"
#include "ui/menu/exit_game.h"
#include "ui/menu/menu_select_button.h"

namespace Zentri {

namespace {

constexpr glm::vec2 kHomeSize{1280, 0};
// Tall enough for the name and the promise within the picture's margins.
constexpr float kBannerHeight = 380;
constexpr std::uint32_t kBannerSeed = 11;

/// The game's name over a picture of the gym's light, with the promise under it.
void Banner(const Kit::Panel& panel) {
  using namespace Kit::Parts;
  const float width = kHomeSize.x - 2 * T().spacing.panelPadding;
  auto& banner = Child("Banner", panel.Object());
  auto& picture = Fixed(banner, {width, kBannerHeight}, glm::vec4(1), T().radii.panel * 0.6f);
  picture.SetTexture(Kit::BannerPicture(kBannerSeed));
  picture.raycastTarget = false;
  auto& words = Filling("Words", banner, T().spacing.loose + 12);
  auto& column = words.AddComponent<engine::VerticalLayoutGroup>();
  column.childAlignment = engine::TextAnchor::LowerLeft;
  column.childForceExpandHeight = false;
  column.spacing = 0;
  auto& title = StyledText(Child("Title", words), "KORDO", Kit::TextRole::Title);
  title.SetAlignment(engine::TextAnchor::LowerLeft);
  auto& tagline = StyledText(Child("Tagline", words), "", Kit::TextRole::Headline);
  tagline.SetAlignment(engine::TextAnchor::LowerLeft);
  tagline.SetColor(T().palette.accentHover);
  Localise(tagline, "HOME_TAGLINE", "Box to the beat.");
}

}  // namespace

void HomeView::OnEnable() {
  // Offer the classes only when there is a browser to open: a button that does nothing would
  // read as broken.
  const auto* menu = transform.Parent();
  if (auto* button = classes.Get()) {
    button->SetInteractable(menu && menu->Find(kClassesPanel) != nullptr);
  }
  if (auto* slot = classOfTheDay.Get()) slot->SetActive(slot->transform.ChildCount() > 0);
}

void BuildHomePanel(engine::Transform& menu) {
  auto panel = Kit::Panel::Create("Panel_HOME", kHomeSize, "", &menu);
  auto& view = panel.Add<HomeView>();
  Banner(panel);

  auto actions = panel.Row("Actions");
  auto& classes = actions.Button(Kit::Localised("HOME_CLASSES", "Classes"), Kit::Icon::Play,
                                 Kit::ButtonStyle::Primary);
  Localise(*classes.gameObject.GetComponentInChildren<engine::Text>(), "HOME_CLASSES", "Classes");
  // Named as in English whatever the language it was built in, as the other ways in are.
  classes.gameObject.name = "Classes";
  Kit::CountNewClasses(classes);
  // The first thing a player reaches for: the widest button of the row.
  classes.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  // Training to the player's own music, beside the classes.
  auto& music = actions.Button(Kit::Localised("HOME_MYMUSIC", "My music"), Kit::Icon::Music);
  Localise(*music.gameObject.GetComponentInChildren<engine::Text>(), "HOME_MYMUSIC", "My music");
  music.gameObject.name = "TrainingButton";
  music.onClick.Add(music, [root = engine::Ref<engine::GameObject>(menu.gameObject)] {
    if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr) {
      s->Select("Panel_MYCLASSES");
    }
  });
  // Boxing with others has a row of its own, with the news beside it when there is a feed.
  auto togetherRow = panel.Row("Together");
  auto& together =
      togetherRow.Button(Kit::Localised("HOME_MULTIPLAYER", "Box together"), Kit::Icon::Person);
  Localise(*together.gameObject.GetComponentInChildren<engine::Text>(), "HOME_MULTIPLAYER",
           "Box together");
  together.onClick.Add(together, [root = engine::Ref<engine::GameObject>(menu.gameObject)] {
    if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr) {
      s->Select("Panel_MULTIPLAYER");
    }
  });
  together.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  Kit::MarkRoomsOpen(together);
  if (!Web::settings->newsEndpoint.empty()) {
    auto& news = togetherRow.Button(Kit::Localised("HOME_NEWS", "News"), Kit::Icon::Star);
    news.gameObject.name = "NewsButton";
    Localise(*news.gameObject.GetComponentInChildren<engine::Text>(), "HOME_NEWS", "News");
    news.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
    news.onClick.Add(news, [root = engine::Ref<engine::GameObject>(menu.gameObject)] {
      if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr)
        s->Select("Panel_NEWS");
    });
  }
  // The rest share the two rows below, each as wide as the others.
  auto more = panel.Row("More");
  auto& help = more.Button(Kit::Localised("HOME_HELP", "Help"), Kit::Icon::Help);
  Localise(*help.gameObject.GetComponentInChildren<engine::Text>(), "HOME_HELP", "Help");
  auto& profile = more.Button(Kit::Localised("HOME_PROFILE", "Profile"), Kit::Icon::Person);
  Localise(*profile.gameObject.GetComponentInChildren<engine::Text>(), "HOME_PROFILE", "Profile");
  profile.onClick.Add(profile, [root = engine::Ref<engine::GameObject>(menu.gameObject)] {
    if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr) {
      s->Select("Panel_PROFILE");
    }
  });
  auto& settings = more.Button(Kit::Localised("HOME_SETTINGS", "Settings"), Kit::Icon::Settings);
  Localise(*settings.gameObject.GetComponentInChildren<engine::Text>(), "HOME_SETTINGS",
           "Settings");
  settings.onClick.Add(settings, [root = engine::Ref<engine::GameObject>(menu.gameObject)] {
    if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr) {
      s->Select("Panel_SETTINGS");
    }
  });
  for (auto* button : {&help, &profile, &settings}) {
    button->gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  }
  view.classes = engine::Ref<engine::Button>(classes);

  engine::Ref<engine::GameObject> root(menu.gameObject);
  classes.onClick.Add(classes, [root] {
    if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr) {
      s->Select(HomeView::kClassesPanel);
    }
  });
  help.onClick.Add(help, [root] {
    if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr) s->Select("Panel_HELP");
  });

  // What is around the game: the class packs and who made it.
  auto extras = panel.Row("Extras");
  for (const auto& [id, key, english, icon] :
       {std::tuple{"Panel_SHOWCASE", "HOME_PACKS", "Class packs", Kit::Icon::Play},
        std::tuple{"Panel_CREDITS", "HOME_CREDITS", "Credits", Kit::Icon::Person}}) {
    auto& button = extras.Button(Kit::Localised(key, english), icon);
    Localise(*button.gameObject.GetComponentInChildren<engine::Text>(), key, english);
    button.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
    button.onClick.Add(button, [root, target = std::string(id)] {
      if (auto* s = root ? root->GetComponent<MenuSelectButton>() : nullptr) s->Select(target);
    });
  }
  auto& exit = extras.Button(Kit::Localised("HOME_EXIT", "Exit"), Kit::Icon::Exit);
  exit.gameObject.name = "Exit";
  Localise(*exit.gameObject.GetComponentInChildren<engine::Text>(), "HOME_EXIT", "Exit");
  exit.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  exit.onClick.Add(exit, [root] {
    if (auto* e = root ? root->GetComponent<ExitGame>() : nullptr) e->Quit();
  });

  // The home's choices open the game's parts: they sound the main-menu press, not the press
  // that starts a class or goes back.
  for (auto* button : panel.Object().GetComponentsInChildren<engine::Button>(true)) {
    Kit::Parts::PressSound(button->gameObject, SoundEffects::SoundEffectId::Kordo_UISelectMain);
  }

  Tutorial::BuildTutorialRow(panel);

  auto& hint = panel.Label("", Kit::TextRole::Body);
  hint.SetAlignment(engine::TextAnchor::MiddleCenter);
  // The one line that tells a new player how to choose: at the size of the body text, and nearer
  // the white than a caption, so that it still reads at the lowest picture quality's fewer pixels.
  const auto& palette = Kit::Theme::Current().palette;
  hint.SetColor(glm::mix(palette.mutedText, palette.text, 0.5f));
  Localise(hint, "HOME_HINT", "Point with the laser and pull the trigger to choose.");

  auto slot = panel.Column("ClassOfTheDay");
  for (auto build : HomeTiles()) build(slot);
  view.classOfTheDay = slot.Object();
}

}  // namespace Zentri
