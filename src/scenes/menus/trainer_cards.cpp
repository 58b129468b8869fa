/*
 * Gives each listed trainer a picture whose seed is the hash of their name, so the same spelling
 * leads to the same picture, and sets a default picture besides.
 */
#include "scenes/menus/trainer_cards.h"

#include <cstdint>
#include <functional>
#include <string>

#include "scenes/kit/pictures.h"
#include "ui/browser/instructor_cards.h"

namespace Kit {

namespace {

constexpr const char* kTrainers[] = {"Mara Quint",  "Dario Vance",  "Ewan Calder",
                                     "Tobias Renk", "Priya Solano", "Jonas Hale"};
constexpr std::uint32_t kDefaultCardSeed = 7;

}  // namespace

void FillTrainerCards(Zentri::Kordo::UI::InstructorCards& cards) {
  // A trainer's picture is the one their class tiles show.
  for (const char* name : kTrainers) {
    // Appends without clearing, so filling the same object twice would list each trainer twice.
    cards.cards.push_back(
        {name, TilePicture(static_cast<std::uint32_t>(std::hash<std::string>{}(name)))});
  }
  cards.defaultImage = TilePicture(kDefaultCardSeed);
}

}  // namespace Kit
