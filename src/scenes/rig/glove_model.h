// The boxing glove and the hand controller as the player sees them in their hands, built from the
// shape kit. The glove is a padded fist with its thumb on the inner side and a cuff round the
// wrist; its own renderer carries the hand's material, which the rig repaints.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace Zentri {

enum class GloveSide { Left, Right };

/// Fills `glove` (its object stays at the grip) with the glove's parts, all in `handMaterial`
/// but the cuff's band. Forward (+z) is where the knuckles punch.
void BuildGloveModel(engine::GameObject& glove, GloveSide side,
                     engine::Ref<engine::Material> handMaterial);

/// A plain controller: handle, tracking ring and trigger, in dark grey.
void BuildControllerModel(engine::GameObject& model, GloveSide side);

}  // namespace Zentri
