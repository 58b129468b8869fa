/*
 * Looks a card up with a linear search, and remembers the answer as well as returning it.
 */
#include "ui/browser/instructor_cards.h"

#include "engine/render/texture.h"

namespace Zentri::Kordo::UI {

engine::Ref<engine::Texture> InstructorCards::SetInstructorImageByName(const std::string& value) {
  targetImage = defaultImage;
  for (const auto& card : cards) {
    if (card.name == value) {
      targetImage = card.image;
      break;
    }
  }
  return targetImage;
}

}  // namespace Zentri::Kordo::UI
