// kordo-rooms: runs the room service that games point at with the setting roomServer, until it
// is interrupted. It logs one line when it listens and one a minute while rooms are open.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include "online/rooms/room_service_address.h"
#include "platform/log/log.h"
#include "platform/rooms/enet_link.h"
#include "platform/rooms/room_service.h"

namespace {

std::atomic<bool> stopping = false;

void Stop(int) {
  stopping = true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Runs the room service for multiplayer classes."};
  std::string listen = "0.0.0.0:5055";
  std::string appId = Zentri::Multiplayer::kDefaultRoomAppId;
  app.add_option("--listen", listen, "ADDRESS:PORT to listen on (port 0: any free one)");
  app.add_option("--app-id", appId, "the application id games must connect with");
  CLI11_PARSE(app, argc, argv);

  std::string host;
  std::uint16_t port = 0;
  const bool anyPort = listen.size() > 2 && listen.ends_with(":0");
  if (anyPort) {
    host = listen.substr(0, listen.size() - 2);
  } else if (!platform::rooms::SplitAddress(listen, host, port)) {
    std::fprintf(stderr, "kordo-rooms: --listen wants ADDRESS:PORT, not %s\n", listen.c_str());
    return 2;
  }

  platform::rooms::RoomService service({appId, Zentri::Multiplayer::kRoomAppVersion, {}});
  std::string error;
  if (!service.Listen(host, port, error)) {
    std::fprintf(stderr, "kordo-rooms: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  // Tests and scripts read the port from this line.
  std::printf("listening on %s:%u\n", host.c_str(), service.Port());
  std::fflush(stdout);

  auto lastReport = std::chrono::steady_clock::now();
  while (!stopping) {
    service.Pump(5);
    if (std::chrono::steady_clock::now() - lastReport > std::chrono::minutes(1)) {
      lastReport = std::chrono::steady_clock::now();
      if (service.RoomCount() > 0) {
        platform::Log::Info("{} rooms, {} players connected", service.RoomCount(),
                            service.ConnectionCount());
      }
    }
  }
  return 0;
}
