// The gym's generated art: plank and brick textures, and the pieces of a boutique boxing gym
// (the ring, heavy bags on their rail, steel beams and columns, tall steel windows, pendant
// lamps, a dumbbell rack and a roller shutter), each one vertex-coloured mesh. Sizes are in
// metres; each piece stands on y = 0 and faces +z unless it says otherwise.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Zentri::GymArt {

/// What one repeat of each texture covers, in metres (across, up or along).
inline constexpr float kPlankRepeat = 1.6f;
inline constexpr float kBrickRepeatAcross = 1.0f;
inline constexpr float kBrickRepeatUp = 1.2f;

/// The ring's canvas stands this high; it is this wide inside the posts.
inline constexpr float kRingHeight = 0.9f;
inline constexpr float kRingSize = 5.2f;

/// Worn dark oak planks running along z, each a shade apart, with dark seams.
engine::Ref<engine::Texture> FloorPlanks(engine::World& world);
/// Old red-brown brick in lime mortar, running bond.
engine::Ref<engine::Texture> Brick(engine::World& world);

/// The ring: raised platform with its skirt, canvas, four padded posts, three ropes a side and
/// steps at the front-left corner. Centred on x and z.
void Ring(engine::Mesh& mesh);
/// A heavy bag on its chains, hanging from `drop` metres above its top; `variant` picks the
/// leather.
void HeavyBag(engine::Mesh& mesh, int variant, float drop);
/// An I-beam `length` long along x, its top at y = 0.
void Beam(engine::Mesh& mesh, float length);
/// A riveted steel column `height` tall with a base plate.
void Column(engine::Mesh& mesh, float height);
/// A tall steel window of 3 by 4 panes facing +z: frame, mullions and a deep sill.
void WindowFrame(engine::Mesh& mesh, float width, float height);
/// The panes of that window, lit from outside.
void WindowPanes(engine::Mesh& mesh, float width, float height);
/// A deep enamel dome on its cord; the cord runs `drop` metres up from the dome's rim.
void PendantLamp(engine::Mesh& mesh, float drop);
/// The glowing opening of that lamp, on the same origin.
void LampGlow(engine::Mesh& mesh, float drop);
/// A two-tier rack of hex dumbbells, `length` long along x.
void DumbbellRack(engine::Mesh& mesh, float length);
/// A closed roller shutter `width` wide in its steel surround, facing +z.
void RollerShutter(engine::Mesh& mesh, float width, float height);
/// A wall-mounted speed bag platform facing +z.
void SpeedBag(engine::Mesh& mesh);
/// A slanted beam of light from a window onto the floor: `length` long, falling along +x.
void LightShaft(engine::Mesh& mesh, float width, float length);

}  // namespace Zentri::GymArt
