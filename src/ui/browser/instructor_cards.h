// Picks the card of a trainer by name: each named trainer has a card of their own, and anyone
// else the default card.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Texture;
}

namespace Zentri::Kordo::UI {

class InstructorCards : public engine::Component {
 public:
  struct Card {
    std::string name;
    engine::Ref<engine::Texture> image;
  };

  /// In the order they are compared; the first card of a name wins.
  std::vector<Card> cards;
  engine::Ref<engine::Texture> defaultImage;
  /// The card chosen last.
  engine::Ref<engine::Texture> targetImage;

  /// The card whose name equals `value` exactly, else the default card.
  engine::Ref<engine::Texture> SetInstructorImageByName(const std::string& value);
};

}  // namespace Zentri::Kordo::UI
