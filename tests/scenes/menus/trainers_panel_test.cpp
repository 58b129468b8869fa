// The trainers panel and the best results by class, with the menu's rail beside them, in every
// language the game offers: no text is clipped or too small, and pictures are saved for a person
// to look at.
#include "scenes/menus/trainers_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/main_buttons.h"
#include "scenes/menus/workout_panel.h"
#include "services/localisation/localisation_manager.h"
#include "ui/browser/trainers_view.h"
#include "ui/browser/workout_view.h"
#include "ui/support/menu_world.h"

namespace Kit {
namespace {

class TrainersPanel : public kordo::testing::MenuWorldOf<kordo::testing::RenderTest> {
 protected:
  void SetUp() override {
    MenuWorldOf::SetUp();
    if (IsSkipped()) return;
    UsePackedStrings();
    const char* trainers[] = {"Mara Quint",  "Dario Vance",  "Ewan Calder",
                              "Tobias Renk", "Priya Solano", "Jonas Hale"};
    const char* names[] = {"First Steps",    "Fight Night Opener", "Rhythm and Reach",
                           "Southpaw Swap",  "The Long Haul",      "Twelve Rounds",
                           "Cooldown Press", "Marathon Mix"};
    for (int i = 0; i < 8; ++i) {
      AddClass(names[i], 150.0f + i * 400.0f).definition->authorName = trainers[i % 6];
    }
    // A best result of every jab hit: the widest figure a gauge shows.
    OpenAccount().AppendWorkoutResults(Result("FirstSteps", 9000, 60, 60));
    Step(2);  // the table has loaded
  }

  /// Builds the panel in `locale`, draws it 2 m ahead, checks its texts and saves a picture.
  void Look(const std::string& locale, engine::GameObject& (*build)(engine::Transform&),
            const std::string& name) {
    auto* strings = *Zentri::Localisation::LocalisationManager::instance;
    strings->ChangeLocale(locale);
    ASSERT_EQ(strings->currentLocale, locale);
    auto& menu = world.CreateObject("Menu");
    menu.SetActive(false);
    Zentri::BuildMainButtons(menu.transform);
    build(menu.transform);
    menu.transform.SetPosition({0, 0, kMenuDistance});
    menu.SetActive(true);
    auto& eye = world.CreateObject("Eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 90;
    camera.clear = engine::CameraClear::Color;
    camera.clearColor = Theme::Current().palette.backdrop;
    const int width = 1600, height = 1000;
    auto target = world.Own(std::make_unique<engine::Texture>(width, height));
    camera.targetTexture = target;
    Run(0.5);  // laid out, and the rail beside the panel
    for (auto* text : menu.GetComponentsInChildren<engine::Text>()) {
      if (!text->IsEnabled()) continue;
      SCOPED_TRACE(locale + ": " + text->GetText());
      EXPECT_TRUE(text->Layout().fits);
      EXPECT_GT(DegreesForUnits(text->FontSizeUsed()), 1.0f);
    }
    if (locale == "de-DE") {
      platform::Image picture{width, height, renderer->ReadTexture(*target)};
      kordo::testing::Image shot{{width, height}, picture.rgba};
      EXPECT_FALSE(shot.Save(name).empty());
    }
    world.Destroy(menu);
    world.Destroy(eye);
    Step();
  }

  static engine::GameObject& Trainers(engine::Transform& menu) {
    return BuildTrainersPanel(&menu).gameObject;
  }
  static engine::GameObject& Best(engine::Transform& menu) {
    return BuildBestList(&menu).gameObject;
  }
};

TEST_F(TrainersPanel, NoTextIsClippedInAnyLanguage) {
  for (const char* locale : {"en-EN", "fr-FR", "de-DE", "es-ES", "ja-JP"}) {
    Look(locale, &Trainers, "trainers_panel");
    Look(locale, &Best, "best_by_class");
  }
}

}  // namespace
}  // namespace Kit
