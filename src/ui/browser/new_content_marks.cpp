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
  if (const auto* text = label.Get(); text && sceneWord_.empty()) sceneWord_ = text->GetText();
  const auto* strings = *Localisation::LocalisationManager::instance;
  word_ =
      !wordKey.empty() && strings ? strings->GetLocalisedString(wordKey, sceneWord_) : sceneWord_;
}

void NewWorkoutLabel::Show() {
  if (count_ < 0) return;
  if (auto* text = label.Get()) text->SetText(fmt::format("{0} {1}", count_, word_));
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
  checked_ = false;
  CheckForNewWorkouts();
}

void NewContentTag::Update() {
  if (!checked_) CheckForNewWorkouts();
}

}  // namespace Zentri::Kordo::UI
