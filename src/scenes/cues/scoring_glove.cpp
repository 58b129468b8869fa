/*
 * Fits a glove object with what it needs to score and creates a separate path recorder that is
 * handed the glove's tracker.
 */
#include "scenes/cues/scoring_glove.h"

#include "engine/core/world.h"
#include "rhythm/scoring/glove_gates.h"
#include "rhythm/scoring/history_recorder.h"
#include "rhythm/scoring/motion_vector_gate.h"

namespace Zentri::Kordo::CueScene {

void EquipScoringGlove(engine::GameObject& glove, Vorta::ControllerMotionTracker::Hand hand,
                       engine::Transform& trackingSpace) {
  glove.tag = "Glove";
  auto& tracker = glove.AddComponent<Vorta::ControllerMotionTracker>();
  tracker._hand = hand;
  glove.AddComponent<GloveHitController>();
  glove.AddComponent<MotionVectorGate>();
  // Debug views hang their arrow and trail below this recorder; as a child of the glove it would
  // swing them with the hand.
  auto& recorder = engine::CreateObject(
      hand == Vorta::ControllerMotionTracker::Hand::Left ? "PathLeft" : "PathRight",
      &trackingSpace);
  recorder.AddComponent<HistoryRecorder>()._moveTracker = tracker;
}

}  // namespace Zentri::Kordo::CueScene
