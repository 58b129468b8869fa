#include "rhythm/scoring/history_recorder.h"

#include "engine/core/game_object.h"

HistoryRecorder* HistoryRecorder::For(const Vorta::ControllerMotionTracker& tracker) {
  // The recorder sits still in the tracking space, often beside the glove's holder rather than
  // below it: look through the whole rig.
  auto& root = const_cast<engine::Transform&>(tracker.transform).Root();
  for (auto* recorder : root.gameObject.GetComponentsInChildren<HistoryRecorder>(true)) {
    if (recorder->_moveTracker.Get() == &tracker) return recorder;
  }
  return nullptr;
}

void HistoryRecorder::Update() {
  auto* tracker = _moveTracker.Get();
  if (tracker && tracker->IsActiveAndEnabled()) {
    _positionHistory.Add(tracker->transform.Position() - transform.Position());
  }
}
