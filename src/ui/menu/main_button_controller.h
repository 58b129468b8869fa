// The menu's bar of standing buttons (Back, Exit, Settings, Credits, News, the profile): each
// panel says which of them it wants beside it, and the bar shows those and hides the rest.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace Zentri {

class MainButtonController : public engine::Component {
 public:
  static inline engine::Static<MainButtonController*> instance{nullptr};

  engine::Ref<engine::GameObject> backbutton;
  engine::Ref<engine::GameObject> exitButton;
  engine::Ref<engine::GameObject> settingsButton;
  engine::Ref<engine::GameObject> creditsButton;
  engine::Ref<engine::GameObject> newsButton;
  engine::Ref<engine::GameObject> profileContainer;

  void SelectButtons(bool exit, bool back, bool settings, bool credits, bool news, bool profile);

  /// Every button hides until a panel asks for it.
  void Awake() override;
  /// The panel that showed before the bar was ready gets its buttons now.
  void Start() override;
  void OnDestroy() override;
};

/// On a panel: the buttons of the bar that the panel wants, asked for whenever it shows.
class MainButtonSelector : public engine::Component {
 public:
  bool showExit = false;
  bool showBack = false;
  bool showSettings = false;
  bool showNews = false;
  bool showCredits = false;
  bool showProfile = false;

  /// Asks the bar for this panel's buttons.
  void Apply() const;

  void OnEnable() override;
};

}  // namespace Zentri
