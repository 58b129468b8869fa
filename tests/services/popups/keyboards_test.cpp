/*
 * Types on two on-screen keyboards by clicking the keys they build, then reads back the resulting
 * text. Both get a key template and make their keys from it, which KeyFor finds again by label.
 * KeyboardPopup edits a text between Activate and Done or Cancel, under a length limit given to
 * Activate, and hands the result to onEditComplete. KeyboardView starts from the text of the label
 * passed to Init and stops at twenty characters.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/popups/keyboard_popup.h"
#include "services/popups/keyboard_view.h"
#include "support/world_fixture.h"

namespace Zentri::Kordo {
namespace {

using kordo::testing::WorldTest;

/// A key template as the scenes build it: a button with its label below.
engine::GameObject& KeyTemplate(engine::GameObject& row) {
  auto& key = engine::CreateObject("Key", &row.transform);
  key.AddComponent<engine::Button>();
  engine::CreateObject("Label", &key.transform).AddComponent<engine::Text>();
  return key;
}

/// Presses a key the way a pointer does: through its button's click.
void Press(engine::GameObject& key) {
  key.GetComponent<engine::Button>()->onClick.Invoke();
}

// A character without a key fails the test but still returns the first key, so the caller gets a
// valid reference and runs on. The list must not be empty, since front() on an empty vector is
// undefined.
engine::GameObject& KeyFor(const std::vector<engine::Ref<engine::GameObject>>& keys, char c) {
  for (const auto& key : keys) {
    if (key->GetComponentInChildren<engine::Text>(true)->GetText() == std::string(1, c)) {
      return *key;
    }
  }
  ADD_FAILURE() << "no key " << c;
  return *keys.front();
}

class KeyboardPopupTest : public WorldTest {
 protected:
  // The canvas, text field and template have to be in place before the step, by the end of which
  // the popup has built its keys.
  KeyboardPopupTest() {
    auto& root = engine::CreateObject("Keyboard");
    popup.canvas = root.AddComponent<engine::Canvas>();
    popup.textField = engine::CreateObject("Field", &root.transform).AddComponent<engine::Text>();
    popup.keyProtoype = KeyTemplate(engine::CreateObject("Keys", &root.transform));
    Step();
  }
  void Type(const std::string& text) {
    for (const char c : text) Press(KeyFor(popup.keys, c));
  }
  KeyboardPopup& popup = engine::CreateObject("Popup").AddComponent<KeyboardPopup>();
};

TEST_F(KeyboardPopupTest, BuildsOneKeyPerCharacterInOrderAndStartsHidden) {
  EXPECT_EQ(*KeyboardPopup::instance, &popup);
  // An assertion and not an expectation, because the loop below uses one index for both sequences.
  ASSERT_EQ(popup.keys.size(), popup.validChars.size());
  const auto& row = *popup.keys.front()->transform.Parent();
  for (std::size_t i = 0; i < popup.keys.size(); ++i) {
    EXPECT_EQ(popup.keys[i]->transform.Parent(), &row);
    EXPECT_EQ(row.Children()[i], &popup.keys[i]->transform) << "layout order is key order";
    EXPECT_EQ(popup.keys[i]->GetComponent<KeyboardButton>()->character,
              popup.validChars.substr(i, 1));
  }
  EXPECT_FALSE(popup.IsEditing());
}

TEST_F(KeyboardPopupTest, TypingStopsAtTheLimitAndDoneHandsOverTheTextOnce) {
  std::vector<std::string> results;
  popup.onEditComplete.Add([&](const std::string& text) { results.push_back(text); });
  popup.Activate("ANNA", 12);
  EXPECT_TRUE(popup.IsEditing());
  // ANNA has 4 characters, so these 8 fill the limit of 12 and the 9 after them is refused. OnBack
  // makes room for one more, which Q takes.
  Type("12345678");
  Type("9");
  EXPECT_EQ(popup.fieldData, "ANNA12345678");
  popup.OnBack();
  Type("Q");
  popup.OnDoneClicked();
  EXPECT_EQ(results, std::vector<std::string>{"ANNA1234567Q"});
  EXPECT_FALSE(popup.IsEditing());

  popup.Activate("X", 12);
  popup.OnDoneClicked();
  EXPECT_EQ(results.size(), 1u) << "Done drops the handlers";
}

TEST_F(KeyboardPopupTest, CancelRunsNothingAndBackStopsAtEmpty) {
  bool ran = false;
  popup.onEditComplete.Add([&](const std::string&) { ran = true; });
  popup.Activate("AB", 9);
  Type("C");
  popup.OnCancelClick();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(popup.IsEditing());

  popup.Activate("", 9);
  popup.OnBack();
  EXPECT_EQ(popup.fieldData, "");
  popup.Activate("ÉLODIE", 9);  // a name from elsewhere loses whole characters
  // The two deletions take E and then I. The É at the front, two bytes in UTF-8, stays intact.
  popup.OnBack();
  popup.OnBack();
  EXPECT_EQ(popup.fieldData, "ÉLOD");
  // The text has 14 characters against a limit of 9: the limit holds back typing but does not
  // shorten what Activate is given.
  popup.Activate("LONGERTHANNINE", 9);
  Type("A");
  EXPECT_EQ(popup.fieldData, "LONGERTHANNINE") << "kept whole, typing refused";
}

TEST_F(KeyboardPopupTest, TheCaretBlinksAndHidesForASecondAfterTyping) {
  popup.Activate("AB", 12);
  const auto shown = [&] { return popup.textField->GetText(); };
  // The samples fall 0.1, 0.6 and 1.1 s after Activate and find the caret on, off and on. Typing
  // removes it at once; it is still gone after 0.9 s and back after 1.1 s.
  Run(0.1);
  EXPECT_EQ(shown(), "AB|");
  Run(0.5);
  EXPECT_EQ(shown(), "AB");
  Run(0.5);
  EXPECT_EQ(shown(), "AB|");
  Type("C");
  EXPECT_EQ(shown(), "ABC");
  Run(0.9);
  EXPECT_EQ(shown(), "ABC");
  Run(0.2);
  EXPECT_EQ(shown(), "ABC|");
}

TEST_F(WorldTest, TheEmbeddedKeyboardStopsAtTwentyAndReadsItsLabel) {
  auto& root = engine::CreateObject("Arcade");
  auto& label = engine::CreateObject("Address", &root.transform).AddComponent<engine::Text>();
  label.SetText("192.168.0.");
  auto& view = root.AddComponent<KeyboardView>();
  view.keyProtoype = KeyTemplate(engine::CreateObject("Keys", &root.transform));
  view.Init(&label);
  Step();
  EXPECT_EQ(view.GetText(), "192.168.0.");
  // The label gives 10 characters, so ten of these thirteen keys fit and the last three are
  // refused.
  for (const char c : std::string("1234567890123")) Press(KeyFor(view.keys, c));
  EXPECT_EQ(view.GetText(), "192.168.0.1234567890") << "the twenty-first is ignored";
  // Five presses more than there are characters, so the last ones meet an empty text.
  for (int i = 0; i < 25; ++i) view.OnBack();
  EXPECT_EQ(view.GetText(), "");
}

}  // namespace
}  // namespace Zentri::Kordo
