// The instruments of the game's sounds: each makes one kind of sound from the synthesis blocks,
// shaped by a few numbers and a seed, at no particular level (sound_designs.cpp levels them).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "services/sound/synth.h"

namespace Zentri::SoundEffects::Instruments {

using Synth::Buffer;

/// A glove on a pad, from a light tap (0) to a full hit (1).
Buffer Punch(double strength, std::uint32_t seed);
/// A muffled thud, as a glove meeting a guard.
Buffer Block(std::uint32_t seed);
/// Air moving past: a band of noise that rises and falls as its centre sweeps.
Buffer Whoosh(double length, double fromHz, double midHz, double toHz, std::uint32_t seed);
/// A soft, rounded note, as a muted bell.
Buffer Note(double hz, double length, double decay, double attack = 0.004);
/// Notes one after another, `step` s apart.
Buffer Phrase(std::initializer_list<double> hz, double step, double decay);
/// A short, dry click with a tuned body.
Buffer Click(double hz, double decay, std::uint32_t seed);
/// Bells with slightly stretched partials, one after another, ringing out over `length`.
Buffer Chime(std::initializer_list<double> hz, double length, double decay);
/// People talking behind a wall.
Buffer Murmur(double length, std::uint32_t seed);
/// The hum of a big room, looping without a seam.
Buffer RoomTone(double length, double cutoff, std::uint32_t seed);
/// A slow warm pad of two chords, looping without a seam.
Buffer Pad(double length);
/// Steps on concrete stairs.
Buffer Steps(int count, std::uint32_t seed);
/// A steel locker door shutting.
Buffer Locker(std::uint32_t seed);
/// A heavy door closing.
Buffer Door(std::uint32_t seed);

}  // namespace Zentri::SoundEffects::Instruments
