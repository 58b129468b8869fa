/*
 * Runs a chain of asynchronous steps: Awake starts the service, its completion asks for the
 * signed-in user, and that answer fills the user fields, sets the status to ready and starts the
 * routine that fills the user record. An error in either of the first two steps asks for a quit,
 * while a failed picture is just skipped. Each step looks the service up again, as it may be gone
 * or replaced by then.
 */
#include "vr/platform/oculus_platform_manager.h"

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "platform/log/log.h"
#include "profiles/leaderboards/oculus_score_manager.h"
#include "vr/platform/online_host.h"
#include "vr/platform/platform_user_record.h"

namespace Zentri::Platform {
namespace {

using Vorta::PlatformUserRecord;

}  // namespace

void OculusPlatformManager::Awake() {
  platformStatus(PlatformStatus::starting);
  AppId = kAppId;
  // The workouts' scores are written by name through it.
  gameObject.AddComponent<Vorta::OculusScoreManager>().Init();
  auto* service = Vorta::OnlineHost::Current();
  if (!service) {
    // A missing service goes through the same handler as a failed start, so both are logged and
    // quit alike.
    OnOculusInitComplete({"no online service is available", {}});
    return;
  }
  // The answer may come after this component is destroyed; the reference then gives null and the
  // answer is dropped.
  engine::Ref<OculusPlatformManager> self(*this);
  service->Initialize(AppId, [self](const auto& message) {
    if (auto* manager = self.Get()) manager->OnOculusInitComplete(message);
  });
  // Delivers completions that are already waiting without leaving them to the host's next pump.
  service->Pump();
}

void OculusPlatformManager::OnOculusInitComplete(
    const platform::OnlineResult<platform::Done>& message) {
  if (!message.Ok()) {
    platform::Log::Error("Oculus init error: {}", message.error);
    QuitApplication();
    return;
  }
  auto* service = Vorta::OnlineHost::Current();
  if (!service) return;
  engine::Ref<OculusPlatformManager> self(*this);
  service->GetLoggedInUser([self](const auto& user) {
    if (auto* manager = self.Get()) manager->GetLoggedInUserCallback(user);
  });
}

void OculusPlatformManager::GetLoggedInUserCallback(
    const platform::OnlineResult<platform::OnlineUser>& message) {
  if (!message.Ok()) {
    platformStatus(PlatformStatus::failed);
    platform::Log::Error("Oculus get user error:{}", message.error);
    QuitApplication();
    return;
  }
  userId = message.value.id;
  userName = message.value.name;
  imageUrl = message.value.pictureUrl;
  // The fields are filled before the status changes, so code that waits for ready can read them.
  // The user record may still be missing at this point, because InitialiseUser waits for it
  // separately.
  platformStatus(PlatformStatus::ready);
  StartRoutine(InitialiseUser());
}

engine::Routine OculusPlatformManager::InitialiseUser() {
  // The record may register later than the user arrives; without this wait the next line would go
  // through a null pointer.
  co_await engine::Until([] { return *PlatformUserRecord::instance != nullptr; });
  PlatformUserRecord::instance->SetUser(userId, userName, imageUrl);
  if (!PlatformUserRecord::instance->IconId().empty()) StartRoutine(GetProfileImage());
  platform::Log::Info("Oculus get user complete: {}", PlatformUserRecord::instance->IconId());
}

engine::Routine OculusPlatformManager::GetProfileImage() {
  auto* service = Vorta::OnlineHost::Current();
  if (!service || !*PlatformUserRecord::instance) co_return;
  // Shared with the callback, which may run after this routine has ended with its object.
  auto answer = std::make_shared<std::optional<platform::OnlineResult<platform::UserPicture>>>();
  service->GetPicture(PlatformUserRecord::instance->IconId(),
                      [answer](const auto& picture) { *answer = picture; });
  // A failed answer fills the optional too, so it also ends the wait. The record may have gone in
  // the meantime, which is why its pointer is tested again below.
  co_await engine::Until([answer] { return answer->has_value(); });
  if ((*answer)->Ok() && *PlatformUserRecord::instance) {
    PlatformUserRecord::instance->SetUserIcon((*answer)->value);
  }
  co_await engine::NextFrame();
}

engine::Routine OculusPlatformManager::Quit() {
  platform::Log::Info("Quit Pending");
  co_await engine::RealSeconds(2);
  // The screen's fade-out comes here once screen fades exist.
  co_await engine::RealSeconds(10);
  platform::Log::Info("Quitting");
  QuitApplication();
}

}  // namespace Zentri::Platform
