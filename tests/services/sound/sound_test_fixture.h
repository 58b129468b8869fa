// A world with a mixer rendering offline and a SoundEffectManager whose table plays small clips
// of known level, so that a test can hear which row played, where, and how loud.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_test_clips.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "services/sound/sound_effect_manager.h"
#include "support/world_fixture.h"

namespace Zentri::SoundEffects::testing {

class SoundTest : public kordo::testing::WorldTest {
 protected:
  using Type = SoundEffectEntry::SoundEffectType;

  engine::Mixer& mixer = world.GetService<engine::Mixer>();

  /// A clip of one constant value at the mixer's own rate, so it is heard at exactly its level.
  engine::Ref<engine::AudioClip> Clip(float value, double seconds = 0.2) {
    return kordo::testing::ConstantClip(world, seconds, value);
  }

  SoundEffectManager& MakeManager(std::vector<SoundEffectEntry> table, const char* name = "Sound") {
    engine::World::BuildScope scope(world);
    auto& manager = engine::CreateObject(name).AddComponent<SoundEffectManager>();
    manager.soundEffects = std::move(table);
    return manager;
  }

  /// Runs `seconds` and returns the loudest left sample heard in them.
  float Heard(double seconds = 0.1) {
    mixer.StartCapture();
    Run(seconds);
    return kordo::testing::LoudestLeft(mixer.TakeCapture());
  }

  static float Gain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }
};

}  // namespace Zentri::SoundEffects::testing
