/*
 * Joins a move's name and stance into one text key.
 */
#include "content/legacy/move_id.h"

namespace Zentri::Kordo {

std::string MoveId::ToString() const {
  return _moveName + "_" + StanceName(_stance);
}

}  // namespace Zentri::Kordo
