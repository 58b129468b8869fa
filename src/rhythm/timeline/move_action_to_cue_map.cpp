/*
 * Finds the first entry that fits a move's type and hand and builds its cue, so entries for
 * particular hands must precede one for both.
 */
#include "rhythm/timeline/move_action_to_cue_map.h"

#include "engine/core/world.h"

namespace Zentri::MusicActions {

engine::GameObject* MoveActionToCueMap::GetCue(const MoveAction& moveAction, Stance stance,
                                               engine::Transform* parent) const {
  // The glove trackers number the hands as the moves do.
  const auto hand = static_cast<Hand>(moveAction.ToHand(stance));
  for (const auto& entry : actionMap) {
    if (entry.action != moveAction.moveType) continue;
    if (entry.hand != hand && entry.hand != Hand::Both) continue;
    // A matching entry without a template ends the search; later entries are not tried.
    return entry.cuePrefab ? &engine::World::Current().Instantiate(entry.cuePrefab, parent)
                           : nullptr;
  }
  return nullptr;
}

}  // namespace Zentri::MusicActions
