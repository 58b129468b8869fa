/*
 * Goes from command line to exit code: options, then the settings file, then the --set values laid
 * over it, and only then the host, which is stepped until it reports the end. Exit code 2 stands
 * for a failure in the options or settings, 1 for a host or first scene that did not open.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/options.h"
#include "app/settings.h"
#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "scenes/scene_list.h"

int main(int argc, char** argv) {
  const auto parsed = kordo::ParseOptions(argc, argv, "kordo", kordo::KnownSets(), false);
  if (!parsed.options) return kordo::PrintParseMessage(parsed);
  const auto& options = *parsed.options;

  std::string error;
  auto settings = kordo::LoadSettings(options.home, error);
  if (!settings) {
    std::fprintf(stderr, "kordo: %s\n", error.c_str());
    return 2;
  }
  std::vector<std::string> switches;
  if (!kordo::ApplySets(options.sets, *settings, switches, error)) {
    std::fprintf(stderr, "kordo: %s\n", error.c_str());
    return 2;
  }
  Zentri::Constants::SetSwitchOverrides(switches);
  Zentri::RegisterScenes();

  auto host = kordo::GameHost::Open(
      {.home = options.home, .display = options.display, .settings = *settings}, error);
  if (!host) {
    std::fprintf(stderr, "kordo: %s\n", error.c_str());
    return 1;
  }
  if (!host->World().LoadSceneAsync(Zentri::kFirstScene)) {
    platform::Log::Error("The first scene {} is missing", Zentri::kFirstScene);
    return 1;
  }
  while (host->Step()) {
  }
  // The host's destructor calls this again, which then returns at once.
  host->Shutdown();
  return 0;
}
