/*
 * Plays table rows through a SoundEffectManager on an offline mixer and checks what is heard,
 * which source carried it and which group it went through. The clips hold one constant value, so a
 * heard level is that value times the row's volume and the gains on its way. The manager is
 * reached through static calls on a shared instance, which the first manager holds until it is
 * destroyed. A volume setter moves the mixer, raises an event and stores into the linked profile;
 * a profile change moves the mixer alone.
 */
#include "services/sound/sound_effect_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "sound_test_fixture.h"

namespace Zentri::SoundEffects::testing {
namespace {

using Id = SoundEffectId;
using kordo::testing::LogCapture;

/// Stands in for the profiles floor: one profile's three volumes, and what was stored in it.
/// Like the real link it unlinks itself before it goes.
class FakeProfile : public VolumeProfile {
 public:
  // The tests keep the profile on the stack, so it goes before the fixture's manager does and has
  // to withdraw the pointer it gave to LinkProfile.
  ~FakeProfile() override { SoundEffectManager::LinkProfile(nullptr); }
  std::map<Volume, float> values;
  int stores = 0;
  // A volume that was not set comes back as nullopt, which keeps it apart from one set to 0.
  std::optional<float> Get(Volume volume) const override {
    const auto it = values.find(volume);
    return it == values.end() ? std::nullopt : std::optional<float>(it->second);
  }
  void Set(Volume volume, float value) override {
    values[volume] = value;
    ++stores;
  }
};

class SoundEffectManagerTest : public SoundTest {
 protected:
  // The two clips differ in level, so a measurement tells them apart. They must be declared before
  // the manager, whose initializer copies them into its table.
  engine::Ref<engine::AudioClip> hit = Clip(0.5f);
  engine::Ref<engine::AudioClip> tick = Clip(0.25f);
  // Has at least one row for each type the tests play, and one row whose clip list is empty.
  SoundEffectManager& manager = MakeManager({
      {.effectId = Id::Kordo_InGameHitHard,
       .volume = 0.8f,
       .type = Type::SoundEffect,
       .audioClips = {hit}},
      {.effectId = Id::Kordo_UIRollOver,
       .volume = 1,
       .type = Type::SoundEffect,
       .audioClips = {tick}},
      {.effectId = Id::Kordo_LockerRoomGym,
       .volume = 0.5f,
       .type = Type::Ambient,
       .audioClips = {hit}},
      {.effectId = Id::Kordo_LockerRoomMusic,
       .volume = 1,
       .type = Type::AmbientMusic,
       .audioClips = {hit}},
      {.effectId = Id::Kordo_UIMenuAppear, .volume = 1, .type = Type::Music, .audioClips = {hit}},
      {.effectId = Id::Kordo_InGameMiss, .volume = 1, .type = Type::SoundEffect, .audioClips = {}},
  });

  void SetUp() override {
    // Every group at unity, so that a play is heard at exactly its row's volume.
    for (const char* parameter : {"globalVol", "sfxVol", "ambientVol"}) {
      mixer.SetFloat(parameter, 0);
    }
  }
};

TEST_F(SoundEffectManagerTest, EachTypeSoundsOnItsGroupAtTheRowsVolume) {
  struct Case {
    Id id;
    const char* group;
    float level;
  };
  // The expected level is the clip's value times the row's volume, so 0.5 at volume 0.8 is heard
  // as 0.4.
  const Case cases[] = {
      {Id::Kordo_InGameHitHard, "SFX", 0.5f * 0.8f},
      {Id::Kordo_LockerRoomGym, "Ambience", 0.5f * 0.5f},
      {Id::Kordo_LockerRoomMusic, "AmbientMusic", 0.5f},
      {Id::Kordo_UIMenuAppear, "Music", 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.id));
    auto& group = *mixer.FindGroup(c.group);
    ASSERT_TRUE(SoundEffectManager::PlaySingle(c.id));
    EXPECT_NEAR(Heard(0.1), c.level, 1e-4);
    // The clip lasts 0.2 s, so it has ended before the next play is measured.
    Run(0.2);

    // Silencing its group silences it: the level came through that group alone.
    mixer.SetVolume(group, -80);
    ASSERT_TRUE(SoundEffectManager::PlaySingle(c.id));
    EXPECT_EQ(Heard(0.1), 0.0f);
    mixer.SetVolume(group, 0);
    Run(0.2);
  }
}

TEST_F(SoundEffectManagerTest, AnIdWithoutARowOrWithoutClipsPlaysNothing) {
  // The first id has no row in the fixture's table, the second has a row without clips.
  for (const Id id : {Id::Kordo_InGameBlock, Id::Kordo_InGameMiss}) {
    EXPECT_FALSE(SoundEffectManager::PlaySingle(id));
    EXPECT_FALSE(SoundEffectManager::PlaySingle(id, glm::vec3(1, 0, 0)));
    EXPECT_FALSE(SoundEffectManager::PlayLooped(id));
  }
  EXPECT_EQ(manager.effectPlayer2DIndex, 0) << "a failed play takes no source";
  EXPECT_EQ(manager.effectPlayer3DIndex, 0);
  EXPECT_EQ(Heard(), 0.0f);
}

TEST_F(SoundEffectManagerTest, TheFlatPoolIsTakenInTurnAndTheSeventeenthCutsOffTheFirst) {
  ASSERT_EQ(manager.effectPlayers2D.size(), 16u);
  ASSERT_EQ(manager.effectPlayers3D.size(), 8u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(manager.effectPlayer2DIndex, i);
    // No time passes between these plays, so all sixteen sources are still busy when the
    // seventeenth play asks for one.
    SoundEffectManager::PlaySingle(Id::Kordo_InGameHitHard);
  }
  EXPECT_EQ(manager.effectPlayer2DIndex, 0);
  SoundEffectManager::PlaySingle(Id::Kordo_UIRollOver);
  EXPECT_EQ(manager.effectPlayers2D[0]->clip, tick) << "the oldest source is taken";
  EXPECT_EQ(manager.effectPlayers2D[1]->clip, hit);
  int playing = 0;
  for (const auto& source : manager.effectPlayers2D) playing += source->IsPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 16) << "single plays make no new sources";
  // Sixteen flat sources and eight positioned ones, all children of the manager.
  EXPECT_EQ(manager.transform.Children().size(), 24u);
}

TEST_F(SoundEffectManagerTest, PositionedPlaysMoveTheirSourceAndTakeTheirOwnPool) {
  const glm::vec3 at(2, 1, 3);
  for (int i = 0; i < 9; ++i) SoundEffectManager::PlaySingle(Id::Kordo_InGameHitHard, at);
  EXPECT_EQ(manager.effectPlayer3DIndex, 1) << "eight sources, then round again";
  EXPECT_EQ(manager.effectPlayer2DIndex, 0);
  // Source 0 took the first play and, after one round of eight, the ninth.
  const auto& source = *manager.effectPlayers3D[0];
  EXPECT_EQ(source.transform.Position(), at);
  EXPECT_EQ(source.spatialBlend, 1.0f);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SoundEffectManagerTest, AnOverrideSourcePlaysAOneShotOverWhatItPlays) {
  auto& own = engine::CreateObject("popup").AddComponent<engine::AudioSource>();
  own.clip = tick;
  own.loop = true;
  own.Play();
  Step();
  // The given source takes on the row's group and volume but keeps its own clip and goes on
  // looping it. The hit is laid over it as a one-shot.
  ASSERT_TRUE(SoundEffectManager::PlaySingle(Id::Kordo_InGameHitHard, &own));
  EXPECT_EQ(manager.effectPlayer2DIndex, 0) << "the pool is not touched";
  EXPECT_EQ(own.outputAudioMixerGroup.Get(), mixer.FindGroup("SFX"));
  EXPECT_EQ(own.volume, 0.8f);
  Run(0.05);  // the source's own voice glides to its new volume over the next block
  // The row's volume now scales the source's own loop too: (0.25 + 0.5) * 0.8 = 0.6.
  EXPECT_NEAR(Heard(0.05), (0.25f + 0.5f) * 0.8f, 1e-4) << "both clips sound together";
  EXPECT_EQ(own.clip, tick);
}

TEST_F(SoundEffectManagerTest, ARowPicksEachOfItsClipsAboutEquallyOften) {
  const SoundEffectEntry entry{.audioClips = {hit, tick, Clip(0.1f)}};
  std::map<engine::AudioClip*, int> counts;
  // Each clip is expected 1000 times with a standard deviation of about 26, so the allowed 120 is
  // more than four deviations and a fair pick should hardly ever miss it.
  for (int i = 0; i < 3000; ++i) ++counts[entry.GetRandomAudioClip().Get()];
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [clip, count] : counts) EXPECT_NEAR(count, 1000, 120);
  EXPECT_FALSE(SoundEffectEntry{}.GetRandomAudioClip());
}

TEST_F(SoundEffectManagerTest, LoopsPlayOnUntilStopped) {
  const auto loop = SoundEffectManager::PlayLooped(Id::Kordo_LockerRoomGym);
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->loop);
  EXPECT_EQ(loop->outputAudioMixerGroup.Get(), mixer.FindGroup("Ambience"));
  ASSERT_EQ(manager.loopedEffectPlayers.size(), 1u);
  Run(1.0);  // five times the clip
  // The clip's 0.5 at the row's volume of 0.5.
  EXPECT_NEAR(Heard(0.1), 0.25f, 1e-4);

  // Looping does not depend on the row's type: a row meant for a single effect can be looped as
  // well, here at a position.
  const auto placed = SoundEffectManager::PlayLooped(Id::Kordo_InGameHitHard, glm::vec3(0, 2, 0));
  EXPECT_EQ(placed->transform.Position(), glm::vec3(0, 2, 0));
  const auto given = SoundEffectManager::PlayLooped(tick, Type::Music, 0.3f);
  EXPECT_EQ(given->outputAudioMixerGroup.Get(), mixer.FindGroup("Music"));
  EXPECT_EQ(given->volume, 0.3f);
  EXPECT_EQ(manager.loopedEffectPlayers.size(), 3u);
  // A null clip still gets a source and a place in the list. Its handle is not kept, so this one
  // is not stopped below.
  EXPECT_TRUE(SoundEffectManager::PlayLooped(nullptr, Type::Music, 1)) << "a source without clip";

  for (const auto& source : {loop, placed, given}) SoundEffectManager::StopLooped(source);
  SoundEffectManager::StopLooped(nullptr);
  // The objects are gone once the step is over, and a Ref to a destroyed object reads as false.
  Step();
  EXPECT_FALSE(loop) << "its object is destroyed";
  // Four loops were started and three stopped. The one left has no clip, hence the silence.
  EXPECT_EQ(manager.loopedEffectPlayers.size(), 1u);
  EXPECT_EQ(Heard(0.1), 0.0f);
}

// The values fit -10^(1.9 * (1 - linear)): at 0.5 the exponent is 0.95, which gives -8.913 dB.
// Full volume is therefore -1 dB and not 0, and zero volume ends at -79.433 dB instead of minus
// infinity.
TEST(LinearToDBVolume, FollowsTheFixedCurve) {
  const std::pair<float, float> cases[] = {
      {1.0f, -1.0f}, {0.75f, -2.985f}, {0.5f, -8.913f}, {0.25f, -26.607f}, {0.0f, -79.433f}};
  for (const auto& [linear, decibels] : cases) {
    EXPECT_NEAR(SoundEffectManager::LinearToDBVolume(linear), decibels, 0.01f) << linear;
  }
}

TEST_F(SoundEffectManagerTest, VolumeSettersMoveTheirGroupsRaiseTheEventAndKeepTheProfile) {
  FakeProfile profile;
  SoundEffectManager::LinkProfile(&profile);
  int events = 0;
  SoundEffectManager::onChangeVolumeEvent->Add([&] { ++events; });

  struct Case {
    void (*set)(float);
    const char* parameter;
    const char* group;
    VolumeProfile::Volume field;
  };
  const Case cases[] = {
      {SoundEffectManager::SetGlobalVolume, "globalVol", "Master", VolumeProfile::Volume::Global},
      {SoundEffectManager::SetSoundEffectVolume, "sfxVol", "SFX",
       VolumeProfile::Volume::SoundEffect},
      {SoundEffectManager::SetAmbientVolume, "ambientVol", "Ambience",
       VolumeProfile::Volume::Ambient},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    const int before = events;
    c.set(0);
    // Read once as the exposed parameter and once on the group itself, to show that the parameter
    // drives the right group.
    EXPECT_NEAR(*mixer.GetFloat(c.parameter), -79.43f, 0.01f);
    EXPECT_NEAR(mixer.FindGroup(c.group)->VolumeDecibels(), -79.43f, 0.01f);
    c.set(1);
    EXPECT_NEAR(*mixer.GetFloat(c.parameter), -1.0f, 1e-4f);
    // One event for each of the two calls.
    EXPECT_EQ(events, before + 2);
    EXPECT_EQ(profile.values[c.field], 1.0f);
  }
  // Three setters, called twice each.
  EXPECT_EQ(profile.stores, 6);

  SoundEffectManager::SetSoundEffectVolume(0.5f);
  EXPECT_EQ(SoundEffectManager::SoundEffectVolume(), 0.5f);
  SoundEffectManager::PlaySingle(Id::Kordo_InGameHitHard);
  // The loop left the master at volume 1, or -1 dB, and 0.5 puts the effects at -8.913 dB.
  // Together that is a gain of about 0.32 on the row's 0.4, so about 0.128 is heard.
  EXPECT_NEAR(Heard(0.1), 0.5f * 0.8f * Gain(-1 - 8.913f), 1e-4) << "master and effects both";

  SoundEffectManager::SetAmbientVolume(7);
  EXPECT_EQ(SoundEffectManager::AmbientVolume(), 1.0f) << "kept within 0..1";
}

TEST_F(SoundEffectManagerTest, WithoutAProfileAVolumeStillMovesTheMixer) {
  int events = 0;
  SoundEffectManager::onChangeVolumeEvent->Add([&] { ++events; });
  // With no profile linked there is nowhere to store the value, but the mixer and the event must
  // work as before.
  SoundEffectManager::SetGlobalVolume(0.25f);
  EXPECT_NEAR(*mixer.GetFloat("globalVol"), -26.6f, 0.01f);
  EXPECT_EQ(events, 1);
}

TEST_F(SoundEffectManagerTest, AProfileChangeAppliesItsVolumesQuietly) {
  FakeProfile profile;
  profile.values = {{VolumeProfile::Volume::Global, 1.0f},
                    {VolumeProfile::Volume::SoundEffect, 0.5f},
                    {VolumeProfile::Volume::Ambient, 0.25f}};
  SoundEffectManager::LinkProfile(&profile);
  int events = 0;
  SoundEffectManager::onChangeVolumeEvent->Add([&] { ++events; });

  // The new values must reach the mixer by another way than the public setters, which would raise
  // the event and store the values back into the profile they came from.
  profile.profileChanged.Invoke();
  EXPECT_NEAR(*mixer.GetFloat("sfxVol"), -8.91f, 0.01f);
  EXPECT_NEAR(*mixer.GetFloat("ambientVol"), -26.6f, 0.01f);
  EXPECT_EQ(SoundEffectManager::SoundEffectVolume(), 0.5f);
  EXPECT_EQ(events, 0) << "no volume event";
  EXPECT_EQ(profile.stores, 0) << "the account is not marked changed";

  SoundEffectManager::LinkProfile(nullptr);
  // Had this been heard, the effects would have gone to -1 dB; they stay where the earlier 0.5 put
  // them.
  profile.values[VolumeProfile::Volume::SoundEffect] = 1.0f;
  profile.profileChanged.Invoke();
  EXPECT_NEAR(*mixer.GetFloat("sfxVol"), -8.91f, 0.01f) << "an unlinked profile is not heard";
}

TEST_F(SoundEffectManagerTest, ASecondManagerRemovesItselfAndTheFirstStays) {
  LogCapture log;
  // The empty table matters for the last check: had this manager taken over, PlaySingle would find
  // no row and return false.
  auto& second = MakeManager({}, "Second");
  // The Ref can be asked after the step whether the object still exists. The plain reference must
  // not be used by then.
  const engine::Ref<engine::GameObject> object(second.gameObject);
  Step();
  EXPECT_TRUE(log.Contains("Trying to create a second instance of SoundEffectManager Manager"));
  EXPECT_FALSE(object);
  EXPECT_EQ(*SoundEffectManager::instance, &manager);
  EXPECT_TRUE(SoundEffectManager::PlaySingle(Id::Kordo_InGameHitHard));
}

TEST_F(SoundEffectManagerTest, PoolsAreClonesOfTheScenesTemplates) {
  // The first manager has to be gone before another is made, or the new one would remove itself as
  // a second instance. The fixture's manager reference is dead after the step.
  Destroy(manager.gameObject);
  Step();
  EXPECT_EQ(*SoundEffectManager::instance, nullptr);

  engine::GameObject* object = nullptr;
  {
    // The template and the pool sizes are set after AddComponent but inside the scope, and the
    // pools are built from them by the time it closes. Set later, they would come too late.
    engine::World::BuildScope scope(world);
    auto& flat = engine::CreateObject("flat template").AddComponent<engine::AudioSource>();
    flat.playOnAwake = false;
    flat.pitch = 1.5f;
    object = &engine::CreateObject("Other sounds");
    auto& other = object->AddComponent<SoundEffectManager>();
    other.effectSource2D = flat;
    other.polophony2D = 3;
    // A size of zero is allowed and gives an empty pool.
    other.polophony3D = 0;
  }
  const auto& other = *SoundEffectManager::instance;
  ASSERT_EQ(other->effectPlayers2D.size(), 3u);
  EXPECT_TRUE(other->effectPlayers3D.empty());
  for (const auto& source : other->effectPlayers2D) {
    // The odd pitch is the mark of the template: a source that carries it was cloned from there
    // and not made with default settings.
    EXPECT_EQ(source->pitch, 1.5f);
    EXPECT_EQ(&source->transform.Parent()->gameObject, object);
  }
}

}  // namespace
}  // namespace Zentri::SoundEffects::testing
