// How the main menu shows one panel at a time: the panel switch fires the animator trigger named
// after a panel, the animator's state for that panel plays its appearing and says which panel it
// is, and the panels' shower activates that panel and deactivates the others.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace Zentri {

/// The event each panel state raises on its first frame, naming its panel.
inline constexpr const char* kShowPanelEvent = "ShowPanel";

/// A state per panel id (and one for "no panel"), entered from any state on the trigger of that
/// id; each scales its panel in from a little smaller up to `restScale`, the panels' own scale.
/// The first id is the default state.
std::shared_ptr<engine::AnimatorController> MenuPanelController(
    const std::vector<std::string>& panelIds, float restScale);

/// For a panel shown outside the panel switch: a resting state first, then "Expand", which
/// scales the animator's own object in from a little smaller up to `restScale`.
std::shared_ptr<engine::AnimatorController> AppearController(float restScale);

/// On the menu's root: while the shared popup asks its question, the panels behind it ignore
/// the laser, so an answer is the only thing the player can choose; a question of the lobby still
/// open when play begins is put away unanswered.
class MenuPopupGuard : public engine::Component {
 public:
  void Update() override;

 private:
  /// The heading of the question open in the lobby, if any.
  std::string lobbyQuestion_;
};

/// On the menu's root, beside the animator: shows the panel its states name.
class MenuPanelShower : public engine::Component {
 public:
  std::vector<std::string> panelIds;

  void Show(const std::string& id);
  void Awake() override;
};

}  // namespace Zentri
