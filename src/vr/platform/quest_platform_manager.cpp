/*
 * Sets the shared status after a fixed delay without asking any service, so this manager has no
 * path that reports a failure.
 */
#include "vr/platform/quest_platform_manager.h"

#include "platform/log/log.h"

namespace Zentri::Platform {

void QuestPlatformManager::Start() {
  StartRoutine(BecomeReady());
}

engine::Routine QuestPlatformManager::BecomeReady() {
  co_await engine::Seconds(5);
  platform::Log::Info("Setting quest platform active");
  platformStatus(PlatformStatus::ready);
}

}  // namespace Zentri::Platform
