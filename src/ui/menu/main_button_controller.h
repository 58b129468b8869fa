// The menu's bar of main buttons (back, exit, settings, credits, news, profile): each panel says
// which of them it wants with a MainButtonSelector, and the bar shows those and hides the rest.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace Zentri {

class MainButtonController : public engine::Component {
 public:
  static inline engine::Static<MainButtonController*> instance;

  engine::Ref<engine::GameObject> backbutton;
  engine::Ref<engine::GameObject> exitButton;
  engine::Ref<engine::GameObject> settingsButton;
  engine::Ref<engine::GameObject> creditsButton;
  engine::Ref<engine::GameObject> newsButton;
  engine::Ref<engine::GameObject> profileContainer;

  void SelectButtons(bool exit, bool back, bool settings, bool credits, bool news, bool profile);

  /// Every button hides until a panel asks for it.
  void Start() override;
  void OnDestroy() override;
};

/// On a panel: the main buttons it shows, asked for whenever the panel is shown.
class MainButtonSelector : public engine::Component {
 public:
  bool showExit = false;
  bool showBack = false;
  bool showSettings = false;
  bool showNews = false;
  bool showCredits = false;
  bool showProfile = false;

  void OnEnable() override;
};

}  // namespace Zentri
