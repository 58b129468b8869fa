/*
 * Fills one class tile and turns a press on it into a selection. Set stores the class and writes
 * its name at once; the other labels come from the Refresh routine, which first waits for the
 * localisation manager. Set starts that routine on an active tile and OnEnable starts it when a
 * tile becomes active, so a class may be set on a hidden tile.
 */
#include "ui/browser/workout_button.h"

#include <cctype>

#include "content/packages/dlc_manager.h"
#include "content/workouts/workout_playlist.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/localisation/localisation_manager.h"
#include "ui/browser/class_selection.h"
#include "ui/browser/workout_list_rules.h"
#include "ui/results/workout_best_stats_view.h"

namespace Zentri::Kordo::UI {

namespace {

/// The first character of `word`, a whole UTF-8 sequence when it is not ASCII.
std::string FirstCharacter(std::string_view word) {
  if (word.empty()) return {};
  const auto lead = static_cast<unsigned char>(word[0]);
  std::size_t length = 1;
  // The lead byte gives the length of the UTF-8 sequence: 0xC3 starts two bytes, 0xE2 three and
  // 0xF0 four.
  if (lead >= 0xF0) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = 3;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  std::string first(word.substr(0, std::min(length, word.size())));
  // Only a single byte is upper-cased, so a name starting with "é" keeps it as written. toupper
  // takes the unsigned value, since a negative char would be undefined behaviour.
  if (length == 1) first[0] = static_cast<char>(std::toupper(lead));
  return first;
}

/// The pattern with every "{0}" replaced by `value`; a translation is text, never a format.
std::string FillIn(std::string pattern, const std::string& value) {
  for (auto at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at)) {
    pattern.replace(at, 3, value);
    // Going on after the inserted text keeps a value that itself holds "{0}" from being replaced
    // again without end.
    at += value.size();
  }
  return pattern;
}

}  // namespace

std::string Monogram(const std::string& authorName) {
  // Runs of spaces make no empty words: " Ana  de Luz" splits into "Ana", "de" and "Luz" and gives
  // "AL". The views point into authorName, so they must not outlive this call.
  std::vector<std::string_view> words;
  std::string_view rest = authorName;
  while (!rest.empty()) {
    const auto start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const auto end = rest.find(' ');
    words.push_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
  }
  if (words.empty()) return {};
  if (words.size() == 1) return FirstCharacter(words.front());
  return FirstCharacter(words.front()) + FirstCharacter(words.back());
}

void WorkoutButton::Set(WorkoutDefinition::WorkoutPlaylist* workoutPlaylist) {
  workout_ = workoutPlaylist;
  if (workout_ && workout_->definition) {
    if (auto* name = _workoutNameLabel.Get()) name->SetText(workout_->definition->workoutName);
  }
  if (IsActiveAndEnabled()) StartRoutine(Refresh());
}

void WorkoutButton::Awake() {
  if (auto* pressed = button.Get()) {
    // The class is selected before afterClick runs, so what that opens finds it current.
    // afterClick is looked up at the press and may be assigned after the tile woke.
    pressed->onClick.Add(*this, [this] {
      OnClick();
      if (afterClick) afterClick();
    });
  }
}

void WorkoutButton::OnEnable() {
  StartRoutine(Refresh());
}

engine::Routine WorkoutButton::Refresh() {
  if (!workout_ || !workout_->definition) co_return;
  co_await engine::Until([] { return *Localisation::LocalisationManager::instance != nullptr; });
  // The class may have been replaced while the strings were loading.
  if (!workout_ || !workout_->definition) co_return;
  const auto& info = *workout_->definition;
  const auto* strings = *Localisation::LocalisationManager::instance;
  if (auto* name = _workoutNameLabel.Get()) name->SetText(info.workoutName);
  if (auto* line = _instructorLabel.Get()) {
    const auto pattern =
        strings->GetLocalisedString("CLASSES_CLASSBY_LABEL", "By {0}", "WorkoutButton");
    line->SetText(FillIn(pattern, info.authorName));
  }
  if (auto* monogram = _instructorMonogram.Get()) monogram->SetText(Monogram(info.authorName));
  // Calling an empty std::function throws, so the picture is left alone while instructorPicture is
  // unset.
  if (auto* picture = _instructorImage.Get(); picture && instructorPicture) {
    picture->SetTexture(instructorPicture(info.authorName));
  }
  if (auto* time = _timeLabel.Get()) {
    time->SetText(std::to_string(WholeMinutes(info.duration)) + " " +
                  strings->GetLocalisedString("CLASSES_MINUTES_LABEL", "min", "WorkoutButton"));
  }
  if (auto* best = gameObject.GetComponentInChildren<WorkoutBestStatsView>(true)) {
    best->UpdateBestStats(workout_);
  }
  // Without a package manager the class counts as not new; ShowNew still runs, to clear the marks
  // a previous class left on the tile.
  const auto* packages = *DLC::DLCManager::instance;
  ShowNew(packages && packages->IsWorkoutNew(workout_->workoutId().Text()));
}

void WorkoutButton::ShowNew(bool isNew) {
  if (auto* flag = flagAsNew.Get()) flag->SetActive(isNew);
  if (auto* shade = gradient.Get()) shade->SetActive(isNew);
  if (auto* title = flagNewTitle.Get()) title->gameObject.SetActive(isNew);
}

void WorkoutButton::OnClick() {
  if (workout_) SelectClass(*workout_);
}

}  // namespace Zentri::Kordo::UI
