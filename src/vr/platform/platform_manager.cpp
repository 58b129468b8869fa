/*
 * Calls the quit hook only when it is filled, since calling an empty std::function throws.
 */
#include "vr/platform/platform_manager.h"

namespace Zentri::Platform {

void PlatformManager::QuitApplication() {
  if (*quitApplication) (*quitApplication)();
}

}  // namespace Zentri::Platform
