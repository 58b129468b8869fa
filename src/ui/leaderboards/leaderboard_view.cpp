/*
 * Shows platform leaderboards as rows cloned from a template. A view bound by Set does not touch
 * its rows when new scores arrive: the board's listener only raises canUpdate, and the next Update
 * destroys the old rows and clones new ones. Each row keeps its own copy of its entry, so it can
 * be redrawn when enabled, and shortens its name in LateUpdate once its width is known. The panel
 * makes one view per global board and destroys them when hidden.
 */
#include "ui/leaderboards/leaderboard_view.h"

#include <algorithm>
#include <cctype>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profiles/account/kordo_user.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"
#include "profiles/leaderboards/leaderboards.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri::Leaderboards {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* target = label.Get()) target->SetText(text);
}

/// The names of the object's ancestors from the top and its own, joined by "/".
std::string ScenePath(const engine::Transform& transform) {
  std::string path = transform.gameObject.name;
  for (const auto* up = transform.Parent(); up; up = up->Parent()) {
    path = up->gameObject.name + "/" + path;
  }
  return path;
}

}  // namespace

std::string LabelKey(const std::string& displayName) {
  std::string key = displayName;
  for (auto& c : key) {
    // "Best Squats" gives "BEST_SQUATS". The cast to unsigned char is needed because toupper is
    // undefined for negative values, which the bytes of accented letters can be.
    c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

void LeaderboardEntryView::Set(LeaderboardWrapper& leaderboard, const LeaderboardEntry& entry) {
  _leaderboard = leaderboard;
  _entry = entry;
  Refresh();
}

void LeaderboardEntryView::OnEnable() {
  Refresh();
}

void LeaderboardEntryView::Refresh() {
  // A row can be enabled before Set has given it an entry; Set refreshes it again.
  if (!_entry) {
    Write(_name, "Entry null");
    return;
  }
  Write(_name, _entry->name);
  // The full name was just written, so LateUpdate has to measure it again.
  nameFits_ = false;
  Write(_score, std::to_string(_entry->score));
  Write(_rank, std::to_string(_entry->rank));
  if (auto* picture = _profileImage.Get(); picture && _entry->isCurrent && _leaderboard) {
    if (auto texture = _leaderboard->GetProfileImage(*_entry)) {
      picture->SetTexture(texture);
      picture->SetColor(glm::vec4(1));
    }
  }
  if (auto* mark = _ownRowMark.Get()) {
    const auto* user = *Profiles::KordoUser::instance;
    mark->SetActive(user && user->userId == _entry->userId);
  }
}

std::string WithoutLastCharacter(std::string text) {
  while (!text.empty()) {
    // For "aé", bytes 61 C3 A9, A9 is a continuation byte (10xxxxxx) and C3 is the lead byte, so
    // both go and "a" is left; popping a single byte would leave broken text.
    const auto last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last & 0xC0) != 0x80) break;  // the lead byte ends the character
  }
  return text;
}

void LeaderboardEntryView::LateUpdate() {
  auto* name = _name.Get();
  if (nameFits_ || !name || !_entry) return;
  // Before layout the width is 0 and nothing would fit, so the whole name would be cut away; wait
  // for a later frame.
  if (name->GetRectTransform().Size().x <= 0) return;
  static const std::string kEllipsis = "\u2026";
  std::string shown = _entry->name;
  // Shortens the bare name and adds the ellipsis anew each time: "Anna" becomes "Ann…", then
  // "An…". It ends at the latest with the ellipsis alone.
  while (!name->Layout().fits && !shown.empty()) {
    shown = WithoutLastCharacter(shown);
    name->SetText(shown + kEllipsis);
  }
  nameFits_ = true;
}

void LeaderboardEntryView::SetEmpty() {
  for (const auto* label : {&_name, &_score, &_rank, &_date}) Write(*label, "");
}

void LeaderboardView::Set(LeaderboardWrapper& leaderboard) {
  _leaderboard = leaderboard;
  engine::Ref<LeaderboardView> self(*this);
  // The board may outlive this view, so the listener holds a Ref and does nothing once the view is
  // gone.
  leaderboard.AddOnChangeListener([self] {
    if (auto* view = self.Get()) view->UpdateEntries();
  });
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    const auto* constants = *Constants::instance;
    const std::string location = constants && constants->generateDatabase
                                     ? ScenePath(transform)
                                     : std::string("LeaderboardView");
    Write(_nameLabel,
          strings->GetLocalisedString(LabelKey(leaderboard._displayName), leaderboard._displayName,
                                      location, "Leaderboard label name"));
  } else {
    Write(_nameLabel, leaderboard._displayName);
  }
  // What the board showed for something else goes at once; its own entries follow the read.
  canUpdate = true;
  leaderboard.DownloadScores(nullptr);
}

void LeaderboardView::Update() {
  auto* board = _leaderboard.Get();
  if (!board) return;
  if (canUpdate) {
    // Cleared before Rebuild, so a request raised meanwhile is served on the next frame.
    canUpdate = false;
    Rebuild();
  }
  if (board->isUpdated) {
    board->isUpdated = false;
    Rebuild();
  }
}

void LeaderboardView::Rebuild() {
  auto& world = engine::World::Current();
  for (auto& row : _entriesFirstToLast) {
    if (auto* view = row.Get()) world.Destroy(view->gameObject);
  }
  _entriesFirstToLast.clear();
  auto* board = _leaderboard.Get();
  auto* proto = _leaderboardEntryViewProto.Get();
  auto* root = _leaderboardEntryRoot.Get();
  // 35 entries give 20 rows; no board gives 0, which shows the empty text.
  const std::size_t shown =
      board ? std::min<std::size_t>(board->_leaderboardEntries.size(), kRows) : 0;
  if (auto* empty = emptyText.Get()) empty->gameObject.SetActive(shown == 0);
  if (!proto || !root) return;
  for (std::size_t i = 0; i < shown; ++i) {
    auto& copy = world.Instantiate(*proto, &root->transform);
    copy.name = "Entry " + std::to_string(i + 1);
    copy.SetActive(true);
    auto* row = copy.GetComponent<LeaderboardEntryView>();
    if (!row) continue;
    row->Set(*board, board->_leaderboardEntries[i]);
    _entriesFirstToLast.emplace_back(*row);
  }
}

void LeaderboardPanelView::OnEnable() {
  entries.clear();
  auto* user = *Profiles::KordoUser::instance;
  auto* boards = user ? user->_globalLeaderboards.Get() : nullptr;
  auto* proto = _leaderboardPrototype.Get();
  auto* root = _leaderboardViewsRoot.Get();
  if (!boards || !proto || !root) return;
  for (const auto& [id, board] : boards->Boards()) {
    if (!board) continue;
    auto& copy = engine::World::Current().Instantiate(*proto, &root->transform);
    copy.name = "Board " + id;
    copy.SetActive(true);
    // Set also starts the download, so opening the panel asks for every board's scores.
    if (auto* view = copy.GetComponent<LeaderboardView>()) view->Set(*board);
    entries.emplace_back(copy);
  }
}

void LeaderboardPanelView::OnDisable() {
  for (auto& entry : entries) {
    if (auto* object = entry.Get()) engine::World::Current().Destroy(*object);
  }
  entries.clear();
}

}  // namespace Zentri::Leaderboards
