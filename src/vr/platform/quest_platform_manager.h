// A platform manager for the standalone headset without its online service: it fetches no user
// and only declares the platform ready 5 s after it starts.
#pragma once

#include "engine/core/routine.h"
#include "vr/platform/platform_manager.h"

namespace Zentri::Platform {

class QuestPlatformManager : public PlatformManager {
 public:
  void Start() override;

 private:
  engine::Routine BecomeReady();
};

}  // namespace Zentri::Platform
