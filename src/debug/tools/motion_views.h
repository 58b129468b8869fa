// Views of a glove's motion for tuning punches: how fast it moves against the speeds that
// count, how much it moves and where to, and the path it took lately.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "rhythm/scoring/point_list.h"
#include "vr/input/controller_motion_tracker.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Zentri::Robot {

/// Where `speed` stands from `bottom` (0) to `top` (1), kept within them.
float SpeedOnSlider(float speed, float bottom, float top);

/// A vector as the views print it: "(0.12, -0.30, 1.00)".
std::string VectorText(glm::vec3 v);

/// A slider that shows a glove's average speed whenever its recent positions change.
class ControllerSpeedView : public engine::Component {
 public:
  /// The positions followed; they must outlive the view.
  PointList* _locationHistory = nullptr;
  engine::Ref<engine::Slider> _slider;
  float _speedAtBottom = 0;
  float _speedAtTop = 0.12f;

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowSpeed();
  engine::ListenerId listener_ = 0;
};

/// An arrow along a glove's recent motion and a line with its energy, shown only while that
/// energy is above the game's punch threshold. A `PointListView` of the same list turns the arrow.
class EnergyView : public engine::Component {
 public:
  PointList* _pointList = nullptr;
  engine::Ref<engine::Transform> _arrowTransform;
  engine::Ref<engine::Text> _infoLabel;

  /// Whether a list's energy is enough to show it.
  static bool Shows(const PointList& list, float threshold);
  void UpdateView();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::ListenerId listener_ = 0;
};

/// Keeps a tracked glove's latest positions, as many as the punch template it is compared with.
class DebugShowMoveTracker : public engine::Component {
 public:
  engine::Ref<Vorta::ControllerMotionTracker> _moveTracker;
  PointList _motionTemplate1;
  PointList _motionTemplate2;
  PointQueue _pointQueue{30};

  void Update() override;
};

}  // namespace Zentri::Robot
