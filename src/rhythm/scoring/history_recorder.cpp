#include "rhythm/scoring/history_recorder.h"

#include "engine/core/game_object.h"

HistoryRecorder* HistoryRecorder::For(const Vorta::ControllerMotionTracker& tracker) {
  const engine::Transform* root = tracker.transform.Parent();
  if (!root) root = &tracker.transform;
  for (auto* recorder : root->gameObject.GetComponentsInChildren<HistoryRecorder>(true)) {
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
