// The screenshot camera: a camera that stays off until a capture, then draws one 1920 x 1080
// picture from a little behind and above the player and saves it as a PNG in the player's
// documents, in "Kordo", named by the local date and time.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace engine {
class Camera;
}

namespace Zentri::Robot {

/// "kordo_" and the moment in the sortable form year-month-day "T" hour-minute-second, ".png":
/// 3 March 2024 at 09:05:07 gives "kordo_2024-03-03T09-05-07.png".
std::string ScreenshotFileName(const std::tm& local);

class ScreenCapture : public engine::Component {
 public:
  static constexpr int kWidth = 1920;
  static constexpr int kHeight = 1080;
  static constexpr float kFieldOfView = 70;

  static inline engine::Static<ScreenCapture*> instance;
  engine::Ref<engine::Camera> captureCamera;
  /// Where the pictures go; the documents folder's "Kordo" unless set.
  std::filesystem::path folder;

  /// Captures through `instance`; logs an error when there is none.
  static void TakeScreenshot();
  /// The file written, or none when it could not be (the reason is logged as an error).
  std::optional<std::filesystem::path> SaveScreenShot();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Zentri::Robot
