#include "scenes/menus/trainer_cards.h"

#include "scenes/kit/portraits.h"
#include "ui/browser/instructor_cards.h"

namespace Kit {

namespace {

constexpr const char* kTrainers[] = {"Mara Quint",  "Dario Vance",  "Ewan Calder",
                                     "Tobias Renk", "Priya Solano", "Jonas Hale"};

}  // namespace

void FillTrainerCards(Zentri::Kordo::UI::InstructorCards& cards) {
  for (const char* name : kTrainers) cards.cards.push_back({name, TrainerPortrait(name)});
  cards.defaultImage = TrainerPortrait({});
}

}  // namespace Kit
