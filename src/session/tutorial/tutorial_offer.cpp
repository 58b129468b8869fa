/*
 * Switches between two objects by the current profile's first-play setting, at each enable and
 * again whenever the account manager reports a profile change.
 */
#include "session/tutorial/tutorial_offer.h"

#include "profiles/account/account_manager.h"

namespace Zentri {

bool TutorialOffer::IsFirstPlay() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return !profile || profile->settings.firstPlay;
}

void TutorialOffer::Refresh() {
  const bool first = IsFirstPlay();
  if (auto* object = firstPlay.Get()) object->SetActive(first);
  if (auto* object = returning.Get()) object->SetActive(!first);
}

void TutorialOffer::OnEnable() {
  // The subscription is kept through a disable, so a nonzero id stops the next enable from adding
  // a second one.
  if (!listener_) {
    listener_ = Profiles::AccountManager::profileChanged->Add(*this, [this] { Refresh(); });
  }
  Refresh();
}

void TutorialOffer::OnDestroy() {
  if (listener_) Profiles::AccountManager::profileChanged->Remove(listener_);
  listener_ = 0;
}

}  // namespace Zentri
