// The real `kordo` in a headset: our own OpenXR runtime, found by the real loader through
// XR_RUNTIME_JSON, plays the player's body, and the loader's validation layer watches every call.
// Every step waits for the game (a log line, or frames the runtime saw after one), never on the
// clock, so a loaded machine only makes a run longer.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/drive/player.h"
#include "platform/files/file_system.h"
#include "platform/image/png.h"
#include "platform/process/process.h"
#include "platform/vr/standing_body.h"
#include "support/temp_folder.h"

namespace kordo {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// A give-up bound for each wait, not a measure.
constexpr auto kGiveUp = std::chrono::seconds(150);
// Frames the runtime shows between a click and the next, so that panels have moved in.
constexpr int kSettleFrames = 120;

// Points of the engine's space as the runtime gives them: its z runs the other way.
Json Rh(glm::vec3 p) {
  return Json::array({p.x, p.y, -p.z});
}

class Headset {
 public:
  /// `preferences`, when given, are the home's stored preferences at the start.
  explicit Headset(Json config = Json::object(), std::vector<std::string> extra = {},
                   const Json& preferences = {}) {
    if (!preferences.is_null()) {
      std::filesystem::create_directories(Home() / "data");
      std::ofstream(Home() / "data" / "preferences.json") << preferences.dump();
    }
    config["report"] = (folder.Path() / "report.txt").string();
    config["inbox"] = (folder.Path() / "inbox.txt").string();
    std::ofstream(folder.Path() / "config.json") << config.dump();
    std::ofstream(folder.Path() / "inbox.txt").flush();
    std::vector<std::string> arguments = {KORDO_BIN_DIR "/kordo", "--home",
                                          (folder.Path() / "home").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    auto started = platform::Process::Start(
        {.arguments = arguments,
         .environment = {{"XR_RUNTIME_JSON", KORDO_TEST_XR_RUNTIME},
                         {"KORDO_TEST_XR_CONFIG", (folder.Path() / "config.json").string()},
                         {"XR_ENABLE_API_LAYERS", "XR_APILAYER_LUNARG_core_validation"},
                         {"XR_CORE_VALIDATION_EXPORT_TYPE", "text"},
                         {"XR_CORE_VALIDATION_FILE_NAME", Validation().string()},
                         {"ASAN_OPTIONS", "detect_leaks=0"}}});
    EXPECT_TRUE(started) << started.ErrorMessage();
    if (started) process.emplace(std::move(*started));
  }

  ~Headset() {
    if (process && !process->Exited()) {
      ::kill(process->Id(), SIGKILL);
      process->Wait();
    }
  }

  std::filesystem::path Validation() const { return folder.Path() / "validation.txt"; }
  std::filesystem::path Home() const { return folder.Path() / "home"; }
  std::filesystem::path File(const std::string& name) const { return folder.Path() / name; }

  void Send(const Json& command) {
    std::ofstream(folder.Path() / "inbox.txt", std::ios::app) << command.dump() << "\n";
  }

  /// Runs until the game's log has a line holding `text`.
  bool UntilLog(const std::string& text) {
    return Until([&] { return log.find(text) != std::string::npos; });
  }
  /// Runs until the runtime's report has a line holding `text`.
  bool UntilReport(const std::string& text) {
    return Until([&] { return Report().find(text) != std::string::npos; });
  }
  /// Runs until the runtime's report has `hand` vibrating at full strength for about `seconds`.
  bool UntilVibration(const std::string& hand, double seconds) {
    return Until([&] { return Vibrated(hand, seconds); });
  }
  bool Vibrated(const std::string& hand, double seconds) const {
    std::istringstream lines(Report());
    for (std::string line; std::getline(lines, line);) {
      float amplitude = 0;
      long long nanoseconds = 0;
      char side[8] = {};
      if (std::sscanf(line.c_str(), "vibrate %7s %f %lld", side, &amplitude, &nanoseconds) == 3 &&
          side == hand && amplitude == 1.0f && std::abs(nanoseconds * 1e-9 - seconds) < 1e-3) {
        return true;
      }
    }
    return false;
  }
  /// Runs until the runtime has ended `frames` more frames after everything sent so far.
  bool AfterFrames(int frames) {
    const std::string mark = "mark " + std::to_string(++marks);
    Send({{"wait", frames}});
    Send({{"say", mark}});
    return UntilReport("said " + mark);
  }

  std::optional<int> Exit() {
    Until([] { return false; });
    return process ? process->ExitCode() : std::nullopt;
  }

  std::string Report() const {
    return platform::ReadFile(folder.Path() / "report.txt").ValueOr("");
  }
  /// What the validation layer reported; empty also when it never wrote its file. That it was
  /// loaded at all shows in the log.
  std::string ValidationMessages() const {
    EXPECT_NE(log.find("Core Validation output type: text"), std::string::npos) << log;
    return platform::ReadFile(Validation()).ValueOr("");
  }

  std::string log;

 private:
  bool Until(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
    while (process && std::chrono::steady_clock::now() < giveUp) {
      for (const auto& line : process->TakeLines()) log += line.text + "\n";
      if (done()) return true;
      if (process->Exited()) {
        for (const auto& line : process->TakeLines()) log += line.text + "\n";
        return done();
      }
      process->Wait(20ms);
    }
    return false;
  }

  testing::TempFolder folder;
  std::optional<platform::Process> process;
  int marks = 0;
};

/// The workout results of the first profile in the account the game saved in `home`.
Json SavedResults(const std::filesystem::path& home) {
  std::filesystem::path account;
  for (const auto& entry : std::filesystem::directory_iterator(home / "data")) {
    if (entry.path().filename().string().ends_with("_account.json")) account = entry.path();
  }
  const auto saved = Json::parse(platform::ReadFile(account).ValueOr("{}"), nullptr, false);
  EXPECT_TRUE(saved.contains("data")) << account;
  if (!saved.contains("data")) return Json::array();
  return saved["data"]["profiles"][0].value("workoutResults", Json::array());
}

class HeadsetProgram : public ::testing::Test {
 public:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display to open a window on";
  }

  /// The points a player aims at to start the shortest class, learned from the same game played
  /// by the scripted headset: the menus stand in the same place for any headset.
  static std::vector<glm::vec3> ClickPathIntoAClass() {
    testing::TempFolder home;
    std::string error;
    auto player = Player::Open({.home = home.Path(), .sets = {}, .pace = 0, .seed = 1}, error);
    EXPECT_TRUE(player) << error;
    if (!player) return {};
    EXPECT_TRUE(player->StartClass()) << player->Failure();
    auto points = player->AimedAt();
    player->Quit();
    return points;
  }

  static glm::vec3 Guard(platform::VrHand hand) { return platform::GuardGrip(hand, 1.7f).position; }

  /// Points the right hand's laser at `target` and pulls the trigger once.
  static void Click(Headset& headset, glm::vec3 target) {
    headset.Send(
        {{"aim", "right"}, {"from", Rh(Guard(platform::VrHand::Right))}, {"at", Rh(target)}});
    headset.Send({{"wait", 20}});
    headset.Send({{"trigger", "right"}, {"value", 1.0}});
    headset.Send({{"wait", 8}});
    headset.Send({{"trigger", "right"}, {"value", 0.0}});
  }
};

TEST_F(HeadsetProgram, WithoutAHeadsetTheWindowOpensAndTheHeadsetFlagFails) {
  {
    Headset run({{"headset", false}});
    ASSERT_TRUE(run.UntilLog("Disable setup manager")) << run.log;
    std::istringstream lines(run.log);
    int said = 0;
    for (std::string line; std::getline(lines, line);) {
      said += line.find("No headset") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 1) << run.log;
    EXPECT_NE(run.log.find("no headset is connected"), std::string::npos) << run.log;
  }
  Headset strict({{"headset", false}}, {"--headset"});
  EXPECT_EQ(strict.Exit(), 1) << strict.log;
  EXPECT_NE(strict.log.find("kordo: no headset: no headset is connected"), std::string::npos)
      << strict.log;
  EXPECT_EQ(strict.log.find("Disable setup manager"), std::string::npos) << strict.log;
  EXPECT_EQ(strict.ValidationMessages(), "");
}

/// Into a class by laser, with the trigger's buzz on the click, punches that land and buzz the
/// right hand, the system's menu pausing the class and Back resuming it; then the runtime ends the
/// game mid-class by `ending` ("exit": it asks; "lose": it goes away), and the unfinished result
/// is in the account the game saved.
void PlayAClassAndEndIt(const std::vector<glm::vec3>& clicks, const char* ending) {
  ASSERT_GE(clicks.size(), 2u);
  // Small eyes and the plainest pictures keep the software renderer's frames quick.
  Headset run({{"eyeSize", {256, 282}}}, {}, {{"Quality", 0}});
  ASSERT_TRUE(run.UntilLog("Disable setup manager")) << run.log;
  ASSERT_TRUE(run.UntilReport("state FOCUSED")) << run.Report();
  ASSERT_TRUE(run.AfterFrames(kSettleFrames));
  for (const auto& target : clicks) {
    HeadsetProgram::Click(run, target);
    ASSERT_TRUE(run.AfterFrames(kSettleFrames)) << run.log;
    // The trigger going down buzzes the hand that pulled it, briefly.
    EXPECT_TRUE(run.Vibrated("right", 0.05)) << run.Report();
  }
  ASSERT_TRUE(run.UntilLog("Starting clip")) << run.log;

  // The right fist punches again and again at where the cues of a jab arrive; the left one
  // stays up in guard. A cue that a glove scores on buzzes that hand for a tenth of a second.
  const glm::vec3 rest = HeadsetProgram::Guard(platform::VrHand::Right);
  run.Send({{"jabs", "right"},
            {"from", Rh(rest)},
            {"to", Rh(rest + glm::vec3(-0.05f, 0.05f, 0.4f))},
            {"frames", 16}});
  ASSERT_TRUE(run.UntilVibration("right", 0.1)) << run.log << run.Report();
  run.Send({{"jabs", "right"}, {"on", false}});

  // The system's menu takes the controllers: the class pauses, and stays paused until Back.
  run.Send({{"state", "visible"}});
  ASSERT_TRUE(run.UntilLog("Input Focus Lost")) << run.log;
  ASSERT_TRUE(run.UntilLog("\nPause\n")) << run.log;
  run.Send({{"state", "focused"}});
  ASSERT_TRUE(run.UntilLog("Input Focus Acquired")) << run.log;
  ASSERT_TRUE(run.AfterFrames(30));
  EXPECT_EQ(run.log.find("Unpause"), std::string::npos) << run.log;
  run.Send({{"press", "left"}, {"path", "input/menu/click"}, {"value", true}});
  run.Send({{"wait", 6}});
  run.Send({{"press", "left"}, {"path", "input/menu/click"}, {"value", false}});
  ASSERT_TRUE(run.UntilLog("Unpause")) << run.log;
  ASSERT_TRUE(run.AfterFrames(30)) << run.log;

  run.Send({{ending, true}});
  EXPECT_EQ(run.Exit(), 0) << run.log;
  std::smatch points;
  ASSERT_TRUE(
      std::regex_search(run.log, points, std::regex("Unfinished result of .*: (\\d+) points")))
      << run.log;
  EXPECT_GT(std::stoi(points[1]), 0) << run.log;
  const auto results = SavedResults(run.Home());
  ASSERT_FALSE(results.empty());
  EXPECT_FALSE(results.back()["completed"].get<bool>());
  EXPECT_EQ(results.back()["kordo"]["score"].get<int>(), std::stoi(points[1]));

  EXPECT_EQ(run.Report().find("refused"), std::string::npos) << run.Report();
  EXPECT_EQ(run.ValidationMessages(), "");
}

TEST_F(HeadsetProgram, AClassIsPlayedPausedAndKeptWhenTheRuntimeAsksTheGameToEnd) {
  PlayAClassAndEndIt(ClickPathIntoAClass(), "exit");
}

// The same class with the runtime going away under it; a second long run, so a soak.
using HeadsetClassSoak = HeadsetProgram;

TEST_F(HeadsetClassSoak, AClassIsPlayedPausedAndKeptWhenTheRuntimeGoesAway) {
  PlayAClassAndEndIt(ClickPathIntoAClass(), "lose");
}

// Cues move in steps of the display's own frame time, whatever rate the headset runs at.
TEST_F(HeadsetProgram, TheFixedStepFollowsTheDisplaysRate) {
  for (const auto& [hertz, step] : {std::pair{72, "13.89 ms, 72 Hz"}, {120, "8.33 ms, 120 Hz"}}) {
    SCOPED_TRACE(hertz);
    Headset run({{"refreshRate", hertz}, {"eyeSize", {128, 141}}});
    ASSERT_TRUE(run.UntilReport("state FOCUSED")) << run.Report();
    EXPECT_TRUE(run.UntilLog(std::string("The fixed step follows the headset's display: ") + step))
        << run.log;
    run.Send({{"exit", true}});
    EXPECT_EQ(run.Exit(), 0) << run.log;
  }
}

platform::Image Picture(const std::filesystem::path& file) {
  const auto bytes = platform::ReadFile(file).ValueOr("");
  auto decoded =
      platform::DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  EXPECT_TRUE(decoded) << file << ": " << decoded.error;
  return decoded.image;
}

/// The horizontal shift s, in pixels, that best lays `b` over `a` in the rows from `top` to
/// `bottom` (fractions of the height): a(x) looks like b(x + s).
int BestShift(const platform::Image& a, const platform::Image& b, float top, float bottom) {
  const auto grey = [](const platform::Image& image, int x, int y) {
    const auto* p = image.Pixel(x, y);
    return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
  };
  const int limit = a.width / 4;
  int best = 0;
  float bestCost = 1e30f;
  for (int s = -limit; s <= limit; ++s) {
    float cost = 0;
    int count = 0;
    for (int y = static_cast<int>(top * a.height); y < static_cast<int>(bottom * a.height);
         y += 2) {
      for (int x = std::max(0, -s); x < std::min(a.width, a.width - s); x += 2) {
        cost += std::abs(grey(a, x, y) - grey(b, x + s, y));
        ++count;
      }
    }
    if (count > 0 && cost / count < bestCost) {
      bestCost = cost / count;
      best = s;
    }
  }
  return best;
}

// What each eye saw, as the runtime got the pictures; then the runtime asks the game to end.
TEST_F(HeadsetProgram, TheEyesSeeTheWorldFromTheirOwnPlaceAndTheGameEndsOnRequest) {
  // Eyes far apart make the near floor's shift between them plain.
  Headset run({{"eyeDistance", 0.2}, {"eyeSize", {480, 528}}});
  ASSERT_TRUE(run.UntilLog("Disable setup manager")) << run.log;
  ASSERT_TRUE(run.UntilReport("state FOCUSED")) << run.Report();
  ASSERT_TRUE(run.AfterFrames(kSettleFrames));
  const std::string ahead = run.File("ahead").string();
  run.Send({{"dump", ahead}});
  ASSERT_TRUE(run.UntilReport("dumped " + ahead)) << run.Report();
  run.Send({{"head", {0, 1.7, 0}}, {"yaw", 8}});
  run.Send({{"wait", 3}});
  const std::string turned = run.File("turned").string();
  run.Send({{"dump", turned}});
  ASSERT_TRUE(run.UntilReport("dumped " + turned)) << run.Report();

  run.Send({{"exit", true}});
  EXPECT_EQ(run.Exit(), 0) << run.log;
  EXPECT_NE(run.Report().find("state EXITING"), std::string::npos) << run.Report();
  EXPECT_NE(run.Report().find("instance destroyed"), std::string::npos) << run.Report();
  EXPECT_EQ(run.Report().find("refused"), std::string::npos) << run.Report();
  EXPECT_EQ(run.ValidationMessages(), "");

  const auto left = Picture(ahead + "-left.png");
  const auto right = Picture(ahead + "-right.png");
  const auto leftTurned = Picture(turned + "-left.png");
  ASSERT_FALSE(left.Empty() || right.Empty() || leftTurned.Empty());
  // The runtime's frusta lean outwards (0.9 and 0.75 radians), so what lies far off shows about
  // 15% of the width further right in the left eye than in the right one; the menu, 2 m ahead,
  // some 20 pixels further still with these eyes.
  const int menu = BestShift(left, right, 0.35f, 0.65f);
  EXPECT_LT(menu, -0.15 * left.width - 8);
  EXPECT_GT(menu, -0.15 * left.width - 50);
  // Turning the head right moves what is seen to the left, about 8 degrees' worth.
  const int turn = BestShift(left, leftTurned, 0.05f, 0.6f);
  EXPECT_NEAR(turn, -0.064 * left.width, 0.03 * left.width);
}

}  // namespace
}  // namespace kordo
