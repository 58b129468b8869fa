// What several places set up alike: the art a place makes once per world, and the pieces that
// move (a texture that streams, a piece that turns, pieces that bob together, a line slung from
// point to point). Each place says only what it moves and how fast.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/rooms/room_builder.h"
#include "session/environments/decorations.h"

namespace Zentri {

/// A place's meshes, textures and materials, made by `make` on its first visit in a world and
/// shared by every later one, so that coming back to the place builds no new art.
template <class Assets, class Make>
const Assets& MadeOnce(engine::Static<std::optional<Assets>>& made, Make&& make) {
  if (!*made) {
    const SharedRoomArt shared;
    made = std::optional<Assets>(make());
  }
  return **made;
}

/// Streams the piece's texture along its v at `speed` repeats a second (towards the player when
/// positive).
void Stream(engine::MeshRenderer& piece, float speed);

/// Turns the piece about its own `axis` (or the world's) at `speed` degrees a frame.
void Turn(engine::MeshRenderer& piece, TransformRotator::AxisType axis, float speed,
          TransformRotator::Space space = TransformRotator::Space::Self);

/// Three pieces that bob about where they stand, swinging less as `amplitude` grows; `make` builds
/// piece `i` under the group and returns it.
void Bobbing(RoomBuilder& room, const std::string& name, float amplitude,
             const std::function<engine::GameObject&(int i, engine::Transform& group)>& make);

/// A line `width` wide from point to point, fading from `from` to `to` along its length; each
/// point is an object called `pointName`.
void Slung(RoomBuilder& room, const std::string& name, float width, glm::vec3 from, glm::vec3 to,
           const std::vector<glm::vec3>& points, const std::string& pointName);

}  // namespace Zentri
