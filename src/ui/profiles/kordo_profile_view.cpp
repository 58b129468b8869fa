/*
 * Shows the current profile and the list of profiles, and writes the player's edits back to the
 * account. An edit handler changes the current profile's settings and ends in Edited, which saves,
 * refreshes the panel and may start the countdown to an analytics event; a change to the list or
 * to a name ends in UpdateUI, which rebuilds the buttons and then the panel. Handlers look the
 * current profile up afresh instead of keeping a pointer, and do nothing when there is none.
 * Listeners added in OnEnable are removed in OnDisable, which also sends a report still waiting.
 */
#include "ui/profiles/kordo_profile_view.h"

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"
#include "services/popups/dialogue_popup_manager.h"
#include "services/popups/keyboard_popup.h"

namespace Zentri::Profiles {

namespace {

constexpr float kAnalyticsDelay = 1;  // seconds after the last edit
constexpr float kPopupSeconds = 3;

std::string Localised(const std::string& key, const std::string& english,
                      const std::string& comment = {}) {
  auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english, "KordoProfileView", comment) : english;
}

AccountManager* Accounts() {
  return *AccountManager::instance;
}

Profile* Current() {
  auto* accounts = Accounts();
  return accounts ? accounts->CurrentProfile() : nullptr;
}

/// The platform picture made into a texture once per picture the platform hands over.
engine::Ref<engine::Texture> PlatformPicture() {
  // Holds the address of the last pixel buffer and the texture made from it. A different address
  // counts as a new picture and leads to a new texture.
  static engine::Static<std::pair<const void*, engine::Ref<engine::Texture>>> made;
  auto* user = *KordoUser::instance;
  if (!user) return {};
  const auto& picture = user->userIcon;
  // The buffer must hold exactly four bytes per pixel, so a 64 by 64 picture needs 16384. A
  // picture that is missing or of another size gives an empty reference.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<std::size_t>(picture.width * picture.height * 4)) {
    return {};
  }
  auto& [source, texture] = *made;
  // The reference is tested too, since the world owns the texture and may have destroyed it; it is
  // then made again from the same pixels.
  if (source == picture.rgba.data() && texture) return texture;
  auto owned = std::make_unique<engine::Texture>(picture.width, picture.height);
  owned->pixels = picture.rgba;
  owned->name = "PlatformUserPicture";
  source = picture.rgba.data();
  // Ownership passes to the world; the static keeps only a reference.
  texture = engine::World::Current().Own(std::move(owned));
  return texture;
}

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

void Write(engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

}  // namespace

engine::Ref<engine::Texture> IconLibrary::Icon(std::int32_t iconId) const {
  // An empty list returns here, so IconIndex is never asked to place an id among zero icons.
  if (icons.empty()) return {};
  return icons[IconIndex(iconId, icons.size())];
}

void IconLibrary::Awake() {
  instance = this;
}

void IconLibrary::OnDestroy() {
  // Clears the shared pointer only if it still names this library, so one that woke later and took
  // its place stays reachable.
  if (*instance == this) instance = nullptr;
}

engine::Ref<engine::Texture> ProfilePicture(const Profile& profile) {
  // The default account shows the platform user's picture whatever its iconId says; other profiles
  // take theirs from the icon library. The result may be empty, and callers then leave the old
  // texture in place.
  if (profile.isDefaultAccount) return PlatformPicture();
  auto* library = *IconLibrary::instance;
  return library ? library->Icon(profile.settings.iconId) : engine::Ref<engine::Texture>{};
}

void KordoProfileView::OnSetMale() {
  auto* profile = Current();
  auto* toggle = maleToggle.Get();
  // A toggle also reports being switched off, so only the one that is now on acts. Choosing the
  // gender already stored ends here, without a save or a report.
  if (!profile || !toggle || !toggle->IsOn() || profile->settings.gender == Gender::Male) return;
  profile->settings.gender = Gender::Male;
  Edited(true);
}

void KordoProfileView::OnSetFemale() {
  auto* profile = Current();
  auto* toggle = femaleToggle.Get();
  if (!profile || !toggle || !toggle->IsOn() || profile->settings.gender == Gender::Female) return;
  profile->settings.gender = Gender::Female;
  Edited(true);
}

void KordoProfileView::StepWeightBy(bool up) {
  auto* profile = Current();
  if (!profile) return;
  auto& settings = profile->settings;
  // The weight is stored in kilograms whichever unit is shown; the unit is passed along so that
  // the step can suit it. An empty result means no step was possible, and nothing is saved.
  const auto next = StepWeight(settings.weightKg, settings.weightUnitKgs, up, limits);
  if (!next) return;
  settings.weightKg = *next;
  Edited(true);
}

void KordoProfileView::OnWeightUnitChanged() {
  auto* profile = Current();
  if (!profile) return;
  // Only the display unit flips. The stored kilograms stay as they are, so switching back and
  // forth loses nothing to rounding.
  profile->settings.weightUnitKgs = !profile->settings.weightUnitKgs;
  Edited(false);
}

void KordoProfileView::StepGoal(bool up) {
  auto* profile = Current();
  if (!profile) return;
  // A reference into the profile's settings, so the assignment below changes the profile itself.
  auto& goal = profile->settings.dailyGoalMinutes;
  const auto next = StepWithin(goal, up, limits.goalMin, limits.goalMax);
  if (!next) return;
  goal = *next;
  // The goal isn't part of the analytics event, so this edit is saved without starting the
  // countdown. The weight unit is treated the same way.
  Edited(false);
}

void KordoProfileView::StepAge(bool up) {
  auto* profile = Current();
  if (!profile) return;
  auto& age = profile->settings.age;
  const auto next = StepWithin(age, up, limits.ageMin, limits.ageMax);
  if (!next) return;
  age = *next;
  Edited(true);
}

void KordoProfileView::Edited(bool reported) {
  // Each reported edit restarts the countdown, so a burst becomes one event: steps at 0, 0.4 and
  // 0.8 seconds are reported together at about 1.8. Saving doesn't wait for it.
  if (reported) profileAnalyticTimer = kAnalyticsDelay;
  if (auto* accounts = Accounts()) accounts->SaveChanges();
  RefreshProfileData();
}

void KordoProfileView::OnClickName() {
  auto* keyboard = *Kordo::KeyboardPopup::instance;
  auto* profile = Current();
  if (!keyboard || !profile || profile->isDefaultAccount) return;
  // One subscription at a time: a second click while the keyboard is open must not rename twice.
  keyboard->onEditComplete.Remove(keyboardListener_);
  keyboardListener_ = keyboard->onEditComplete.Add(
      *this, [this](const std::string& edited) { OnEditNameComplete(edited); });
  // Opened only after the listener is in place, with the present name to start from and the length
  // limit for profile names.
  keyboard->Activate(profile->profileName, kProfileNameLimit);
}

void KordoProfileView::OnEditNameComplete(const std::string& editedName) {
  // Zero means that no rename is open, so OnDisable then leaves the keyboard alone.
  keyboardListener_ = 0;
  auto* profile = Current();
  if (!profile || profile->isDefaultAccount) return;
  // A name of nothing but spaces would leave a blank button in the list: the old name stays.
  const auto name = CleanProfileName(editedName);
  if (!name) return;
  profile->profileName = *name;
  if (auto* accounts = Accounts()) accounts->SaveChanges();
  UpdateUI();
}

void KordoProfileView::OnCreateProfile() {
  auto* accounts = Accounts();
  auto* account = accounts ? accounts->GetAccount() : nullptr;
  if (!account) return;
  // Checked before anything is created; a full account gets a message instead of a new profile.
  if (!CanCreateProfile(account->profiles.size())) {
    if (auto* popups = *Kordo::DialoguePopupManager::instance) {
      popups->Activate(Localised("PROFILE_MAXIMUM_PROMPT", "Maximum number of profiles reached"),
                       Localised("GENERIC_OK", "OK"), "", kPopupSeconds);
    }
    return;
  }
  auto* strings = *Localisation::LocalisationManager::instance;
  const std::string locale =
      strings ? strings->currentLocale : Localisation::LocalisationManager::kFallbackLocale;
  // The new name is built from the number of profiles that exist before this one is added. Without
  // a localisation manager the profile gets the fallback locale.
  accounts->CreateProfile(NewProfileName(account->profiles.size()), locale);
  UpdateUI();
  // Raised after UpdateUI, so listeners find the new profile's button already in the list.
  onProfileCreated->Invoke();
}

void KordoProfileView::OnDeleteProfile() {
  auto* popups = *Kordo::DialoguePopupManager::instance;
  auto* profile = Current();
  if (!popups || !profile || profile->isDefaultAccount) return;
  const std::string comment = "Delete profile popup";
  popups->Activate(
      Localised("PROFILE_CONFIRMDELETE_PROMPT",
                "Are you sure?\nAll workout data for this profile will be lost.", comment),
      Localised("PROFILE_CONFIRMDELETEBUTTON_LABEL", "DELETE", comment),
      Localised("PROFILE_CANCELDELETEBUTTON_LABEL", "CANCEL", comment), kPopupSeconds);
  // The answer deletes the profile that was asked about, not whichever is current by then.
  engine::Ref<KordoProfileView> self(*this);
  const std::string asked = profile->profileId;
  popups->onOption1ButtonClicked.Add([self, asked] {
    auto* view = self.Get();
    auto* current = Current();
    if (view && current && current->profileId == asked) view->OnConfirmDeleteProfile();
  });
}

void KordoProfileView::OnConfirmDeleteProfile() {
  if (auto* accounts = Accounts()) accounts->DeleteCurrentProfile();
  UpdateUI();
}

void KordoProfileView::OnSelectProfile(const std::string& profileId) {
  auto* accounts = Accounts();
  auto* account = accounts ? accounts->GetAccount() : nullptr;
  if (!account) return;
  for (auto& profile : account->profiles) {
    if (profile.profileId == profileId) {
      accounts->SelectProfile(profile);
      // The id may be a button's own field, passed by reference from its OnClick, and a rebuild of
      // the list rewrites that field. It is therefore not compared again once a profile has been
      // selected.
      break;
    }
  }
  UpdateUI();
}

void KordoProfileView::OnSelectIcon(std::int32_t iconId) {
  auto* profile = Current();
  if (!profile || profile->isDefaultAccount) return;
  // Picking the icon already in use skips the save but still refreshes the list and the panel.
  if (profile->settings.iconId != iconId) {
    profile->settings.iconId = iconId;
    if (auto* accounts = Accounts()) accounts->SaveChanges();
  }
  UpdateUI();
}

void KordoProfileView::OnLanguageChange() {
  RefreshProfileData();
}

void KordoProfileView::UpdateUI() {
  if (!Accounts()) return;
  platform::Log::Info("Starting Profile list update");
  // The list comes first, then the panel for the current profile; both read the account directly
  // and pass nothing between them.
  RebuildList();
  RefreshProfileData();
}

void KordoProfileView::RebuildList() {
  auto* accounts = Accounts();
  auto* account = accounts ? accounts->GetAccount() : nullptr;
  auto* prototype = profilePrototype.Get();
  if (!account || !prototype) return;
  // The template stays hidden and serves only to be copied; the copies are switched on one by one
  // below.
  prototype->SetActive(false);
  auto& world = engine::World::Current();
  // Buttons are reused and only the difference is made or destroyed. With 2 buttons and 4
  // profiles, "Profile 2" and "Profile 3" are added; if one profile is then deleted, the last
  // button goes.
  while (profileButtons.size() < account->profiles.size()) {
    auto& copy = world.Instantiate(*prototype, prototype->transform.Parent());
    copy.name = "Profile " + std::to_string(profileButtons.size());
    if (auto* select = copy.GetComponent<KordoSelectProfileButton>()) {
      select->view = engine::Ref<KordoProfileView>(*this);
      // Wired on the copy: a listener cloned from the template would still reach the template.
      if (auto* click = copy.GetComponent<engine::Button>()) {
        click->onClick.Clear();
        click->onClick.Add(*select, &KordoSelectProfileButton::OnClick);
      }
    }
    profileButtons.emplace_back(copy);
  }
  while (profileButtons.size() > account->profiles.size()) {
    if (auto* last = profileButtons.back().Get()) world.Destroy(*last);
    profileButtons.pop_back();
  }
  const auto* current = accounts->CurrentProfile();
  // Button i always shows profile i, so after a deletion in the middle the later buttons take over
  // their new profiles here. The loops above have made both counts equal, which keeps the index in
  // range.
  for (std::size_t i = 0; i < profileButtons.size(); ++i) {
    auto* object = profileButtons[i].Get();
    if (!object) continue;
    object->SetActive(true);
    const auto& profile = account->profiles[i];
    if (auto* select = object->GetComponent<KordoSelectProfileButton>()) {
      select->Set(profile, current && current->profileId == profile.profileId);
    }
  }
  // The list reads as the profiles, then the way to add one. It stays pressable when the
  // account is full, so the player is told why no profile is made.
  if (auto* create = newProfileButton.Get()) create->transform.SetAsLastSibling();
}

void KordoProfileView::RefreshProfileData() {
  auto* profile = Current();
  if (!profile) return;
  const auto& settings = profile->settings;
  const bool own = profile->isDefaultAccount;
  // The default account can't be deleted, given another icon or renamed, so those controls are
  // hidden or disabled for it. The handlers check the same flag themselves.
  Show(deletePanel, !own);
  Show(iconChooser, !own);
  // Set without notifying, because a normal change would call OnSetMale or OnSetFemale while the
  // panel is only being refreshed. With any other gender both toggles keep their state.
  if (settings.gender == Gender::Female) {
    if (auto* t = femaleToggle.Get()) t->SetIsOnWithoutNotify(true);
    if (auto* t = maleToggle.Get()) t->SetIsOnWithoutNotify(false);
  } else if (settings.gender == Gender::Male) {
    if (auto* t = maleToggle.Get()) t->SetIsOnWithoutNotify(true);
    if (auto* t = femaleToggle.Get()) t->SetIsOnWithoutNotify(false);
  }
  if (auto* name = nameButton.Get()) name->SetInteractable(!own);
  Write(nameField, profile->profileName);
  // Both weight labels are written from the same kilograms and only the one for the chosen unit is
  // shown.
  Write(kgValue, KilogramText(settings.weightKg));
  Write(lbsValue, PoundText(settings.weightKg));
  if (auto* kg = kgValue.Get()) kg->gameObject.SetActive(settings.weightUnitKgs);
  if (auto* lbs = lbsValue.Get()) lbs->gameObject.SetActive(!settings.weightUnitKgs);
  Write(weightButtonText, settings.weightUnitKgs
                              ? Localised("PROFILE_WEIGHT_PROMPT_KGS", "WEIGHT (KG)")
                              : Localised("PROFILE_WEIGHT_PROMPT_LBS", "WEIGHT (LBS)"));
  Write(goalCalsValue, std::to_string(settings.dailyGoalMinutes));
  Write(ageValue, std::to_string(settings.age));
  if (auto* icon = profileIcon.Get()) {
    // An empty picture isn't assigned, so the image keeps the texture it had.
    if (auto picture = ProfilePicture(*profile)) icon->SetTexture(picture);
  }
}

void KordoProfileView::SendAnalytics() {
  auto* profile = Current();
  if (!profile) return;
  Analytics::AnalyticsEventProfileChanged event;
  // Values are read when the event is sent, so a run of edits is reported with its final numbers.
  event.weightKg = profile->settings.weightKg;
  event.gender = ToString(profile->settings.gender);
  event.age = profile->settings.age;
  Analytics::AnalyticsManager::PostEvent("profile_changed", std::move(event));
}

void KordoProfileView::OnEnable() {
  // The returned handles are kept because OnDisable needs them to remove exactly these two
  // listeners.
  localeListener_ = Localisation::LocalisationManager::onChangeLocaleEvent->Add(
      *this, [this] { OnLanguageChange(); });
  // A profile switched elsewhere, or the account opening after the panel, shows at once.
  profileListener_ = AccountManager::profileChanged->Add(*this, [this] { UpdateUI(); });
  UpdateUI();
}

void KordoProfileView::OnDisable() {
  Localisation::LocalisationManager::onChangeLocaleEvent->Remove(localeListener_);
  AccountManager::profileChanged->Remove(profileListener_);
  // The keyboard stands over the whole menu: a rename left open with the panel goes with it.
  if (auto* keyboard = *Kordo::KeyboardPopup::instance; keyboard && keyboardListener_) {
    keyboard->OnCancelClick();
  }
  keyboardListener_ = 0;
  // Closing the panel must not swallow an edit waiting to be reported.
  if (profileAnalyticTimer > 0) {
    // Stopped before sending, so Update doesn't report the same edit again when the panel is
    // reopened.
    profileAnalyticTimer = -1;
    SendAnalytics();
  }
}

void KordoProfileView::Update() {
  // Zero or below means nothing is waiting. The frame that takes the timer past zero sends the
  // event, and the next one returns here, so each countdown reports once.
  if (profileAnalyticTimer <= 0) return;
  profileAnalyticTimer -= static_cast<float>(engine::World::Current().time.deltaTime);
  if (profileAnalyticTimer <= 0) SendAnalytics();
}

void KordoProfileView::OnDestroy() {
  if (auto* keyboard = *Kordo::KeyboardPopup::instance) {
    keyboard->onEditComplete.Remove(keyboardListener_);
  }
}

void IconSelection::Set(std::int32_t iconIndex) {
  // Stored even when there is no library or image, so a click still selects the right icon.
  index = iconIndex;
  auto* library = *IconLibrary::instance;
  if (auto* picture = icon.Get(); picture && library) picture->SetTexture(library->Icon(index));
}

void IconSelection::OnClick() {
  if (auto* v = view.Get()) v->OnSelectIcon(index);
}

void KordoSelectProfileButton::Set(const Profile& profile, bool current) {
  // The button keeps the id and not a pointer, since profiles are added and removed while the
  // button lives on and is reused for another one.
  profileId = profile.profileId;
  if (auto* l = label.Get()) l->SetText(profile.profileName);
  if (auto* p = picture.Get()) {
    if (auto texture = ProfilePicture(profile)) p->SetTexture(texture);
  }
  if (auto* mark = currentMark.Get()) mark->SetActive(current);
}

void KordoSelectProfileButton::OnClick() {
  if (auto* v = view.Get()) v->OnSelectProfile(profileId);
}

}  // namespace Zentri::Profiles
