// The developers' scenes in the running game, each loaded by its setting beside the menu: what
// their keys, buttons and panels do there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tools/png_files.h"
#include "core/tools/system_time.h"
#include "debug/tools/console_manager.h"
#include "debug/tools/grid_mesh_test.h"
#include "debug/tools/input_tests.h"
#include "debug/tools/motion_views.h"
#include "debug/tools/screen_capture.h"
#include "debug/tools/spline_follower.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "journeys/journey_fixture.h"
#include "platform/files/file_system.h"
#include "profiles/account/account_manager.h"

namespace kordo::testing {
namespace {

using Zentri::Profiles::AccountManager;

// Fixture for one test per scene list. Sets() hands out whatever scenes_ holds when it is asked,
// so the name has to be stored before the game opens; Load keeps that order.
class DebugSceneJourney : public Journey {
 protected:
  // Left empty on purpose in place of the Journey set-up: the scene is known only in the test
  // body, so each test calls Load before it touches World(), player or log.
  void SetUp() override {}
  // Takes one scene name or several parted by commas, as in "DebugTests,DebugInput", and returns
  // with the game at the menu.
  void Load(const char* scenes) {
    scenes_ = scenes;
    Open();
    ToMenu();
  }
  std::vector<SetOption> Sets() const override { return {{"debugScene", scenes_}}; }
  // Null when no such object is found, so a test waits with Appears or checks the pointer before
  // using it.
  template <class T>
  T* Find() {
    return World().FindObjectOfType<T>();
  }
  template <class T>
  bool Appears() {
    return Until([this] { return Find<T>() != nullptr; }, 10);
  }
  /// A key pressed for one frame and let go on the next.
  bool Tap(platform::Key key) {
    player->PressKey(key);
    // The result is kept rather than returned at once, so that the key is let go even when this
    // step fails and does not stay down for later steps.
    const bool stepped = Frames(1);
    player->ReleaseKey(key);
    // Frames(1) stands left of the && so that the frame with the key up runs whatever the first
    // step gave.
    return Frames(1) && stepped;
  }
  /// Takes away the errors the journey caused on purpose, so that no other one goes unseen.
  std::size_t Expected(const std::string& text) {
    // Returns how many lines it removed, which lets a test demand an exact number. Lines that are
    // not errors stay, even if they hold the text.
    return std::erase_if(log.lines, [&](const auto& line) {
      return line.type == platform::LogType::Error && line.message.find(text) != std::string::npos;
    });
  }

 private:
  std::string scenes_;
};

TEST_F(DebugSceneJourney, TheHighResolutionCaptureSavesThePlayersViewOrSaysWhyNot) {
  Load("DebugTools");
  ASSERT_TRUE(Appears<Zentri::Robot::HQScreenCapture>());
  auto& capture = *Find<Zentri::Robot::HQScreenCapture>();
  auto* camera = capture.gameObject.GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->IsEnabled());

  capture.folder = home.Path() / "Pictures" / "Kordo";
  const auto saved = capture.SaveScreenShot();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->parent_path(), capture.folder);
  // Read back from the disk, so the size checks below cover the file itself and not just the
  // picture in memory.
  const auto picture = Util::LoadPNG(saved->string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), Zentri::Robot::HQScreenCapture::kWidth);
  EXPECT_EQ(picture->Height(), Zentri::Robot::HQScreenCapture::kHeight);
  EXPECT_FALSE(camera->IsEnabled()) << "off again";
  EXPECT_FALSE(camera->targetTexture) << "its own target given back";
  if (const char* folder = std::getenv("KORDO_SCREENSHOTS")) {
    // Without overwrite_existing a second run into the same folder would throw, as the name is
    // fixed.
    std::filesystem::copy_file(*saved, std::filesystem::path(folder) / "debug-hq-capture.png",
                               std::filesystem::copy_options::overwrite_existing);
  }

  // A plain file stands where the path needs a folder, so nothing can be created beneath it and
  // the save has to fail.
  ASSERT_TRUE(platform::WriteFileAtomic(home.Path() / "blocked", "x"));
  capture.folder = home.Path() / "blocked" / "Kordo";
  EXPECT_FALSE(capture.SaveScreenShot());
  // Exactly one error is expected for the one failed save, and it is taken out of the log here.
  EXPECT_EQ(Expected("Cannot save the screenshot"), 1u);
}

TEST_F(DebugSceneJourney, TheWeightFakerWalksTheProfileThroughAMonthAndSetsTheDateFree) {
  Load("DebugTools");
  ASSERT_TRUE(Until([] { return *AccountManager::instance != nullptr; }, 10));
  auto* profile = (*AccountManager::instance)->CurrentProfile();
  ASSERT_NE(profile, nullptr);
  const auto before = ::Tools::SystemTime::Now();
  ASSERT_TRUE(Tap(platform::Key::F8));
  EXPECT_EQ(profile->settings.weightKg, 19);
  const auto after = ::Tools::SystemTime::Now();
  EXPECT_GE(after, before) << "the date follows the clock again";
  // Together with the check above this brackets the date: one left a month ahead would differ by
  // weeks, far over 5 seconds, and one left in the past would come before the first reading.
  EXPECT_LT(after - before, std::chrono::seconds(5));
}

TEST_F(DebugSceneJourney, TheBackQuoteOpensTheConsoleAndEnterHandsTheLineOver) {
  Load("DebugTools");
  ASSERT_TRUE(Appears<Zentri::Robot::ConsoleManager>());
  auto& console = *Find<Zentri::Robot::ConsoleManager>();
  ASSERT_TRUE(Frames(2));
  EXPECT_FALSE(console.IsOpen());
  ASSERT_TRUE(Tap(platform::Key::Grave));
  ASSERT_TRUE(console.IsOpen());
  EXPECT_TRUE(console.inputField->IsFocused());
  Look("debug-tools-console");

  // Counts over the whole log at each call, and only lines that are exactly "key", so later checks
  // compare running totals.
  const auto handedOver = [this] {
    return std::count_if(log.lines.begin(), log.lines.end(),
                         [](const auto& line) { return line.message == "key"; });
  };
  ASSERT_TRUE(Tap(platform::Key::Enter));
  EXPECT_EQ(handedOver(), 1);
  EXPECT_TRUE(console.inputField->IsFocused()) << "ready for the next line";
  EXPECT_EQ(console.inputField->GetText(), "");
  ASSERT_TRUE(Tap(platform::Key::Grave));
  EXPECT_FALSE(console.IsOpen());
  // Opens and closes once more without Enter; the total must stay at the 1 counted earlier.
  ASSERT_TRUE(Tap(platform::Key::Grave));
  ASSERT_TRUE(Tap(platform::Key::Grave));
  EXPECT_EQ(handedOver(), 1) << "closing hands nothing over";
}

TEST_F(DebugSceneJourney, TheRecordingCameraFliesBehindThePlayerOnItsKey) {
  Load("DebugCamera");
  ASSERT_TRUE(Appears<Zentri::Robot::SplineFollower>());
  auto& follower = *Find<Zentri::Robot::SplineFollower>();
  ASSERT_TRUE(Frames(2));
  ASSERT_TRUE(follower.recordingCamera);
  auto& camera = *follower.recordingCamera;

  // The key is read from the component, so the test follows a changed binding. The same key starts
  // the flight and stops it.
  ASSERT_TRUE(Tap(follower.triggerKey));
  ASSERT_TRUE(follower.running);
  EXPECT_TRUE(camera.gameObject.ActiveInHierarchy());
  ASSERT_TRUE(player->Wait(3));
  // A copy of the position, so the camera's later movement can be measured against it.
  const auto flying = camera.transform.Position();
  ASSERT_TRUE(player->Wait(1));
  EXPECT_GT(glm::length(camera.transform.Position() - flying), 0.1f) << "it moves on";
  const auto ahead = camera.transform.Forward();
  const auto towardsFocus =
      follower.optionalCameraFocus->transform.Position() - camera.transform.Position();
  // For unit vectors a dot product of 0.99 is an angle of about 8 degrees, so the camera may lag
  // slightly behind its focus.
  EXPECT_GT(glm::dot(ahead, glm::normalize(towardsFocus)), 0.99f) << "it looks at the player";
  Look("debug-camera-flight");

  ASSERT_TRUE(Tap(follower.triggerKey));
  EXPECT_FALSE(follower.running);
  const auto stopped = camera.transform.Position();
  ASSERT_TRUE(player->Wait(1));
  // Compared exactly, unlike the 0.1 allowed for in flight: once stopped, the camera may not drift
  // at all.
  EXPECT_EQ(camera.transform.Position(), stopped);
}

TEST_F(DebugSceneJourney, TheMotionViewsFollowTheGlovesInAClass) {
  Load("DebugMotion");
  ASSERT_TRUE(Appears<Zentri::Robot::ControllerSpeedView>());
  ASSERT_TRUE(player->StartClass()) << player->Failure();
  player->Box(BoxerStyle::Clean);
  float fastest = 0;
  bool arrowShown = false;
  ASSERT_TRUE(Until(
      [&] {
        for (auto* view : World().FindObjectsOfType<Zentri::Robot::ControllerSpeedView>()) {
          // The highest value is kept across polls because a punch is brief; speed and arrow need
          // not show in the same frame.
          fastest = std::max(fastest, view->_slider->Value());
        }
        for (auto* view : World().FindObjectsOfType<Zentri::Robot::EnergyView>()) {
          arrowShown = arrowShown || view->_arrowTransform->gameObject.ActiveSelf();
        }
        return fastest > 10 && arrowShown;
      },
      40))
      << "fastest " << fastest;
  const auto trackers = World().FindObjectsOfType<Zentri::Robot::DebugShowMoveTracker>();
  ASSERT_EQ(trackers.size(), 2u);
  for (auto* tracker : trackers) {
    // By now each queue must hold exactly as many points as the template beside it.
    EXPECT_EQ(tracker->_pointQueue.Count(), tracker->_motionTemplate1.Count());
  }
  ASSERT_TRUE(Until([&] { return player->CurrentStatus().hit >= 6; }, 90));
  Look("debug-motion");
}

TEST_F(DebugSceneJourney, TheInputPanelShowsTheHeldTriggerOfEachHand) {
  Load("DebugInput");
  ASSERT_TRUE(Appears<Zentri::Robot::InputButtonTest>());
  ASSERT_TRUE(Frames(2));
  Zentri::Robot::InputButtonTest* rightTrigger = nullptr;
  std::vector<std::string> labels;
  for (auto* test : World().FindObjectsOfType<Zentri::Robot::InputButtonTest>()) {
    labels.push_back(test->label->GetText());
    // The panels share one type, so the label's text tells them apart; without a match the pointer
    // stays null and the test stops below.
    if (labels.back() == "Trigger:RHand") rightTrigger = test;
  }
  EXPECT_EQ(labels.size(), 6u);
  ASSERT_NE(rightTrigger, nullptr);
  EXPECT_FALSE(rightTrigger->toggle->IsOn());
  ASSERT_TRUE(player->Pull(platform::VrHand::Right, 1, 3));
  EXPECT_TRUE(rightTrigger->toggle->IsOn());
  Look("debug-input");
  // Letting go is tested too, since a toggle that merely latched on would pass the first half.
  ASSERT_TRUE(player->Pull(platform::VrHand::Right, 0, 3));
  EXPECT_FALSE(rightTrigger->toggle->IsOn());
}

TEST_F(DebugSceneJourney, TheStorageAndGridTestsRunBesideTheMenu) {
  Load("DebugTests,DebugInput");
  ASSERT_TRUE(Until([&] { return log.Contains("Data=Hello World"); }, 10));
  // Not waited for: the save must already have been logged when the data read back appears.
  EXPECT_TRUE(log.Contains("Save success"));
  EXPECT_TRUE(platform::IsFile(home.Path() / "data" / "TestFile.txt"));
  auto* grid = Find<Zentri::Robot::GridMeshTest>();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->_meshRenderer && grid->_meshRenderer->mesh);
  EXPECT_EQ(grid->_meshRenderer->mesh->positions.size(), 121u);
  EXPECT_NE(Find<Zentri::Robot::InputXRMapTest>(), nullptr) << "both scenes loaded";
  Look("debug-tests");
}

}  // namespace
}  // namespace kordo::testing
