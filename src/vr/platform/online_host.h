// The headset platform's online service as the world's service: the app hands it the service in
// use before the first scene loads (tests hand it a local one), and it pumps that service once
// per frame before any component updates, so completions arrive on the main thread.
#pragma once

#include "engine/core/world.h"
#include "platform/user/online_service.h"

namespace Vorta {

class OnlineHost : public engine::Service {
 public:
  explicit OnlineHost(engine::World& world);
  ~OnlineHost() override;
  OnlineHost(const OnlineHost&) = delete;
  OnlineHost& operator=(const OnlineHost&) = delete;

  /// The service in use, or none; it must outlive the world or be replaced first.
  void SetService(platform::OnlineService* service) { service_ = service; }
  platform::OnlineService* Service() const { return service_; }

  /// The service of the current world, or none.
  static platform::OnlineService* Current();

 private:
  engine::World& world_;
  engine::World::SystemId system_;
  platform::OnlineService* service_ = nullptr;
};

}  // namespace Vorta
