/*
 * Draws a camera into an off-screen texture, reads the pixels back and writes them to disk as a
 * PNG. Both components run the same two steps: CapturePicture makes the image, then
 * SaveScreenshotPicture names, encodes and writes it. ScreenCapture is triggered by F12 or through
 * the static `instance`, which Start sets and OnDestroy clears, while HQScreenCapture tests the
 * mouse against its own button in Update. An unusable read-back travels as an empty picture and is
 * reported by the saving step.
 */
#include "debug/tools/screen_capture.h"

#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "core/tools/system_time.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/base_input.h"
#include "engine/ui/image.h"
#include "platform/files/file_system.h"
#include "platform/image/png.h"
#include "platform/log/log.h"
#include "platform/system/user_folders.h"

namespace Zentri::Robot {

namespace {

constexpr glm::vec3 kCameraPlace{0, 0.38f, -1.5f};
constexpr const char* kFolder = "Kordo";

}  // namespace

// std::tm counts years from 1900 and months from 0, so 124 and 2 are written as 2024 and 03.
// Hyphens separate the time because Windows does not allow colons in file names. Two captures
// within one second get the same name.
std::string ScreenshotFileName(const std::tm& t) {
  return fmt::format("kordo_{:04}-{:02}-{:02}T{:02}-{:02}-{:02}.png", t.tm_year + 1900,
                     t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

platform::Image CapturePicture(engine::Camera& camera, int width, int height, float fieldOfView) {
  auto& world = engine::World::Current();
  auto target = world.Own(std::make_unique<engine::Texture>(width, height));
  // The target, field of view and switch are remembered before the first change, because the
  // camera is only borrowed for one render.
  const auto previousTarget = camera.targetTexture;
  const float previousFieldOfView = camera.fieldOfView;
  const bool wasEnabled = camera.IsEnabled();
  camera.targetTexture = target;
  camera.fieldOfView = fieldOfView;
  camera.SetEnabled(true);
  auto& renderer = world.GetService<engine::Renderer>();
  renderer.Render();
  // The pixels are copied out while the target still exists; it is destroyed only after the camera
  // has stopped pointing at it.
  platform::Image picture{width, height, renderer.ReadTexture(*target)};
  camera.fieldOfView = previousFieldOfView;
  camera.targetTexture = previousTarget;
  camera.SetEnabled(wasEnabled);
  world.DestroyAsset(*target);
  // Four bytes a pixel: 1920 x 1080 needs 8,294,400. The cast comes first so that the whole
  // product is worked out as std::size_t rather than int.
  if (picture.rgba.size() != static_cast<std::size_t>(width) * height * 4) return {};
  return picture;
}

std::optional<std::filesystem::path> SaveScreenshotPicture(const platform::Image& picture,
                                                           const std::filesystem::path& folder,
                                                           engine::Clock::WallTime now) {
  const auto place = folder.empty() ? platform::DocumentsFolder() / kFolder : folder;
  // The full path is settled before any check so that every error below can name the file.
  const auto file = place / ScreenshotFileName(::Tools::SystemTime::Local(now));
  if (picture.Empty()) {
    platform::Log::Error("Cannot save the screenshot {}: nothing was drawn", file.string());
    return std::nullopt;
  }
  const auto png = platform::EncodePng(picture);
  if (!png) {
    platform::Log::Error("Cannot save the screenshot {}: {}", file.string(), png.error);
    return std::nullopt;
  }
  // The folder is made only once there are encoded bytes to put in it, so a failed encoding
  // creates none.
  if (auto made = platform::CreateFolders(place); !made) {
    platform::Log::Error("Cannot save the screenshot {}: {}", file.string(), made.ErrorMessage());
    return std::nullopt;
  }
  // The view borrows `png.bytes` without copying, so `png` has to outlive the write.
  const std::string_view bytes(reinterpret_cast<const char*>(png.bytes.data()), png.bytes.size());
  if (auto written = platform::WriteFileAtomic(file, bytes); !written) {
    platform::Log::Error("Cannot save the screenshot {}: {}", file.string(),
                         written.ErrorMessage());
    return std::nullopt;
  }
  platform::Log::Info("Screenshot saved to {}", file.string());
  return file;
}

void ScreenCapture::Start() {
  auto* camera = gameObject.GetComponent<engine::Camera>();
  if (!camera) return;
  captureCamera = *camera;
  // Off between captures; CapturePicture switches it on for its render and then back to this
  // state.
  camera->SetEnabled(false);
  instance = this;
}

void ScreenCapture::OnDestroy() {
  // Clears the pointer only if it is still this object's, so a capture that started later keeps
  // its place.
  if (*instance == this) instance = nullptr;
}

void ScreenCapture::Update() {
  const auto* keys = engine::BaseInput::State();
  if (keys && keys->Pressed(platform::Key::F12)) SaveScreenShot();
}

void ScreenCapture::TakeScreenshot() {
  if (auto* capture = *instance) {
    capture->SaveScreenShot();
  } else {
    platform::Log::Error("No screenshot camera in this scene");
  }
}

std::optional<std::filesystem::path> ScreenCapture::SaveScreenShot() {
  auto* camera = captureCamera.Get();
  if (!camera) {
    platform::Log::Error("The screenshot camera has gone");
    return std::nullopt;
  }
  // Set again before each capture, relative to the camera's parent, so a move made since the last
  // one has no effect.
  camera->transform.SetLocalPosition(kCameraPlace);
  const auto picture = CapturePicture(*camera, kWidth, kHeight, kFieldOfView);
  return SaveScreenshotPicture(picture, folder, ::Tools::SystemTime::Now());
}

bool HQScreenCapture::OnButton(glm::vec2 point) {
  // The far edges are outside: with the corner at 20, 20 and a size of 300 x 50, x runs from 20 to
  // just under 320 and y from 20 to just under 70.
  const glm::vec2 far = kButtonCorner + kButtonSize;
  return point.x >= kButtonCorner.x && point.y >= kButtonCorner.y && point.x < far.x &&
         point.y < far.y;
}

std::optional<std::filesystem::path> HQScreenCapture::SaveScreenShot() {
  auto* camera = gameObject.GetComponent<engine::Camera>();
  if (!camera) {
    platform::Log::Error("The high-resolution capture has no camera");
    return std::nullopt;
  }
  const auto picture = CapturePicture(*camera, kWidth, kHeight, kFieldOfView);
  return SaveScreenshotPicture(picture, folder, ::Tools::SystemTime::Now());
}

void HQScreenCapture::Update() {
  const auto* input = engine::BaseInput::State();
  // Without input `over` is false, and the tests below then stop before they reach the null
  // pointer.
  const bool over = input && input->mouseInWindow && OnButton(input->mousePosition);
  if (auto* face = buttonFace.Get()) {
    const auto& tints = buttonTints;
    const bool held = over && input->Held(platform::MouseButton::Left);
    // Pressed wins over highlighted, and the normal tint is left for a mouse that is elsewhere.
    const auto tint = held ? tints.pressedColor : over ? tints.highlightedColor : tints.normalColor;
    face->SetColor(buttonColour * tint);
  }
  if (over && input->Pressed(platform::MouseButton::Left)) SaveScreenShot();
}

}  // namespace Zentri::Robot
