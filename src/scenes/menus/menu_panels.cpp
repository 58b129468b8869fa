#include "scenes/menus/menu_panels.h"

#include <algorithm>

#include "core/constants/constants.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "services/popups/dialogue_popup_manager.h"

namespace Zentri {

namespace {

constexpr float kAppearTime = 0.22f;
constexpr float kAppearFrom = 0.94f;
/// How much of the panels shows behind a question.
constexpr float kAskingAlpha = 0.35f;

/// Eased in, quick at first and settling, as a panel that steps forward.
void Grow(engine::AnimationClip& clip, const std::string& path, float restScale) {
  const float from = kAppearFrom * restScale;
  const float slope = 2 * (restScale - from) / kAppearTime;
  const engine::AnimationCurve grow{{0, from, slope, slope}, {kAppearTime, restScale, 0, 0}};
  clip.SetScale(path, grow, grow, engine::AnimationCurve::Constant(0, kAppearTime, restScale));
}

engine::Ref<engine::AnimationClip> AppearClip(const std::string& id, float restScale) {
  auto clip = std::make_unique<engine::AnimationClip>(id);
  if (id != MenuChildSwitch::kNoPanel) Grow(*clip, id, restScale);
  clip->AddEvent({0, kShowPanelEvent, 0, id == MenuChildSwitch::kNoPanel ? "" : id});
  return engine::World::Current().Own(std::move(clip));
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MenuPanelController(
    const std::vector<std::string>& panelIds, float restScale) {
  auto controller = std::make_shared<engine::AnimatorController>();
  std::vector<std::string> states = panelIds;
  states.emplace_back(MenuChildSwitch::kNoPanel);
  for (const auto& id : states) {
    controller->AddParameter(id, engine::ParameterType::Trigger);
    controller->AddState(id, AppearClip(id, restScale));
  }
  for (const auto& id : states) controller->AddAnyStateTransition(id).If(id).ToSelf();
  return controller;
}

std::shared_ptr<engine::AnimatorController> AppearController(float restScale) {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto rest = std::make_unique<engine::AnimationClip>("Rest");
  rest->SetScale("", engine::AnimationCurve::Constant(0, kAppearTime, restScale),
                 engine::AnimationCurve::Constant(0, kAppearTime, restScale),
                 engine::AnimationCurve::Constant(0, kAppearTime, restScale));
  controller->AddState("Rest", engine::World::Current().Own(std::move(rest)));
  auto expand = std::make_unique<engine::AnimationClip>("Expand");
  Grow(*expand, "", restScale);
  controller->AddState("Expand", engine::World::Current().Own(std::move(expand)));
  return controller;
}

void MenuPopupGuard::Update() {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = &gameObject.AddComponent<engine::CanvasGroup>();
  auto* popups = *Kordo::DialoguePopupManager::instance;
  // A question asked in the lobby and still open when a class, survival or a training begins (a
  // room's host started it, say) goes away unanswered: the player has chosen to box, and nothing
  // floats over play. What play itself has to say (a save that failed) stays until answered, and
  // so does a notice that closes by itself.
  const auto phase = *GlobalStateTracking::globalState;
  const bool question = popups && !popups->finished && !popups->timerMode;
  if (!question) {
    lobbyQuestion_.clear();
  } else if (phase == GlobalStateTracking::GlobalStates::Lobby) {
    lobbyQuestion_ = popups->headingStore;
  } else if ((phase == GlobalStateTracking::GlobalStates::PreWorkout ||
              phase == GlobalStateTracking::GlobalStates::Workout) &&
             popups->headingStore == lobbyQuestion_) {
    popups->Close();
    lobbyQuestion_.clear();
  }
  const bool asking = popups && (!popups->finished || popups->activate);
  if (group->blocksRaycasts == asking) group->blocksRaycasts = !asking;
  // Faded back, so that the panels read as waiting rather than as something to press.
  const float alpha = asking ? kAskingAlpha : 1.0f;
  if (group->Alpha() != alpha) {
    group->SetAlpha(alpha);
    // The panels draw on canvases of their own, which the group's change does not reach.
    for (auto* canvas : gameObject.GetComponentsInChildren<engine::Canvas>(true)) {
      canvas->SetDirty();
    }
  }
}

void MenuPanelShower::Awake() {
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->onAnimationEvent.Add(*this, [this](const engine::AnimationEvent& event) {
      if (event.name == kShowPanelEvent) Show(event.stringParameter);
    });
  }
}

void MenuPanelShower::Show(const std::string& id) {
  for (auto* child : transform.Children()) {
    auto& object = child->gameObject;
    if (std::find(panelIds.begin(), panelIds.end(), object.name) == panelIds.end()) continue;
    object.SetActive(object.name == id);
  }
}

}  // namespace Zentri
