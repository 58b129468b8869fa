/*
 * Maps each effect id to a recipe of instrument calls, levels every rendered buffer to a chosen
 * peak and turns the results into clips owned by the world. BuildSoundEffectTable walks the ids in
 * numeric order, asks DesignSound for each one and moves its buffers into a table row. Loudness is
 * baked into the samples through the helpers Level, Variants, Hits and One, so every row keeps a
 * volume of 1. Seeds are fixed numbers rather than random draws.
 */
#include "services/sound/sound_designs.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "services/sound/global_audio_configuration.h"
#include "services/sound/instruments.h"

namespace Zentri::SoundEffects {
namespace {

using namespace Synth;
using namespace Instruments;
using Type = SoundEffectEntry::SoundEffectType;
using Id = SoundEffectId;

// The clips are labelled with kRate when the table is built, so a configured output rate that
// differs from the synthesis rate stops the build here.
static_assert(kRate == GlobalAudioConfiguration::OUTPUT_SAMPLE_RATE);

// Levels in dBFS at each sound's peak. Hits sit on top, interface sounds well below.
constexpr double kHardPeak = -1.0;
// The three hit levels are 2 dB apart, and each step up multiplies the peak amplitude by about
// 1.26.
constexpr double kMediumPeak = -3.0;
constexpr double kLightPeak = -5.0;
constexpr double kGameCuePeak = -5.0;
constexpr double kRewardPeak = -10.0;
// DesignSound adds small offsets in dB to these bases: kClickPeak + 2 is -17 dBFS, and kClickPeak
// + 7 is -12 dBFS.
constexpr double kClickPeak = -19.0;
constexpr double kHoverPeak = -26.0;
constexpr double kAmbiencePeak = -20.0;

// Takes the buffer by value so that a temporary can be moved in, changed in place and handed back
// without touching a caller's copy.
Buffer Level(Buffer buffer, double peak) {
  NormalizePeak(buffer, peak);
  return buffer;
}

// Calls `make` with the seeds 1 to `count`, so a count of 2 uses seeds 1 and 2. Each variant is
// levelled on its own, which gives all of them the same peak however loud the instrument made
// them. An instrument fits here directly if its only parameter is the seed, as with Door, Locker
// and Block.
std::vector<Buffer> Variants(int count, double peak, Buffer (*make)(std::uint32_t)) {
  std::vector<Buffer> out;
  for (int i = 0; i < count; ++i)
    out.push_back(Level(make(static_cast<std::uint32_t>(i + 1)), peak));
  return out;
}

// Punch also needs a strength, so it does not fit the function pointer of Variants; this loop
// passes the same strength with seeds 1, 2 and 3.
std::vector<Buffer> Hits(double strength, double peak) {
  std::vector<Buffer> out;
  for (std::uint32_t seed = 1; seed <= 3; ++seed) out.push_back(Level(Punch(strength, seed), peak));
  return out;
}

std::vector<Buffer> One(Buffer buffer, double peak) {
  std::vector<Buffer> out;
  // Built with push_back because a braced list would copy the samples: the elements of an
  // initializer list are const and cannot be moved from.
  out.push_back(Level(std::move(buffer), peak));
  return out;
}

}  // namespace

// The switch has no default, and an id that matches no case falls through to the empty design at
// the end. Peaks are given to the helpers, never to the instruments, so a sound's character and
// its loudness can be changed separately.
SoundDesign DesignSound(SoundEffectId id) {
  switch (id) {
    // Locker room ambience.
    case Id::Kordo_LockerRoomTalk:
      return {Type::Ambient,
              {Level(Murmur(3.5, 11), kAmbiencePeak), Level(Murmur(3.0, 12), kAmbiencePeak)}};
    case Id::Kordo_LockerRoomDoor:
      return {Type::Ambient, Variants(2, kAmbiencePeak + 2, Door)};
    case Id::Kordo_LockerRoomGym:
      // The offset puts this at -22 dBFS, 2 dB under the talk, while the doors and lockers at
      // kAmbiencePeak + 2 reach -18 dBFS.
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
      // Strength and peak rise together over the three hits: 0.0 at -5 dBFS, 0.5 at -3 and 1.0 at
      // -1.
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
      // The lambda fixes every argument of Whoosh but the seed. It must capture nothing, or it
      // would no longer convert to the function pointer that Variants takes. Its two variants use
      // seeds 21 and 22.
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
      // The low tone is mixed in before One levels the buffer, so the -12 dBFS peak holds for the
      // sum of both parts and not for the sweep alone.
      Mix(sweep, sub, 0.5);
      return {Type::SoundEffect, One(std::move(sweep), kRewardPeak - 2)};
    }
  }
  // Reached only for a value outside the cases. The design has no variants, so a row made from it
  // would have no clips.
  return {};
}

// Relies on the ids running from 0 to kSoundEffectIdCount - 1 without gaps, since each loop index
// is cast straight to an id. Row i therefore answers id i.
std::vector<SoundEffectEntry> BuildSoundEffectTable(engine::World& world) {
  std::vector<SoundEffectEntry> table;
  for (int i = 0; i < kSoundEffectIdCount; ++i) {
    const auto id = static_cast<SoundEffectId>(i);
    SoundDesign design = DesignSound(id);
    SoundEffectEntry entry{.effectId = id, .volume = 1, .type = design.type, .audioClips = {}};
    for (std::size_t v = 0; v < design.variants.size(); ++v) {
      // The world owns the clip, and the row only refers to it. Names count from 1, so the two
      // door variants are "Kordo_LockerRoomDoor_1" and "Kordo_LockerRoomDoor_2". The samples are
      // moved out of the local design, which is not read again.
      entry.audioClips.push_back(world.Own(std::make_unique<engine::AudioClip>(
          ToString(id) + "_" + std::to_string(v + 1), 1, kRate, std::move(design.variants[v]))));
    }
    table.push_back(std::move(entry));
  }
  return table;
}

}  // namespace Zentri::SoundEffects
