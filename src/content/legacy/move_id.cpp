#include "content/legacy/move_id.h"

namespace Zentri::Kordo {

std::string StanceName(Stance stance) {
  switch (stance) {
    case Stance::Left:
      return "Left";
    case Stance::Right:
      return "Right";
    case Stance::Rest:
      return "Rest";
    case Stance::FromCue:
      return "FromCue";
  }
  return std::to_string(static_cast<int>(stance));
}

std::string MoveId::ToString() const {
  return _moveName + "_" + StanceName(_stance);
}

}  // namespace Zentri::Kordo
