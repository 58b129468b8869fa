/*
 * Builds sounds from layers of tone and noise: a layer is made, shaped by filters, envelopes or
 * windows, and mixed into a result that grows as needed. Shaping has to precede mixing, because a
 * filter or window applied to the mix touches every layer in it. Simple sounds serve as parts of
 * others, as in the door and the locker. Times are in seconds and pitches in hertz.
 */
#include "services/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zentri::SoundEffects::Instruments {

using namespace Synth;

Buffer Punch(double strength, std::uint32_t seed) {
  const double length = 0.22 + 0.16 * strength;
  // Varies the pitch by seed in five steps from 1.00 to 1.16: seed 7 gives 1.08, so at strength
  // 0.5 the thump starts at 135 * 1.08 = 145.8 Hz.
  const double drop = 1.0 + 0.04 * static_cast<double>(seed % 5);
  Buffer thump = Tone(length, (150 - 30 * strength) * drop, 48, 0.09);
  Envelope(thump, 0.0015, 0.05 + 0.05 * strength);

  Buffer slap = Noise(length, seed);
  BandSweep(slap, 1800, 0, 600, 0.8);
  LowPass(slap, 2500);  // leather, not hiss: the highs belong to the crack alone
  Envelope(slap, 0.0005, 0.025 + 0.015 * strength);

  // The shifted seed keeps the crack from repeating the slap's noise.
  Buffer crack = Noise(0.05, seed + 101);
  HighPass(crack, 3500);
  Envelope(crack, 0.0002, 0.004 + 0.004 * strength);

  Buffer out;
  Mix(out, thump, 1.0);
  Mix(out, slap, 0.9);
  Mix(out, crack, 0.5 + 0.5 * strength);
  Window(out, 0, 0.02);
  return out;
}

Buffer Block(std::uint32_t seed) {
  Buffer body = Tone(0.3, 95, 50, 0.12);
  Envelope(body, 0.003, 0.07);
  Buffer pad = Noise(0.3, seed);
  LowPass(pad, 500);
  // The second pass makes the cut above 500 Hz steeper.
  LowPass(pad, 500);
  Envelope(pad, 0.002, 0.05);
  Buffer out;
  Mix(out, body);
  Mix(out, pad, 2.5);
  Window(out, 0, 0.03);
  return out;
}

Buffer Whoosh(double length, double fromHz, double midHz, double toHz, std::uint32_t seed) {
  Buffer air = Noise(length, seed);
  BandSweep(air, fromHz, midHz, toHz, 1.2);
  // Rise and fall together fill the whole length, leaving no steady part: 0.18 up and 0.22 down
  // for 0.4.
  Window(air, length * 0.45, length * 0.55);
  return air;
}

Buffer Note(double hz, double length, double decay, double attack) {
  Buffer out = Tone(length, hz, hz, 0);
  Mix(out, Tone(length, hz * 2.0, hz * 2.0, 0), 0.25);
  Mix(out, Tone(length, hz * 3.0, hz * 3.0, 0), 0.08);
  Envelope(out, attack, decay);
  // Limits the fade to a quarter of a short note: a length of 0.08 fades over 0.02.
  Window(out, 0, std::min(0.03, length / 4));
  return out;
}

Buffer Phrase(std::initializer_list<double> hz, double step, double decay) {
  Buffer out;
  double at = 0;
  for (double note : hz) {
    // A note lasts five decays whatever the step, so notes overlap when the step is shorter: with
    // both at 0.1, they start 0.1 apart and last 0.5.
    Mix(out, Note(note, decay * 5, decay), 1, at);
    at += step;
  }
  return out;
}

Buffer Click(double hz, double decay, std::uint32_t seed) {
  Buffer body = Tone(decay * 8, hz, hz * 0.8, decay * 4);
  Envelope(body, 0.0005, decay);
  Buffer tick = Noise(0.01, seed);
  BandSweep(tick, hz * 2, 0, hz * 2, 2);
  Envelope(tick, 0.0001, 0.0015);
  Buffer out;
  Mix(out, body);
  Mix(out, tick, 0.6);
  return out;
}

Buffer Chime(std::initializer_list<double> hz, double length, double decay) {
  Buffer out;
  double at = 0;
  for (double root : hz) {
    Buffer bell;
    // Slightly off whole multiples, which sounds like a bell and not a plain note: a root of 500
    // gives 500, 1005, 1515 and 2100 Hz.
    const double ratios[] = {1.0, 2.01, 3.03, 4.2};
    const double gains[] = {1.0, 0.35, 0.15, 0.06};
    for (int i = 0; i < 4; ++i)
      Mix(bell, Tone(length, root * ratios[i], root * ratios[i], 0), gains[i]);
    Envelope(bell, 0.006, decay);
    Window(bell, 0, 0.1);
    Mix(out, bell, 1, at);
    at += 0.06;
  }
  return out;
}

Buffer Murmur(double length, std::uint32_t seed) {
  Buffer out = Silence(length);
  std::uint32_t state = seed;
  auto next = [&state] {
    // Unsigned overflow wraps, so a seed gives the same sequence each time. The upper 24 bits over
    // 2^24 then yield a value from 0 up to but not including 1. Each call moves the state on, so
    // adding or reordering one changes the sound.
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
  };
  // Starts are 0.12 to 0.3 apart and syllables last 0.1 to 0.22, so they may overlap or leave
  // gaps. The last start is more than 0.3 before the end, so it fits.
  for (double at = 0.05; at < length - 0.3; at += 0.12 + 0.18 * next()) {
    const double syllable = 0.1 + 0.12 * next();
    Buffer voice = Noise(syllable, static_cast<std::uint32_t>(next() * 1e6));
    const double formant = 350 + 500 * next();
    BandSweep(voice, formant, 0, formant * (0.8 + 0.4 * next()), 5);
    Window(voice, syllable * 0.3, syllable * 0.5);
    Mix(out, voice, 0.4 + 0.6 * next(), at);
  }
  out.resize(static_cast<std::size_t>(Frames(length)));
  LowPass(out, 1200);
  Window(out, 0.2, 0.4);
  return out;
}

Buffer RoomTone(double length, double cutoff, std::uint32_t seed) {
  // The extra second matches the 1.0 given to MakeLoop below; change both together.
  Buffer out = Noise(length + 1.0, seed);
  LowPass(out, cutoff);
  LowPass(out, cutoff);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The gain swings between 0.6 and 1.0, exactly twice per length, so it has the same value at
    // both ends of the loop.
    out[i] *= static_cast<float>(0.8 + 0.2 * std::sin(2 * std::numbers::pi * t / length * 2));
  }
  MakeLoop(out, 1.0);
  return out;
}

Buffer Pad(double length) {
  Buffer out;
  const double chords[2][3] = {{110.0, 164.8, 220.0}, {98.0, 146.8, 196.0}};
  const double half = length / 2;
  for (int c = 0; c < 2; ++c) {
    for (double hz : chords[c]) {
      // Each chord outlasts its half by a second. For a length of 8 they cover 0 to 5 and 4 to 9,
      // crossing in the middle and leaving the last second for MakeLoop.
      Buffer voice = Tone(half + 1.0, hz, hz, 0);
      // A slightly sharp copy beats slowly against the voice: 220 against 220.66 Hz, about two
      // beats in three seconds.
      Mix(voice, Tone(half + 1.0, hz * 1.003, hz * 1.003, 0), 0.7);
      Mix(voice, Tone(half + 1.0, hz * 2, hz * 2, 0), 0.15);
      Window(voice, 0.8, 0.8);
      Mix(out, voice, 1, c * half);
    }
  }
  LowPass(out, 1500);
  MakeLoop(out, 1.0);
  return out;
}

Buffer Steps(int count, std::uint32_t seed) {
  Buffer out;
  for (int i = 0; i < count; ++i) {
    Buffer step = Tone(0.15, 110, 60, 0.05);
    Envelope(step, 0.002, 0.03);
    Buffer scuff = Noise(0.12, seed + static_cast<std::uint32_t>(i));
    BandSweep(scuff, 900, 0, 500, 1);
    Envelope(scuff, 0.002, 0.02);
    Mix(step, scuff, 0.5);
    // Every second step is softer, like the other foot; steps start at 0.1, 0.52, 0.94 and so on.
    // A count of zero gives an empty buffer.
    Mix(out, step, i % 2 == 0 ? 1.0 : 0.8, 0.1 + 0.42 * i);
  }
  return out;
}

Buffer Locker(std::uint32_t seed) {
  Buffer out = Click(900, 0.004, seed);
  Buffer ring;
  // These share no simple ratio, so the ring sounds like sheet metal and has no clear pitch.
  const double partials[] = {420, 1130, 1710, 2650};
  for (double hz : partials) Mix(ring, Tone(0.8, hz, hz, 0), 0.25);
  Envelope(ring, 0.001, 0.12);
  Mix(out, ring, 0.6, 0.005);
  Window(out, 0, 0.1);
  return out;
}

Buffer Door(std::uint32_t seed) {
  Buffer out = Whoosh(0.4, 200, 500, 300, seed);
  Buffer thud = Block(seed + 7);
  // The thud begins just before the 0.4 of air ends, and the latch click follows at 0.42; the
  // thud's 0.3 stretches the whole to 0.65.
  Mix(out, thud, 3.0, 0.35);
  Mix(out, Click(1500, 0.003, seed + 9), 0.6, 0.42);
  return out;
}

}  // namespace Zentri::SoundEffects::Instruments
