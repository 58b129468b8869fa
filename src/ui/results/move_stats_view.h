// The hit-rate gauge of one group of moves (the jabs, say) over a set of stored results: a radial
// fill that grows to the share of cues hit, and the percentage beside it. Every results panel, the
// lifetime totals, the class tiles and the class of the day show their figures with it.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "music/moves/move_action.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zentri::Profiles {
struct WorkoutResultsSet;
}

namespace Zentri::Kordo::UI {

class MoveStatsView : public engine::Component {
 public:
  engine::Ref<engine::Image> _percentageImage;
  engine::Ref<engine::Text> _percentageValue;
  /// The moves this gauge groups.
  std::vector<MusicActions::MoveAction> _moves;

  /// Shows the share of this gauge's moves hit over every result of the set, growing over the
  /// scene's statistics time along its ease.
  void UpdateView(const Profiles::WorkoutResultsSet& resultsSet);
  void UpdateView(const Profiles::WorkoutResultsSet& resultsSet, float time, engine::Ease ease);
  /// Shows `hits` of `generated` cues, the fill growing over `time` seconds along `ease`; a
  /// running animation is replaced. With nothing generated the gauge stays empty and reads "-",
  /// as not applicable.
  void ShowCounts(int hits, int generated, float time, engine::Ease ease);
  /// Shows a share of 0 to 1 as the counts do: the text from the first frame, the fill growing
  /// over `time` seconds along `ease`.
  void ShowRate(float rate, float time, engine::Ease ease);
  /// Stops the animation, empties the fill and reads "0%".
  void Reset();
  /// While there is nothing to show yet: an empty fill that reads "-".
  void ShowPending();

  /// The share the gauge shows or grows to.
  float Rate() const { return rate_; }

 private:
  engine::Routine Animate(float rate, float time, engine::Ease ease);
  void Show(float fill, const std::string& text);
  void Stop();

  std::optional<engine::RoutineId> animation_;
  float rate_ = 0;
};

}  // namespace Zentri::Kordo::UI
