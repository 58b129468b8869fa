// The trainers' cards: a generated portrait for each trainer the game ships and a default card
// for anyone else, the same picture wherever a trainer is shown (the trainers' row, the class
// packs).
#pragma once

namespace Zentri::Kordo::UI {
class InstructorCards;
}

namespace Kit {

/// Fills `cards` with every shipped trainer's portrait and the default card.
void FillTrainerCards(Zentri::Kordo::UI::InstructorCards& cards);

}  // namespace Kit
