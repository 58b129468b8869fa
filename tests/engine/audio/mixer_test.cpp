/*
 * Plays sources through the mixer on virtual time and compares the captured output sample by
 * sample. The usual path is: give a source a clip, play it, start a capture, run frames, then take
 * the capture as interleaved stereo, where frame i has its left value at 2 * i. Changes made on a
 * source or group reach the sound when the next frames are rendered, so many tests step once
 * before capturing. The clips have known sample values, which lets a single output value show what
 * was heard.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio_test_clips.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::ConstantClip;
using kordo::testing::FirstSounding;
using kordo::testing::RampClip;
using kordo::testing::SineClip;

class MixerTest : public kordo::testing::WorldTest {
 protected:
  // Members initialise in declaration order, so the mixer service exists before the first source
  // is made.
  Mixer& mixer = world.GetService<Mixer>();
  AudioSource& source = MakeSource("source");

  AudioSource& MakeSource(const char* name) {
    auto& s = CreateObject(name).AddComponent<AudioSource>();
    // Off, so that a test decides when sound starts.
    s.playOnAwake = false;
    return s;
  }
  /// Capture from the next rendered sample on; returns the sample count it begins at.
  std::int64_t Capture() {
    mixer.StartCapture();
    return mixer.DspSamples();
  }
};

TEST_F(MixerTest, TheClockCountsExactlyTheSamplesOfVirtualTime) {
  Run(2.0);
  EXPECT_EQ(mixer.DspSamples(), std::llround(clock.Now() * Mixer::kOfflineRate));
  EXPECT_DOUBLE_EQ(mixer.DspTime(), static_cast<double>(mixer.DspSamples()) / Mixer::kOfflineRate);
}

TEST_F(MixerTest, AScheduledClipStartsOnItsSample) {
  source.clip = ConstantClip(world, 0.1);
  Step(3);
  const std::int64_t base = Capture();
  const double start = mixer.DspTime() + 0.5 + 7.0 / 48000;  // not on a frame boundary
  source.PlayScheduled(start);
  EXPECT_TRUE(source.IsPlaying()) << "a scheduled source counts as playing";
  Run(1.0);

  const auto out = mixer.TakeCapture();
  // Index 0 of the capture is sample base, so subtracting base turns a clock position into a
  // capture frame.
  ASSERT_EQ(FirstSounding(out), mixer.SampleAt(start) - base);
  // The very first sample has full level, so a scheduled start has no fade-in.
  EXPECT_EQ(out[2 * static_cast<std::size_t>(mixer.SampleAt(start) - base)], 0.5f);
  EXPECT_FALSE(source.IsPlaying()) << "the clip has ended";
}

TEST_F(MixerTest, PausingBeforeTheStartMovesItByThePausedSpan) {
  // The rhythm layer's pausable clock: pause the source, resume it, and schedule it again at
  // its old start plus the span of the pause.
  source.clip = ConstantClip(world, 0.2);
  Step();
  const std::int64_t base = Capture();
  const double start = mixer.DspTime() + 3.0;
  source.PlayScheduled(start);
  Run(1.0);
  source.Pause();
  const double pausedAt = mixer.DspTime();
  EXPECT_FALSE(source.IsPlaying());
  // The old start was 2 s away when the pause began, so it falls well inside these 10 s. A sound
  // there would show up as an earlier first frame in the capture.
  Run(10.0);  // the old start passes while paused
  const double span = mixer.DspTime() - pausedAt;
  source.UnPause();
  source.PlayScheduled(start + span);
  EXPECT_TRUE(source.IsPlaying());
  Run(3.0);

  const auto out = mixer.TakeCapture();
  EXPECT_EQ(FirstSounding(out), mixer.SampleAt(start + span) - base);
  // Run works in whole frames, so the measured span may differ from 10 s by up to one frame of
  // 1/72 s.
  EXPECT_NEAR(start + span - start, 10.0, 1.0 / 72 + 1e-9);
}

TEST_F(MixerTest, SetScheduledStartTimeMovesOnlyAStartStillAhead) {
  source.clip = ConstantClip(world, 1.0);
  Step();
  const std::int64_t base = Capture();
  const double start = mixer.DspTime() + 0.5;
  source.PlayScheduled(start);
  source.SetScheduledStartTime(start + 0.25);
  // The moved start is at 0.75 s, so the 1 s clip is sounding when the second change arrives and
  // still sounding after the next 0.2 s. Had that change worked, the end of the capture would be
  // silent.
  Run(1.0);
  source.SetScheduledStartTime(start + 5);  // sounding already: no effect
  Run(0.2);
  const auto out = mixer.TakeCapture();
  EXPECT_EQ(FirstSounding(out), mixer.SampleAt(start + 0.25) - base);
  EXPECT_NE(out.back(), 0.0f);
}

TEST_F(MixerTest, ASeekLandsOnTheSample) {
  source.clip = RampClip(world, 96000, Mixer::kOfflineRate);
  source.Play();
  Run(0.25);
  source.SetTimeSamples(60000);
  EXPECT_EQ(source.TimeSamples(), 60000) << "reads back before the audio thread has it";
  Capture();
  Step();
  const auto out = mixer.TakeCapture();
  EXPECT_EQ(out[0], 60000 / 1048576.0f);
  // Frame 100 of the output is 100 samples after the seek; the ramp gives the clip index back
  // exactly.
  EXPECT_EQ(out[2 * 100], 60100 / 1048576.0f);
  EXPECT_EQ(source.TimeSamples(), 60000 + static_cast<std::int64_t>(out.size() / 2));
  EXPECT_NEAR(source.Time(), source.TimeSamples() / double{Mixer::kOfflineRate}, 1e-9);
}

TEST_F(MixerTest, TimeSetBeforePlayIsWhereItBegins) {
  source.clip = RampClip(world, 48000);
  source.SetTime(0.5);
  source.Play();
  Capture();
  Step();
  // 0.5 s at 48000 Hz is sample 24000, and it must be the first one heard.
  EXPECT_EQ(mixer.TakeCapture()[0], 24000 / 1048576.0f);
}

struct GroupCase {
  const char* name;
  float masterDb;
  float sfxDb;
  float expected;
};

TEST_F(MixerTest, GroupVolumesInDecibelsMultiplyDownTheTree) {
  // Decibels add along the path to the master and become a gain of 10^(dB / 20): -6 and -6 make
  // -12, or 0.251189. At -80 the formula would give 0.0001, which the tolerance of 1e-5 rejects,
  // so that level has to be true silence.
  const GroupCase cases[] = {
      {"0 dB leaves it as it is", 0, 0, 1.0f},
      {"-6 dB halves the amplitude", 0, -6, 0.501187f},
      {"master and child add up", -6, -6, 0.251189f},
      {"+6 dB", 0, 6, 1.995262f},
      {"silence", 0, -80, 0.0f},
  };
  AudioMixerGroup& sfx = *mixer.FindGroup("SFX");
  mixer.ExposeParameter("globalVol", mixer.Master());
  mixer.ExposeParameter("sfxVol", sfx);
  source.outputAudioMixerGroup = sfx;
  source.clip = ConstantClip(world, 0.5, 0.25f);
  source.loop = true;
  source.Play();
  for (const auto& c : cases) {
    ASSERT_TRUE(mixer.SetFloat("globalVol", c.masterDb));
    ASSERT_TRUE(mixer.SetFloat("sfxVol", c.sfxDb));
    Step();  // the change glides in over one block
    // Started after the glide, so the captured block has a steady gain.
    Capture();
    Step();
    const auto out = mixer.TakeCapture();
    EXPECT_NEAR(out[10] / 0.25f, c.expected, 1e-5) << c.name;
    EXPECT_EQ(mixer.GetFloat("sfxVol"), c.sfxDb) << c.name;
  }
  // Unknown names are reported through the return value, while a duplicate group name throws.
  EXPECT_FALSE(mixer.SetFloat("noSuchVol", -3));
  EXPECT_FALSE(mixer.GetFloat("noSuchVol"));
  EXPECT_THROW(mixer.AddGroup("SFX", mixer.Master()), std::invalid_argument);
}

struct LoopCase {
  int clipRate;
  float pitch;
};

TEST_F(MixerTest, ALoopWrapsWithoutAClickAtAnyRateAndPitch) {
  // A loop of whole sine periods must go on as one unbroken sine: a lost or doubled sample at
  // the seam, or a wrong resampling step, shows as a departure from the ideal curve.
  for (const auto c : {LoopCase{48000, 1}, LoopCase{44100, 1}, LoopCase{44100, 1.5f}}) {
    const double frequency = 300;
    // Three periods at 300 Hz last 10 ms, which is 480 frames at 48000 Hz and 441 at 44100 Hz.
    // Both are whole numbers, so the clip itself has no seam.
    source.clip = SineClip(world, frequency, 3, c.clipRate);
    source.loop = true;
    source.pitch = c.pitch;
    source.Play();
    // Begun before any frame is rendered, so capture frame 0 is clip sample 0 and the ideal sine
    // starts at phase 0.
    Capture();
    Run(0.5);  // many times round the 10 ms loop
    const auto out = mixer.TakeCapture();
    source.Stop();
    double worst = 0;
    for (std::size_t i = 0; i < out.size() / 2; ++i) {
      const double t = static_cast<double>(i) / Mixer::kOfflineRate;
      const double ideal = 0.5 * std::sin(2 * std::numbers::pi * frequency * c.pitch * t);
      worst = std::max(worst, std::abs(out[2 * i] - ideal));
    }
    EXPECT_LT(worst, 2e-3) << c.clipRate << " Hz at pitch " << c.pitch;
    // An empty capture would leave worst at 0 and pass the check above; this rules that out.
    EXPECT_GT(out.size(), 20000u);
  }
}

TEST_F(MixerTest, AClipDestroyedWhilePlayingPlaysOnUntilItsVoiceEnds) {
  source.clip = ConstantClip(world, 0.5);
  source.Play();
  Step();
  world.DestroyAsset(*source.clip);
  Step();
  EXPECT_FALSE(source.clip);
  Capture();
  Run(0.1);
  // The source has lost its clip, yet the voice still delivers the samples; it ends when the 0.5 s
  // are over.
  EXPECT_EQ(mixer.TakeCapture().back(), 0.5f);
  Run(0.5);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerTest, EndedVoicesAreFreedForNewOnes) {
  // More plays than there are voices: each must give its voice back once it is over.
  const auto empty =
      world.Own(std::make_unique<AudioClip>("empty", 1, 48000, std::vector<float>{}));
  const auto blip = ConstantClip(world, 0.01);
  for (int i = 0; i < 2 * AudioRenderer::kMaxVoices; ++i) {
    // The empty clip alternates with the short one because a voice without a single sample must be
    // given back as well.
    source.PlayOneShot(i % 2 ? empty : blip);
    Step();
  }
  source.clip = ConstantClip(world, 1.0);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(MixerTest, OneShotsLayerOverTheMainClipAndStopWithIt) {
  source.clip = ConstantClip(world, 1.0, 0.25f);
  source.Play();
  source.PlayOneShot(ConstantClip(world, 1.0, 0.25f), 2.0f);
  Capture();
  Step();
  // The one-shot's volume scales its own clip alone: 0.25 + 0.25 * 2 = 0.75.
  EXPECT_FLOAT_EQ(mixer.TakeCapture()[0], 0.75f);
  source.Stop();
  // Lets the stop reach the renderer before the capture begins.
  Step();
  Capture();
  Step();
  EXPECT_EQ(FirstSounding(mixer.TakeCapture()), -1);
}

TEST_F(MixerTest, APositionedSourceIsPannedAndAttenuatedFromTheListener) {
  CreateObject("ears").AddComponent<AudioListener>();
  source.transform.SetPosition({4, 0, 0});  // to the right, 4 m off
  source.spatialBlend = 1;
  source.minDistance = 1;
  source.clip = ConstantClip(world, 1.0);
  source.Play();
  Step();
  Capture();
  Step();
  auto out = mixer.TakeCapture();
  EXPECT_EQ(out[0], 0.0f);
  // Past minDistance the gain is minDistance / distance, here 1/4, and a source directly to the
  // right is silent on the left.
  EXPECT_FLOAT_EQ(out[1], 0.5f / 4);

  source.transform.SetPosition({-0.5f, 0, 0});  // moving follows within a frame
  Step(2);
  Capture();
  Step();
  out = mixer.TakeCapture();
  // At 0.5 m the source is inside minDistance, so it plays at full level and is not boosted.
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_EQ(out[1], 0.0f);
}

TEST_F(MixerTest, AnotherClipStopsThePlayingOne) {
  source.clip = ConstantClip(world, 1.0);
  source.Play();
  Step();
  source.clip = nullptr;  // as a pool empties a finished source
  // IsPlaying changes at once, before a frame has run; the output is checked after one.
  EXPECT_FALSE(source.IsPlaying());
  Step();
  Capture();
  Step();
  EXPECT_EQ(FirstSounding(mixer.TakeCapture()), -1);
}

TEST_F(MixerTest, PlayOnAwakeAndDisablingStartAndStopTheClip) {
  auto& object = CreateObject("ambience");
  // Inactive while the component is added and set up, so the clip and loop flag are in place when
  // activation starts playback.
  object.SetActive(false);
  auto& ambience = object.AddComponent<AudioSource>();
  ambience.clip = ConstantClip(world, 1.0);
  ambience.loop = true;
  object.SetActive(true);
  EXPECT_TRUE(ambience.IsPlaying());
  object.SetActive(false);
  EXPECT_FALSE(ambience.IsPlaying());
}

}  // namespace
}  // namespace engine
