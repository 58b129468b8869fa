// A world on the virtual clock with the game's cue factory, a player rig of two gloves and a
// head that tests steer along paths, and a session that writes down what the cues asked of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/scoring/glove_gates.h"
#include "rhythm/scoring/history_recorder.h"
#include "rhythm/scoring/motion_vector_gate.h"
#include "scenes/cues/cue_templates.h"
#include "support/world_fixture.h"
#include "vr/input/controller_motion_tracker.h"

namespace kordo::testing {

using Zentri::Kordo::MoveCueControllerBase;
using CueEvent = MoveCueControllerBase::MoveCueEvent;

// Keeps the arguments of the calls so that tests can compare points, texts and stances afterwards.
// The streak is a running total, and resets are counted apart from it, so a reset shows even when
// the streak was already 0.
class RecordingSession : public Zentri::Kordo::CueSession {
 public:
  int streak = 0;
  int streakResets = 0;
  std::vector<int> points;
  std::vector<std::string> bigTexts;
  std::vector<Zentri::Stance> stances;
  bool headEffects = true;

  void AddHitStreak(int hits) override { streak += hits; }
  void ResetHitStreak() override {
    streak = 0;
    ++streakResets;
  }
  void AddScore(int p) override { points.push_back(p); }
  void SetStance(Zentri::Stance stance) override { stances.push_back(stance); }
  void SetBigText(const std::string& key) override { bigTexts.push_back(key); }
  bool ShowHeadEffects() const override { return headEffects; }
};

/// Puts its object where `path` says for the game time since it started, once per fixed step.
class PathDriver : public engine::Component {
 public:
  std::function<glm::vec3(double)> path;
  void FixedUpdate() override {
    // Without a path the object rests where it was placed, which is how a test holds a glove or a
    // head still.
    if (!path) return;
    const glm::vec3 at = path(engine::Time().fixedTime);
    // Gloves and heads carry a rigidbody, so they take this branch; the transform is written
    // directly only for objects without one.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
      body->MovePosition(at);
    } else {
      transform.SetPosition(at);
    }
  }
};

class CueWorldTest : public WorldTest {
 protected:
  using Hand = Vorta::ControllerMotionTracker::Hand;

  CueWorldTest() {
    Zentri::Kordo::CueSession::current = &session;
    MoveCueControllerBase::onMoveCueEvent->Add(
        [this](CueEvent e, Zentri::MusicActions::MoveAction a) { log.push_back({e, a.moveType}); });
    factory = &Zentri::Kordo::CueScene::BuildCueFactory();
    rig = &engine::CreateObject("Rig");
    Step(20);  // the pools fill one batch per frame
  }
  // The static pointer refers to a member of this fixture. The destructor's body runs before
  // members are destroyed, so it is cleared while the session still exists.
  ~CueWorldTest() override { Zentri::Kordo::CueSession::current = nullptr; }

  engine::GameObject& Glove(Hand hand, glm::vec3 at) {
    auto& glove = engine::CreateObject(hand == Hand::Left ? "GloveL" : "GloveR", &rig->transform);
    glove.tag = "Glove";
    glove.transform.SetPosition(at);
    glove.AddComponent<engine::Rigidbody>();
    glove.AddComponent<engine::SphereCollider>().radius = 0.05f;
    auto& tracker = glove.AddComponent<Vorta::ControllerMotionTracker>();
    tracker._hand = hand;
    glove.AddComponent<GloveHitController>();
    glove.AddComponent<MotionVectorGate>();
    glove.AddComponent<PathDriver>();
    // The recorder sits on its own object beside the glove, tied to it only through _moveTracker.
    auto& recorder = engine::CreateObject("History", &rig->transform);
    recorder.AddComponent<HistoryRecorder>()._moveTracker = tracker;
    return glove;
  }

  // A head gets a body, a sphere and a path, but none of the glove's tracking, hit or gate
  // components.
  engine::GameObject& Head(glm::vec3 at) {
    auto& head = engine::CreateObject("Head", &rig->transform);
    head.tag = "MainCamera";
    head.transform.SetPosition(at);
    head.AddComponent<engine::Rigidbody>();
    head.AddComponent<engine::SphereCollider>().radius = 0.1f;
    head.AddComponent<PathDriver>();
    return head;
  }

  void Drive(engine::GameObject& object, std::function<glm::vec3(double)> path) {
    // The object must come from Glove or Head, which add the PathDriver used here. A second call
    // replaces the earlier path.
    object.GetComponent<PathDriver>()->path = std::move(path);
  }

  /// Spawns now; the cue meets the player's reach 2 s later.
  double Spawn(Zentri::MusicActions::MoveType type, Zentri::MusicActions::MoveChannel channel) {
    factory->Spawn({type, channel});
    // This is the same clock that PathDriver passes to its paths, so movements can be timed
    // against the result: a path that sets off at reach - 0.16 starts 0.16 s before the cue
    // arrives.
    return world.time.fixedTime + 2.0;
  }

  // The log grows over the whole test, so a test that plays several cues in turn must clear it
  // between them, or an earlier cue's event would answer for a later one.
  bool Saw(CueEvent e) const {
    for (const auto& entry : log) {
      if (entry.event == e) return true;
    }
    return false;
  }

  // The listener fills this with braces, so the order of the fields matters. The move's lane is
  // not kept.
  struct Entry {
    CueEvent event;
    Zentri::MusicActions::MoveType type;
  };
  RecordingSession session;
  std::vector<Entry> log;
  Zentri::Kordo::MoveCueFactoryKordo* factory = nullptr;
  engine::GameObject* rig = nullptr;
};

}  // namespace kordo::testing
