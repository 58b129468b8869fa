// The results panel after training on the player's own music: the same figures and gauges as
// after a class, of the training result just stored, under the playlist's name.
#pragma once

#include "ui/results/post_workout_stats_view.h"

namespace Zentri::Kordo::UI {

class PostTrainingStatsView : public PostWorkoutStatsView {
 protected:
  std::optional<std::string> TitleOf(const Profiles::WorkoutResults& result) const override;
};

}  // namespace Zentri::Kordo::UI
