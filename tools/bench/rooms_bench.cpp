// One room service with 100 rooms of 6 players, each publishing its score four times a second:
// how late a score reaches the others of its room (99th percentile) and how much of one core
// the service takes. The service runs on a thread of its own; the players on this one.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/rooms/room_client.h"
#include "platform/rooms/room_service.h"

namespace {

using namespace platform::rooms;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 100;
constexpr int kPlayers = 6;
constexpr auto kPublish = std::chrono::milliseconds(250);
constexpr auto kMeasured = std::chrono::seconds(5);

// 32 bits hold about 35 minutes of microseconds; the three waits of some 30 s at most and the 5 s
// measured stay far below that.
std::int32_t NowMicros(Clock::time_point start) {
  return static_cast<std::int32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

// Counts the calling thread alone, so it has to be called on the service's thread to leave out the
// players' work.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RoomServiceScores(benchmark::State& state) {
  RoomService service({"bench", "1.1", {}});
  std::string error;
  // Port 0 lets the system pick a free port, which Port() then gives for the clients' address.
  if (!service.Listen("127.0.0.1", 0, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto server = "127.0.0.1:" + std::to_string(service.Port());
  std::atomic<bool> running = true;
  std::atomic<bool> measuring = false;
  std::atomic<double> busy = 0;
  std::thread serviceThread([&] {
    double startedAt = 0;
    bool counting = false;
    while (running) {
      service.Pump(1);
      // Taken once, on the first turn after measuring begins, so that connecting and joining don't
      // count towards the service's share.
      if (measuring && !counting) {
        counting = true;
        startedAt = ThreadCpuSeconds();
      }
    }
    busy = ThreadCpuSeconds() - startedAt;
  });

  const auto start = Clock::now();
  // Held by pointer, because each callback keeps a reference to its client, which has to stay
  // valid while the vector grows.
  std::vector<std::unique_ptr<RoomClient>> clients;
  std::vector<std::int64_t> delays;
  for (int r = 0; r < kRooms; ++r) {
    for (int p = 0; p < kPlayers; ++p) {
      auto& client = *clients.emplace_back(std::make_unique<RoomClient>());
      const auto user = std::to_string(r) + "-" + std::to_string(p);
      client.Connect(server, {"bench", "1.1", user, user});
      client.onPropertiesChanged = [&client, &delays, &measuring, start](Actor actor) {
        const auto* room = client.Room();
        if (!measuring || actor == 0 || !room || actor == room->self) return;
        const auto* player = room->Player(actor);
        if (!player) return;
        // Sender and receiver count from the same `start`, so the difference is the delay: stamped
        // 1,200,000 and read at 1,203,500 gives 3,500 microseconds.
        if (const auto it = player->properties.find("t"); it != player->properties.end()) {
          delays.push_back(NowMicros(start) - std::get<std::int32_t>(it->second));
        }
      };
    }
  }
  auto pumpAll = [&] {
    for (auto& client : clients) client->Service();
  };
  auto until = [&](auto condition) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!condition() && Clock::now() < deadline) pumpAll();
  };
  until([&] {
    return std::ranges::all_of(
        clients, [](auto& c) { return c->State() == RoomClientState::ConnectedToMaster; });
  });
  for (int r = 0; r < kRooms; ++r) {
    clients[r * kPlayers]->CreateRoom({"room" + std::to_string(r), kPlayers, 120000, 0, {}, {}});
  }
  // The others can join only a room that exists, so its creator (clients 0, 6, 12 and so on) has
  // to be in first.
  until([&] {
    for (int r = 0; r < kRooms; ++r) {
      if (clients[r * kPlayers]->State() != RoomClientState::Joined) return false;
    }
    return true;
  });
  for (int i = 0; i < kRooms * kPlayers; ++i) {
    if (i % kPlayers) clients[i]->JoinRoom("room" + std::to_string(i / kPlayers));
  }
  until([&] {
    return std::ranges::all_of(clients, [](auto& c) {
      return c->Room() && c->Room()->players.size() == static_cast<std::size_t>(kPlayers);
    });
  });

  for (auto _ : state) {
    measuring = true;
    const auto measuredFrom = Clock::now();
    std::vector<Clock::time_point> next(clients.size());
    for (std::size_t i = 0; i < clients.size(); ++i) {
      // Spreads the first publishes over one period: client 300 of 600 starts at 125 ms. The
      // multiplication comes first because these are whole milliseconds, and 250 / 600 would be 0.
      next[i] = measuredFrom + kPublish * static_cast<int>(i) / static_cast<int>(clients.size());
    }
    while (Clock::now() - measuredFrom < kMeasured) {
      for (std::size_t i = 0; i < clients.size(); ++i) {
        if (Clock::now() >= next[i]) {
          // Counted from the time it was due, not from now, so that a slow pass doesn't lower the
          // rate.
          next[i] += kPublish;
          clients[i]->SetPlayerProperties(
              {{"s", static_cast<std::int32_t>(i)}, {"t", NowMicros(start)}});
        }
        clients[i]->Service();
      }
    }
    measuring = false;
  }
  running = false;
  // The thread uses this function's locals and writes busy as it ends, so it is joined before busy
  // is read.
  serviceThread.join();
  std::ranges::sort(delays);
  // Of 60,000 sorted delays this takes index 59,400, then turns microseconds into milliseconds.
  const auto p99 = delays.empty() ? 0.0 : delays[delays.size() * 99 / 100] / 1000.0;
  state.counters["p99_ms"] = p99;
  state.counters["scores"] = static_cast<double>(delays.size());
  state.counters["core_share"] = busy / std::chrono::duration<double>(kMeasured).count();
}

// Held to one iteration: core_share divides by a single kMeasured, and the service thread starts
// its count only once.
BENCHMARK(BM_RoomServiceScores)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
