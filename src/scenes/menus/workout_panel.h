// The lists of every class: "Panel_WORKOUTS", a tile for each class, and "Panel_BEST", each class
// with the player's best hit rate in every kind of move. Each is a window that scrolls a row at
// a time, with switches to hide the classes with squats and to show the endurance classes.
#pragma once

namespace engine {
class Transform;
}

namespace Zentri::Kordo::UI {
class WorkoutButtonInfoView;
class WorkoutView;
}  // namespace Zentri::Kordo::UI

namespace Kit {

inline constexpr const char* kWorkoutsPanel = "Panel_WORKOUTS";
inline constexpr const char* kBestPanel = "Panel_BEST";

Zentri::Kordo::UI::WorkoutView& BuildWorkoutList(engine::Transform* parent);
Zentri::Kordo::UI::WorkoutButtonInfoView& BuildBestList(engine::Transform* parent);

}  // namespace Kit
