/*
 * Generates the designed sounds and measures them, first as raw samples, then as clips played
 * through the manager, and last as 16-bit WAV files read back from disk. Peak level is used to
 * rule out clipping, loudness to rank the sounds against each other. Most tests walk the whole id
 * range through AllIds, so a new id is covered once kSoundEffectIdCount includes it.
 */
#include "services/sound/sound_designs.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>

#include "services/sound/global_audio_configuration.h"
#include "sound_test_fixture.h"
#include "support/temp_folder.h"
#include "wav_file.h"

namespace Zentri::SoundEffects::testing {
namespace {

using Id = SoundEffectId;
using Synth::LoudnessDecibels;
using Synth::PeakDecibels;

// Relies on the ids being numbered from 0 without gaps, since each number below the count is cast
// straight to an id.
std::vector<Id> AllIds() {
  std::vector<Id> ids;
  for (int i = 0; i < kSoundEffectIdCount; ++i) ids.push_back(static_cast<Id>(i));
  return ids;
}

// Compares positions in the enum, so the menu sounds must stay declared in one block between these
// two ids. An id inserted among them counts as an interface sound.
bool IsInterface(Id id) {
  return id >= Id::Kordo_UIMenuAppear && id <= Id::Kordo_UINavigateBackward;
}

/// The quietest and the loudest variant of an id, by loudness.
std::pair<double, double> LoudnessRange(Id id) {
  // Both start values lie far outside real levels, so the first variant replaces them. An id
  // without variants would come back as 1000 and -1000.
  double low = 1000, high = -1000;
  for (const auto& variant : DesignSound(id).variants) {
    low = std::min(low, LoudnessDecibels(variant));
    high = std::max(high, LoudnessDecibels(variant));
  }
  return {low, high};
}

TEST(SoundDesigns, EverySoundIsShortCleanAndNeverClips) {
  for (const Id id : AllIds()) {
    SCOPED_TRACE(ToString(id));
    const SoundDesign design = DesignSound(id);
    ASSERT_FALSE(design.variants.empty());
    // Every type other than SoundEffect counts as ambience here, music included, and may last 8 s
    // instead of 2.5 s.
    const bool ambience = design.type != SoundEffectEntry::SoundEffectType::SoundEffect;
    for (const auto& sound : design.variants) {
      ASSERT_FALSE(sound.empty());
      // Comes before the level checks because a NaN compares false with everything and could drop
      // out of a maximum unnoticed.
      for (float sample : sound) ASSERT_TRUE(std::isfinite(sample));
      // In linear terms the peak must lie between 0.01 and about 0.90 of full scale.
      EXPECT_LE(PeakDecibels(sound), -0.9) << "no sample reaches 0 dBFS";
      EXPECT_GT(PeakDecibels(sound), -40.0) << "and none is lost in the noise";
      const double seconds = static_cast<double>(sound.size()) / Synth::kRate;
      EXPECT_LE(seconds, ambience ? 8.0 : 2.5);

      if (design.loops) {
        // The seam is no bigger a step than the sound takes anywhere else.
        float largest = 0;
        for (std::size_t i = 1; i < sound.size(); ++i)
          largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
        EXPECT_LE(std::abs(sound.front() - sound.back()), largest);
      } else {
        EXPECT_LT(std::abs(sound.front()), 0.02f) << "starts without a click";
        EXPECT_LT(std::abs(sound.back()), 0.002f) << "ends without a click";
      }
    }
  }
}

TEST(SoundDesigns, HitsCutThroughAndInterfaceSoundsStayQuiet) {
  double loudestInterface = -1000;
  for (const Id id : AllIds()) {
    if (IsInterface(id)) loudestInterface = std::max(loudestInterface, LoudnessRange(id).second);
  }
  // The quietest variant of one strength is held against the loudest of the one below, so the
  // ranking holds whichever variants are picked. The margin of 10 dB over the interface sounds is
  // about 3.2 times the amplitude.
  const auto light = LoudnessRange(Id::Kordo_InGameHitLight);
  const auto medium = LoudnessRange(Id::Kordo_InGameHitMeduim);
  const auto hard = LoudnessRange(Id::Kordo_InGameHitHard);
  EXPECT_GT(light.first, loudestInterface + 10);
  EXPECT_GT(medium.first, light.second) << "a medium hit is louder than any light one";
  EXPECT_GT(hard.first, medium.second);
  EXPECT_GT(LoudnessRange(Id::Kordo_InGameBlock).first, loudestInterface + 6);
  EXPECT_GT(LoudnessRange(Id::Kordo_InGameDodgeDuck).first, loudestInterface + 6);
  EXPECT_LT(LoudnessRange(Id::Kordo_UIRollOver).second, loudestInterface - 3)
      << "a hover is the quietest thing in the menus";
}

TEST(SoundDesigns, HitsHaveVariantsThatDiffer) {
  for (const Id id : {Id::Kordo_InGameHitLight, Id::Kordo_InGameHitMeduim, Id::Kordo_InGameHitHard,
                      Id::Kordo_InGameBlock, Id::Kordo_InGameDodgeDuck}) {
    const auto variants = DesignSound(id).variants;
    // Stops the test before the next line indexes a list that is too short.
    ASSERT_GE(variants.size(), 2u) << ToString(id);
    EXPECT_NE(variants[0], variants[1]) << ToString(id);
  }
}

class GeneratedTableTest : public SoundTest {};

// Follows each sound from its design to the output: the peak heard should be the clip's own peak
// times the master gain, its group's gain and the row's volume.
TEST_F(GeneratedTableTest, EveryIdPlaysOnItsGroupUnclipped) {
  auto& manager = MakeManager(BuildSoundEffectTable(world));
  ASSERT_EQ(manager.soundEffects.size(), static_cast<std::size_t>(kSoundEffectIdCount));
  // Full volume is -1 dB on the manager's curve, a gain of about 0.89, not 1.
  const float masterGain = Gain(SoundEffectManager::LinearToDBVolume(1));
  for (const Id id : AllIds()) {
    SCOPED_TRACE(ToString(id));
    const SoundEffectEntry& entry = *manager.GetSoundEffectEntryFromId(id);
    ASSERT_EQ(entry.audioClips.size(), DesignSound(id).variants.size());
    for (const auto& clip : entry.audioClips) {
      EXPECT_EQ(clip->Frequency(), GlobalAudioConfiguration::OUTPUT_SAMPLE_RATE);
      EXPECT_EQ(clip->Channels(), 1);
    }
    const auto& group = *manager.GetMixerGroupFromType(entry.type);
    const float heardGain = masterGain * Gain(group.VolumeDecibels()) * entry.volume;

    // PlaySingle picks a variant at random and moves the pool index on by one. The source just
    // used is therefore one behind the index, and adding 15 modulo 16 steps back without going
    // negative: index 0 leads to source 15. The expected peak is taken from the clip found there.
    ASSERT_TRUE(SoundEffectManager::PlaySingle(id));
    const auto* clip =
        manager.effectPlayers2D[static_cast<std::size_t>((manager.effectPlayer2DIndex + 15) % 16)]
            ->clip.Get();
    const std::vector<float>& samples = *clip->Data();
    const double expected = Gain(static_cast<float>(PeakDecibels(samples))) * heardGain;
    // Runs a little past the clip's end, so that its tail does not reach the next id's
    // measurement.
    const float heard = Heard(clip->Length() + 0.05);
    // Compared in decibels, so the tolerance is a ratio, about 12 percent, for loud and quiet
    // sounds alike.
    EXPECT_NEAR(20 * std::log10(heard), 20 * std::log10(expected), 1.0);
    EXPECT_LT(heard, 1.0f);
  }
}

TEST(SoundFiles, EverySoundSurvivesASixteenBitFile) {
  // Setting KORDO_SOUND_PREVIEW to a folder keeps the files there, to be heard and measured.
  kordo::testing::TempFolder temp;
  const char* preview = std::getenv("KORDO_SOUND_PREVIEW");
  const std::filesystem::path folder = preview ? preview : temp.Path();
  for (const Id id : AllIds()) {
    const auto sound = DesignSound(id).variants.front();
    const auto path = folder / (ToString(id) + ".wav");
    WriteWav16(path, sound, Synth::kRate);

    // libsndfile expects the format field to be zero when it opens a file with a header for
    // reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // One float per frame is enough because the sounds are mono; sf_readf_float writes frames
    // times channels.
    std::vector<float> back(static_cast<std::size_t>(info.frames));
    sf_readf_float(file, back.data(), info.frames);
    sf_close(file);
    EXPECT_EQ(info.samplerate, GlobalAudioConfiguration::OUTPUT_SAMPLE_RATE);
    ASSERT_EQ(back.size(), sound.size());
    // At full scale the two divisors alone put a sample one step off: 1 is written as 32767 and
    // read back as 32767/32768.
    float worst = 0;
    for (std::size_t i = 0; i < sound.size(); ++i)
      worst = std::max(worst, std::abs(back[i] - sound[i]));
    // Written as steps of 1/32767 and read back as steps of 1/32768; a clipped or wrapped
    // sample would be far off.
    EXPECT_LT(worst, 2.0f / 32768) << ToString(id);
  }
}

}  // namespace
}  // namespace Zentri::SoundEffects::testing
