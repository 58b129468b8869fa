// The pieces that stand in more than one room: a bench, a door and the mat the player stands on,
// each one vertex-coloured mesh. Sizes are in metres; each piece stands on y = 0 and faces +z.
#pragma once

#include "engine/render/mesh.h"

namespace Zentri::RoomArt {

/// An oak bench top on black steel legs, `length` long along x.
void Bench(engine::Mesh& mesh, float length);
/// A framed door with a brass push plate, against a wall behind it.
void Door(engine::Mesh& mesh);
/// A rubber training mat with an amber border, where the player stands.
void Mat(engine::Mesh& mesh);

}  // namespace Zentri::RoomArt
