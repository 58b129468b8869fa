/*
 * Builds the cue colour buttons and keeps them, the cues and the profile's swatch name in step.
 * Build clones a prototype for each swatch of the library. A pick goes from the toggle through
 * OnClick to SelectSwatch, which stores the name and recolours the cues. The name in the profile
 * is what the parts share: ShowChoice sets the toggles from it, and CueColoursFollowProfile
 * applies it when the profile changes.
 */
#include "ui/settings/colour_swatch_view.h"

#include "core/tools/objects.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri::Kordo {

namespace {

Profiles::ProfileSettingsKordo* Settings() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? &profile->settings.kordo : nullptr;
}

// Does nothing when the button has no child of that name or the child has no image.
void Paint(engine::GameObject& button, const char* child, glm::vec4 colour) {
  if (auto* part = button.transform.Find(child)) {
    if (auto* image = part->gameObject.GetComponent<engine::Image>()) image->SetColor(colour);
  }
}

/// The English name a player reads for each swatch of the game's library.
std::string EnglishName(const std::string& swatch) {
  if (swatch == "default") return "Standard";
  if (swatch == "contrast") return "Colour-blind";
  return swatch;
}

}  // namespace

std::string ProfileSwatch() {
  auto* settings = Settings();
  return settings ? settings->colourSwatchName : std::string();
}

void ColourSwatchView::SelectSwatch(const std::string& swatchName) {
  auto* settings = Settings();
  // Without a profile there is nowhere to keep the choice, so the cues keep their colours too.
  if (!settings) return;
  settings->colourSwatchName = swatchName;
  Profiles::Profile::SaveChanges();
  if (auto* swatches = *MoveCueColorSwatch::instance) swatches->SetPlayerColours(swatchName);
}

void ColourSwatchView::ShowChoice() {
  const auto chosen = ProfileSwatch();
  for (auto* button : gameObject.GetComponentsInChildren<ColourSwatchButton>(true)) {
    if (auto* toggle = button->gameObject.GetComponent<engine::Toggle>()) {
      // Set without notifying, so that showing the stored choice is not taken for a pick.
      toggle->SetIsOnWithoutNotify(button->swatchName == chosen);
    }
  }
}

void ColourSwatchView::Start() {
  StartRoutine(Build());
}

void ColourSwatchView::OnEnable() {
  // Before Build has finished there are no buttons to set; Build calls ShowChoice itself at its
  // end.
  if (built_) ShowChoice();
}

// Waits for the swatch library, since the buttons are made from its entries. Without a prototype
// it ends with built_ still false, and later enables do nothing.
engine::Routine ColourSwatchView::Build() {
  co_await engine::Until([] { return *MoveCueColorSwatch::instance != nullptr; });
  auto* prototype = ::Tools::Objects::FindChild(gameObject, kPrototype, true);
  if (!prototype) co_return;
  auto* parent = prototype->transform.Parent();
  auto* found = parent ? parent->gameObject.GetComponent<engine::ToggleGroup>() : nullptr;
  // The toggles need a common group for one pick to switch the others off. A group already on the
  // parent is reused, a missing one is added, and without a parent the toggles stay ungrouped.
  auto* group = found    ? found
                : parent ? &parent->gameObject.AddComponent<engine::ToggleGroup>()
                         : nullptr;
  for (const auto& swatch : (*MoveCueColorSwatch::instance)->swatchLibrary) {
    auto& clone = engine::World::Current().Instantiate(*prototype, parent);
    clone.name = "Swatch " + swatch.name;
    clone.SetActive(true);
    Paint(clone, "FGImage", swatch.left1);
    Paint(clone, "BGImage", swatch.right1);
    auto* button = clone.GetComponent<ColourSwatchButton>();
    if (!button) button = &clone.AddComponent<ColourSwatchButton>();
    button->swatchName = swatch.name;
    button->parentView = engine::Ref<ColourSwatchView>(*this);
    if (auto* toggle = clone.GetComponent<engine::Toggle>()) {
      // Cleared first, so that OnClick is the only listener whatever the clone brought with it.
      toggle->onValueChanged.Clear();
      if (group) toggle->SetGroup(group);
      toggle->onValueChanged.Add(*button, [button](bool) { button->OnClick(); });
    }
  }
  prototype->SetActive(false);
  built_ = true;
  ShowChoice();
  Relabel();
  // Subscribed once the buttons exist; the direct call before it covers the language already in
  // use.
  Localisation::LocalisationManager::onChangeLocaleEvent->Add(*this, &ColourSwatchView::Relabel);
}

void ColourSwatchView::Relabel() {
  auto* strings = *Localisation::LocalisationManager::instance;
  for (auto* button : gameObject.GetComponentsInChildren<ColourSwatchButton>(true)) {
    auto* label = button->gameObject.GetComponentInChildren<engine::Text>(true);
    // A button without a swatch name, such as a prototype that carries the component itself, keeps
    // its text.
    if (!label || button->swatchName.empty()) continue;
    // The key is built from the swatch's name: "SETTINGS_SWATCH_" and the name in capitals.
    std::string key = "SETTINGS_SWATCH_" + button->swatchName;
    // The swatch "default" gives the key SETTINGS_SWATCH_DEFAULT. The cast to unsigned char
    // matters because toupper is undefined for negative characters other than EOF.
    for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto english = EnglishName(button->swatchName);
    // The English name is passed along as the fallback text, and is shown directly when there is
    // no localisation manager.
    label->SetText(strings ? strings->GetLocalisedString(key, english) : english);
  }
}

void ColourSwatchButton::OnClick() {
  auto* toggle = gameObject.GetComponent<engine::Toggle>();
  // A pick within a group changes two toggles. The one going off stops at the IsOn test, and a
  // change on the swatch already stored stops at the name, so neither causes a save.
  if (!toggle || !toggle->IsOn() || swatchName == ProfileSwatch()) return;
  if (auto* view = parentView.Get()) view->SelectSwatch(swatchName);
}

void CueColoursFollowProfile::Awake() {
  // This only subscribes; the colours are first applied when the profile next changes.
  Profiles::AccountManager::profileChanged->Add(*this, &CueColoursFollowProfile::Apply);
}

void CueColoursFollowProfile::Apply() {
  auto* swatches = *MoveCueColorSwatch::instance;
  const auto name = ProfileSwatch();
  // The name is empty without a profile as well as when none is stored; in both cases the cues
  // keep their colours.
  if (!swatches || name.empty()) return;
  // A name from an older file that the library no longer has keeps the colours in use.
  swatches->SetPlayerColours(name);
}

}  // namespace Zentri::Kordo
