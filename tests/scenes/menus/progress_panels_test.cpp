// The statistics, activity and leaderboard panels in every language of the string table, over a
// few weeks of results: every text fits its box, none shows a raw key, and none is too small to
// read from where the menus stand.
#include <gtest/gtest.h>

#include <regex>

#include "core/tools/system_time.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/text.h"
#include "profiles/results/file_time.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/leaderboards_panel.h"
#include "scenes/menus/results_panel.h"
#include "scenes/menus/stats_panel.h"
#include "services/localisation/localisation_manager.h"
#include "ui/support/menu_world.h"

namespace Kit {
namespace {

// Fills the profile with results spread over three weeks, so that the charts have points to draw
// and label in each language.
class ProgressPanels : public kordo::testing::MenuWorldOf<kordo::testing::RenderTest> {
 protected:
  void SetUp() override {
    MenuWorldOf::SetUp();
    if (IsSkipped()) return;
    UsePackedStrings();
    auto& profile = OpenAccount();
    Step(2);
    const auto now = Tools::SystemTime::Now();
    // Goes from 20 days back to today in steps of 2, which makes 11 results appended oldest first.
    for (int back = 20; back >= 0; back -= 2) {
      auto result = Result("FullRound", 9000 + back, 30, 40);
      result.startTimeUtc = Zentri::Profiles::ToFileTime(now - std::chrono::hours(24 * back));
      // The weight falls by 0.1 kg a day: 80.0 at 20 days back, 79.0 at 10 and 78.0 today.
      result.weightKgs = 80.0f - 0.1f * static_cast<float>(20 - back);
      profile.AppendWorkoutResults(result);
    }
  }
};

TEST_F(ProgressPanels, EveryTextFitsInEveryLanguage) {
  // Matches capitals and digits joined by at least one underscore, such as ACTIVITY_TITLE. A plain
  // word in capitals or a bare number has no underscore and passes.
  const std::regex rawKey("[A-Z0-9]+(_[A-Z0-9]+)+");
  const std::pair<const char*, const char*> locales[] = {{"en-EN", "Activity"},
                                                         {"fr-FR", "Activité"},
                                                         {"de-DE", "Aktivität"},
                                                         {"es-ES", "Actividad"},
                                                         {"ja-JP", "アクティビティ"}};
  for (const auto& [locale, title] : locales) {
    SCOPED_TRACE(locale);
    auto* strings = *Zentri::Localisation::LocalisationManager::instance;
    strings->ChangeLocale(locale);
    // Makes sure the language really changed. Otherwise the loop could check the same words five
    // times and still pass.
    ASSERT_EQ(strings->GetLocalisedString("ACTIVITY_TITLE", "?"), title);
    auto& menu = world.CreateObject("Menu");
    // Kept inactive until the four panels are built and placed, so they come up together.
    menu.SetActive(false);
    menu.transform.SetPosition({0, 0, kMenuDistance});
    BuildStatsPanel(&menu.transform);
    BuildActivityPanel(&menu.transform);
    BuildLeaderboardsPanel(&menu.transform);
    BuildClassLeaderboardsPanel(&menu.transform);
    menu.SetActive(true);
    Run(1.5);
    int texts = 0;
    for (auto* text : menu.GetComponentsInChildren<engine::Text>()) {
      SCOPED_TRACE(text->GetText());
      ++texts;
      EXPECT_TRUE(text->Layout().fits);
      EXPECT_FALSE(std::regex_match(text->GetText(), rawKey));
      if (!text->GetText().empty()) EXPECT_GT(DegreesForUnits(text->FontSizeUsed()), 1.0f);
    }
    // Guards the loop above, which would pass without checking anything if no text were found.
    EXPECT_GT(texts, 60) << "the charts' texts are there too";
    // Removes this language's panels, and the step lets a frame pass before the next menu of the
    // same name is built.
    world.Destroy(menu);
    Step();
  }
}

}  // namespace
}  // namespace Kit
