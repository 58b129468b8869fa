/*
 * Builds the environment buttons and carries the player's choice on to the class. A click only
 * writes the button's index to the environment manager; the selection marks and the start button
 * compare against that shared value each frame, so no piece has to notify another. Going on posts
 * the state machine's next state on the event hub and closes the panel.
 */
#include "ui/menu/environment_picker.h"

#include "core/events/event_hub.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "session/states/game_state_manager.h"

namespace Zentri {

void EnvironmentButton::Set(const EnvironmentManager::EnvironmentDefinition& definition, int id) {
  environment = definition;
  index = id;
  if (auto* title = displayNameText.Get()) title->SetText(definition.displayName);
  if (auto* description = descriptionText.Get()) {
    // Switched both ways, so a button set again with a described environment shows its description
    // once more.
    description->gameObject.SetActive(!definition.description.empty());
    if (!definition.description.empty()) description->SetText(definition.description);
  }
  if (auto* background = backgroundImage.Get(); background && definition.image) {
    background->SetTexture(definition.image);
  }
}

void EnvironmentButton::OnClick() {
  if (auto* manager = *EnvironmentManager::instance) manager->selectedEnvironment = index;
}

bool EnvironmentButton::IsSelected() const {
  auto* manager = *EnvironmentManager::instance;
  return manager && manager->selectedEnvironment == index;
}

void EnvironmentButton::Update() {
  auto* mark = selectedMark.Get();
  // Compared first, so the mark is switched only when the selection has changed.
  if (mark && mark->ActiveSelf() != IsSelected()) mark->SetActive(IsSelected());
}

void EnvironmentButtonContainer::OnEnable() {
  // The buttons must exist before the list lays them out.
  Populate();
  if (auto* list = _scrollRect.Get()) list->UpdateLayout();
}

void EnvironmentButtonContainer::Populate() {
  if (populated) return;
  auto* manager = *EnvironmentManager::instance;
  auto* proto = _envirionmentButtonProto.Get();
  // Returns without setting `populated`, so a missing manager or template is tried again at the
  // next enabling.
  if (!manager || !proto) return;
  const auto list = manager->environmentList();
  for (std::size_t id = 0; id < list.size(); ++id) {
    // A skipped environment still uses up its id: if only the middle one of three is not
    // selectable, the buttons get 0 and 2. The ids thus remain positions in the manager's list.
    if (!list[id].isSelectable) continue;
    auto& copy = engine::World::Current().Instantiate(*proto, &transform);
    copy.transform.SetLocalPosition(glm::vec3(0));
    copy.name = "Environment " + list[id].displayName;
    copy.SetActive(true);
    if (auto* button = copy.GetComponent<EnvironmentButton>()) {
      button->Set(list[id], static_cast<int>(id));
      // Wired on the copy: a listener cloned from the template would still reach the template.
      if (auto* click = copy.GetComponent<engine::Button>()) {
        click->onClick.Add(*button, &EnvironmentButton::OnClick);
      }
    }
  }
  populated = true;
}

bool CanGoOn(const std::vector<EnvironmentManager::EnvironmentDefinition>& list, int selected,
             const std::string& nextState) {
  // The range is tested before the list is indexed, so -1, or 3 in a list of three, gives false
  // instead of reading outside it.
  const bool chosen = selected >= 0 && selected < static_cast<int>(list.size()) &&
                      list[static_cast<std::size_t>(selected)].isSelectable;
  return chosen && !nextState.empty();
}

void EnvironmentUISelector::Update() {
  auto* start = startButton.Get();
  auto* manager = *EnvironmentManager::instance;
  auto* machine = *GameStateManager::instance;
  if (!start) return;
  // A missing manager or state machine counts as not being able to go on, which disables the
  // button.
  const bool can = manager && machine &&
                   CanGoOn(manager->environmentDefinition, manager->selectedEnvironment,
                           machine->_nextGameState);
  if (start->Interactable() != can) start->SetInteractable(can);
}

void EnvironmentUISelector::SelectEnviroment(int environment) {
  if (auto* manager = *EnvironmentManager::instance) manager->SetEnvironment(environment);
}

void EnvironmentUISelector::GotoNextState() {
  auto* machine = *GameStateManager::instance;
  // With no state to go on to, the panel stays open.
  if (!machine || machine->_nextGameState.empty()) return;
  EventHub::InvokeString(machine->_nextGameState);
  // The choice is made: the panel does not stand between the player and the class.
  gameObject.SetActive(false);
}

}  // namespace Zentri
