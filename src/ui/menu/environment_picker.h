// The menu pieces that choose where a class is boxed: one button per selectable environment,
// the list that makes those buttons from the manager's list, and the panel's own actions.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "session/environments/environment_manager.h"
#include "ui/menu/scroll_rect_snap.h"

namespace Zentri {

/// One environment of the chooser: its title, its description and its picture.
class EnvironmentButton : public engine::Component {
 public:
  engine::Ref<engine::Text> displayNameText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Image> backgroundImage;
  /// Shown while this environment is the one selected.
  engine::Ref<engine::GameObject> selectedMark;
  EnvironmentManager::EnvironmentDefinition environment;
  int index = 0;

  /// Shows the title, the description only when there is one and the picture only when there
  /// is one, and keeps both arguments.
  void Set(const EnvironmentManager::EnvironmentDefinition& definition, int id);
  /// Makes this environment the one the next class loads.
  void OnClick();
  bool IsSelected() const;

  void Update() override;
};

/// The chooser's list: on its first enabling it clones its hidden template button once for each
/// selectable environment, in id order, and wires each copy's click to its own environment.
/// Each time it shows, its snapping list lays out again and rests on the first environment.
class EnvironmentButtonContainer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _envirionmentButtonProto;
  engine::Ref<ScrollRectSnap> _scrollRect;
  bool populated = false;

  void OnEnable() override;

 private:
  void Populate();
};

/// Whether the panel can go on to the class: a selectable environment is chosen and the menu
/// left a state to go on to.
bool CanGoOn(const std::vector<EnvironmentManager::EnvironmentDefinition>& list, int selected,
             const std::string& nextState);

/// The environment panel's own actions, bound to its buttons.
class EnvironmentUISelector : public engine::Component {
 public:
  /// Enabled only while the panel can go on.
  engine::Ref<engine::Button> startButton;

  void SelectEnviroment(int environment);
  /// Goes on to the state the menu left with the machine (the class's prepare state), which
  /// switches to the chosen environment, and closes the panel; nothing when no state was left.
  void GotoNextState();

  void Update() override;
};

}  // namespace Zentri
