// Writes a tracked controller's position, relative to the recorder, into a point queue once per
// frame. A recorder sits on the object that holds the gloves (the tracking space), one per glove;
// the punch test reads the queue of the glove's tracker as its recent path.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "rhythm/scoring/point_list.h"
#include "vr/input/controller_motion_tracker.h"

class HistoryRecorder : public engine::Component {
 public:
  engine::Ref<Vorta::ControllerMotionTracker> _moveTracker;
  PointQueue _positionHistory{30};

  /// The recorder that follows `tracker`, among the components below the tracker's parent.
  static HistoryRecorder* For(const Vorta::ControllerMotionTracker& tracker);

  void Update() override;
};
