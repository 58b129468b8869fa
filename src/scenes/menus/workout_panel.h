// The list of every class, "Panel_WORKOUTS": a tile for each class in a window that scrolls a row
// at a time, with switches to hide the classes with squats and to show the endurance classes.
#pragma once

namespace engine {
class Transform;
}

namespace Zentri::Kordo::UI {
class WorkoutView;
}

namespace Kit {

inline constexpr const char* kWorkoutsPanel = "Panel_WORKOUTS";

Zentri::Kordo::UI::WorkoutView& BuildWorkoutList(engine::Transform* parent);

}  // namespace Kit
