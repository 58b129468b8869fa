#include "services/sound/sound_designs.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "services/sound/global_audio_configuration.h"

namespace Zentri::SoundEffects {
namespace {

using namespace Synth;
using Type = SoundEffectEntry::SoundEffectType;
using Id = SoundEffectId;

static_assert(kRate == GlobalAudioConfiguration::OUTPUT_SAMPLE_RATE);

// Levels in dBFS at each sound's peak. Hits sit on top, interface sounds well below.
constexpr double kHardPeak = -1.0;
constexpr double kMediumPeak = -3.0;
constexpr double kLightPeak = -5.0;
constexpr double kGameCuePeak = -5.0;
constexpr double kRewardPeak = -10.0;
constexpr double kClickPeak = -19.0;
constexpr double kHoverPeak = -26.0;
constexpr double kAmbiencePeak = -20.0;

/// A glove on a pad: a low leather thump, the slap of the pad, and a bright crack on top.
Buffer Punch(double strength, std::uint32_t seed) {
  const double length = 0.22 + 0.16 * strength;
  const double drop = 1.0 + 0.04 * static_cast<double>(seed % 5);
  Buffer thump = Tone(length, (150 - 30 * strength) * drop, 48, 0.09);
  Envelope(thump, 0.0015, 0.05 + 0.05 * strength);

  Buffer slap = Noise(length, seed);
  BandSweep(slap, 1800, 0, 600, 0.8);
  LowPass(slap, 2500);  // leather, not hiss: the highs belong to the crack alone
  Envelope(slap, 0.0005, 0.025 + 0.015 * strength);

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

/// A muffled thud, as a glove meeting a guard.
Buffer Block(std::uint32_t seed) {
  Buffer body = Tone(0.3, 95, 50, 0.12);
  Envelope(body, 0.003, 0.07);
  Buffer pad = Noise(0.3, seed);
  LowPass(pad, 500);
  LowPass(pad, 500);
  Envelope(pad, 0.002, 0.05);
  Buffer out;
  Mix(out, body);
  Mix(out, pad, 2.5);
  Window(out, 0, 0.03);
  return out;
}

/// Air moving past the head: a band of noise that rises and falls.
Buffer Whoosh(double length, double fromHz, double midHz, double toHz, std::uint32_t seed) {
  Buffer air = Noise(length, seed);
  BandSweep(air, fromHz, midHz, toHz, 1.2);
  Window(air, length * 0.45, length * 0.55);
  return air;
}

/// A soft, rounded note with a little second partial, as a muted bell.
Buffer Note(double hz, double length, double decay, double attack = 0.004) {
  Buffer out = Tone(length, hz, hz, 0);
  Mix(out, Tone(length, hz * 2.0, hz * 2.0, 0), 0.25);
  Mix(out, Tone(length, hz * 3.0, hz * 3.0, 0), 0.08);
  Envelope(out, attack, decay);
  Window(out, 0, std::min(0.03, length / 4));
  return out;
}

/// Notes one after another, `step` s apart.
Buffer Phrase(std::initializer_list<double> hz, double step, double decay) {
  Buffer out;
  double at = 0;
  for (double note : hz) {
    Mix(out, Note(note, decay * 5, decay), 1, at);
    at += step;
  }
  return out;
}

/// A short, dry click with a tuned body.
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

/// A bell chord with slightly stretched partials, swelling out over `length`.
Buffer Chime(std::initializer_list<double> hz, double length, double decay) {
  Buffer out;
  double at = 0;
  for (double root : hz) {
    Buffer bell;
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

/// Low murmur of people talking behind a wall: syllables of filtered noise.
Buffer Murmur(double length, std::uint32_t seed) {
  Buffer out = Silence(length);
  std::uint32_t state = seed;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
  };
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

/// The hum of a big room: filtered rumble with a slow breath in it.
Buffer RoomTone(double length, double cutoff, std::uint32_t seed) {
  Buffer out = Noise(length + 1.0, seed);
  LowPass(out, cutoff);
  LowPass(out, cutoff);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] *= static_cast<float>(0.8 + 0.2 * std::sin(2 * std::numbers::pi * t / length * 2));
  }
  MakeLoop(out, 1.0);
  return out;
}

/// A slow warm pad of two chords, for the locker room's background music.
Buffer Pad(double length) {
  Buffer out;
  const double chords[2][3] = {{110.0, 164.8, 220.0}, {98.0, 146.8, 196.0}};
  const double half = length / 2;
  for (int c = 0; c < 2; ++c) {
    for (double hz : chords[c]) {
      Buffer voice = Tone(half + 1.0, hz, hz, 0);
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

/// Thuds of steps on concrete stairs.
Buffer Steps(int count, std::uint32_t seed) {
  Buffer out;
  for (int i = 0; i < count; ++i) {
    Buffer step = Tone(0.15, 110, 60, 0.05);
    Envelope(step, 0.002, 0.03);
    Buffer scuff = Noise(0.12, seed + static_cast<std::uint32_t>(i));
    BandSweep(scuff, 900, 0, 500, 1);
    Envelope(scuff, 0.002, 0.02);
    Mix(step, scuff, 0.5);
    Mix(out, step, i % 2 == 0 ? 1.0 : 0.8, 0.1 + 0.42 * i);
  }
  return out;
}

/// A steel locker door: the latch clack and the ring of thin metal.
Buffer Locker(std::uint32_t seed) {
  Buffer out = Click(900, 0.004, seed);
  Buffer ring;
  const double partials[] = {420, 1130, 1710, 2650};
  for (double hz : partials) Mix(ring, Tone(0.8, hz, hz, 0), 0.25);
  Envelope(ring, 0.001, 0.12);
  Mix(out, ring, 0.6, 0.005);
  Window(out, 0, 0.1);
  return out;
}

/// A heavy door closing: a swing of air, a deep thud and the latch.
Buffer Door(std::uint32_t seed) {
  Buffer out = Whoosh(0.4, 200, 500, 300, seed);
  Buffer thud = Block(seed + 7);
  Mix(out, thud, 3.0, 0.35);
  Mix(out, Click(1500, 0.003, seed + 9), 0.6, 0.42);
  return out;
}

Buffer Level(Buffer buffer, double peak) {
  NormalizePeak(buffer, peak);
  return buffer;
}

std::vector<Buffer> Variants(int count, double peak, Buffer (*make)(std::uint32_t)) {
  std::vector<Buffer> out;
  for (int i = 0; i < count; ++i)
    out.push_back(Level(make(static_cast<std::uint32_t>(i + 1)), peak));
  return out;
}

std::vector<Buffer> Hits(double strength, double peak) {
  std::vector<Buffer> out;
  for (std::uint32_t seed = 1; seed <= 3; ++seed) out.push_back(Level(Punch(strength, seed), peak));
  return out;
}

std::vector<Buffer> One(Buffer buffer, double peak) {
  std::vector<Buffer> out;
  out.push_back(Level(std::move(buffer), peak));
  return out;
}

}  // namespace

SoundDesign DesignSound(SoundEffectId id) {
  switch (id) {
    // Locker room ambience.
    case Id::Kordo_LockerRoomTalk:
      return {Type::Ambient,
              {Level(Murmur(3.5, 11), kAmbiencePeak), Level(Murmur(3.0, 12), kAmbiencePeak)}};
    case Id::Kordo_LockerRoomDoor:
      return {Type::Ambient, Variants(2, kAmbiencePeak + 2, Door)};
    case Id::Kordo_LockerRoomGym:
      return {Type::Ambient, One(RoomTone(6.0, 300, 21), kAmbiencePeak - 2), true};
    case Id::Kordo_LockerRoomLocker:
      return {Type::Ambient, Variants(3, kAmbiencePeak + 2, Locker)};
    case Id::Kordo_LockerRoomMusic:
      return {Type::AmbientMusic, One(Pad(8.0), kAmbiencePeak), true};
    case Id::Kordo_LockerRoomTone:
      return {Type::Ambient, One(RoomTone(5.0, 120, 31), kAmbiencePeak - 4), true};
    case Id::Kordo_LockerRoomStairs:
      return {Type::Ambient, One(Steps(5, 41), kAmbiencePeak)};

    // Menus.
    case Id::Kordo_UIMenuAppear:
      return {Type::SoundEffect, One(Phrase({523.3, 784.0}, 0.05, 0.08), kClickPeak)};
    case Id::Kordo_UIRollOver:
      return {Type::SoundEffect, One(Click(1800, 0.006, 3), kHoverPeak)};
    case Id::Kordo_UIMenuTransision:
      return {Type::SoundEffect, One(Whoosh(0.25, 500, 1800, 900, 5), kClickPeak - 2)};
    case Id::Kordo_UISelectGeneric:
      return {Type::SoundEffect, One(Click(1200, 0.012, 6), kClickPeak)};
    case Id::Kordo_UISelectMain:
      return {Type::SoundEffect, One(Click(1000, 0.016, 7), kClickPeak)};
    case Id::Kordo_UISelectHome:
      return {Type::SoundEffect, One(Phrase({659.3, 523.3}, 0.045, 0.05), kClickPeak)};
    case Id::Kordo_UISelectBack:
      return {Type::SoundEffect, One(Click(700, 0.016, 8), kClickPeak)};
    case Id::Kordo_UISelectPlay:
      return {Type::SoundEffect, One(Phrase({523.3, 659.3, 784.0}, 0.05, 0.07), kClickPeak + 2)};
    case Id::Kordo_UIDrag:
      return {Type::SoundEffect, One(Click(2200, 0.004, 9), kHoverPeak + 2)};
    case Id::Kordo_UIAddTrack:
      return {Type::SoundEffect, One(Phrase({587.3, 880.0}, 0.06, 0.06), kClickPeak)};
    case Id::Kordo_UIDeleteTrack:
      return {Type::SoundEffect, One(Phrase({440.0, 293.7}, 0.06, 0.06), kClickPeak)};
    case Id::Kordo_UINavigateForward:
      return {Type::SoundEffect, One(Whoosh(0.16, 700, 0, 2400, 10), kClickPeak - 1)};
    case Id::Kordo_UINavigateBackward:
      return {Type::SoundEffect, One(Whoosh(0.16, 2400, 0, 700, 11), kClickPeak - 1)};

    // In game.
    case Id::Kordo_InGameHitLight:
      return {Type::SoundEffect, Hits(0.0, kLightPeak)};
    case Id::Kordo_InGameHitMeduim:
      return {Type::SoundEffect, Hits(0.5, kMediumPeak)};
    case Id::Kordo_InGameHitHard:
      return {Type::SoundEffect, Hits(1.0, kHardPeak)};
    case Id::Kordo_InGameMultiplierUp:
      return {Type::SoundEffect,
              One(Phrase({523.3, 659.3, 784.0, 1046.5}, 0.06, 0.09), kRewardPeak)};
    case Id::Kordo_InGameStreakUp:
      return {Type::SoundEffect, One(Phrase({659.3, 987.8}, 0.07, 0.1), kRewardPeak)};
    case Id::Kordo_InGameStreakLost:
      return {Type::SoundEffect, One(Phrase({392.0, 311.1}, 0.1, 0.12), kRewardPeak - 2)};
    case Id::Kordo_InGameDodgeDuck:
      return {Type::SoundEffect, Variants(2, kGameCuePeak, [](std::uint32_t seed) {
                return Whoosh(0.32, 350, 1900, 600, seed + 20);
              })};
    case Id::Kordo_InGameBlock:
      return {Type::SoundEffect, Variants(2, kLightPeak - 2, Block)};
    case Id::Kordo_InGameMiss:
      return {Type::SoundEffect, One(Note(220, 0.3, 0.07, 0.015), kRewardPeak - 4)};
    case Id::Kordo_InGameSwtichStance:
      return {Type::SoundEffect, One(Click(2600, 0.005, 12), kClickPeak + 7)};
    case Id::Kordo_InGameLeaderboardUp:
      return {Type::SoundEffect, One(Phrase({587.3, 740.0, 880.0}, 0.08, 0.1), kRewardPeak - 2)};
    case Id::Kordo_InGameLeaderboardDown:
      return {Type::SoundEffect, One(Phrase({587.3, 493.9, 392.0}, 0.08, 0.1), kRewardPeak - 2)};
    case Id::Kordo_InGameTooEarly:
      return {Type::SoundEffect, One(Phrase({233.1, 233.1}, 0.09, 0.04), kRewardPeak - 2)};
    case Id::Kordo_InGameWorkoutComplete:
      return {Type::SoundEffect,
              One(Chime({261.6, 329.6, 392.0, 523.3}, 2.2, 0.6), kRewardPeak + 2)};

    // The main menu's arrival and leaving.
    case Id::Kordo_UI_MenuStart:
      return {Type::SoundEffect, One(Chime({392.0, 587.3}, 1.6, 0.4), kRewardPeak)};
    case Id::Kordo_SceneChange: {
      Buffer sweep = Whoosh(1.0, 150, 1200, 3000, 51);
      Buffer sub = Tone(1.0, 45, 90, 1.0);
      Window(sub, 0.5, 0.5);
      Mix(sweep, sub, 0.5);
      return {Type::SoundEffect, One(std::move(sweep), kRewardPeak - 2)};
    }
  }
  return {};
}

std::vector<SoundEffectEntry> BuildSoundEffectTable(engine::World& world) {
  std::vector<SoundEffectEntry> table;
  for (int i = 0; i < kSoundEffectIdCount; ++i) {
    const auto id = static_cast<SoundEffectId>(i);
    SoundDesign design = DesignSound(id);
    SoundEffectEntry entry{.effectId = id, .volume = 1, .type = design.type, .audioClips = {}};
    for (std::size_t v = 0; v < design.variants.size(); ++v) {
      entry.audioClips.push_back(world.Own(std::make_unique<engine::AudioClip>(
          ToString(id) + "_" + std::to_string(v + 1), 1, kRate, std::move(design.variants[v]))));
    }
    table.push_back(std::move(entry));
  }
  return table;
}

}  // namespace Zentri::SoundEffects
