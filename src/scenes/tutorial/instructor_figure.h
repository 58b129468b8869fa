// The instructor of the tree tutorials, drawn by code: a coach in a tracksuit and cap with red
// gloves, jointed at hips, spine, shoulders, elbows, knees and neck, who stands in guard and
// throws every move at the cues, and the anchor it stands on in the tutorial's gym.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri::Tutorial {

/// Builds one instructor below `parent`: the figure, its animator and voice.
engine::GameObject& BuildInstructor(engine::Transform* parent);
/// The anchor at `at`, turned `yaw` degrees, with its position lock, hand goals and cue trigger;
/// it makes its instructor from the template once it runs.
engine::GameObject& BuildInstructorAnchor(engine::Transform& room, glm::vec3 at, float yaw);

}  // namespace Zentri::Tutorial
