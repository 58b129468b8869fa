/*
 * Takes one popup from request to answer. Activate stores the texts and raises a flag; the
 * manager's next Update hands them to the current view, and from then on an option click or the
 * message timer leads to Close. Views register themselves when enabled, or FindDialogue does it,
 * and their clicks return through the static instance. Handlers have to be added for each popup
 * anew, because closing drops them.
 */
#include "services/popups/dialogue_popup_manager.h"

#include <algorithm>

#include "core/tools/objects.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Zentri::Kordo {

engine::ListenerId PopupHandlers::Add(std::function<void()> handler) {
  const auto id = event_.Add(std::move(handler));
  ids_.push_back(id);
  return id;
}

void PopupHandlers::Remove(engine::ListenerId id) {
  event_.Remove(id);
  std::erase(ids_, id);
  std::erase(shownWith_, id);
}

void PopupHandlers::Clear() {
  event_.Clear();
  ids_.clear();
  shownWith_.clear();
}

void PopupHandlers::DropShown() {
  // Runs over shownWith_, so ids_ can be shortened inside the loop.
  for (const auto id : shownWith_) {
    event_.Remove(id);
    std::erase(ids_, id);
  }
  shownWith_.clear();
}

void DialoguePopupManager::Activate(std::string headerText, std::string option1,
                                    std::string option2, float duration) {
  // Handlers for the new question may already have been added, so only those marked when the open
  // popup was shown are dropped. If 1 was marked then and 2 was added since, 1 goes and 2 stays.
  if (!finished) {
    onOption1ButtonClicked.DropShown();
    onOption2ButtonClicked.DropShown();
  }
  headingStore = std::move(headerText);
  option1Store = std::move(option1);
  option2Store = std::move(option2);
  lifespan = duration;
  age = 0;
  timerMode = option1Store.empty() && option2Store.empty();
  finished = false;
  activate = true;
}

bool DialoguePopupManager::IsReady() const {
  return currentpopup.Get() != nullptr;
}

void DialoguePopupManager::SetCurrentPopup(YesNoDialoguePopup* popup) {
  currentpopup = engine::Ref<YesNoDialoguePopup>(popup);
}

YesNoDialoguePopup* DialoguePopupManager::GetCurrentPopup() const {
  // Searches the world by object name and does not read currentpopup, so the two can differ.
  auto* object = engine::World::Current().Find("YesNoDialogue");
  return object ? object->GetComponent<YesNoDialoguePopup>() : nullptr;
}

void DialoguePopupManager::ChooseOption1() {
  onOption1ButtonClicked.Invoke();
  Close();
}

void DialoguePopupManager::ChooseOption2() {
  onOption2ButtonClicked.Invoke();
  Close();
}

void DialoguePopupManager::Close() {
  onOption1ButtonClicked.Clear();
  onOption2ButtonClicked.Clear();
  if (auto* view = currentpopup.Get()) view->Hide();
  finished = true;
  // A request closed before its Update must not appear afterwards.
  activate = false;
}

void DialoguePopupManager::Awake() {
  instance = this;
}

void DialoguePopupManager::Update() {
  if (activate) {
    activate = false;
    // Handlers added between Activate and this point still count as this popup's; later ones are
    // not marked.
    onOption1ButtonClicked.MarkShown();
    onOption2ButtonClicked.MarkShown();
    if (auto* view = currentpopup.Get()) view->Activate(headingStore, option1Store, option2Store);
  }
  // The frame that shows a message already counts towards its age, and reaching the lifespan
  // exactly is not enough: with a lifespan of 2 and frames of 0.5, the age is 2.0 after four
  // frames and the popup closes on the fifth.
  if (!finished && timerMode) {
    age += static_cast<float>(engine::World::Current().time.deltaTime);
    if (age > lifespan) Close();
  }
}

void DialoguePopupManager::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

namespace {

void ShowOption(engine::Text* label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  // The label sits on its button: the button goes with the text.
  auto* button = label->transform.Parent();
  (button ? button->gameObject : label->gameObject).SetActive(!text.empty());
}

}  // namespace

void YesNoDialoguePopup::Activate(const std::string& heading, const std::string& option1,
                                  const std::string& option2) {
  if (auto* label = headingText.Get()) label->SetText(heading);
  ShowOption(option1Text.Get(), option1);
  ShowOption(option2Text.Get(), option2);
  // Hide switches off only the canvas, while the scene may have left the object inactive, so both
  // are switched on here.
  gameObject.SetActive(true);
  if (auto* c = canvas.Get()) c->SetEnabled(true);
}

void YesNoDialoguePopup::Hide() {
  if (auto* c = canvas.Get()) c->SetEnabled(false);
}

void YesNoDialoguePopup::Option1Clicked() {
  if (auto* manager = *DialoguePopupManager::instance) manager->ChooseOption1();
}

void YesNoDialoguePopup::Option2Clicked() {
  if (auto* manager = *DialoguePopupManager::instance) manager->ChooseOption2();
}

void YesNoDialoguePopup::OnEnable() {
  if (auto* manager = *DialoguePopupManager::instance) manager->SetCurrentPopup(this);
}

void YesNoDialoguePopup::Start() {
  auto* manager = *DialoguePopupManager::instance;
  // The panel stays visible only if a popup is open at this moment. Without a manager nothing
  // would ask it to show, so it hides as well.
  if (!manager || manager->finished) Hide();
}

}  // namespace Zentri::Kordo

// Does from the menu root what the view's OnEnable does for itself. If the panel, its view or the
// manager is missing, the manager keeps the view it has.
void FindDialogue::Start() {
  auto* panel = Vorta::Tools::Objects::FindChild(&gameObject, "Panel_YesNoDialogue", true);
  if (!panel) return;
  auto* view = panel->GetComponent<Zentri::Kordo::YesNoDialoguePopup>();
  auto* manager = *Zentri::Kordo::DialoguePopupManager::instance;
  if (view && manager) manager->SetCurrentPopup(view);
}
