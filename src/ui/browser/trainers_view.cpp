/*
 * Builds a card for each trainer in the catalogue, and a row for each class of the trainer chosen.
 * OnEnable makes the cards at once or starts a routine that waits for the catalogue, with two
 * flags keeping this to a single build. Later enables only relabel the cards, while the rows are
 * destroyed and cloned anew at each choice. The scroll stepper is shared state: ShowTrainer sets
 * its range and position, and Update reads it to enable the two step buttons.
 */
#include "ui/browser/trainers_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/workouts/workout_playlist.h"
#include "core/panels/game_object_prototype.h"
#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/browser/catalogue.h"
#include "ui/browser/instructor_cards.h"
#include "ui/browser/workout_button.h"
#include "ui/menu/local_place.h"
#include "ui/menu/menu_scroll_container.h"
#include "ui/menu/scroll_rect_single.h"

namespace Zentri::Kordo::UI {

namespace {

using WorkoutDefinition::WorkoutPlaylist;

std::string Format(const std::string& pattern, const auto& value) {
  // The pattern is known only at run time, so a malformed one throws here instead of failing to
  // compile.
  try {
    return fmt::format(fmt::runtime(pattern), value);
  } catch (const fmt::format_error&) {
    return pattern;  // a translation that lost its placeholder still reads
  }
}

}  // namespace

std::vector<std::string> TrainerNames(const std::vector<WorkoutPlaylist*>& list) {
  std::vector<std::string> names;
  for (const auto* workout : list) {
    if (!workout || !workout->definition) continue;
    const auto& name = workout->definition->authorName;
    // Trainers keep the order in which they first appear: classes by A, B and A give A, B.
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
  return names;
}

std::vector<WorkoutPlaylist*> ClassesBy(const std::vector<WorkoutPlaylist*>& list,
                                        const std::string& trainer) {
  std::vector<WorkoutPlaylist*> classes;
  for (auto* workout : list) {
    if (workout && workout->definition && workout->definition->authorName == trainer) {
      classes.push_back(workout);
    }
  }
  return classes;
}

void TrainersView::Awake() {
  if (const auto* stepper = scroll.Get(); stepper && stepper->contentRect) {
    // ShowTrainer puts the list back at this place, so it has to be read before anything scrolls.
    listTop_ = LocalPlace(*stepper->contentRect);
  }
}

void TrainersView::OnEnable() {
  // This picks up formats that changed while the panel was hidden.
  if (built_) Relabel();
  if (built_ || waiting_) return;
  // Cards made now are counted by the strip on its first frame. A routine ends with its object,
  // so a panel hidden before the catalogue came waits again when it shows.
  if (CatalogueLoaded()) {
    MakeCards();
  } else {
    StartRoutine(Build());
  }
}

engine::Routine TrainersView::Build() {
  waiting_ = true;
  // If the routine is ended during the wait, no line after it runs. Without this guard the flag
  // would stay set, and OnEnable would never start another wait.
  const Waiting done{waiting_};
  co_await engine::Until(CatalogueLoaded);
  MakeCards();
}

void TrainersView::MakeCards() {
  const auto* prototype = cardPrototype.Get();
  if (!prototype || built_) return;
  // Set only once the template is known to exist, so a missing one leaves the build open to a
  // later enable.
  built_ = true;
  const auto classes = CatalogueClasses();
  const auto names = TrainerNames(classes);
  // New cards become siblings of the template, which must therefore have a parent.
  auto& strip = *prototype->transform.Parent();
  for (const auto& name : names) {
    auto& card = prototype->Instantiate<TrainerCard>({0, 0, 0}, strip);
    cards_.push_back({engine::Ref<TrainerCard>(card), name, ClassesBy(classes, name).size()});
    if (auto* label = card.name.Get()) label->SetText(name);
    if (auto* initials = card.monogram.Get()) initials->SetText(Monogram(name));
    if (auto* picker = cards.Get(); picker && card.picture) {
      card.picture->SetTexture(picker->SetInstructorImageByName(name));
    }
    if (auto* button = card.button.Get()) {
      // The name is captured by copy, because the list it comes from is gone by the time of a
      // click.
      button->onClick.Add(*this, [this, name] { ShowTrainer(name); });
    }
  }
  Relabel();
  if (auto* why = emptyText.Get()) why->gameObject.SetActive(names.empty());
  if (auto* label = heading.Get()) label->gameObject.SetActive(!names.empty());
  if (trainer_.empty() && !names.empty()) ShowTrainer(names.front());
}

void TrainersView::Relabel() {
  for (const auto& made : cards_) {
    const auto* card = made.card.Get();
    if (auto* count = card ? card->classes.Get() : nullptr) {
      // The names come from the classes themselves, so a count is at least 1: exactly 1 takes the
      // singular pattern, and 2 or more the general one.
      count->SetText(Format(made.classes == 1 ? countOneFormat : countFormat, made.classes));
    }
  }
  if (auto* label = heading.Get(); label && !trainer_.empty()) {
    label->SetText(Format(headingFormat, trainer_));
  }
}

void TrainersView::ShowTrainer(const std::string& trainer) {
  // Stored before the early return below, so that Relabel can rewrite the heading even when no
  // rows can be made.
  trainer_ = trainer;
  if (auto* label = heading.Get()) label->SetText(Format(headingFormat, trainer));
  for (const auto& made : cards_) {
    const auto* card = made.card.Get();
    if (auto* mark = card ? card->chosenMark.Get() : nullptr) {
      mark->SetActive(made.trainer == trainer);
    }
  }
  auto* list = rows.Get();
  const auto* prototype = rowPrototype.Get();
  if (!list || !prototype) return;
  for (auto& row : list->children) {
    if (auto* object = row.Get()) engine::World::Current().Destroy(*object);
  }
  // The destroyed rows must not stay among the children that the new ones join.
  list->children.clear();
  const auto classes = ClassesBy(CatalogueClasses(), trainer);
  for (auto* workout : classes) {
    // The row template has to carry a WorkoutButton, since the component is used without a check.
    if (auto* row = list->Add(*prototype)) row->GetComponent<WorkoutButton>()->Set(workout);
  }
  if (auto* stepper = scroll.Get()) {
    // Another trainer's list starts at its top.
    if (auto* content = stepper->contentRect.Get()) {
      // A scroll still in motion would go on moving the content after it was put back.
      engine::Tween::KillAll(*content);
      SetLocalPlace(*content, listTop_);
    }
    // This is the number of steps the list can move, not its length: with 4 visible rows, 10
    // classes give 6 steps and 3 classes give 0. The cast comes before the subtraction, which
    // would wrap around in an unsigned type.
    stepper->numElements = std::max(0, static_cast<int>(classes.size()) - visibleRows);
    stepper->curIndex = 0;
  }
}

void TrainersView::Update() {
  const auto* stepper = scroll.Get();
  if (!stepper) return;
  if (auto* button = up.Get()) button->SetInteractable(stepper->CanPrev());
  if (auto* button = down.Get()) button->SetInteractable(stepper->CanNext());
}

}  // namespace Zentri::Kordo::UI
