/*
 * Checks how a comma-separated setting is split into debug scene names, and which name is reported
 * when one of them is not a known scene.
 */
#include "scenes/debug/debug_scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zentri::Robot {
namespace {

TEST(DebugSceneSetting, NamesOneSceneOrSeveralAndTheFirstUnknownIsPointedOut) {
  const struct {
    const char* value;
    std::vector<std::string> scenes;
    const char* unknown;
  } cases[] = {
      {"", {}, ""},
      {"DebugTools", {"DebugTools"}, ""},
      {"DebugTools, DebugMotion,DebugTests", {"DebugTools", "DebugMotion", "DebugTests"}, ""},
      {"DebugCamera,,DebugInput,", {"DebugCamera", "DebugInput"}, ""},
      {"DebugTools,Nonsense,Other", {"DebugTools", "Nonsense", "Other"}, "Nonsense"},
      {"debugtools", {"debugtools"}, "debugtools"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DebugSceneList(c.value), c.scenes) << c.value;
    // An unknown name stays in the parsed list and is only reported here. Matching is
    // case-sensitive, so "debugtools" is its own first unknown.
    EXPECT_EQ(UnknownDebugScene(c.value), c.unknown) << c.value;
  }
}

}  // namespace
}  // namespace Zentri::Robot
