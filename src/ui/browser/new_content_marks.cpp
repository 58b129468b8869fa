/*
 * Marks unplayed classes in two ways, both fed by the package manager's list of new workouts,
 * which may arrive late. The label waits in a routine for that list and the catalogue, counts once
 * per enable and rewrites its text on a language change. The tag asks again every frame until the
 * list is there, then rests until its next enable. The label counts through the catalogue, while
 * the tag only asks whether the list is empty.
 */
#include "ui/browser/new_content_marks.h"

#include <fmt/format.h>

#include "content/packages/dlc_manager.h"
#include "content/workouts/workout_playlist.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/localisation/localisation_manager.h"
#include "ui/browser/catalogue.h"

namespace Zentri::Kordo::UI {

namespace {

bool MarksKnown() {
  const auto* packages = *DLC::DLCManager::instance;
  return packages && packages->newWorkoutsList.has_value();
}

}  // namespace

int NewClassCount() {
  const auto* packages = *DLC::DLCManager::instance;
  // Here -1 means not known yet, which the waiting routine must tell apart from 0, a finished
  // count that found nothing new.
  if (!packages || !packages->newWorkoutsList || !CatalogueLoaded()) return -1;
  int count = 0;
  for (const auto* workout : CatalogueClasses()) {
    if (packages->IsWorkoutNew(workout->workoutId().Text())) ++count;
  }
  return count;
}

void NewWorkoutLabel::Start() {
  listener_ = Localisation::LocalisationManager::onChangeLocaleEvent->Add(*this, [this] {
    TakeWord();
    Show();
  });
}

void NewWorkoutLabel::OnDestroy() {
  if (listener_) Localisation::LocalisationManager::onChangeLocaleEvent->Remove(listener_);
}

void NewWorkoutLabel::OnEnable() {
  // Looked at again whenever the label shows: a class played meanwhile is no longer new.
  StartRoutine(CountWhenLoaded());
}

engine::Routine NewWorkoutLabel::CountWhenLoaded() {
  co_await engine::NextFrame();
  co_await engine::Until([] { return NewClassCount() >= 0; });
  if (word_.empty()) TakeWord();
  count_ = NewClassCount();
  Show();
}

void NewWorkoutLabel::TakeWord() {
  // The scene's word is taken before Show first writes to the label. Read again after that, "3
  // NEW" would itself become the word, and the next text would be "3 3 NEW".
  if (const auto* text = label.Get(); text && sceneWord_.empty()) sceneWord_ = text->GetText();
  const auto* strings = *Localisation::LocalisationManager::instance;
  word_ =
      !wordKey.empty() && strings ? strings->GetLocalisedString(wordKey, sceneWord_) : sceneWord_;
}

void NewWorkoutLabel::Show() {
  // A language change can call this before the first count is in.
  if (count_ < 0) return;
  std::string shown = fmt::format("{0} {1}", count_, word_);
  if (const auto* strings = *Localisation::LocalisationManager::instance;
      strings && !countKey.empty()) {
    // A translation is text, never a format: the count goes in where it says.
    std::string counted =
        strings->GetLocalisedString(count_ == 1 ? countKey + "_ONE" : countKey, shown);
    // For a count of 3, "{0} NEW" becomes "3 NEW". Only the first placeholder is replaced, and a
    // translation without one is shown as it stands.
    if (const auto at = counted.find("{0}"); at != std::string::npos) {
      counted.replace(at, 3, std::to_string(count_));
    }
    shown = std::move(counted);
  }
  if (auto* text = label.Get()) text->SetText(shown);
  // This is done after the text is set, and it hides the whole object; the next count comes when
  // the object is enabled again.
  if (count_ == 0) gameObject.SetActive(false);
}

bool NewContentTag::IsAnyNewDlcWorkout() {
  const auto* packages = *DLC::DLCManager::instance;
  return packages && packages->newWorkoutsList && !packages->newWorkoutsList->empty();
}

void NewContentTag::ShowNewContentTag(const std::vector<engine::Ref<engine::Text>>& texts,
                                      const std::vector<engine::Ref<engine::Image>>& images,
                                      bool b) {
  for (const auto& text : texts) {
    if (auto* shown = text.Get()) shown->SetEnabled(b);
  }
  for (const auto& image : images) {
    if (auto* shown = image.Get()) shown->SetEnabled(b);
  }
}

void NewContentTag::CheckForNewWorkouts() {
  if (!MarksKnown()) return;
  checked_ = true;
  ShowNewContentTag(texts, images, IsAnyNewDlcWorkout());
}

void NewContentTag::OnEnable() {
  // Each showing looks afresh, as the list may have changed while the tag was hidden.
  checked_ = false;
  CheckForNewWorkouts();
}

void NewContentTag::Update() {
  if (!checked_) CheckForNewWorkouts();
}

}  // namespace Zentri::Kordo::UI
