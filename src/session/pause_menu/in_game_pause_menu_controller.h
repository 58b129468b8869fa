// Turns every pause of the global arbiter during a session into the in-game pause menu: the hands
// switch from gloves to laser pointers, the menu opens, and a restart is offered only in a solo
// class. The menu's glove button opens the glove adjustment, which holds the game paused until
// Back or the panel's own button ends it and returns to the open menu.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace Zentri {

class InGamePauseMenuController : public engine::Component {
 public:
  enum class MenuPauseState { running = 0, paused = 1, gloveAdjust = 2 };

  /// The menu-panel events whose scene links show and hide the menu.
  static constexpr const char* kShowEvent = "InGamePauseMenu";
  static constexpr const char* kHideEvent = "InGameExitPauseMenu";

  static inline engine::Static<InGamePauseMenuController*> instance;
  /// Whether the player is in a multiplayer room; the room manager answers. Empty: never.
  static inline engine::Static<std::function<bool()>> isInRoom;

  /// Found by name when the component starts: "GloveAdjustmentPanel", "PauseMenuPanel" and
  /// "INGAME_TRACK_DESCRIPTION" inside "InGamePauseMenu", "RestartButton" anywhere below.
  engine::Ref<engine::GameObject> adjustmentUIPanel;
  engine::Ref<engine::GameObject> mainItemsPanel;
  engine::Ref<engine::GameObject> trackDescriptionText;
  engine::Ref<engine::GameObject> restartButton;
  MenuPauseState pauseState = MenuPauseState::running;

  void OnChangePause(bool isPaused);
  void HandleInput();
  void PauseGame();
  void UnpauseGame();
  /// The menu belongs to the session: outside one it closes, whatever pause still lasts, and
  /// leaves the hands to the lobby.
  void CloseOutsideSession();
  /// For the menu's glove button.
  void StartAdjustment();
  void EndAdjustment();

  void Start() override;
  /// While the menu is open the hands stay on its laser, or on the glove adjustment: a session
  /// that begins under the open menu (a restart while the headset is off) puts the gloves on as
  /// it starts, which would leave the menu out of reach.
  void LateUpdate() override;
  void OnDestroy() override;
};

/// Whether a paused session offers a restart: only a solo class outside the tutorials.
bool RestartOffered(bool isTutorial, bool inRoom, bool isClass);

}  // namespace Zentri
