// The settings views over a real account, string table and sound manager: what each control
// shows when the panel opens, and what it keeps in the profile when the player moves it.
#include <gtest/gtest.h>

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/files/preferences.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "services/sound/sound_effect_manager.h"
#include "ui/settings/body_sliders.h"
#include "ui/settings/colour_swatch_view.h"
#include "ui/settings/game_setting_switches.h"
#include "ui/settings/lobby_lighting.h"
#include "ui/settings/localisation_selector.h"
#include "ui/settings/volume_sliders.h"
#include "ui/support/menu_world.h"

namespace kordo::testing {
namespace {

using Zentri::Localisation::LocalisationManager;
using Zentri::Profiles::AccountManager;
using Zentri::SoundEffects::SoundEffectManager;

// Gives each settings test an open account and the two managers the views work through. A test
// sets the profile first, then builds its view and steps the world, so that the view opens on
// those values.
class SettingsViews : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    profile = &OpenAccount();
    accounts = *AccountManager::instance;
    strings = *LocalisationManager::instance;
    // Whatever opening the account left in this flag is cleared, so a later true comes from the
    // test's own steps.
    accounts->isDirty = false;
  }

  engine::GameObject& Object(const std::string& name, engine::Transform* parent = nullptr) {
    auto& object = world.CreateObject(name, parent);
    object.AddComponent<engine::RectTransform>();
    return object;
  }

  // Only whole values are wanted here, so the figures checked below are plain units: percent,
  // centimetres or kilograms.
  engine::Slider& MakeSlider(const std::string& name, float min, float max) {
    auto& slider = Object(name).AddComponent<engine::Slider>();
    slider.SetRange(min, max);
    slider.SetWholeNumbers(true);
    return slider;
  }

  engine::Text& MakeText() { return Object("Text").AddComponent<engine::Text>(); }

  /// The trigger let go over the slider, delivered as the input module delivers it.
  void PointerUp(engine::Slider& slider) {
    // The event is sent to the slider's own object, which is why the tests put the body views on
    // that same object and not on a parent.
    engine::PointerEventData data(engine::EventSystem::Current());
    engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(&slider.gameObject, data);
  }

  /// The end of a drag, delivered as the input module delivers it.
  void EndDrag(engine::Slider& slider) {
    engine::PointerEventData data(engine::EventSystem::Current());
    engine::ExecuteEvents::Execute<engine::IEndDragHandler>(&slider.gameObject, data);
  }

  // These three are borrowed from the account and the services, and are filled in by SetUp. They
  // must not be deleted here.
  Zentri::Profiles::Profile* profile = nullptr;
  AccountManager* accounts = nullptr;
  LocalisationManager* strings = nullptr;
};

TEST_F(SettingsViews, VolumeSlidersSetTheManagerAndFollowItsChanges) {
  SoundEffectManager* manager = nullptr;
  {
    // The free CreateObject takes no world as an argument. The scope tells it which one to build
    // in, and ends once the manager exists.
    engine::World::BuildScope scope(world);
    manager = &engine::CreateObject("Sound").AddComponent<SoundEffectManager>();
  }
  // Set before the view exists, so the slider can show 25 only by reading the manager when the
  // panel opens.
  SoundEffectManager::SetAmbientVolume(0.25f);
  auto& view = Object("Volumes").AddComponent<Zentri::VolumeSliders>();
  auto& global = MakeSlider("Global", 0, 100);
  auto& effects = MakeSlider("Effects", 0, 100);
  auto& ambience = MakeSlider("Ambience", 0, 100);
  view.globalVolumeSlider = global;
  view.sfxVolumeSlider = effects;
  view.ambientVolumeSlider = ambience;
  Step();
  // Nothing has set the global volume, so the manager's starting value of 1.0 shows as 100.
  EXPECT_FLOAT_EQ(global.Value(), 100);
  EXPECT_FLOAT_EQ(ambience.Value(), 25);

  // The slider's 40 of 100 becomes 0.4 in the manager. The global volume has to stay at 1.0, which
  // shows that each slider is wired to its own volume.
  effects.SetValue(40);
  EXPECT_FLOAT_EQ(SoundEffectManager::SoundEffectVolume(), 0.4f);
  EXPECT_FLOAT_EQ(SoundEffectManager::GlobalVolume(), 1.0f);
  // A volume moved elsewhere shows on the open panel.
  SoundEffectManager::SetGlobalVolume(0.6f);
  // No frame is run between the change and this check, so the slider has to be moved by the
  // manager's notice and not by polling. The effects volume below must not be dragged along.
  EXPECT_FLOAT_EQ(global.Value(), 60);
  EXPECT_FLOAT_EQ(SoundEffectManager::SoundEffectVolume(), 0.4f);
  (void)manager;
}

// Builds the language list from a template button, with three locales in the table and English in
// use, and collects the buttons that are shown.
class LanguageList : public SettingsViews {
 protected:
  void SetUp() override {
    SettingsViews::SetUp();
    strings->locals = {"en-EN", "fr-FR", "ja-JP"};
    for (const auto& name : strings->locals) strings->translations[name] = name;
    // A button's text is looked up under LOCALE_ and its locale in capitals, in the language now
    // in use. With en-EN current, the fr-FR button therefore reads Francais.
    strings->translations["LOCALE_FR-FR:en-EN"] = "Francais";
    strings->currentLocale = "en-EN";
    auto& list = Object("Languages");
    view = &list.AddComponent<Zentri::LocalisationView>();
    auto& button = Object("LanguageButton", &list.transform);
    button.AddComponent<engine::Toggle>();
    button.AddComponent<Zentri::LocalisationSelector>();
    Object("Label", &button.transform).AddComponent<engine::Text>();
    view->toggleTemplate = button;
    Step(2);
    for (auto* child : list.transform.Children()) {
      // Hidden children, such as a template put away, are passed over, so that buttons[i] belongs
      // to strings->locals[i].
      if (child->gameObject.ActiveSelf()) buttons.push_back(&child->gameObject);
    }
  }

  // The index is not checked, so a test has to assert the number of buttons before it calls this.
  engine::Toggle& ToggleOf(int i) { return *buttons[i]->GetComponent<engine::Toggle>(); }

  Zentri::LocalisationView* view = nullptr;
  std::vector<engine::GameObject*> buttons;
};

TEST_F(LanguageList, ShowsTheUsableLanguagesInOrderWithTheCurrentOneOn) {
  // This has to be an ASSERT: with fewer buttons the test must stop here, as the lines below index
  // into the list.
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->name, "en-EN");
  EXPECT_EQ(buttons[2]->name, "ja-JP");
  EXPECT_TRUE(ToggleOf(0).IsOn());
  EXPECT_FALSE(ToggleOf(1).IsOn());
  // The button is named by its locale but labelled with the translated text, so the two are
  // checked apart.
  EXPECT_EQ(buttons[1]->GetComponentInChildren<engine::Text>()->GetText(), "Francais");
  // Showing the current language is not a change of it.
  EXPECT_FALSE(accounts->isDirty);
}

TEST_F(LanguageList, ChoosingAnotherChangesItAndKeepsItInTheProfile) {
  ASSERT_EQ(buttons.size(), 3u);
  // SetIsOn notifies like a player's choice. The toggles exclude each other, so English goes off
  // at once, while the locale itself waits for the fade.
  ToggleOf(1).SetIsOn(true);
  EXPECT_FALSE(ToggleOf(0).IsOn());
  // 0.3 seconds falls within the fade, when the old locale must still hold. The two seconds after
  // it are enough for the fade to end and the change to be made.
  Run(0.3);
  EXPECT_EQ(strings->currentLocale, "en-EN") << "the view changes once it has faded out";
  Run(2);
  EXPECT_EQ(strings->currentLocale, "fr-FR");
  EXPECT_EQ(profile->settings.locale, "fr-FR");
  EXPECT_TRUE(accounts->isDirty);
  // A flag left up would swallow the player's next choice, so it has to be down again once the
  // change is done.
  EXPECT_FALSE(buttons[1]->GetComponent<Zentri::LocalisationSelector>()->ignoreNextChange);
}

TEST_F(LanguageList, TheCurrentLanguageAgainStoresNothing) {
  ASSERT_EQ(buttons.size(), 3u);
  auto& english = *buttons[0]->GetComponent<Zentri::LocalisationSelector>();
  // The handler is called directly because English is already on, and setting its toggle on again
  // would be no change to report.
  english.OnClick();
  // The flag goes up with the click and comes down during the run, even though no change of
  // language follows.
  EXPECT_TRUE(english.ignoreNextChange);
  Run(2);
  EXPECT_FALSE(english.ignoreNextChange);
  EXPECT_FALSE(accounts->isDirty);
  EXPECT_EQ(strings->currentLocale, "en-EN");
}

TEST_F(SettingsViews, BodySlidersShowTheProfileAndKeepAValueTheTriggerLetGoOf) {
  // Both values are set before the views start. The weight has a fraction on purpose, to show how
  // it is cut for display.
  profile->settings.heightCm = 152;
  profile->settings.weightKg = 70.6f;
  auto& height = MakeSlider("Height", 120, 220);
  auto& heightView = height.gameObject.AddComponent<Zentri::HeightSliderView>();
  heightView._cmSlider = height;
  heightView._cmLabel = MakeText();
  heightView._ftLabel = MakeText();
  auto& weight = MakeSlider("Weight", 30, 200);
  auto& weightView = weight.gameObject.AddComponent<Zentri::WeightSliderView>();
  weightView._slider = weight;
  weightView._kgLabel = MakeText();
  weightView._lbsLabel = MakeText();
  Step();
  EXPECT_FLOAT_EQ(height.Value(), 152);
  // 152 cm is 59.84 inches, which is 4 feet and 11.84 inches, shown to one decimal.
  EXPECT_EQ(heightView._ftLabel->GetText(), "4'11.8\"");
  // 70.6 kg shows as 70, and the pounds are worked out from the 70 that is shown, so the two
  // labels agree with each other.
  EXPECT_FLOAT_EQ(weight.Value(), 70);
  EXPECT_EQ(weightView._kgLabel->GetText(), "70 kg");
  EXPECT_EQ(weightView._lbsLabel->GetText(), "154 lb");

  // Moving the value shows it at once, and keeps nothing until the trigger is let go.
  height.SetValue(183);
  EXPECT_EQ(heightView._cmLabel->GetText(), "183 cm");
  // 183 cm is 72.05 inches, which leaves 0.05 of an inch over 6 feet. That comes to no tenth, and
  // the decimal is dropped.
  EXPECT_EQ(heightView._ftLabel->GetText(), "6'0\"");
  EXPECT_EQ(profile->settings.heightCm, 152);
  EXPECT_FALSE(accounts->isDirty);

  // The end of the drag is what carries the slider's value into the profile and marks the account
  // as changed.
  EndDrag(height);
  EXPECT_EQ(profile->settings.heightCm, 183);
  EXPECT_TRUE(accounts->isDirty);
  weight.SetValue(82);
  EndDrag(weight);
  EXPECT_FLOAT_EQ(profile->settings.weightKg, 82);

  // A click along the track, with no drag, is kept as well.
  accounts->isDirty = false;
  // With the flag cleared above, only the click on the weight slider can raise it again.
  weight.SetValue(95);
  PointerUp(weight);
  EXPECT_FLOAT_EQ(profile->settings.weightKg, 95);
  EXPECT_TRUE(accounts->isDirty);
  height.SetValue(170);
  PointerUp(height);
  EXPECT_EQ(profile->settings.heightCm, 170);
}

TEST_F(SettingsViews, ASwatchChosenIsKeptAndRecoloursTheCuesAndTheChosenOneAgainDoesNothing) {
  Zentri::Kordo::MoveCueColorSwatch* swatches = nullptr;
  {
    // The manager must exist before the view starts, since the view makes its buttons from the
    // manager's library.
    engine::World::BuildScope scope(world);
    swatches = &engine::CreateObject("Swatches").AddComponent<Zentri::Kordo::MoveCueColorSwatch>();
  }
  auto& list = Object("List");
  // The view is handed no reference to its template. It has to find it by this name under the
  // list, so both the name and the parent matter.
  auto& prototype = Object(Zentri::Kordo::ColourSwatchView::kPrototype, &list.transform);
  prototype.AddComponent<engine::Toggle>();
  Object("FGImage", &prototype.transform).AddComponent<engine::Image>();
  Object("BGImage", &prototype.transform).AddComponent<engine::Image>();
  Object("Label", &prototype.transform).AddComponent<engine::Text>();
  prototype.AddComponent<Zentri::Kordo::ColourSwatchButton>();
  // The view is added last, when the template has its images, label and button, so that the copies
  // come out complete.
  auto& view = list.AddComponent<Zentri::Kordo::ColourSwatchView>();
  Step(2);

  // The search passes over the hidden template, so the buttons line up with the library:
  // buttons[1] is for swatchLibrary[1].
  const auto buttons = list.GetComponentsInChildren<Zentri::Kordo::ColourSwatchButton>();
  ASSERT_EQ(buttons.size(), swatches->swatchLibrary.size())
      << "one per swatch, the template hidden";
  // The second swatch is used because the first is the one in use, and choosing that would change
  // nothing.
  const auto& contrast = swatches->swatchLibrary[1];
  auto* button = buttons[1];
  EXPECT_EQ(button->swatchName, contrast.name);
  EXPECT_EQ(button->gameObject.transform.Find("FGImage")
                ->gameObject.GetComponent<engine::Image>()
                ->Color(),
            contrast.left1);
  EXPECT_EQ(button->gameObject.GetComponentInChildren<engine::Text>()->GetText(), "Colour-blind");
  EXPECT_TRUE(buttons[0]->gameObject.GetComponent<engine::Toggle>()->IsOn());
  EXPECT_FALSE(button->gameObject.GetComponent<engine::Toggle>()->IsOn());

  // All the effects checked below follow from this one notification, with no frame run: the name
  // in the profile, the manager's colours, the changed mark and the other toggle going off.
  button->gameObject.GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_EQ(profile->settings.kordo.colourSwatchName, contrast.name);
  EXPECT_EQ(swatches->colourOptions.name, contrast.name);
  EXPECT_TRUE(accounts->isDirty);
  EXPECT_FALSE(buttons[0]->gameObject.GetComponent<engine::Toggle>()->IsOn());

  // Cleared so that a second store would show. The click goes straight to the button, as its
  // toggle is already on and would report no change.
  accounts->isDirty = false;
  button->OnClick();
  EXPECT_FALSE(accounts->isDirty);
  (void)view;
}

TEST_F(SettingsViews, LightMenusLiftTheLobbysLightOnceAndFollowTheRoomAndTheSession) {
  // The test writes to the world's shared render settings in the room's place, and the lighting
  // view adjusts the same field.
  auto& air = world.GetService<engine::RenderSettings>();
  air.ambientSky = glm::vec3(0.1f);
  Object("Lighting").AddComponent<Zentri::LobbyLighting>();
  Step();
  EXPECT_FLOAT_EQ(air.ambientSky.x, 0.1f) << "dark menus keep the room's own light";

  profile->settings.lightSettings = Zentri::Profiles::LightSettings::Light;
  // Three frames are run so that a lift applied each frame would show: the sky would reach 0.1
  // times the lift cubed.
  Step(3);
  const float lift = Zentri::LobbyLighting::kLightLift;
  EXPECT_FLOAT_EQ(air.ambientSky.x, 0.1f * lift) << "lifted once, not every frame";

  air.ambientSky = glm::vec3(0.2f);  // the room built again
  Step();
  // A value other than the one the view last wrote is taken as the room's new light, so the lift
  // starts from 0.2 and not from the old 0.1.
  EXPECT_FLOAT_EQ(air.ambientSky.x, 0.2f * lift);

  Zentri::GlobalStateTracking::globalState = Zentri::GlobalStateTracking::GlobalStates::Workout;
  Step();
  // Leaving the lobby brings back the unlifted 0.2, so the view has to remember the light it
  // started from.
  EXPECT_FLOAT_EQ(air.ambientSky.x, 0.2f) << "a session's room is left as it is";
  // The state is static and would carry over into later tests. The checks above are EXPECTs, so
  // this line is reached even when one of them fails.
  Zentri::GlobalStateTracking::globalState = Zentri::GlobalStateTracking::GlobalStates::Lobby;
}

TEST_F(SettingsViews, AQualityChosenIsSetAndKeptAsAPreferenceAlsoWhenItWasTheCurrentOne) {
  auto& renderer = world.GetService<engine::Renderer>();
  // The level is set before the view starts, so the view must read it from the renderer to turn on
  // the third toggle.
  renderer.SetQualityLevel(2);
  auto& views = Object("Graphics");
  auto& group = views.AddComponent<engine::ToggleGroup>();
  auto& view = views.AddComponent<Zentri::GraphicsOptionsView>();
  std::vector<engine::Toggle*> levels;
  for (const char* name : {"Low", "Medium", "High"}) {
    auto& toggle = Object(name).AddComponent<engine::Toggle>();
    // Switched off without notice, so that setting up the toggles cannot be taken for a pick and
    // stored.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(&group);
    auto& pick = toggle.gameObject.AddComponent<Zentri::QualityLevelPick>();
    pick.view = view;
    // The level is read off before the toggle is pushed, giving Low 0, Medium 1 and High 2.
    // Pushing first would shift them all by one.
    pick.level = static_cast<int>(levels.size());
    view.orderedQualityToggles.emplace_back(toggle);
    levels.push_back(&toggle);
  }
  // The trigger pressed and let go over a toggle, delivered as the input module delivers it.
  const auto click = [](engine::Toggle& toggle) {
    engine::PointerEventData data(engine::EventSystem::Current());
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(&toggle.gameObject, data);
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(&toggle.gameObject, data);
  };
  Step();
  EXPECT_TRUE(levels[2]->IsOn()) << "the level in use";

  // The level in use, picked again: it is set and stored all the same.
  EXPECT_EQ(platform::Preferences(folders.writable).GetInt("Quality", -1), -1);
  click(*levels[2]);
  // In the group, a toggle that is on stays on when clicked. Its value does not change, so the
  // store has to come from the click itself.
  EXPECT_TRUE(levels[2]->IsOn());
  // Preferences is opened afresh for each reading, so the 2 is what was written to the folder and
  // not a value kept in an open object.
  EXPECT_EQ(platform::Preferences(folders.writable).GetInt("Quality", -1), 2);
  EXPECT_TRUE(log.Contains("Quality set to 2"));

  click(*levels[0]);
  EXPECT_EQ(renderer.QualityLevelIndex(), 0);
  EXPECT_FALSE(levels[2]->IsOn());
  EXPECT_EQ(platform::Preferences(folders.writable).GetInt("Quality", -1), 0);
  EXPECT_TRUE(log.Contains("Quality set to 0"));
  int stores = 0;
  // Going from High to Low flips two toggles, one off and one on. Counting the log lines shows
  // that this still makes one store, two with the earlier pick.
  for (const auto& line : log.lines) stores += line.message.starts_with("Quality set to") ? 1 : 0;
  EXPECT_EQ(stores, 2) << "one pick, one store";
}

TEST_F(SettingsViews, SwitchesShowAndKeepTheirProfileSetting) {
  // The two settings start out opposite, so a view that ignored the profile and showed a fixed
  // state would fail for one of them.
  profile->settings.kordo.displayCueMessage = true;
  profile->settings.kordo.showHeadEffects = false;
  auto& views = Object("Switches");
  auto& messages = Object("Messages").AddComponent<engine::Toggle>();
  auto& headHits = Object("HeadHits").AddComponent<engine::Toggle>();
  views.AddComponent<Zentri::GameSettingPunchMessagesSwitch>()._CueMessages = messages;
  views.AddComponent<Zentri::GraphicsOptionsView>().headHitToggle = headHits;
  Step();
  EXPECT_TRUE(messages.IsOn());
  EXPECT_FALSE(headHits.IsOn());
  // Setting the toggles to match the profile must not pass for a change by the player.
  EXPECT_FALSE(accounts->isDirty);

  // Each toggle is turned to the other state, and each must reach its own field: the messages go
  // off while the head effects come on.
  messages.SetIsOn(false);
  headHits.SetIsOn(true);
  EXPECT_FALSE(profile->settings.kordo.displayCueMessage);
  EXPECT_TRUE(profile->settings.kordo.showHeadEffects);
  EXPECT_TRUE(accounts->isDirty);
}

}  // namespace
}  // namespace kordo::testing
