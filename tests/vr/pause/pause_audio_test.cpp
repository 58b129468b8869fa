// A sound held still while the system has the controllers, on the real event path of the headset.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/core/world.h"
#include "vr/pause/pause_audio_on_focus_lost.h"
#include "vr/vr_fixture.h"

namespace Vorta {
namespace {

using platform::VrEvent;

class PauseAudioTest : public kordo::testing::VrWorldTest {};

TEST_F(PauseAudioTest, TheFirstSourceBelowHoldsWhileInputFocusIsAway) {
  auto& music = engine::CreateObject("LobbyMusic");
  auto& source =
      engine::CreateObject("Speaker", &music.transform).AddComponent<engine::AudioSource>();
  source.clip = kordo::testing::ConstantClip(world, 5, 0.1f);
  auto& pauser = music.AddComponent<PauseAudioOnFocusLost>();
  source.Play();
  Step();
  ASSERT_EQ(pauser._audioSource.Get(), &source);

  runtime.Raise(VrEvent::InputFocusLost);
  Step();
  EXPECT_FALSE(source.IsPlaying());
  runtime.Raise(VrEvent::FocusLost);  // another kind of notification changes nothing
  runtime.Raise(VrEvent::InputFocusGained);
  Step();
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace Vorta
