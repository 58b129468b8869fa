// The scenes of the desktop authoring path: the gym the cues fly through, the stand-in boxer
// they fly at, and the editors' window itself (the workout panel, the song panel and their
// dialogs), worked with the mouse and keyboard.
#pragma once

#include "engine/core/scene.h"

namespace Zentri::Editors {

inline constexpr const char* kEditorRoomScene = "DarAva_WorkOutEditor";
inline constexpr const char* kEditorAvatarScene = "VevEduPlayer";
inline constexpr const char* kEditorScene = "WorkoutEditor";

void BuildEditorRoomScene(engine::Scene& scene);
void BuildEditorAvatarScene(engine::Scene& scene);
void BuildWorkoutEditorScene(engine::Scene& scene);

}  // namespace Zentri::Editors
