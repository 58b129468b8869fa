// The headset back end in this process, through the real loader and our own test runtime: what
// a frame reports of the display's rate and of a controller that loses tracking.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/vr/openxr/openxr_runtime.h"
#include "platform/window/window.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using Json = nlohmann::json;

class OpenXrRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display to open a window on";
  }

  /// A session on the test runtime set up by `config`, run until its controllers are tracked.
  void Open(Json config) {
    config["report"] = (folder.Path() / "report.txt").string();
    config["inbox"] = (folder.Path() / "inbox.txt").string();
    std::ofstream(folder.Path() / "config.json") << config.dump();
    std::ofstream(folder.Path() / "inbox.txt").flush();
    setenv("XR_RUNTIME_JSON", KORDO_TEST_XR_RUNTIME, 1);
    setenv("KORDO_TEST_XR_CONFIG", (folder.Path() / "config.json").c_str(), 1);
    std::string error;
    window = Window::Open({}, error);
    ASSERT_TRUE(window) << error;
    runtime = OpenXrRuntime::Open(*window, error);
    ASSERT_TRUE(runtime) << error;
    for (int frame = 0; frame < 30 && !Right().tracked; ++frame) Step();
    ASSERT_TRUE(Right().tracked);
  }

  void Send(const Json& command) {
    std::ofstream(folder.Path() / "inbox.txt", std::ios::app) << command.dump() << "\n";
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      last = runtime->BeginFrame();
      runtime->EndFrame();
    }
  }

  const VrControllerState& Right() const { return last.controllers[1]; }

  kordo::testing::TempFolder folder;
  std::unique_ptr<Window> window;
  std::unique_ptr<OpenXrRuntime> runtime;
  VrFrame last;
};

TEST_F(OpenXrRuntimeTest, FramesCarryTheDisplaysPeriod) {
  Open({{"refreshRate", 120}, {"eyeSize", {64, 64}}});
  EXPECT_NEAR(last.displayPeriod, 1.0 / 120, 1e-6);
  EXPECT_NEAR(runtime->RefreshRate(), 120, 0.01);
}

TEST_F(OpenXrRuntimeTest, AControllerOutOfSightKeepsItsLastPoseUntilItIsSeenAgain) {
  Open({{"eyeSize", {64, 64}}});
  const glm::vec3 seen = Right().grip.position;

  // The runtime's space runs z the other way: 0.5 m further ahead is -0.5 there.
  Send({{"tracked", "right"}, {"value", false}});
  Send({{"grip", "right"}, {"position", {0.18, 1.39, -0.8}}});
  Step(3);
  EXPECT_FALSE(Right().tracked);
  EXPECT_TRUE(Right().connected);
  EXPECT_NEAR(glm::distance(Right().grip.position, seen), 0, 1e-5f);

  Send({{"tracked", "right"}, {"value", true}});
  Step(3);
  EXPECT_TRUE(Right().tracked);
  EXPECT_NEAR(Right().grip.position.z - seen.z, 0.5f, 1e-3f) << "where it is now";
}

}  // namespace
}  // namespace platform
