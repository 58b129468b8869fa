#include <cstdio>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/options.h"
#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "scenes/scene_list.h"

namespace {

std::vector<kordo::SetHelp> KnownSets() {
  std::vector<kordo::SetHelp> known;
  for (const auto& s : Zentri::Constants::Switches()) {
    known.push_back({std::string(s.name), std::string(s.help)});
  }
  return known;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = kordo::ParseOptions(argc, argv, "kordo", KnownSets(), false);
  if (!parsed.options) {
    std::FILE* out = parsed.exitCode == 0 ? stdout : stderr;
    std::fprintf(out, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
  const auto& options = *parsed.options;

  std::vector<std::string> switches;
  for (const auto& set : options.sets) switches.push_back(set.name);
  Zentri::Constants::SetSwitchOverrides(switches);
  Zentri::RegisterScenes();

  std::string error;
  auto host = kordo::GameHost::Open({.home = options.home, .display = options.display}, error);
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
  host->Shutdown();
  return 0;
}
