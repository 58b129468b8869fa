// The arcade's scoreboard and a headset's turn panel, built in one language and shown after the
// player chose another: every word they show follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "scenes/menus/multiplayer_panels.h"
#include "services/localisation/localisation_manager.h"
#include "ui/support/menu_world.h"

namespace Kit {
namespace {

// Opens an account over the packed string table, so a test can look a word up by its key and
// compare it with what a panel shows.
class ArcadePanels : public kordo::testing::MenuWorld {
 protected:
  void SetUp() override {
    kordo::testing::MenuWorld::SetUp();
    UsePackedStrings();
    OpenAccount();
    Step(2);  // the table has loaded
  }

  // Collects the texts under the panel. Empty ones are dropped, as they show no word to compare.
  static std::vector<std::string> Words(const engine::GameObject& panel) {
    std::vector<std::string> words;
    for (auto* text : panel.GetComponentsInChildren<engine::Text>(true)) {
      if (!text->GetText().empty()) words.push_back(text->GetText());
    }
    return words;
  }
};

TEST_F(ArcadePanels, FollowALanguageChosenAfterTheyWereBuilt) {
  auto* strings = *Zentri::Localisation::LocalisationManager::instance;
  ASSERT_NE(strings, nullptr);
  // The change below proves something only if it starts from a language other than German.
  ASSERT_EQ(strings->currentLocale, "en-EN");
  auto& menu = world.CreateObject("Menu");
  BuildArcadeServerPanel(&menu.transform);
  BuildArcadeClientPanel(&menu.transform);
  // The panels run a frame in English first. Without it they might fill in their words only after
  // the change, and the test would not show that built panels follow.
  Step();
  ASSERT_TRUE(strings->ChangeLocale("de-DE"));
  Step();
  const struct {
    const char* panel;
    const char* key;
  } shown[] = {
      {kArcadeServerPanel, "ARCADE_TABLE_TITLE"},   {kArcadeServerPanel, "ARCADE_TABLE_EMPTY"},
      {"ArcadeClientPanel", "ARCADE_CLIENT_TITLE"}, {"ArcadeClientPanel", "ARCADE_CLIENT_WAITING"},
      {"ArcadeClientPanel", "ARCADE_CLIENT_NAME"},  {"ArcadeClientPanel", "KEYBOARD_BACK"},
      {"ArcadeClientPanel", "ARCADE_CLIENT_START"},
  };
  for (const auto& word : shown) {
    const auto* panel = world.Find(std::string("Menu/") + word.panel);
    ASSERT_NE(panel, nullptr) << word.panel;
    // Looked up after the change, so the table answers in German. A label must equal this text as
    // a whole, not just contain it.
    const std::string german = strings->GetLocalisedString(word.key, "?");
    const auto words = Words(*panel);
    EXPECT_NE(std::find(words.begin(), words.end(), german), words.end())
        << word.panel << " shows " << word.key << " in German: " << german;
  }
}

}  // namespace
}  // namespace Kit
