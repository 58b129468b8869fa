// Ending things from inside themselves: an object destroyed from its own listener, a scene
// unloaded while its routines wait and its web requests are in flight. Run under the sanitizers.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "platform/http/http_client.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::WorldTest;

class SelfDestroyer : public Component {
 public:
  static inline Static<Event<int>> announce;
  int heard = 0;
  void OnEnable() override { announce->Add(*this, &SelfDestroyer::Heard); }
  void Heard(int) {
    ++heard;
    Destroy(gameObject);
    Destroy(gameObject);  // twice is harmless
  }
};

TEST_F(WorldTest, AnObjectDestroyedFromItsOwnListenerHearsNoMore) {
  auto& first = CreateObject("a").AddComponent<SelfDestroyer>();
  Ref<SelfDestroyer> a(first), b(CreateObject("b").AddComponent<SelfDestroyer>());
  SelfDestroyer::announce->Invoke(1);
  EXPECT_EQ(a->heard, 1);
  EXPECT_EQ(b->heard, 1);
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  SelfDestroyer::announce->Invoke(2);  // the dead listeners are dropped, not called
  EXPECT_TRUE(SelfDestroyer::announce->Empty());
}

// A loopback server that answers only once told to, so requests stay in flight.
class SlowServer {
 public:
  SlowServer() {
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      while (!release_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      response.set_content("late", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening for good.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SlowServer() {
    release_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow"; }

 private:
  httplib::Server server_;
  std::atomic<bool> release_{false};
  int port_ = 0;
  std::thread thread_;
};

class Fetcher : public Component {
 public:
  static inline Static<int> finished;
  static inline Static<int> answers;
  platform::HttpClient* client = nullptr;
  std::string url;
  platform::HttpHandle request;

  void Start() override { StartRoutine(Fetch()); }
  Routine Fetch() {
    request = client->Send(platform::HttpRequest::Get(url),
                           [](platform::HttpState, const platform::HttpResponse&) { ++*answers; });
    co_await Until([this] { return !request.IsPending(); });
    ++*finished;
  }
};

TEST_F(WorldTest, ASceneUnloadedMidRequestEndsItsRoutinesAndRequests) {
  SlowServer server;
  platform::HttpClient client;
  SceneRegistry::Add("Fetching", [&](Scene&) {
    for (int i = 0; i < 3; ++i) {
      auto& fetcher = CreateObject("fetcher").AddComponent<Fetcher>();
      fetcher.client = &client;
      fetcher.url = server.Url();
    }
  });
  Scene* scene = world.LoadScene("Fetching");
  ASSERT_NE(scene, nullptr);
  for (int i = 0; i < 10; ++i) {
    client.Pump();
    Step();
  }
  EXPECT_EQ(client.InFlight(), 3);
  EXPECT_EQ(world.Routines().Count(), 3u);

  world.UnloadScene(*scene);
  Step();
  client.Pump();
  EXPECT_EQ(world.Routines().Count(), 0u);
  EXPECT_EQ(client.InFlight(), 0) << "destroying a fetcher cancels its request";
  EXPECT_EQ(*Fetcher::finished, 0);
  EXPECT_EQ(*Fetcher::answers, 0);
  EXPECT_EQ(world.FindScene("Fetching"), nullptr);
}

}  // namespace
}  // namespace engine
