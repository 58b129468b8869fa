/*
 * Writes scores to the online service, reads back the entries around the player, and loads their
 * pictures. Each step starts the next: a finished upload starts a read, the read's reply replaces
 * the entries and raises isUpdated, and a routine then fills the shared picture cache and raises
 * isUpdated again if a picture came. The isBusy flag stops StartRead from starting a second read
 * before the first is answered. Replies arrive through callbacks that hold an engine::Ref, so they
 * do nothing once the board is gone.
 */
#include "profiles/leaderboards/leaderboard_wrapper.h"

#include <memory>

#include "core/tools/data_folders.h"
#include "engine/core/world.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"
#include "profiles/account/kordo_user.h"
#include "profiles/leaderboards/leaderboard_pictures.h"
#include "profiles/leaderboards/online_link.h"

namespace Zentri::Leaderboards {

namespace {

/// The platform's "no entries on this board" answer, which is no failure.
constexpr const char* kNoEntriesCode = "12074";

// The current world takes ownership of the texture; the caller, and so the picture cache, holds
// only a reference to it.
engine::Ref<engine::Texture> OwnPicture(const platform::Image& picture) {
  auto texture = std::make_unique<engine::Texture>(picture.width, picture.height);
  texture->pixels = picture.rgba;
  texture->name = "LeaderboardPicture";
  return engine::World::Current().Own(std::move(texture));
}

}  // namespace

void OculusLeaderboardWrapper::Start() {
  imageCache->clear();
  // The global board wins: with the own id "A" and the global id "G", scores and reads go to "G";
  // with an empty global id they go to "A".
  leaderboardId = _globalLeaderboardID.empty() ? _leaderboardId : _globalLeaderboardID;
  _leaderboardEntries.clear();
}

void OculusLeaderboardWrapper::AddOnChangeListener(std::function<void()> onReadyAction) {
  onReady = std::move(onReadyAction);
}

// The result is false on both paths, so it does not tell whether the score was sent. The outcome
// arrives later in UploadComplete.
bool OculusLeaderboardWrapper::UploadScore(std::int32_t score, std::function<void()>) {
  auto* service = Profiles::OnlineLink::Service();
  if (!service) {
    platform::Log::Warning("No online service: the score for {} was not sent", leaderboardId);
    return false;
  }
  engine::Ref<OculusLeaderboardWrapper> self(*this);
  service->WriteLeaderboardEntry(leaderboardId, score, [self](const auto& msg) {
    if (auto* board = self.Get()) board->UploadComplete(msg);
  });
  return false;
}

void OculusLeaderboardWrapper::UploadComplete(const platform::OnlineResult<bool>& msg) {
  if (!msg.Ok()) {
    platform::Log::Error("Oculus leaderboard update error : ({}):{}", leaderboardId, msg.error);
  } else {
    platform::Log::Info("Oculus leaderboard updated : ({})", leaderboardId);
  }
  // Runs after a failed write as well, and before the new read starts, so the action still sees
  // the entries of the previous read.
  if (onFinished) onFinished();
  StartRead();
}

bool OculusLeaderboardWrapper::DownloadScores(std::function<void()> onFinishedAction) {
  onFinished = std::move(onFinishedAction);
  StartRead();
  return false;
}

// Starts no read itself. If one is in flight, its reply finds that leaderboardId has changed and
// reads again; otherwise the caller has to ask for the scores.
void OculusLeaderboardWrapper::PointAt(const std::string& boardId, const std::string& displayName) {
  isUpdated = false;
  leaderboardId = _leaderboardId = boardId;
  _displayName = displayName;
  _leaderboardEntries.clear();
}

void OculusLeaderboardWrapper::StartRead() {
  // A request made during a read is dropped, not queued.
  if (isBusy) {
    platform::Log::Info("Leaderboard is busy");
    return;
  }
  auto* service = Profiles::OnlineLink::Service();
  // Checked before isBusy is set: with no service there is no reply to clear the flag, and every
  // later read would be refused.
  if (!service) return;
  queryCount = 0;
  isBusy = true;
  for (auto& entry : _leaderboardEntries) entry.isCurrent = false;
  ++queryCount;
  platform::Log::Info("Querying leaderboard {}", leaderboardId);
  engine::Ref<OculusLeaderboardWrapper> self(*this);
  service->GetLeaderboardEntries(leaderboardId, TOP_N_COUNT,
                                 platform::LeaderboardStart::CenteredOnViewer,
                                 [self, asked = leaderboardId](const auto& msg) {
                                   auto* board = self.Get();
                                   if (!board) return;
                                   // Pointed at another board while this one was read: that board
                                   // is read instead.
                                   if (board->leaderboardId != asked) {
                                     // The flag has to drop first, or StartRead would return at
                                     // once as busy. If "A" was asked for and the board now points
                                     // at "B", the reply for "A" is thrown away and "B" is read.
                                     board->isBusy = false;
                                     board->StartRead();
                                     return;
                                   }
                                   board->PopulateEntries(msg);
                                 });
}

void OculusLeaderboardWrapper::PopulateEntries(
    const platform::OnlineResult<std::vector<platform::LeaderboardEntry>>& msg) {
  isBusy = false;
  foundThisUser = false;
  // Cleared before the result is looked at, so a failed read leaves the board empty instead of
  // showing old rows.
  _leaderboardEntries.clear();
  std::string line;
  // An error holding the no-entries code takes the success branch: the listener is still told, and
  // no error is logged.
  if (!msg.Ok() && msg.error.find(kNoEntriesCode) == std::string::npos) {
    platform::Log::Error("Oculus leaderboard error:({}):{}", leaderboardId, msg.error);
    line = "Leaderboard complete " + std::to_string(queryCount);
  } else {
    const auto* user = *Profiles::KordoUser::instance;
    for (const auto& reply : msg.value) {
      auto& entry = _leaderboardEntries.emplace_back();
      entry.Set(reply);
      if (user && entry.userId == user->userId) foundThisUser = true;
    }
    if (onReady) onReady();
    line = "Leaderboard " + leaderboardId + " complete " + std::to_string(queryCount);
  }
  platform::Log::Info("{}", line);
  StartRoutine(FetchPictures());
  // Raised after a failure too, so the views drop the rows that were just cleared.
  isUpdated = true;
}

engine::Ref<engine::Texture> OculusLeaderboardWrapper::GetProfileImage(
    const LeaderboardEntry& entry) {
  // Looked up with find, because operator[] would insert an empty reference, which FetchPictures
  // would then take for a picture already loaded.
  const auto found = imageCache->find(entry.profileImageUrl);
  return found == imageCache->end() ? engine::Ref<engine::Texture>() : found->second;
}

engine::Routine OculusLeaderboardWrapper::FetchPictures() {
  const auto folder = Tools::DataFolders::Writable() / "Cache";
  if (!platform::Exists(folder)) {
    if (auto made = platform::CreateFolders(folder); !made) {
      platform::Log::Warning("No picture cache: {}", made.ErrorMessage());
      // Without the folder the routine ends here, so nothing is downloaded either.
      co_return;
    }
  }
  // The addresses of this read: the entries may be replaced by the next read meanwhile.
  std::vector<std::string> addresses;
  for (const auto& entry : _leaderboardEntries) addresses.push_back(entry.profileImageUrl);
  bool arrived = false;
  for (const auto& address : addresses) {
    // Two entries with one address load it once, as the first success puts it in the cache. A
    // failed download leaves no mark and is tried again on a later read.
    if (address.empty() || imageCache->contains(address)) continue;
    const auto file = PictureFile(folder, address);
    if (auto kept = ReadCachedPicture(file)) {
      (*imageCache)[address] = OwnPicture(*kept);
      arrived = true;
      continue;
    }
    std::optional<platform::Image> picture;
    co_await DownloadPicture(address, picture);
    if (!picture) continue;
    if (!WriteCachedPicture(file, *picture)) {
      platform::Log::Warning("The picture of a leaderboard entry was not kept on disk");
    }
    // Checked again because another board's routine may have stored this address while the
    // download was awaited; that texture is then kept.
    if (!imageCache->contains(address)) (*imageCache)[address] = OwnPicture(*picture);
    arrived = true;
  }
  // The rows were built before their pictures came: they are built again with them.
  if (arrived) isUpdated = true;
}

}  // namespace Zentri::Leaderboards
