#include "scenes/menus/main_buttons.h"

#include <algorithm>

#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/class_tile.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_panels.h"
#include "ui/menu/button_reset_fix.h"
#include "ui/menu/main_button_controller.h"
#include "ui/menu/menu_select_button.h"

namespace Zentri {

namespace {

/// Keeps the rail at the left edge of the panel on show, its top level with the panel's top. A
/// panel that asks for nothing (or was built without asking) has the rail empty beside it. Only
/// the menu's panels count: the popups that also stand in the menu (the keyboard) are passed by.
class RailPlacement : public engine::Component {
 public:
  void LateUpdate() override {
    auto* menu = transform.Parent();
    auto* rail = GetComponent<engine::RectTransform>();
    if (!menu || !rail) return;
    const auto* shower = menu->gameObject.GetComponent<MenuPanelShower>();
    for (auto* child : menu->Children()) {
      auto& panel = child->gameObject;
      const auto* rect = panel.GetComponent<engine::RectTransform>();
      if (&panel == &gameObject || !panel.ActiveSelf() || !rect) continue;
      if (shower && std::find(shower->panelIds.begin(), shower->panelIds.end(), panel.name) ==
                        shower->panelIds.end()) {
        continue;
      }
      if (&panel != shown_.Get()) {
        shown_ = engine::Ref<engine::GameObject>(panel);
        if (auto* bar = GetComponent<MainButtonController>();
            bar && !panel.GetComponent<MainButtonSelector>()) {
          bar->SelectButtons(false, false, false, false, false, false);
        }
      }
      const glm::vec2 size = rect->Size();
      const glm::vec2 own = rail->Size();
      const float gap = Kit::Theme::Current().spacing.loose;
      const glm::vec3 at =
          child->LocalPosition() +
          glm::vec3(-(size.x + own.x) / 2 - gap, (size.y - own.y) / 2, 0) * Kit::kMetresPerUnit;
      if (transform.LocalPosition() != at) transform.SetLocalPosition(at);
      return;
    }
  }

 private:
  engine::Ref<engine::GameObject> shown_;
};

engine::GameObject& RailButton(const Kit::Panel& rail, const std::string& key,
                               const std::string& english, Kit::Icon icon,
                               void (*press)(MenuSelectButton&)) {
  auto& button = Kit::Keep(rail.Button(Kit::Localised(key, english), icon), key, english);
  button.gameObject.name = "Rail " + english;
  engine::Ref<engine::GameObject> menu(rail.Object().transform.Parent()->gameObject);
  engine::Ref<engine::Button> pressed(button);
  auto& reset = *rail.Object().GetComponent<ButtonResetFix>();
  button.onClick.Add(button, [menu, press, pressed, &reset] {
    if (auto* select = menu ? menu->GetComponent<MenuSelectButton>() : nullptr) press(*select);
    // The rail stays while the panels change beside it: its button must not keep the look of
    // the press, or the next panel would show it pressed (and take no hover).
    if (auto* b = pressed.Get()) reset.ResetState(*b);
  });
  return button.gameObject;
}

}  // namespace

void BuildMainButtons(engine::Transform& menu) {
  auto rail = Kit::Panel::Create("MainButtons", {0, 0}, "", &menu);
  // As wide as its widest button in the player's language; the others take the same width.
  rail.Object().GetComponent<engine::ContentSizeFitter>()->horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  // Only its buttons show: the rail itself is no panel.
  auto& face = *rail.Object().GetComponent<engine::Image>();
  face.SetColor(glm::vec4(0));
  face.raycastTarget = false;
  auto& column = *rail.Object().GetComponent<engine::VerticalLayoutGroup>();
  column.padding = {0, 0, 0, 0};
  column.spacing = Kit::Theme::Current().spacing.normal;
  rail.Add<RailPlacement>();
  rail.Add<ButtonResetFix>();

  auto& bar = rail.Add<MainButtonController>();
  bar.backbutton = RailButton(rail, "GENERIC_BACK", "Back", Kit::Icon::Back,
                              [](MenuSelectButton& s) { s.SelectPrevious(); });
  bar.profileContainer = RailButton(rail, "HOME_PROFILE", "Profile", Kit::Icon::Person,
                                    [](MenuSelectButton& s) { s.Select("Panel_PROFILE"); });
  bar.settingsButton = RailButton(rail, "HOME_SETTINGS", "Settings", Kit::Icon::Settings,
                                  [](MenuSelectButton& s) { s.Select("Panel_SETTINGS"); });
}

void WantRailButtons(const Kit::Panel& panel, RailButtons buttons) {
  auto& wants = panel.Add<MainButtonSelector>();
  wants.showBack = buttons.back;
  wants.showProfile = buttons.profile;
  wants.showSettings = buttons.settings;
}

}  // namespace Zentri
