/*
 * Builds a toggle for each language the manager lists and carries a click through OnClick and the
 * Change routine to Apply, which sets the language, stores it and posts the event. Two flags track
 * a change under way: ignoreNextChange spans the whole routine, and applied_ tells OnDisable
 * whether the language has already been taken.
 */
#include "ui/settings/localisation_selector.h"

#include <algorithm>
#include <cctype>

#include "core/fade/screen_fade.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri {

namespace {

using Localisation::LocalisationManager;

constexpr float kFadeOut = 0.2f;
constexpr float kFadeIn = 0.5f;
constexpr double kPause = 0.5;

std::string Upper(std::string text) {
  // The lambda takes an unsigned char because toupper is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

Profiles::Profile* CurrentProfile() {
  auto* accounts = *Profiles::AccountManager::instance;
  return accounts ? accounts->CurrentProfile() : nullptr;
}

}  // namespace

void LocalisationSelector::SetLocale(const std::string& newLocale) {
  locale = newLocale;
  if (!toggle) toggle = engine::Ref<engine::Toggle>(gameObject.GetComponent<engine::Toggle>());
  auto* manager = *LocalisationManager::instance;
  if (auto* text = label.Get(); text && manager) {
    // For "fr" the key is "LOCALE_FR", and "fr" itself goes along as the source text.
    text->SetText(manager->GetLocalisedString(
        "LOCALE_" + Upper(locale), locale, "LocalisationSelector",
        "Used on the language select screen.  N.B. These strings should be the name of the "
        "locale in the locale's language"));
  }
  // Quietly: showing the current language is not choosing it.
  if (auto* t = toggle.Get(); t && manager && manager->currentLocale == locale) {
    t->SetIsOnWithoutNotify(true);
    if (auto* group = t->Group()) group->NotifyToggleOn(*t, false);
  }
}

void LocalisationSelector::OnClick() {
  auto* t = toggle.Get();
  if (!t || !t->IsOn() || ignoreNextChange) return;
  // Set before the routine starts, so another event from this toggle is dropped at once.
  ignoreNextChange = true;
  StartRoutine(Change());
}

// The fade-out takes 0.2 s and the language changes at 0.5 s, when the view is already hidden. The
// fade-in starts at 1.0 s and ends at 1.5 s, which is when clicks count again.
engine::Routine LocalisationSelector::Change() {
  // Cleared before the first wait, so that a disable during the fade-out finds the language still
  // to be taken.
  applied_ = false;
  ScreenFade::FadeOut(kFadeOut);
  co_await engine::Seconds(kPause);
  Apply();
  co_await engine::Seconds(kPause);
  ScreenFade::FadeIn(kFadeIn);
  co_await engine::Seconds(kPause);
  ignoreNextChange = false;
}

void LocalisationSelector::Apply() {
  // Set first, so that a disable arriving while the language changes does not apply it again.
  applied_ = true;
  auto* manager = *LocalisationManager::instance;
  // A language the manager refuses (the current one) is not stored: nothing changed.
  if (manager && manager->ChangeLocale(locale)) {
    if (auto* profile = CurrentProfile()) {
      profile->settings.locale = locale;
      Profiles::Profile::SaveChanges();
    }
  }
  Analytics::AnalyticsEventLanguageChanged event;
  // Read after the store above, so an accepted change reports the new language.
  if (auto* profile = CurrentProfile()) event.language = profile->settings.locale;
  Analytics::AnalyticsManager::PostEvent("language_changed", std::move(event));
}

void LocalisationSelector::OnDisable() {
  // The flag is still set only if Change has not reached its end.
  if (!ignoreNextChange) return;
  if (!applied_) Apply();
  ScreenFade::FadeIn(kFadeIn);
  ignoreNextChange = false;
}

void LocalisationView::Start() {
  StartRoutine(BuildButtons());
}

engine::Routine LocalisationView::BuildButtons() {
  // Hidden before the wait, so the bare template does not show while the languages load.
  if (auto* proto = toggleTemplate.Get()) proto->SetActive(false);
  co_await engine::Until([] {
    auto* manager = *LocalisationManager::instance;
    return manager && !manager->locals.empty();
  });
  auto* proto = toggleTemplate.Get();
  if (!proto) co_return;
  auto* found = gameObject.GetComponent<engine::ToggleGroup>();
  auto& group = found ? *found : gameObject.AddComponent<engine::ToggleGroup>();
  for (const auto& name : (*LocalisationManager::instance)->locals) {
    auto& button = engine::World::Current().Instantiate(*proto, &transform);
    button.name = name;
    // The clone is made from the hidden template, so it has to be switched on.
    button.SetActive(true);
    auto* selector = button.GetComponent<LocalisationSelector>();
    auto* toggle = button.GetComponent<engine::Toggle>();
    if (!selector || !toggle) continue;
    // The clone's references are its own, whatever the template's pointed at.
    selector->toggle = engine::Ref<engine::Toggle>(*toggle);
    if (auto* text = button.GetComponentInChildren<engine::Text>()) {
      selector->label = engine::Ref<engine::Text>(*text);
    }
    // The group must be set before SetLocale runs, because SetLocale tells it which toggle is on.
    toggle->SetGroup(&group);
    toggle->onValueChanged.Add(*selector, [selector](bool) { selector->OnClick(); });
    selector->SetLocale(name);
  }
}

}  // namespace Zentri
