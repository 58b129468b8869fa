// The cues as the player meets them: the lanes (within an arm's reach of players from 150 to
// 200 cm), the shape of each kind, its contact volumes, its hints and its burst, and the factory
// object that holds them. Every position is for a player of the default height standing at the
// origin facing +z; the lanes are lifted for taller players and lowered for shorter ones.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "music/moves/move_action.h"
#include "rhythm/cues/move_cue_factory_kordo.h"

namespace Zentri::Kordo::CueScene {

/// Where cues meet the player, in metres.
struct Layout {
  /// The plane the gloves meet punch cues in: a relaxed jab's reach at 150 cm.
  float playerReach = 0.42f;
  float spawnZ = 12;
  float punchHighY = 1.42f;  // chin to nose
  float punchLowY = 1.12f;   // solar plexus
  float jabX = 0.18f;        // in front of each shoulder
  float hookX = 0.3f;        // outside the shoulder, coming in
  float uppercutX = 0.12f;
  /// A block covers the face: both fists up in front of the eyes, above where a guard waits.
  float blockY = 1.51f;
  /// A dodge asks the head this far to the side; a squat asks it this far down.
  float dodgeX = 0.32f;
  float squatDrop = 0.32f;
  float eyeY = 1.55f;
};

const Layout& DefaultLayout();

/// The three looks of the cues: neon rings (the gym and the futuristic room), glowing lanterns
/// with wisps (the spooky room) and frosted crystals (the winter room). The move still shows by
/// shape in every look.
enum class CueLook { Future, Spooky, Winter };

/// A cue template for a move type and hand (Left, Right or Both) in a look; null for moves
/// without one.
engine::Template CueTemplateFor(MusicActions::MoveType moveType, CueHand hand,
                                CueLook look = CueLook::Future);

/// Every template of `look`, for the factory to build its cues from.
std::vector<CueTemplate> CueTemplates(CueLook look);

/// The factory below `parent` with its lane markers ("CueTargets"), its roots, its shared cue
/// materials and every template in `look`; its pools fill over the frames after its start.
MoveCueFactoryKordo& BuildCueFactory(engine::Transform* parent = nullptr,
                                     CueLook look = CueLook::Future);

}  // namespace Zentri::Kordo::CueScene
