#include "app/game_host.h"
#include "app/coming_cues.h"
#include "app/headset_view.h"
#include "app/multiplayer_links.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <csignal>

#include "authoring/workout_editor.h"
#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "core/tools/data_folders.h"
#include "core/tools/system_time.h"
#include "debug/debug_launch.h"
#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/render/renderer.h"
#include "engine/ui/base_input.h"
#include "engine/ui/canvas.h"
#include "music/tools/ffmpeg_queue.h"
#include "music/tools/ffprobe_queue.h"
#include "music/tools/madmom_process.h"
#include "music/tools/vamp_process.h"
#include "platform/files/file_system.h"
#include "platform/files/preferences.h"
#include "platform/gl/headless_context.h"
#include "platform/log/log.h"
#include "platform/process/process.h"
#include "platform/user/local_online_service.h"
#include "platform/vr/desktop_runtime.h"
#include "platform/vr/openxr/openxr_runtime.h"
#include "platform/vr/scripted_runtime.h"
#include "platform/window/window.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "profiles/leaderboards/online_link.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"
#include "session/states/environment_switch.h"
#include "session/states/game_state_manager.h"
#include "ui/settings/game_setting_switches.h"
#include "vr/input/desktop_body.h"
#include "vr/pause/pause_links.h"
#include "vr/platform/online_host.h"
#include "vr/platform/platform_manager.h"
#include "vr/platform/system_controller.h"
#include "vr/platform/vr_host.h"
#include "vr/rig/kordo_camera_rig.h"

namespace kordo {
namespace {

// A change of the display's period smaller than this is the runtime's jitter, not a new rate.
constexpr double kPeriodShown = 1e-4;

extern "C" void OnSignal(int) {
  engine::Application::Quit();
}

const char* ControllerFamilyName(Vorta::InputDeviceFamily family) {
  using Vorta::InputDeviceFamily;
  switch (family) {
    case InputDeviceFamily::Undefined:
      return "Undefined";
    case InputDeviceFamily::Vive:
      return "Vive";
    case InputDeviceFamily::Touch:
      return "Touch";
    case InputDeviceFamily::WMR:
      return "WMR";
    case InputDeviceFamily::SantaCruz:
      return "SantaCruz";
    case InputDeviceFamily::PSVR:
      return "PSVR";
  }
  return "Undefined";
}

void CatchSignals() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

}  // namespace

std::unique_ptr<GameHost> GameHost::Open(const Config& config, std::string& error) {
  std::unique_ptr<GameHost> host(new GameHost());
  host->config_ = config;

  // The writable data folder lies in the home; the built content lies in share/kordo/ beside bin/.
  std::error_code ignored;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  Tools::DataFolders::Set(config.home / "data",
                          program.parent_path().parent_path() / "share" / "kordo");
  if (auto made = platform::CreateFolders(Tools::DataFolders::Writable()); !made) {
    error = made.ErrorMessage();
    return nullptr;
  }
  // A game killed in the middle of a save leaves its half-written copy beside the file.
  if (const int left = platform::RemoveAbandonedWrites(Tools::DataFolders::Writable())) {
    platform::Log::Info("Removed {} unfinished writes of an earlier run", left);
  }

  platform::GlContext* context = nullptr;
  if (config.scripted) {
    host->clock_ = std::make_unique<engine::VirtualClock>();
    host->headless_ = platform::HeadlessContext::Open(error);
    if (!host->headless_) return nullptr;
    context = host->headless_.get();
    auto scripted = std::make_unique<platform::ScriptedRuntime>();
    host->scripted_ = scripted.get();
    host->vr_ = std::move(scripted);
  } else {
    host->clock_ = std::make_unique<engine::RealClock>();
    host->window_ = platform::Window::Open({}, error);
    if (!host->window_) return nullptr;
    context = host->window_.get();
    if (config.display != DisplayMode::Desktop) {
      std::string why;
      auto headset = platform::OpenXrRuntime::Open(*host->window_, why);
      if (headset) {
        host->headset_ = headset.get();
        host->vr_ = std::move(headset);
        // The headset paces the frames; the window only mirrors them.
        host->window_->SetVsync(false);
      } else if (config.display == DisplayMode::Headset) {
        error = "no headset: " + why;
        return nullptr;
      } else {
        platform::Log::Info("No headset ({}), so the game plays in the window", why);
      }
    }
    if (!host->vr_) {
      auto desktop = std::make_unique<platform::DesktopRuntime>(host->input_);
      host->desktop_ = desktop.get();
      host->desktopBody_ = std::make_unique<Zentri::DesktopBody>(desktop->RestHead().position.y);
      host->vr_ = std::move(desktop);
    }
  }

  host->online_ =
      std::make_unique<platform::LocalOnlineService>(platform::LocalOnlineService::Config{
          .folder = config.home / "data" / "online", .userName = {}});

  engine::Application::ClearQuitRequest();
  host->world_ = std::make_unique<engine::World>(
      engine::World::Config{.clock = host->clock_.get(),
                            .seed = config.seed,
                            .fixedDeltaTime = 1.0 / host->vr_->RefreshRate()});
  auto& renderer = host->world_->GetService<engine::Renderer>();
  if (!renderer.Attach(*context, error)) return nullptr;
  // The scripted game draws only when asked for a picture.
  renderer.drawEachFrame = !config.scripted;
  if (config.scripted) renderer.SetScreen({1280, 720}, false);
  // With a headset the window shows an eye; the frame's own pass draws only render textures.
  if (host->headset_) renderer.SetScreen({0, 0}, false);
  // The picture quality the player chose in the settings, kept across runs.
  renderer.SetQualityLevel(
      platform::Preferences(Tools::DataFolders::Writable())
          .GetInt(Zentri::GraphicsOptionsView::kQualityPreference, renderer.QualityLevelIndex()));
  if (!config.scripted) host->world_->GetService<engine::Mixer>().OpenDevice();
  host->Connect();
  // The desktop tools' canvases and mouse read the window's keyboard and mouse.
  engine::BaseInput::SetState(&host->input_);
  host->ConnectAudioTools(program.parent_path());
  CatchSignals();
  return host;
}

void GameHost::Connect() {
  ConnectMultiplayer(config_.settings);
  world_->GetService<Vorta::VrHost>().SetRuntime(vr_.get());
  world_->GetService<Vorta::OnlineHost>().SetService(online_.get());
  Zentri::Platform::PlatformManager::quitApplication = [] { engine::Application::Quit(); };
  Zentri::Localisation::LocalisationManager::activeHeadset =
      []() -> std::optional<Zentri::Localisation::HeadsetKind> {
    using Zentri::Localisation::HeadsetKind;
    auto* system = *Vorta::SystemController::instance;
    if (!system || system->activeDevice == Vorta::HMDDevice::None) return std::nullopt;
    switch (system->activeDevice) {
      case Vorta::HMDDevice::OculusQuest:
      case Vorta::HMDDevice::PicoNeo:
        return HeadsetKind::Standalone;
      case Vorta::HMDDevice::PSVR:
        return HeadsetKind::Console;
      default:
        return HeadsetKind::Other;
    }
  };
  Zentri::Analytics::AnalyticsManager::applicationFacts =
      [vr = vr_.get()]() -> std::optional<Zentri::Analytics::ApplicationFacts> {
    auto* system = *Vorta::SystemController::instance;
    if (!system) return std::nullopt;
    return Zentri::Analytics::ApplicationFacts{
        .version = Zentri::VersionControl::Version(),
        .displayType = Vorta::HMDDeviceName(system->activeDevice),
        .displayModel = std::string(vr->Name()),
        .controllerType = ControllerFamilyName(*Vorta::SystemController::inputDeviceFamily),
    };
  };
  Zentri::Profiles::OnlineLink::current = [] { return Vorta::OnlineHost::Current(); };
  *Zentri::WorkoutEditor::WorkoutEditor::importFolder = config_.settings.editorImportFolder;
  *Zentri::WorkoutEditor::WorkoutEditor::cueFixFolder = config_.settings.editorCueFixFolder;
  *Zentri::Robot::DebugLaunch::robotTask = config_.settings.robot;
  *Zentri::Robot::DebugLaunch::debugScene = config_.settings.debugScene;
  Vorta::PauseLinks::isFading = [] {
    auto* fade = *Zentri::ScreenFade::instance;
    return fade && fade->isFading();
  };
  Vorta::PauseLinks::currentEnvironment = []() -> std::optional<int> {
    auto* environments = *Zentri::EnvironmentSwitch::current;
    if (!environments) return std::nullopt;
    return environments->CurrentEnvironment();
  };
}

void GameHost::ConnectAudioTools(const std::filesystem::path& programFolder) {
  const auto& settings = config_.settings;
  *Zentri::FFmpegQueue::binaryPath = ToolProgram(settings.converterPath, programFolder);
  *Zentri::FFprobeQueue::BinaryPath = ToolProgram(settings.proberPath, programFolder);
  *Zentri::MadmomProcess::BinaryPath = ToolProgram(settings.beatTrackerPath, programFolder);
  *Zentri::VampProcess::defaultToolPath = ToolProgram(settings.vampHostPath, programFolder);
  *Zentri::VampProcess::defaultPluginPath = settings.vampPluginPath;
}

GameHost::~GameHost() {
  Shutdown();
}

double GameHost::FrameSeconds() const {
  if (window_)
    return world_->time.unscaledDeltaTime > 0 ? world_->time.unscaledDeltaTime
                                              : world_->time.fixedDeltaTime;
  return config_.frameSeconds > 0 ? config_.frameSeconds : world_->time.fixedDeltaTime;
}

bool GameHost::Step() {
  if (shutDown_) return false;
  if (window_) {
    input_.BeginFrame();
    if (!window_->PollEvents(input_)) engine::Application::Quit();
    // What the components read of the keyboard and the mouse; set each frame, since the
    // world's statics start empty again with every world.
    engine::BaseInput::SetState(&input_);
  }
  if (desktop_) {
    const auto size = window_->PixelSize();
    desktop_->SetWindowSize(size);
    world_->GetService<engine::Renderer>().SetScreen(size);
    engine::Canvas::SetScreenSize(glm::vec2(size));
    // The body keys move head and fists only while the gloves are out. The cues stand as the
    // last frame left them; the keys' pose is for the frame this one shows, about a frame on.
    const bool playing = GlovesOut();
    if (playing) desktopBody_->SeeComing(ComingCues(TrackingSpace()), frameAt_);
    desktopBody_->Update(input_, clock_->Now() + FrameSeconds(), playing, *desktop_);
  } else if (!window_) {
    static_cast<engine::VirtualClock&>(*clock_).Advance(FrameSeconds());
  }
  frameAt_ = clock_->Now();
  const platform::VrFrame& frame = vr_->BeginFrame();
  // Cues move in steps of the display's own frame time, so they never judder.
  if (headset_ && frame.displayPeriod > 0) {
    world_->time.fixedDeltaTime = frame.displayPeriod;
    if (std::abs(frame.displayPeriod - loggedPeriod_) > kPeriodShown) {
      loggedPeriod_ = frame.displayPeriod;
      platform::Log::Info("The fixed step follows the headset's display: {:.2f} ms, {:.0f} Hz",
                          world_->time.fixedDeltaTime * 1e3, 1 / world_->time.fixedDeltaTime);
    }
  }
  world_->Frame();
  if (headset_) {
    DrawEyesAndEndFrame(*vr_, world_->GetService<engine::Renderer>(), window_->PixelSize());
  } else {
    vr_->EndFrame();
  }
  if (window_) window_->Swap();
  // What a driver pressed counts for the one frame it was pressed in.
  if (!window_) input_.BeginFrame();
  return !engine::Application::IsQuitRequested();
}

namespace {

/// RGBA pixels of `from` stretched to `to`, each one a blend of the four nearest.
std::vector<std::uint8_t> Resample(const std::vector<std::uint8_t>& pixels, glm::ivec2 from,
                                   glm::ivec2 to) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(to.x) * to.y * 4);
  if (from.x <= 0 || from.y <= 0 || pixels.size() < static_cast<std::size_t>(from.x) * from.y * 4) {
    return {};
  }
  const auto at = [&](int x, int y, int c) {
    return static_cast<float>(pixels[(static_cast<std::size_t>(y) * from.x + x) * 4 + c]);
  };
  for (int y = 0; y < to.y; ++y) {
    const float fy = std::clamp((y + 0.5f) * from.y / to.y - 0.5f, 0.0f, from.y - 1.0f);
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, from.y - 1);
    const float ty = fy - y0;
    for (int x = 0; x < to.x; ++x) {
      const float fx = std::clamp((x + 0.5f) * from.x / to.x - 0.5f, 0.0f, from.x - 1.0f);
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, from.x - 1);
      const float tx = fx - x0;
      for (int c = 0; c < 4; ++c) {
        const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
        const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
        out[(static_cast<std::size_t>(y) * to.x + x) * 4 + c] =
            static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
      }
    }
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> GameHost::Screenshot(int width, int height) {
  auto& renderer = world_->GetService<engine::Renderer>();
  const auto previous = renderer.ScreenSize();
  renderer.SetScreen({width, height}, false);
  renderer.Render();
  glm::ivec2 size{width, height};
  auto pixels = renderer.ReadScreen(size);
  renderer.SetScreen(previous, window_ != nullptr);
  // A lower picture quality draws fewer pixels than the screen has; the picture still has the
  // size that was asked for.
  if (size != glm::ivec2{width, height} && !pixels.empty()) {
    pixels = Resample(pixels, size, {width, height});
  }
  return pixels;
}

void GameHost::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (world_) {
    // A session that is still running keeps its result first, then the account is saved.
    if (auto* states = *Zentri::GameStateManager::instance) states->LeaveForQuit();
    engine::Application::onQuitting->Invoke();
    world_.reset();
  }
  platform::Process::KillAll();
}

}  // namespace kordo
