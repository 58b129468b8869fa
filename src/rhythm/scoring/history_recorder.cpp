#include "rhythm/scoring/history_recorder.h"

#include "engine/core/game_object.h"

HistoryRecorder* HistoryRecorder::For(const Vorta::ControllerMotionTracker& tracker) {
  // The glove may sit some levels below the tracking space that holds its recorder, so the
  // search widens one ancestor at a time.
  for (const engine::Transform* root = tracker.transform.Parent(); root; root = root->Parent()) {
    for (auto* recorder : root->gameObject.GetComponentsInChildren<HistoryRecorder>(true)) {
      if (recorder->_moveTracker.Get() == &tracker) return recorder;
    }
  }
  return nullptr;
}

void HistoryRecorder::Update() {
  auto* tracker = _moveTracker.Get();
  if (tracker && tracker->IsActiveAndEnabled()) {
    _positionHistory.Add(tracker->transform.Position() - transform.Position());
  }
}
