// The results of a survival run: its score, calories, the time survived and its highest streak,
// and a hit-rate gauge for each group of moves, all of the profile's last stored result.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Zentri::Profiles {
class KordoUser;
}

namespace Zentri::Kordo::UI {

class MoveStatsView;

class PostSurvivalStatsView : public engine::Component {
 public:
  engine::Ref<engine::Text> _ScoreLabel;
  engine::Ref<engine::Text> _CaloriesLabel;
  engine::Ref<engine::Text> _TimeLabel;
  /// Shows the highest streak of the run, and is captioned so.
  engine::Ref<engine::Text> _PreviousHighScoreLabel;
  /// The signed-in user, taken when the panel is filled.
  Profiles::KordoUser* _user = nullptr;
  /// The figures and gauges; hidden while there is no run to show.
  engine::Ref<engine::GameObject> figures;
  /// Says why nothing is shown.
  engine::Ref<engine::Text> emptyText;
  std::vector<engine::Ref<MoveStatsView>> _moveStatsViews;

  /// Fills the panel from the last stored result; the empty message instead when there is none.
  void Init();

  void OnEnable() override { Init(); }
};

}  // namespace Zentri::Kordo::UI
