// The typing rules shared by the on-screen keyboards: a text with a length limit and a caret that
// blinks every half second but stays hidden for a second after each typed character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Zentri::Kordo {

inline constexpr const char* kKeyboardCharacters = "1234567890QWERTYUIOPASDFGHJKL.ZXCVBNM";

struct TypedText {
  std::string fieldData;
  bool carat = false;
  float timer = 0;
};

/// Characters, not bytes, of UTF-8 text: the limits count what the player sees.
std::size_t CharacterCount(std::string_view text);
/// Appends `character` while the text is shorter than `characterCap`; false when refused.
bool TypeCharacter(TypedText& typed, const std::string& character, std::size_t characterCap);
/// Removes the last character; an empty text stays empty.
void RemoveLastCharacter(TypedText& typed);
/// Moves the caret's clock on by `deltaTime` seconds.
void TickCaret(TypedText& typed, float deltaTime);
/// What the label shows: the text, and "|" while the caret is shown.
std::string ShownText(const TypedText& typed);

/// Turns the key template into one key per character: the template is the first, clones under
/// its parent follow in order. Each key's `Key` component (with `character` and `theView`) is
/// wired to its button, and its label shows the character.
template <class Key, class View>
std::vector<engine::Ref<engine::GameObject>> BuildKeys(engine::GameObject& keyPrototype,
                                                       const std::string& validChars, View& view) {
  std::vector<engine::Ref<engine::GameObject>> keys;
  for (std::size_t i = 0; i < validChars.size(); ++i) {
    auto& key = i == 0 ? keyPrototype
                       : engine::World::Current().Instantiate(keyPrototype,
                                                              keyPrototype.transform.Parent());
    auto& button = key.GetComponent<Key>() ? *key.GetComponent<Key>() : key.AddComponent<Key>();
    button.character = validChars.substr(i, 1);
    button.theView = engine::Ref<View>(view);
    if (auto* click = key.GetComponent<engine::Button>()) {
      click->onClick.Clear();
      click->onClick.Add(button, &Key::OnClick);
    }
    if (auto* label = key.GetComponentInChildren<engine::Text>(true)) {
      label->SetText(button.character);
    }
    keys.emplace_back(key);
  }
  return keys;
}

}  // namespace Zentri::Kordo
