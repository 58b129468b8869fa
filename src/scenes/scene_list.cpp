/*
 * Ties scene names to the functions that build them. RegisterScenes hands each builder to the
 * SceneRegistry without calling it, so registering creates no scene objects by itself. Each entry
 * is a name and a callable that takes an engine::Scene&, and the names are constants except for
 * two literals.
 */
#include "scenes/scene_list.h"

#include "scenes/menus/multiplayer_panels.h"

#include "engine/core/scene.h"
#include "scenes/cues/cue_showcase.h"
#include "scenes/debug/debug_scenes.h"
#include "scenes/debug/robot_scene.h"
#include "scenes/editors/workout_editor_scene.h"
#include "scenes/future/future_scene.h"
#include "scenes/gym/gym_scene.h"
#include "scenes/lobby/locker_room_scene.h"
#include "scenes/spooky/spooky_scene.h"
#include "scenes/startup/startup_scene.h"
#include "scenes/tunnel/tunnel_scene.h"
#include "scenes/winter/winter_scene.h"

namespace Zentri {

// A new scene needs a line here as well as its builder, or the builder has no name in this list to
// be started by.
void RegisterScenes() {
  // The game starts in the scene called kFirstScene, so this entry has to stay registered under
  // that same constant.
  engine::SceneRegistry::Add(kFirstScene, BuildStartupScene);
  engine::SceneRegistry::Add(kLoaderScene, BuildLoaderScene);
  engine::SceneRegistry::Add(kLockerRoomScene, BuildLockerRoomScene);
  engine::SceneRegistry::Add(kMainScene, BuildMainScene);
  engine::SceneRegistry::Add(kMainMenuScene, BuildMainMenuScene);
  engine::SceneRegistry::Add(kNetworkingScene, BuildNetworkingScene);
  // BuildArcadeScene takes no arguments, so a lambda accepts the scene and drops it to fit the
  // signature the registry expects.
  engine::SceneRegistry::Add("ArcadeNetworking", [](engine::Scene&) { Kit::BuildArcadeScene(); });
  // The scoreboard machine has no headset: the desktop's own view shows the table.
  engine::SceneRegistry::Add("Kordo_NoHMD", [](engine::Scene&) {});
  engine::SceneRegistry::Add(kGymDayScene, BuildGymDayScene);
  engine::SceneRegistry::Add(kGymNightScene, BuildGymNightScene);
  engine::SceneRegistry::Add(kMultiplayerGymScene, BuildGymMultiplayerScene);
  engine::SceneRegistry::Add(kDarkTunnelScene, BuildDarkTunnelScene);
  engine::SceneRegistry::Add(kSpookyScene, BuildSpookyScene);
  engine::SceneRegistry::Add(kWinterScene, BuildWinterScene);
  engine::SceneRegistry::Add(kFutureScene, BuildFutureScene);
  // From here on the names and builders sit in nested namespaces and have to be qualified.
  engine::SceneRegistry::Add(Kordo::CueScene::kCueShowcaseScene,
                             Kordo::CueScene::BuildCueShowcaseScene);
  engine::SceneRegistry::Add(Editors::kEditorRoomScene, Editors::BuildEditorRoomScene);
  engine::SceneRegistry::Add(Editors::kEditorAvatarScene, Editors::BuildEditorAvatarScene);
  engine::SceneRegistry::Add(Editors::kEditorScene, Editors::BuildWorkoutEditorScene);
  engine::SceneRegistry::Add(Robot::kRobotScene, Robot::BuildRobotScene);
  engine::SceneRegistry::Add(Robot::kDebugToolsScene, Robot::BuildDebugToolsScene);
  engine::SceneRegistry::Add(Robot::kDebugCameraScene, Robot::BuildDebugCameraScene);
  engine::SceneRegistry::Add(Robot::kDebugMotionScene, Robot::BuildDebugMotionScene);
  engine::SceneRegistry::Add(Robot::kDebugInputScene, Robot::BuildDebugInputScene);
  engine::SceneRegistry::Add(Robot::kDebugTestsScene, Robot::BuildDebugTestsScene);
}

}  // namespace Zentri
