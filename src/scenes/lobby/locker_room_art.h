// The locker room's own generated art: tile textures for the floor and the walls, and the
// furniture meshes (lockers, the slatted menu wall, light fittings and small props), each one
// vertex-coloured mesh; the bench, the door and the mat are shared with the gym. Sizes are in
// metres; each piece stands on y = 0 and faces +z.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Zentri::LockerRoomArt {

/// Width, height and depth of one locker column.
inline constexpr float kLockerWidth = 0.46f;
inline constexpr float kLockerHeight = 2.0f;
inline constexpr float kLockerDepth = 0.5f;
/// What one repeat of each tile texture covers, in metres.
inline constexpr float kFloorTileRepeat = 1.2f;
inline constexpr float kWallTileRepeat = 0.6f;

/// Charcoal floor tiles of 30 cm, each a shade apart, in dark grout.
engine::Ref<engine::Texture> FloorTiles(engine::World& world);
/// Glazed bottle-green subway tiles of 30 by 15 cm in running bond.
engine::Ref<engine::Texture> WallTiles(engine::World& world);

/// A two-tier locker column: body, two doors with vents, brass handles and number plates.
/// `variant` shifts the door shade a little so a row does not look stamped.
void Locker(engine::Mesh& mesh, int variant);
/// The wall the menus stand before: dark oak slats over a backlit recess, `width` wide.
void SlatWall(engine::Mesh& mesh, float width, float height);
/// A ceiling fitting: a dark housing, `length` long along z.
void FittingHousing(engine::Mesh& mesh, float length);
/// The glowing diffuser under a fitting.
void FittingGlow(engine::Mesh& mesh, float length);
/// Folded towels, a bottle and a kit bag for a bench.
void BenchProps(engine::Mesh& mesh, std::uint32_t seed);
/// A potted plant in a tall planter.
void Planter(engine::Mesh& mesh);
/// A round wall clock facing +z.
void Clock(engine::Mesh& mesh);

}  // namespace Zentri::LockerRoomArt
