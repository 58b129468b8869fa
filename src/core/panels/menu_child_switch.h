// The main menu's panel switch: selecting a panel fires the animator trigger named after it,
// whose transitions show that panel, and a history of panel ids rooted at "Panel_HOME" serves
// going back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace Zentri {

class MenuChildSwitch : public engine::Component {
 public:
  static constexpr std::string_view kRootPanel = "Panel_HOME";
  static constexpr std::string_view kNoPanel = "UI_Disabled";

  static inline engine::Static<MenuChildSwitch*> instance;

  /// Per-headset menu animations; the PC one is installed, the others are kept for the scenes.
  std::shared_ptr<const engine::AnimatorController> menuControllerEditor;
  std::shared_ptr<const engine::AnimatorController> menuControllerSteam;
  std::shared_ptr<const engine::AnimatorController> menuControllerOculus;
  std::shared_ptr<const engine::AnimatorController> menuControllerPSVR;
  std::shared_ptr<const engine::AnimatorController> menuControllerQuest;
  engine::Ref<engine::Animator> menuAnimator;
  /// Panel ids, the most recent last.
  std::vector<std::string> history;

  void Select(const std::string& id);
  /// Back to the panel before the current one; to the root when there is none.
  void SelectPrevious();
  /// Hides every panel.
  void HideUI();
  /// Shows the panels again, at the root.
  void GotoRoot();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zentri
