// The developers' scenes that a setting loads beside the game once the menu stands: each holds a
// few tools of one kind, and their keys are listed in the developer notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace Zentri::Robot {

/// Screenshots (F12, and the high-resolution "Capture" button), the statistics faker (F9), the
/// weight faker (F8), the console (back-quote) and a marker that flashes on every cue hit.
inline constexpr const char* kDebugToolsScene = "DebugTools";
/// The recording camera that flies around the player (1).
inline constexpr const char* kDebugCameraScene = "DebugCamera";
/// The gloves' speed, energy and recent path.
inline constexpr const char* kDebugMotionScene = "DebugMotion";
/// The controller buttons and named inputs.
inline constexpr const char* kDebugInputScene = "DebugInput";
/// The storage smoke test and the grid-mesh test.
inline constexpr const char* kDebugTestsScene = "DebugTests";

/// Every scene above, in that order.
const std::vector<std::string_view>& DebugScenes();
/// The names in a setting's value: one scene, or several with commas between them.
std::vector<std::string> DebugSceneList(std::string_view value);
/// The first name of the list that is not a debug scene; empty when all are.
std::string UnknownDebugScene(std::string_view value);

void BuildDebugToolsScene(engine::Scene& scene);
void BuildDebugCameraScene(engine::Scene& scene);
void BuildDebugMotionScene(engine::Scene& scene);
void BuildDebugInputScene(engine::Scene& scene);
void BuildDebugTestsScene(engine::Scene& scene);

}  // namespace Zentri::Robot
