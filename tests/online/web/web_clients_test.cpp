/*
 * Checks the JSON body built for analytics events, then runs the error logger against a real HTTP
 * server on a loopback port. The server handles posts on threads of its own and records them under
 * a mutex, while the test steps the world and polls for what has arrived. The logger tests share
 * one path: set the endpoint, log through platform::Log, step, then read the recorded reports.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "online/web/analytics_provider_amplitude.h"
#include "online/web/error_logger.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

using json = nlohmann::ordered_json;

TEST(AnalyticsBody, KeyByKey) {
  const auto text = Analytics::AmplitudeEventJson(
      "class_end", {{"score", 1200}, {"hitRate", 87.5f}, {"mode", std::string("class")}},
      {{"startedTutorial", true}}, {{"app_version", std::string("1.4.0")}}, "acc-1", "acc-1",
      "prof-1", "dev", "1767000000", 1767000123);
  const auto body = json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  // Comparing vectors checks the order of the keys as well as their names. That works because
  // ordered_json keeps insertion order, where plain nlohmann::json would sort them.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"app_version", "user_id", "device_id", "event_type", "time",
                                      "session_id", "event_properties", "user_properties"}));
  EXPECT_EQ(body["time"], "1767000123");  // text, not a number
  EXPECT_EQ(body["session_id"], "1767000000");
  EXPECT_EQ(body["event_type"], "class_end");
  // The account and profile ids join the caller's own three properties in the same object.
  EXPECT_EQ(body["event_properties"],
            json::parse(R"({"score":1200,"hitRate":87.5,"mode":"class","accountId":"acc-1",
                            "profileId":"prof-1"})"));
  EXPECT_EQ(body["user_properties"], json::parse(R"({"startedTutorial":true})"));
  // Searched in the raw text, because the parsed body no longer shows the compact spelling without
  // a space after the colon.
  EXPECT_NE(text.find("\"hitRate\":87.5"), std::string::npos);

  // An event without a payload still names who played, with empty user properties.
  const auto bare = json::parse(
      Analytics::AmplitudeEventJson("delete_profile", {}, {}, {}, "p", "a", "p", "d", "s", 1));
  EXPECT_EQ(bare["event_properties"], json::parse(R"({"accountId":"a","profileId":"p"})"));
  EXPECT_EQ(bare["user_properties"], json::object());
}

// A server on the loopback that keeps what was posted to it; `hang` holds every answer back
// until the test ends.
class WebServer {
 public:
  explicit WebServer(bool hang = false) : hang_(hang) {
    server_.Post("/errors", [this](const httplib::Request& request, httplib::Response& response) {
      {
        // Recorded before the wait below, so a test can see that a post arrived while its answer
        // is still held back. The lock must end with this scope, since the wait takes the same
        // mutex again.
        std::lock_guard lock(mutex_);
        bodies_.push_back(request.body);
        types_.push_back(request.get_header_value("Content-Type"));
      }
      std::unique_lock lock(mutex_);
      // Passes at once unless hang_ is set; then only the destructor's stopping_ lets it through.
      // The wait gives up the mutex while it blocks, so Bodies() and Types() still work during a
      // hang.
      released_.wait(lock, [this] { return !hang_ || stopping_; });
      response.status = 500;
      response.set_content("nope", "text/plain");
    });
    // One request per connection: it closes after its answer instead of keeping a worker waiting
    // for another request.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port, so runs side by side do not collide. Binding here, before the
    // thread starts, means port_ is known by the time Url() is called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters. Held handlers must be released first, because the listening thread ends
  // only after its handlers have, and join() would wait for them.
  ~WebServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/errors"; }
  // Returns a copy made under the lock, since a handler may append at the same moment.
  std::vector<std::string> Bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }
  std::vector<std::string> Types() {
    std::lock_guard lock(mutex_);
    return types_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  // Set before the thread starts and not changed afterwards, unlike stopping_, which changes under
  // the mutex.
  bool hang_;
  bool stopping_ = false;
  std::vector<std::string> bodies_;
  std::vector<std::string> types_;
};

class ErrorLoggerTest : public kordo::testing::WorldTest {
 protected:
  // The object stays inactive while the component is added, so that loggingEndpoint is in place
  // before activation.
  ErrorLogger& Logger(const std::string& endpoint) {
    auto& object = world.CreateObject("ErrorLogger");
    object.SetActive(false);
    auto& logger = object.AddComponent<ErrorLogger>();
    logger.loggingEndpoint = endpoint;
    object.SetActive(true);
    return logger;
  }

  /// Steps until the server has `count` reports; gives up after 300 frames.
  std::vector<std::string> Reports(WebServer& server, std::size_t count) {
    // The sleep gives the server real time, at least 0.6 s over 300 frames. The result can be
    // shorter than `count`, so callers assert the size before they index it.
    for (int i = 0; i < 300 && server.Bodies().size() < count; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return server.Bodies();
  }
};

TEST_F(ErrorLoggerTest, AnErrorSendsTheTwentyNewestLinesNewestFirst) {
  WebServer server;
  Logger(server.Url());
  for (int i = 0; i < 25; ++i) platform::Log::Info("line {}", i);
  platform::Log::Warning("a warning alone sends nothing");
  Step(5);
  EXPECT_TRUE(server.Bodies().empty());
  platform::Log::Error("it broke");
  const auto reports = Reports(server, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(server.Types()[0], "application/json");
  const auto report = json::parse(reports[0]);
  std::vector<std::string> keys;
  for (const auto& [key, value] : report.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"bundleId", "timeStamp", "platform", "version", "entries"}));
  EXPECT_EQ(report["platform"], "Quest");
  // Only the length is checked, because the time differs from run to run.
  EXPECT_EQ(report["timeStamp"].get<std::string>().size(), 20u);
  const auto& entries = report["entries"];
  ASSERT_EQ(entries.size(), 20u);
  EXPECT_EQ(entries[0], json::parse(R"({"logString":"it broke","stackTrace":"None",
                                        "type":"Error"})"));
  EXPECT_EQ(entries[1]["logString"], "a warning alone sends nothing");
  EXPECT_EQ(entries[1]["type"], "Warning");
  EXPECT_EQ(entries[19]["logString"], "line 7");
  // The failing answer is one ordinary line, which does not send a report of its own.
  Step(20);
  // Were the failure logged as an error, each failing answer would set off the next post without
  // end.
  EXPECT_EQ(server.Bodies().size(), 1u);
}

TEST_F(ErrorLoggerTest, WhileTheNetworkIsDownReportsWaitForTheNextError) {
  WebServer server;
  auto& constantsObject = world.CreateObject("Constants");
  auto& constants = constantsObject.AddComponent<Constants>();
  Step();
  Logger(server.Url());
  constants.SetNetworkDisconnectedFlag(true);
  // Kept but not posted while the flag is set; the report for the second error then carries both,
  // newest first.
  platform::Log::Error("first");
  Step(20);
  EXPECT_TRUE(server.Bodies().empty());
  constants.SetNetworkDisconnectedFlag(false);
  platform::Log::Error("second");
  const auto reports = Reports(server, 1);
  ASSERT_EQ(reports.size(), 1u);
  const auto entries = json::parse(reports[0])["entries"];
  EXPECT_EQ(entries[0]["logString"], "second");
  EXPECT_EQ(entries[1]["logString"], "first");
}

TEST_F(ErrorLoggerTest, AServerThatHangsOrRefusesHoldsUpNoFrame) {
  WebServer hanging(true);
  Logger(hanging.Url());
  platform::Log::Error("to a server that never answers");
  // Waits until the post has arrived, so that a request is in flight during the hundred frames
  // below.
  Reports(hanging, 1);
  const double before = world.time.unscaledTime;
  Step(100);  // each frame returns while the request waits
  EXPECT_NEAR(world.time.unscaledTime - before, 100 * world.time.fixedDeltaTime, 1e-6);

  // Nothing listens here: the refusal is one line, and the game goes on.
  Logger("http://127.0.0.1:1/errors");
  kordo::testing::LogCapture log;
  platform::Log::Error("to nobody");
  // The search text leaves out the first letter, so it matches both "Connect" and "connect".
  for (int i = 0; i < 200 && !log.Contains("onnect"); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A refusal logged as an error would make this 2 and would itself call for another report.
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);  // only the one logged above
}

TEST_F(ErrorLoggerTest, WithoutAnEndpointItListensToNothing) {
  auto& logger = Logger("");
  platform::Log::Error("kept nowhere");
  Step(3);
  // With an empty endpoint not even the store fills, so lines that could never be sent do not pile
  // up.
  EXPECT_TRUE(logger.StoredEntries().empty());
}

}  // namespace
}  // namespace Zentri
