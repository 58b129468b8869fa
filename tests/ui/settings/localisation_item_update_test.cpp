// Labels that translate themselves by their object's name, over a real string table.
#include "ui/settings/localisation_item_update.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/localisation/localisation_manager.h"
#include "ui/support/menu_world.h"
#include "vr/platform/system_controller.h"

namespace kordo::testing {
namespace {

using Zentri::Localisation::LocalisationDeviceAdjustedItemUpdate;
using Zentri::Localisation::LocalisationItemUpdate;
using Zentri::Localisation::LocalisationManager;

// Fills a real string table with French texts and builds labels over it. A translated text is
// stored under the label's name, a colon and the locale.
class LabelUpdate : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    OpenAccount();
    strings = *LocalisationManager::instance;
    strings->translations["fr-FR"] = "fr-FR";
    strings->translations["START_HINT:fr-FR"] = "Appuyez";
    strings->translations["START_HINT_TOUCH:fr-FR"] = "Appuyez sur la gâchette";
    strings->translations["OTHER_NAME:fr-FR"] = "Autre";
    strings->ChangeLocale("fr-FR");
  }
  // The device family is static and would outlive the test, so a Touch set by one test is cleared
  // before the next.
  void TearDown() override { Vorta::SystemController::inputDeviceFamily = {}; }

  template <class Label = LocalisationItemUpdate>
  Label& MakeLabel(const std::string& name, const std::string& english) {
    auto& object = world.CreateObject(name);
    // The object stays off until its name, text and label are all in place, so the label is first
    // enabled with its English text already there to remember.
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Text>().SetText(english);
    auto& label = object.AddComponent<Label>();
    object.SetActive(true);
    return label;
  }
  static std::string Shown(const engine::Component& label) {
    return label.gameObject.GetComponent<engine::Text>()->GetText();
  }

  LocalisationManager* strings = nullptr;
};

TEST_F(LabelUpdate, TranslatesByItsNameAndKeepsItsFirstEnglishText) {
  auto& label = MakeLabel("START_HINT", "Press");
  Step();
  EXPECT_EQ(Shown(label), "Appuyez");
  EXPECT_TRUE(label.isHooked);
  // Enabling has already subscribed the label, so a second call reports false. A double
  // subscription would translate twice for each change.
  EXPECT_FALSE(label.HookLocaleChange()) << "enabled twice, subscribed once";

  // Renamed at run time, it is looked up by its new name; with no text there, its English text.
  label.gameObject.name = "NO_SUCH_KEY";
  strings->ChangeLocale("en-EN");
  Step();
  EXPECT_EQ(Shown(label), "Press");
}

TEST_F(LabelUpdate, ADisabledLabelCatchesUpWhenEnabledAgain) {
  auto& label = MakeLabel("OTHER_NAME", "Other");
  Step();
  label.gameObject.SetActive(false);
  // Switching the object off also ends the subscription, so the change to en-EN passes it by and
  // the French text stays.
  EXPECT_FALSE(label.isHooked);
  strings->ChangeLocale("en-EN");
  Step();
  EXPECT_EQ(Shown(label), "Autre");
  label.gameObject.SetActive(true);
  Step();
  // The table has no English entry for this name. Enabling looks it up again in the present locale
  // and falls back to the text the label started with.
  EXPECT_EQ(Shown(label), "Other");
}

TEST_F(LabelUpdate, TheDeviceAdjustedKindAsksForTheTextOfTheControllersInUse) {
  // The family is set before the label is first enabled, so the very first lookup already uses the
  // key ending in _TOUCH.
  Vorta::SystemController::inputDeviceFamily = Vorta::InputDeviceFamily::Touch;
  auto& adjusted = MakeLabel<LocalisationDeviceAdjustedItemUpdate>("START_HINT", "Press");
  Step();
  EXPECT_EQ(Shown(adjusted), "Appuyez sur la gâchette");
  EXPECT_EQ(adjusted.GetAdjustedKey("START_HINT"), "START_HINT_TOUCH");
  // The family is still Touch here, so the plain key shows that the flag alone turns the
  // adjustment off.
  adjusted.translateOcculusSeperately = false;
  EXPECT_EQ(adjusted.GetAdjustedKey("START_HINT"), "START_HINT");
  Vorta::SystemController::inputDeviceFamily = Vorta::InputDeviceFamily::Undefined;
  EXPECT_EQ(adjusted.GetAdjustedKey("START_HINT"), "START_HINT");
}

}  // namespace
}  // namespace kordo::testing
