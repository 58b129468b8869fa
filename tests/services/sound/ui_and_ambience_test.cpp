/*
 * Checks which sounds UI controls and scene ambience make by looking at the audio sources the
 * sound manager used. Two fixtures build a manager with a few effect rows and keep the clips, so a
 * test can tell from a source's clip which effect was played. The control tests call the UI
 * manager directly or send pointer events to an installed menu. The ambience tests place a player
 * object, advance simulated time with Step or Run, then read the manager's pools or the captured
 * log.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/toggle.h"
#include "services/sound/ambience_players.h"
#include "services/sound/ui_sound_effect_manager.h"
#include "services/sound/ui_sound_effect_player.h"
#include "sound_test_fixture.h"

namespace Zentri::SoundEffects::testing {
namespace {

using Id = SoundEffectId;
using kordo::testing::LogCapture;

// Members are initialised in declaration order, and the order matters here: the clips must exist
// before the rows that list them, and the sound manager is made before the UI manager that plays
// through it.
class ControlSoundsTest : public SoundTest {
 protected:
  engine::Ref<engine::AudioClip> hover = Clip(0.1f);
  engine::Ref<engine::AudioClip> click = Clip(0.2f);
  engine::Ref<engine::AudioClip> play = Clip(0.3f);
  // One clip per effect, and a different one for each, so the clip found on a source identifies
  // the effect.
  SoundEffectManager& sounds = MakeManager({
      {.effectId = Id::Kordo_UIRollOver, .audioClips = {hover}},
      {.effectId = Id::Kordo_UISelectGeneric, .audioClips = {click}},
      {.effectId = Id::Kordo_UISelectPlay, .audioClips = {play}},
  });
  UISoundEffectManager& controls = MakeControls();

  UISoundEffectManager& MakeControls() {
    engine::World::BuildScope scope(world);
    return engine::CreateObject("UISounds").AddComponent<UISoundEffectManager>();
  }
  /// The clips of the flat and the positioned plays so far.
  std::vector<engine::AudioClip*> Flat() const { return Played(sounds.effectPlayers2D); }
  std::vector<engine::AudioClip*> Placed() const { return Played(sounds.effectPlayers3D); }
  // Lists the clips in pool order and skips sources that hold none. A source has room for one
  // clip, so a source used twice would show only its later sound; the tests here play few enough
  // sounds to compare the list with the order of calls.
  static std::vector<engine::AudioClip*> Played(
      const std::vector<engine::Ref<engine::AudioSource>>& pool) {
    std::vector<engine::AudioClip*> out;
    for (const auto& source : pool) {
      if (source->clip) out.push_back(source->clip.Get());
    }
    return out;
  }
};

// Two hovers 30 ms apart give one sound, while 60 ms apart they give two.
TEST_F(ControlSoundsTest, HoversWithin50msOfTheLastRolloverSoundAreSilent) {
  const std::pair<double, int> cases[] = {{0.03, 1}, {0.06, 2}};
  for (const auto& [gap, sounds] : cases) {
    SCOPED_TRACE(gap);
    // Plays from earlier cases stay in the pool, so only the growth counts: the second case ends
    // with 3 clips, 1 of them from the first case.
    const int before = static_cast<int>(Flat().size());
    controls.PlayRollOverEffect();
    clock.Advance(gap);
    controls.PlayRollOverEffect();
    EXPECT_EQ(static_cast<int>(Flat().size()) - before, sounds);
    // A long gap keeps the last hover of this case from silencing the first hover of the next.
    clock.Advance(1.0);
  }
}

// The clock does not move between the three calls, so this also shows that a press neither
// silences another press nor the hover after it.
TEST_F(ControlSoundsTest, APressPlaysTheOverrideOrTheCommonClick) {
  controls.PlayButtonPressEffect();
  controls.PlayButtonPressEffect(Id::Kordo_UISelectPlay);
  controls.PlayRollOverEffect();
  EXPECT_EQ(Flat(), (std::vector<engine::AudioClip*>{click.Get(), play.Get(), hover.Get()}));
}

// With a locator in the scene, control sounds move from the flat pool to the positioned one and
// play where the locator's object stands.
TEST_F(ControlSoundsTest, ALocatorPlacesEveryControlSoundAtTheMenu) {
  {
    engine::World::BuildScope scope(world);
    auto& menu = engine::CreateObject("Menu");
    menu.transform.SetPosition({0, 1.5f, 2});
    menu.AddComponent<UISoundEffectLocator>();
  }
  Step();
  controls.PlayButtonPressEffect();
  controls.PlayRollOverEffect();
  EXPECT_TRUE(Flat().empty());
  EXPECT_EQ(Placed(), (std::vector<engine::AudioClip*>{click.Get(), hover.Get()}));
  // Source 1 carried the hover, the second of the two sounds.
  EXPECT_EQ(sounds.effectPlayers3D[1]->transform.Position(), glm::vec3(0, 1.5f, 2));
}

// The newcomer logs a message and goes, and the shared instance still points to the first manager.
TEST_F(ControlSoundsTest, ASecondControlSoundManagerRemovesItself) {
  LogCapture log;
  auto& second = MakeControls();
  // Taken before the step because the plain reference dangles once the component is destroyed; the
  // Ref turns false instead.
  const engine::Ref<UISoundEffectManager> gone(second);
  Step();
  EXPECT_TRUE(log.Contains("Trying to create a second instance of UISoundEffectManager Manager"));
  EXPECT_FALSE(gone);
  EXPECT_EQ(*UISoundEffectManager::instance, &controls);
}

// The controls sit one level down, under a row, so the installer has to search below the menu's
// direct children. The title has no control component and must stay without a player.
TEST_F(ControlSoundsTest, AnInstalledMenuSoundsItsControlsOnly) {
  engine::GameObject* play = nullptr;
  engine::GameObject* toggle = nullptr;
  engine::GameObject* label = nullptr;
  UISoundEffectInstaller* installer = nullptr;
  {
    engine::World::BuildScope scope(world);
    auto& menu = engine::CreateObject("Menu");
    installer = &menu.AddComponent<UISoundEffectInstaller>();
    auto& row = engine::CreateObject("Row", &menu.transform);
    play = &engine::CreateObject("Play", &row.transform);
    play->AddComponent<engine::Button>();
    play->AddComponent<UISoundEffectOverride>().buttonPressOverride = Id::Kordo_UISelectPlay;
    toggle = &engine::CreateObject("Squats", &row.transform);
    toggle->AddComponent<engine::Toggle>();
    label = &engine::CreateObject("Title", &menu.transform);
  }
  Step();
  ASSERT_TRUE(installer->installed());
  EXPECT_NE(play->GetComponent<UISoundEffectPlayer>(), nullptr);
  EXPECT_NE(toggle->GetComponent<UISoundEffectPlayer>(), nullptr);
  EXPECT_EQ(label->GetComponent<UISoundEffectPlayer>(), nullptr);
  // The result is the number of controls newly equipped. The installer has already given this
  // button its player, so a second pass adds none.
  EXPECT_EQ(UISoundEffectInstaller::Install(*play), 0) << "a control is equipped once";

  // The events go straight to the handlers of a chosen object, so no pointer ray or screen
  // position is involved.
  engine::PointerEventData pointer(world.GetService<engine::EventSystem>());
  engine::ExecuteEvents::Execute<engine::IPointerEnterHandler>(toggle, pointer);
  engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(toggle, pointer);
  engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(play, pointer);
  // The toggle gives hover and the common click, the button its override. The local variable named
  // play hides the fixture's clip, hence this->.
  EXPECT_EQ(Flat(), (std::vector<engine::AudioClip*>{hover.Get(), click.Get(), this->play.Get()}));
}

class AmbienceTest : public SoundTest {
 protected:
  engine::Ref<engine::AudioClip> room = Clip(0.2f);
  // The first row's volume of 0.5 differs from full volume on purpose: it lets the unmute check
  // tell the two apart.
  SoundEffectManager& sounds = MakeManager({
      {.effectId = Id::Kordo_LockerRoomGym,
       .volume = 0.5f,
       .type = Type::Ambient,
       .audioClips = {room}},
      {.effectId = Id::Kordo_LockerRoomTalk, .type = Type::Ambient, .audioClips = {room}},
  });

  // The effect is set after AddComponent returns, and callers change further fields after that.
  // This works because the players look at their settings only once the world steps, so finish the
  // setup before the first Step.
  template <class T>
  T& Place(Id id, glm::vec3 at = {}) {
    engine::World::BuildScope scope(world);
    auto& object = engine::CreateObject("ambience");
    object.transform.SetPosition(at);
    auto& player = object.AddComponent<T>();
    player.effectId = id;
    return player;
  }
};

// Follows one looping source from its start, through mute and unmute, to its removal together with
// the player.
TEST_F(AmbienceTest, APermanentPlayerLoopsUntilItGoes) {
  auto& player = Place<ScenePermanentSoundEfectPlayer>(Id::Kordo_LockerRoomGym, {3, 0, 0});
  player.is3D = true;
  Step();
  ASSERT_TRUE(player.source);
  EXPECT_EQ(player.source->transform.Position(), glm::vec3(3, 0, 0));
  EXPECT_TRUE(player.source->loop);

  player.Mute();
  EXPECT_EQ(player.source->volume, 0.0f);
  player.UnMute();
  EXPECT_EQ(player.source->volume, 1.0f) << "back to full, not to the row's volume";

  // The player is gone after the next step, so its source is held separately to see that it was
  // destroyed too.
  const auto source = player.source;
  Destroy(player.gameObject);
  Step();
  EXPECT_FALSE(source);
  EXPECT_TRUE(sounds.loopedEffectPlayers.empty());

  // One that is still playing when the world ends goes with it, after the manager or before.
  Place<ScenePermanentSoundEfectPlayer>(Id::Kordo_LockerRoomGym);
  Step();
  EXPECT_EQ(sounds.loopedEffectPlayers.size(), 1u);
}

// The manager has no row for this effect, so the player never gets a source. Muting and destroying
// it must both cope with that.
TEST_F(AmbienceTest, APermanentPlayerWithoutAnEffectWarns) {
  LogCapture log;
  auto& player = Place<ScenePermanentSoundEfectPlayer>(Id::Kordo_LockerRoomDoor);
  Step();
  EXPECT_TRUE(log.Contains("Effect Kordo_LockerRoomDoor not found"));
  EXPECT_FALSE(player.source);
  player.Mute();  // nothing to do
  Destroy(player.gameObject);
  Step();
}

TEST_F(AmbienceTest, AnIntermittentPlayerPlaysAtOnceThenEveryTenToNineteenSeconds) {
  Place<SceneIntermittentSoundEfectPlayer>(Id::Kordo_LockerRoomTalk, {0, 0, 5});
  std::vector<double> plays;
  // A positioned play moves this index on, so a change between two frames marks a play in that
  // frame.
  int index = sounds.effectPlayer3DIndex;
  // At 72 frames a second this is 200 s. Even if the gaps were 19 s each, plays would fall at
  // about 0, 19, ... 190 s, which is 11, so the count below has one to spare.
  for (int frame = 0; frame < 72 * 200; ++frame) {
    Step();
    if (sounds.effectPlayer3DIndex != index) plays.push_back(clock.Now());
    index = sounds.effectPlayer3DIndex;
  }
  ASSERT_GE(plays.size(), 10u);
  EXPECT_LT(plays[0], 0.02) << "the first play is on the first frame";
  // Both start beyond the possible gaps, so the first measured gap replaces them.
  double shortest = 100, longest = 0;
  for (std::size_t i = 1; i < plays.size(); ++i) {
    shortest = std::min(shortest, plays[i] - plays[i - 1]);
    longest = std::max(longest, plays[i] - plays[i - 1]);
  }
  EXPECT_GE(shortest, 10.0);
  // The extra 0.1 s allows for a play waiting for the next frame after its time has come.
  EXPECT_LT(longest, 19.1);
  EXPECT_LT(shortest, 12.0) << "the gaps vary";
  EXPECT_GT(longest, 17.0);
  EXPECT_EQ(sounds.effectPlayers3D[0]->transform.Position(), glm::vec3(0, 0, 5));
}

TEST_F(AmbienceTest, AnIntermittentPlayerWithoutAnEffectSaysSoEachTime) {
  LogCapture log;
  auto& player = Place<SceneIntermittentSoundEfectPlayer>(Id::Kordo_LockerRoomStairs);
  // The narrow range fixes the number of tries whatever delays are drawn: the third comes by 22 s
  // at the latest and the fourth not before 30 s, so a run of 25 s sees three.
  player.minimumRepeatTime = 10;
  player.maximumRepeatTime = 11;
  Run(25);  // tries at 0, 10 and 20 s
  int lines = 0;
  // The whole message is compared, and a match adds 1 to the count.
  for (const auto& line : log.lines)
    lines += line.message == "Effect Kordo_LockerRoomStairs not found";
  EXPECT_EQ(lines, 3);
}

}  // namespace
}  // namespace Zentri::SoundEffects::testing
