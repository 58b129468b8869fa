// The content backend and the news feed against a web server on the loopback: what they ask
// for, what they keep, and that a server that hangs, refuses or answers rubbish changes nothing
// kept and holds up no frame.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/ui/text.h"
#include "online/web/backend_services_manager.h"
#include "online/web/news_feed_controller.h"
#include "profiles/account/account_fixture.h"

namespace Zentri {
namespace {

using Backend::BackendServicesManager;
using News::NewsFeedController;

constexpr const char* kList =
    R"({"overrides":[{"date":"DATE","overrideId":"Guard Up","altOverrideId":""}]})";

// Puts today's date in place of the four letters DATE. The list is built anew on each call, so two
// calls on either side of midnight differ.
std::string ListForToday() {
  std::string list = kList;
  list.replace(list.find("DATE"), 4, Backend::TodayText());
  return list;
}

/// How the server answers every GET.
struct Answer {
  int status = 200;
  std::string body;
  // Holds the answer back until the server is destroyed.
  bool hang = false;
};

// Records the path of each GET and gives them all the same answer. Handlers run on the server's
// threads, so paths_ and stopping_ are guarded by mutex_, while answer_ is set before the thread
// starts and only read after that.
class FetchServer {
 public:
  explicit FetchServer(Answer answer) : answer_(std::move(answer)) {
    // The pattern matches any path, so a request to a wrong address is recorded and shows up in
    // Paths() instead of ending as a 404.
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      {
        // The path is stored before the wait, which lets a test know that a request is in flight
        // although no answer has gone out.
        std::lock_guard lock(mutex_);
        paths_.push_back(request.path);
      }
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return !answer_.hang || stopping_; });
      response.status = answer_.status;
      response.set_content(answer_.body, "text/plain");
    });
    server_.set_keep_alive_max_count(1);
    // The port is chosen by the system and known before the thread starts.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Releases held handlers before stopping and joining; the listening thread could not end while
  // one of them still waited.
  ~FetchServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> Paths() {
    std::lock_guard lock(mutex_);
    return paths_;
  }

 private:
  Answer answer_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::vector<std::string> paths_;
};

class WebFetchTest : public kordo::testing::AccountWorld {
 protected:
  // The tests read the kept list from the current profile, so an account has to be open before
  // they create a backend.
  void SetUp() override {
    StartPlatform("en-EN");
    OpenAccount();
  }

  /// Steps until `done`, letting the loopback answer; gives up after 400 frames.
  void Until(const std::function<bool()>& done) {
    // Gives the loopback at least 0.8 s in all. It does not tell whether `done` ever held, so the
    // callers check the outcome themselves.
    for (int i = 0; i < 400 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // The address is set while the object is inactive, so the component does not become active
  // without it.
  BackendServicesManager& Backend(const std::string& url) {
    auto& object = world.CreateObject("Backend");
    object.SetActive(false);
    auto& backend = object.AddComponent<BackendServicesManager>();
    backend.baseUrl = url;
    object.SetActive(true);
    return backend;
  }

  NewsFeedController& News(const std::string& url) {
    auto& object = world.CreateObject("News");
    object.SetActive(false);
    auto& news = object.AddComponent<NewsFeedController>();
    news.url = url;
    // The text field lives on an object of its own and, like the address, is assigned before
    // activation.
    news.newsTextField =
        engine::Ref<engine::Text>(world.CreateObject("NewsText").AddComponent<engine::Text>());
    object.SetActive(true);
    return news;
  }
};

TEST_F(WebFetchTest, TheBackendsListIsKeptAndABadAnswerLeavesTheKeptOne) {
  {
    FetchServer good({200, ListForToday()});
    auto& backend = Backend(good.Url());
    Until([&backend] { return backend.codRecieved; });
    // Comparing the whole vector also shows that the list was asked for just once.
    EXPECT_EQ(good.Paths(),
              (std::vector<std::string>{"/api/content/1/cotd/" + Backend::TodayText()}));
    EXPECT_EQ(backend.GetClassOfTheDay(Backend::TodayText()), "Guard Up");
    Step(2);
    EXPECT_EQ(manager->CurrentProfile()->GetCODJSON(), ListForToday());
  }
  struct Case {
    const char* what;
    Answer answer;
  };
  // The first body is not JSON, the second is JSON with a number where the list belongs, and the
  // third is a valid list under a failing status.
  const Case cases[] = {{"rubbish", {200, "<html>busy</html>"}},
                        {"a list that is no list", {200, R"({"overrides":7})"}},
                        {"a refusal", {503, ListForToday()}}};
  for (const auto& [what, answer] : cases) {
    FetchServer bad(answer);
    auto& backend = Backend(bad.Url());
    // codRecieved does not mean that this server's answer was good: here it turns true with the
    // list that the first backend left in the profile.
    Until([&backend] { return backend.codRecieved; });
    EXPECT_TRUE(backend.codRecieved) << what;
    EXPECT_EQ(backend.GetClassOfTheDay(Backend::TodayText()), "Guard Up") << what;
    EXPECT_EQ(manager->CurrentProfile()->GetCODJSON(), ListForToday()) << what;
  }
}

TEST_F(WebFetchTest, NewsIsShownKeptAndNewOnlyWhenItChanged) {
  {
    FetchServer server({200, "The ring opens at six."});
    // The added slash must not double up in the request, which is still /api/news. The servers
    // further down are given without one.
    auto& news = News(server.Url() + "/");
    Until([&news] { return news.newsTextField->GetText().find("six") != std::string::npos; });
    EXPECT_EQ(server.Paths(), (std::vector<std::string>{"/api/news"}));
    EXPECT_TRUE(news.isNew);
    EXPECT_EQ(news.kordoNews.newsText, "The ring opens at six.");
  }
  {
    FetchServer same({200, "The ring opens at six."});
    auto& news = News(same.Url());
    // The text would look the same whether it came from the server or from the device, so this
    // waits for the request itself and then leaves 20 frames for the answer to be handled.
    Until([&same] { return !same.Paths().empty(); });
    Step(20);
    EXPECT_FALSE(news.isNew);
  }
  // A failed fetch shows the news kept on the device.
  FetchServer refusing({500, "down"});
  auto& news = News(refusing.Url());
  // The body "down" came with status 500, so it must reach neither the text field nor the kept
  // news.
  Until([&news] { return news.newsTextField->GetText().find("six") != std::string::npos; });
  EXPECT_FALSE(news.isNew);
  EXPECT_EQ(news.kordoNews.newsText, "The ring opens at six.");
}

TEST_F(WebFetchTest, AServerThatHangsHoldsUpNoFrameAndAnEmptyAddressAsksNothing) {
  FetchServer hanging({200, ListForToday(), true});
  auto& backend = Backend(hanging.Url());
  auto& news = News(hanging.Url());
  // One request from the backend and one from the news feed, so both are waiting when the frames
  // are counted.
  Until([&hanging] { return hanging.Paths().size() == 2; });
  const double before = world.time.unscaledTime;
  Step(100);
  EXPECT_NEAR(world.time.unscaledTime - before, 100 * world.time.fixedDeltaTime, 1e-6);
  // No answer has come and this test has kept no list before, so there is nothing to report as
  // received.
  EXPECT_FALSE(backend.codRecieved);
  EXPECT_FALSE(news.isNew);

  auto& off = News("");
  Step(5);
  // An empty address switches the component off, and the count below shows that the hanging server
  // got no third request.
  EXPECT_FALSE(off.IsEnabled());
  EXPECT_EQ(hanging.Paths().size(), 2u);
}

}  // namespace
}  // namespace Zentri
