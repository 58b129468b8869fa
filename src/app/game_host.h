// Owns what a running game stands on: the clock, the window or windowless context, the renderer,
// the sound device, the headset (or its stand-in) and the world, and runs the frames. `kordo`
// runs it on the real clock in a window; the driver and the journey tests on the virtual clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/settings.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "platform/gl/gl_context.h"
#include "platform/vr/vr_runtime.h"
#include "platform/window/input_state.h"

namespace platform {
class Window;
class HeadlessContext;
class DesktopRuntime;
class ScriptedRuntime;
class OpenXrRuntime;
class LocalOnlineService;
}  // namespace platform

namespace Zentri {
class DesktopBody;
}

namespace kordo {

class GameHost {
 public:
  struct Config {
    std::filesystem::path home;
    DisplayMode display = DisplayMode::Auto;
    /// The driver and the journeys: virtual clock, scripted headset, no window, no sound device.
    bool scripted = false;
    std::uint64_t seed = 1;
    Settings settings{};
    /// The scripted game's frames on the virtual clock: 0 draws one for each fixed step, as a
    /// headset does; longer, as a slow window does, each frame runs several steps.
    double frameSeconds = 0;
  };

  /// Opens everything; null with one line in `error` saying what is missing.
  static std::unique_ptr<GameHost> Open(const Config& config, std::string& error);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  engine::World& World() { return *world_; }
  platform::VrRuntime& Vr() { return *vr_; }
  /// The scripted headset; null unless Config::scripted.
  platform::ScriptedRuntime* Scripted() { return scripted_; }
  const platform::InputState& Input() const { return input_; }
  /// When the last frame ran, on the game's clock, and how long a frame lasts (the last one's
  /// length in the window).
  double FrameAt() const { return frameAt_; }
  double FrameSeconds() const;

  /// Runs one frame: window events, headset frame, world, drawing. False once the program
  /// should end (the window closed, a quit was asked for, a signal came).
  bool Step();
  /// Draws what the main camera sees into an RGBA picture (top row first) of that size.
  std::vector<std::uint8_t> Screenshot(int width, int height);
  /// The online service the game talks to, kept under the home's data folder.
  platform::LocalOnlineService& Online() { return *online_; }

  /// Tells the game it is quitting and ends the world.
  void Shutdown();

 private:
  GameHost() = default;
  /// Hands the world what the floors above ask of the app: runtime, online service, links.
  void Connect();
  /// The outside audio tools that the settings name.
  void ConnectAudioTools(const std::filesystem::path& programFolder);

  Config config_;
  std::unique_ptr<engine::Clock> clock_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::HeadlessContext> headless_;
  std::unique_ptr<platform::VrRuntime> vr_;
  platform::ScriptedRuntime* scripted_ = nullptr;
  platform::DesktopRuntime* desktop_ = nullptr;
  platform::OpenXrRuntime* headset_ = nullptr;
  // The display period last written to the log, so that a change of rate shows once.
  double loggedPeriod_ = 0;
  std::unique_ptr<Zentri::DesktopBody> desktopBody_;
  double frameAt_ = 0;
  platform::InputState input_;
  std::unique_ptr<platform::LocalOnlineService> online_;
  std::unique_ptr<engine::World> world_;
  bool shutDown_ = false;
};

}  // namespace kordo
