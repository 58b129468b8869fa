// The screenshot cameras. `ScreenCapture` stays off until a capture, then draws one 1920 x 1080
// picture from a little behind and above the player; `HQScreenCapture` draws the player's own
// view at 4000 x 2250 when its on-screen button is pressed. Both save a PNG in the player's
// documents, in "Kordo", named by the local date and time.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/ui/selectable.h"
#include "platform/image/image.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace Zentri::Robot {

/// "kordo_" and the moment in the sortable form year-month-day "T" hour-minute-second, ".png":
/// 3 March 2024 at 09:05:07 gives "kordo_2024-03-03T09-05-07.png".
std::string ScreenshotFileName(const std::tm& local);

/// Draws every enabled camera once with `camera` on, at `fieldOfView`, into a new target of
/// `width` x `height`, and reads that picture back. The camera's field of view, target and
/// switch are as they were afterwards and the target is released; the picture is empty when
/// nothing could be drawn.
platform::Image CapturePicture(engine::Camera& camera, int width, int height, float fieldOfView);

/// Writes `picture` as a PNG named by the local time `now` into `folder` (the documents
/// folder's "Kordo" when empty), making the folder when it is missing. The file written, or none
/// when it could not be: the log then says which file and why.
std::optional<std::filesystem::path> SaveScreenshotPicture(const platform::Image& picture,
                                                           const std::filesystem::path& folder,
                                                           engine::Clock::WallTime now);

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

/// On a camera that sees what the player sees. Its "Capture" button sits over the window's
/// top-left corner and is pressed with the mouse, as a tool of the desk is.
class HQScreenCapture : public engine::Component {
 public:
  static constexpr int kWidth = 4000;
  static constexpr int kHeight = 2250;
  static constexpr float kFieldOfView = 70;
  /// The button's place from the window's top-left corner, and its size, in pixels.
  static constexpr glm::vec2 kButtonCorner{20, 20};
  static constexpr glm::vec2 kButtonSize{300, 50};

  /// Where the pictures go; the documents folder's "Kordo" unless set.
  std::filesystem::path folder;
  /// The button's face: its colour, tinted as the mouse hovers and presses it.
  engine::Ref<engine::Image> buttonFace;
  glm::vec4 buttonColour{1};
  engine::ColorBlock buttonTints;

  /// Whether a window point (pixels from the top-left corner) is on the button.
  static bool OnButton(glm::vec2 point);

  std::optional<std::filesystem::path> SaveScreenShot();

  void Update() override;
};

}  // namespace Zentri::Robot
