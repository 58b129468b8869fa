// The standalone headset's platform manager: starts the platform's online service, fetches the
// signed-in user, declares the platform ready (or failed, and quits) and hands the user with
// their picture to the user record once that exists.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "platform/user/online_service.h"
#include "vr/platform/platform_manager.h"

namespace Zentri::Platform {

class OculusPlatformManager : public PlatformManager {
 public:
  /// The platform's id of this application.
  static constexpr const char* kAppId = "4217305968120471";

  std::string AppId;
  std::uint64_t userId = 0;
  std::string userName;
  std::string imageUrl;

  /// Logs "Quit Pending", waits 2 s, then 10 s more, logs "Quitting" and quits (real time).
  engine::Routine Quit();

  void Awake() override;

 private:
  void OnOculusInitComplete(const platform::OnlineResult<platform::Done>& message);
  void GetLoggedInUserCallback(const platform::OnlineResult<platform::OnlineUser>& message);
  engine::Routine InitialiseUser();
  engine::Routine GetProfileImage();
};

}  // namespace Zentri::Platform
