/*
 * Tests HttpClient against a real server on the loopback, run by a thread of the fixture. Send
 * starts a request and returns a handle; the test then calls Pump until the handle is no longer
 * pending, and completion callbacks run inside Pump on the test's own thread. The server's routes
 * each provoke one behaviour, such as a redirect, a hang or an answer over the size cap. State
 * shared with the server's threads is atomic, or is written before the answer that the test waits
 * for.
 */
#include "platform/http/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/image/png.h"
#include "platform/log/log.h"
#include "platform/threads/work_tracker.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A port on the loopback that nothing listens on.
int ClosedPort() {
  // The port is left at 0, so bind picks a free one and getsockname tells which. The socket never
  // listens and is closed again, so connecting to the port is refused.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  // The address holds the port in network byte order.
  return ntohs(address.sin_port);
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/text", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Kordo", "yes");
      // Without an X-Player header the value is empty and the body is "hello, ", which several
      // tests expect.
      response.set_content("hello, " + request.get_header_value("X-Player"), "text/plain");
    });
    server.Get("/picture.png", [](const httplib::Request&, httplib::Response& response) {
      // Two pixels of four bytes each. The alpha of 128 and the zero bytes would expose a body
      // treated as text or a lost alpha channel.
      const Image picture{.width = 2, .height = 1, .rgba = {255, 0, 0, 255, 0, 0, 255, 128}};
      const auto png = EncodePng(picture).bytes;
      response.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/text");
    });
    server.Get("/to-file", [this](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file://" + secretPath);
    });
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      received = request;
      response.set_content("ok", "text/plain");
    });
    server.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
      // Tells the test that the request has reached the server, so a cancel after this hits one
      // truly in flight.
      hangStarted = true;
      // Waits up to 1000 x 10 ms = 10 s, but leaves early once release is set. Otherwise stopping
      // the server would wait for this handler.
      for (int i = 0; i < 1000 && !release; ++i) std::this_thread::sleep_for(10ms);
      response.set_content("late", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      // This 1 MiB answer declares its length, so a client can refuse it from the header alone.
      response.set_content(std::string(1 << 20, 'x'), "text/plain");
    });
    server.Get("/stream", [](const httplib::Request&, httplib::Response& response) {
      // The same 1 MiB, as 16 chunks of 64 KiB, but with no declared length, so the cap can only
      // be noticed by counting the bytes as they arrive.
      response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string chunk(64 << 10, 'y');
        for (int i = 0; i < 16; ++i) {
          // The write fails once the client has hung up, as it does when the cap is passed.
          if (!sink.write(chunk.data(), chunk.size())) return false;
        }
        sink.done();
        return true;
      });
    });
    // One request to a connection, so that stopping never waits on an idle one.
    server.set_keep_alive_max_count(1);
    server.set_logger([this](const httplib::Request&, const httplib::Response&) { ++served; });
    // Binding comes before the thread starts, so the port is known and Url works as soon as SetUp
    // ends.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    listener = std::thread([this] { server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening for good.
    while (!server.is_running()) std::this_thread::sleep_for(1ms);

    // The process id keeps test runs at the same time from sharing, and deleting, one file.
    secretPath = ::testing::TempDir() + "kordo-http-secret-" + std::to_string(::getpid()) + ".txt";
    std::ofstream(secretPath) << "local secret";
  }

  void TearDown() override {
    // Set before stopping, so that a handler still in "/hang" returns and the join below can
    // finish.
    release = true;
    server.stop();
    listener.join();
    std::remove(secretPath.c_str());
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

  // Pumps until the request is no longer pending; fails the test instead of hanging on a fault.
  void Await(const HttpHandle& handle) {
    for (int i = 0; i < 20000 && handle.IsPending(); ++i) {
      client.Pump();
      std::this_thread::sleep_for(1ms);
    }
    // One more pump for a request that failed within Send: it is never pending, so the loop does
    // not run, yet its callback still waits for a pump.
    client.Pump();
    ASSERT_FALSE(handle.IsPending()) << "no answer in time";
  }

  httplib::Server server;
  std::thread listener;
  int port = 0;
  // Written by one thread and read by another, hence atomic.
  std::atomic<bool> release{false};
  std::atomic<bool> hangStarted{false};
  std::atomic<int> served{0};
  httplib::Request received;  // written by the server thread before it answers
  std::string secretPath;
  HttpClient client;
};

TEST_F(HttpClientTest, GetGivesStatusBodyAndHeadersAndSendsOurHeaders) {
  auto request = HttpRequest::Get(Url("/text"));
  request.headers.push_back({"X-Player", "Mika"});
  const auto handle = client.Send(request);
  // Sending does not wait for the answer: the state is still pending before the first pump.
  EXPECT_EQ(handle.State(), HttpState::Pending);
  Await(handle);
  ASSERT_EQ(handle.State(), HttpState::Done) << handle.Response().error;
  EXPECT_EQ(handle.Response().status, 200);
  EXPECT_EQ(handle.Response().body, "hello, Mika");
  // The server sent "X-Kordo"; the lookup ignores case, as header names do.
  EXPECT_EQ(handle.Response().Header("x-kordo"), "yes");
  EXPECT_TRUE(handle.Response().IsSuccess());
}

TEST_F(HttpClientTest, APictureArrivesAsBytesThatDecode) {
  const auto handle = client.Send(HttpRequest::Get(Url("/picture.png")));
  Await(handle);
  const auto decoded = DecodeImage(handle.Response().BodyBytes());
  ASSERT_TRUE(decoded) << decoded.error << handle.Response().error;
  EXPECT_EQ(decoded.image.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndErrorStatusesAreAnswers) {
  // Both requests are in flight together, so pumping for the first also moves the second.
  const auto moved = client.Send(HttpRequest::Get(Url("/moved")));
  const auto missing = client.Send(HttpRequest::Get(Url("/missing")));
  Await(moved);
  Await(missing);
  EXPECT_EQ(moved.Response().status, 200);
  EXPECT_EQ(moved.Response().body, "hello, ");
  EXPECT_EQ(moved.Response().Header("Location"), "");  // only the last answer's headers
  // A 404 is an answer and so counts as Done. Failed is kept for requests that got no usable
  // answer, which is why callers need IsSuccess as well as the state.
  ASSERT_EQ(missing.State(), HttpState::Done);
  EXPECT_EQ(missing.Response().status, 404);
  EXPECT_EQ(missing.Response().body, "no such page");
  EXPECT_FALSE(missing.Response().IsSuccess());
}

TEST_F(HttpClientTest, PostFormSendsEscapedFieldsInOrder) {
  // The values hold "+", "/", a space, a non-ASCII letter, "&", "=" and "%". Unescaped, the "&"
  // would split a field in two and the "+" would arrive as a space.
  const HttpFormFields fields = {{"api_key", "k+y/ü 1"}, {"event", R"({"a":"b & c=d%"})"}};
  const auto handle = client.Send(HttpRequest::PostForm(Url("/echo"), fields));
  Await(handle);
  ASSERT_EQ(handle.State(), HttpState::Done) << handle.Response().error;
  EXPECT_EQ(received.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(received.body, EncodeForm(fields));
  // The raw body was compared above; here the server's own decoder must get the first values back.
  EXPECT_EQ(received.get_param_value("api_key"), "k+y/ü 1");
  EXPECT_EQ(received.get_param_value("event"), R"({"a":"b & c=d%"})");
}

TEST_F(HttpClientTest, PostBodyGoesInOnePieceWithItsType) {
  const std::string json = R"({"logs":[{"message":"x"}]})";
  const auto handle = client.Send(HttpRequest::PostBody(Url("/echo"), json, "application/json"));
  Await(handle);
  ASSERT_EQ(handle.State(), HttpState::Done) << handle.Response().error;
  EXPECT_EQ(received.body, json);
  EXPECT_EQ(received.get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(received.get_header_value("Content-Length"), std::to_string(json.size()));
  // A known length excludes chunked sending. An Expect header would make the client ask for leave
  // before it sends the body, at the cost of a wait.
  EXPECT_FALSE(received.has_header("Transfer-Encoding"));
  EXPECT_FALSE(received.has_header("Expect"));
}

TEST_F(HttpClientTest, FailuresEndWithAReasonAndNoBody) {
  auto hang = HttpRequest::Get(Url("/hang"));
  // Far below the 10 s that the route can hang, so the client's timeout ends the request first.
  hang.timeout = 300ms;
  auto big = HttpRequest::Get(Url("/big"));
  // 64 << 10 is 65536, the number expected in the error text.
  big.maxResponseBytes = 64 << 10;
  auto stream = HttpRequest::Get(Url("/stream"));
  stream.maxResponseBytes = 64 << 10;
  // The table pairs each request with a part of its error. "file" addresses need ReadLocalFile,
  // and even that allows only the address asked for: a web address that redirects to a file is
  // still refused. The https case fails in the handshake, because the server speaks plain HTTP.
  const struct {
    const char* name;
    HttpRequest request;
    const char* errorPart;
  } cases[] = {
      {"server that hangs", hang, "timed out"},
      {"declared answer over the cap", big, "larger than 65536 bytes"},
      {"streamed answer over the cap", stream, "larger than 65536 bytes"},
      {"refused connection", HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort())),
       "connect"},
      {"https against a plain server",
       HttpRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/text"), "SSL"},
      {"local file not asked for", HttpRequest::Get("file://" + secretPath), "\"file\""},
      {"redirect to a local file", HttpRequest::ReadLocalFile(Url("/to-file")), "\"file\""},
      {"other schemes", HttpRequest::Get("ftp://127.0.0.1/"), "\"ftp\""},
  };
  for (const auto& c : cases) {
    const auto handle = client.Send(c.request);
    Await(handle);
    EXPECT_EQ(handle.State(), HttpState::Failed) << c.name;
    const auto& response = handle.Response();
    EXPECT_NE(response.error.find(c.errorPart), std::string::npos)
        << c.name << ": " << response.error;
    // Bytes that arrived before the failure are dropped, so a caller cannot take a cut answer for
    // a whole one.
    EXPECT_EQ(response.body, "") << c.name;
  }
  EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(HttpClientTest, ALocalFileIsReadWhenAskedFor) {
  const auto handle = client.Send(HttpRequest::ReadLocalFile("file://" + secretPath));
  Await(handle);
  ASSERT_EQ(handle.State(), HttpState::Done) << handle.Response().error;
  // A file has no HTTP status; a successful read reports 200, so IsSuccess-style checks can treat
  // it like a web answer.
  EXPECT_EQ(handle.Response().status, 200);
  EXPECT_EQ(handle.Response().body, "local secret");
}

TEST_F(HttpClientTest, RequestsThatCannotBeSentFailAtOnceQuietly) {
  std::atomic<int> errors{0};
  const auto hook = Log::AddHook([&errors](LogType type, std::string_view, std::string_view) {
    if (type == LogType::Error || type == LogType::Exception) ++errors;
  });
  // A request may carry form fields or a body, not both.
  auto both = HttpRequest::PostForm(Url("/echo"), {{"a", "b"}});
  both.body = "and a body";
  auto injected = HttpRequest::Get(Url("/text"));
  // The line break would end this header and start a second one, "X-Admin", so the value is
  // refused.
  injected.headers.push_back({"X-Player", "Mika\r\nX-Admin: yes"});
  for (const auto& request : {HttpRequest::Get(""), both, injected}) {
    int calls = 0;
    const auto handle = client.Send(request, [&calls](HttpState, const HttpResponse&) { ++calls; });
    EXPECT_EQ(handle.State(), HttpState::Failed);
    EXPECT_FALSE(handle.Response().error.empty());
    EXPECT_EQ(calls, 0);  // callbacks run from Pump only
    // The failure is known since Send, but the callback waits for this pump, so a caller never
    // gets it while still inside Send.
    client.Pump();
    EXPECT_EQ(calls, 1);
  }
  // The hook refers to the local counter, so it is removed before that goes out of scope.
  Log::RemoveHook(hook);
  EXPECT_EQ(errors, 0);
  // None of the three got as far as the server.
  EXPECT_EQ(served, 0);
}

TEST_F(HttpClientTest, CompletionRunsOnceFromPumpOnThePumpingThread) {
  std::vector<std::thread::id> calls;
  const auto first =
      client.Send(HttpRequest::Get(Url("/text")), [&](HttpState, const HttpResponse&) {
        calls.push_back(std::this_thread::get_id());
        // The exception must neither leave Pump nor keep the second request's callback from
        // running.
        throw std::runtime_error("a listener that fails");
      });
  const auto second = client.Send(HttpRequest::Get(Url("/text")),
                                  [&](HttpState state, const HttpResponse& response) {
                                    EXPECT_EQ(state, HttpState::Done);
                                    EXPECT_EQ(response.body, "hello, ");
                                    calls.push_back(std::this_thread::get_id());
                                  });
  EXPECT_EQ(client.InFlight(), 2);
  Await(first);
  Await(second);
  // A further pump, to show that finished requests are not reported again; the list below must
  // hold exactly two calls.
  client.Pump();
  EXPECT_EQ(calls, (std::vector{std::this_thread::get_id(), std::this_thread::get_id()}));
  EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(HttpClientTest, DroppingAHandleInFlightCancelsAtOnce) {
  bool called = false;
  {
    const auto handle = client.Send(HttpRequest::Get(Url("/hang")),
                                    [&called](HttpState, const HttpResponse&) { called = true; });
    // Pumps until the server is inside the handler. Dropping the handle earlier could cancel a
    // request that was never sent.
    for (int i = 0; i < 20000 && !hangStarted; ++i) {
      client.Pump();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(hangStarted);
  }
  // The handle went out of scope at the brace above, and that alone ended the request, with no
  // pump in between.
  EXPECT_EQ(client.InFlight(), 0);
  // Lets the server send its late answer; the pumps that follow give a wrongly kept callback the
  // chance to run.
  release = true;
  for (int i = 0; i < 50; ++i) client.Pump();
  EXPECT_FALSE(called);

  // A handle cancelled by hand reads as failed and can be read after.
  auto handle = client.Send(HttpRequest::Get(Url("/text")));
  handle.Cancel();
  EXPECT_EQ(handle.State(), HttpState::Failed);
  EXPECT_NE(handle.Response().error.find("cancelled"), std::string::npos);
}

TEST_F(HttpClientTest, HandlesOutliveTheirClient) {
  HttpHandle handle;
  // A handle that was never given a request reads as failed, not pending, so a loop waiting on it
  // ends.
  EXPECT_EQ(handle.State(), HttpState::Failed);
  {
    HttpClient shortLived;
    // The client is destroyed while this request hangs. The handle must then settle as failed with
    // a reason and must not depend on the client that is gone.
    handle = shortLived.Send(HttpRequest::Get(Url("/hang")));
    shortLived.Pump();
  }
  EXPECT_EQ(handle.State(), HttpState::Failed);
  EXPECT_FALSE(handle.Response().error.empty());
}

TEST(EncodeFormTest, EscapesAsFormsDo) {
  // Form rules differ from plain URL escaping: a space becomes "+", so a real "+" must become %2B,
  // and "~" is escaped while "*", "-", "." and "_" are not. Text is escaped by UTF-8 byte, so "ë"
  // gives %C3%AB. An empty value keeps its "=", as in "x=".
  const struct {
    HttpFormFields fields;
    const char* expected;
  } cases[] = {
      {{}, ""},
      {{{"a", "b"}}, "a=b"},
      {{{"a b", "c&d=e"}, {"x", ""}}, "a+b=c%26d%3De&x="},
      {{{"key", "1+1/2?#%"}}, "key=1%2B1%2F2%3F%23%25"},
      {{{"name", "Zoë-*._~"}}, "name=Zo%C3%AB-*._%7E"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeForm(c.fields), c.expected);
}

}  // namespace
}  // namespace platform
