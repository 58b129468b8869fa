/*
 * Fills the rows of a friends list from answers that arrive later. Update counts a timer down and
 * calls RebuildList, which asks the online service and hands the answer to Show; Show deals the
 * friends out to the rows in order and asks for pictures the rows lack. An answer may come after
 * the view or a row has moved on, so each callback holds a Ref and compares a stored value, asked_
 * for the list and pictureOf for a picture, before it changes anything.
 */
#include "ui/multiplayer/multiplayer_friends.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/image/image.h"
#include "platform/log/log.h"
#include "platform/user/online_service.h"
#include "profiles/leaderboards/online_link.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri {

namespace {

/// A friend's picture comes from the platform, never from a peer; it is still held to a size.
constexpr int kMaxPictureSide = 256;

std::string Text(std::string_view key, const std::string& english) {
  auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english) : english;
}

}  // namespace

void MultiplayerInviteSystem::Start() {
  instance = this;
}

void MultiplayerInviteSystem::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void MultiplayerFriendsView::OnEnable() {
  timer = 0;
}

// OnEnable leaves the timer at 0, so the first frame that takes time asks at once and later ones
// wait out kRefresh. Unscaled time keeps this going while game time is slowed or stopped.
void MultiplayerFriendsView::Update() {
  if (!*MultiplayerInviteSystem::instance) return;
  timer -= static_cast<float>(engine::Time().unscaledDeltaTime);
  if (timer >= 0) return;
  timer = kRefresh;
  RebuildList();
}

void MultiplayerFriendsView::OnDisable() {
  // Makes a request still under way out of date, so its answer cannot switch rows on again in a
  // hidden view.
  ++asked_;
  for (auto& row : children) {
    if (auto* details = row.Get()) details->gameObject.SetActive(false);
  }
}

void MultiplayerFriendsView::RebuildList() {
  auto* service = Profiles::OnlineLink::Service();
  if (!service) {
    Show({}, "no online service");
    return;
  }
  const auto asked = ++asked_;
  engine::Ref<MultiplayerFriendsView> self(*this);
  service->GetFriends(
      [self, asked](const platform::OnlineResult<std::vector<platform::OnlineUser>>& answer) {
        auto* view = self.Get();
        if (view && view->asked_ == asked) view->Show(answer.value, answer.error);
      });
}

void MultiplayerFriendsView::Show(const std::vector<platform::OnlineUser>& friends,
                                  const std::string& error) {
  if (!error.empty()) platform::Log::Info("The friends list could not be read: {}", error);
  auto* service = Profiles::OnlineLink::Service();
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto* row = children[i].Get();
    if (!row) continue;
    const bool shown = i < friends.size();
    row->gameObject.SetActive(shown);
    if (!shown) continue;
    const auto& person = friends[i];
    if (auto* name = row->nameText.Get()) name->SetText(person.name);
    if (row->pictureOf == person.id || person.pictureUrl.empty() || !service) continue;
    // Noted before the request goes out, so the next refresh does not ask again while this one is
    // still running.
    row->pictureOf = person.id;
    engine::Ref<MultiplayerFriendDetails> details(*row);
    service->GetPicture(person.pictureUrl, [details, id = person.id](const auto& answer) {
      auto* target = details.Get();
      auto* image = target ? target->picture.Get() : nullptr;
      const auto& picture = answer.value;
      // The row may have passed to another friend during the download; a late picture must not
      // land beside the wrong name.
      if (!image || !answer.Ok() || target->pictureOf != id) return;
      // Both sides must be within the limit and the buffer must hold exactly four bytes a pixel:
      // 256 by 256 needs 262,144 bytes.
      if (!platform::CheckImageSize(
               picture.width, picture.height,
               {kMaxPictureSide, kMaxPictureSide, std::int64_t{kMaxPictureSide} * kMaxPictureSide})
               .empty() ||
          picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        return;
      }
      auto texture = std::make_unique<engine::Texture>(picture.width, picture.height);
      texture->name = "FriendPicture";
      texture->pixels = picture.rgba;
      image->SetTexture(engine::World::Current().Own(std::move(texture)));
      image->SetColor(glm::vec4(1));
    });
  }
  if (auto* empty = emptyText.Get()) {
    empty->gameObject.SetActive(friends.size() == 0);
    empty->SetText(
        error.empty()
            ? Text("MULTIPLAYER_NO_FRIENDS", "No friends on this headset's service yet.")
            : Text("MULTIPLAYER_FRIENDS_UNAVAILABLE", "Your friends cannot be listed right now."));
  }
}

}  // namespace Zentri
