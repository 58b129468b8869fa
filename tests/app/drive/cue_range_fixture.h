// A world on the virtual clock with what the player meets in a class: the real rig with its
// gloves out, driven by a scripted headset at a chosen frame rate, the game's cue factory and
// templates, and a session that adds up what the cues award. Tests throw cues at the player and
// let a body answer them through the headset's poses alone. A range may also draw its frames at
// a slower rate than its fixed step, as the window does on a slow machine: the cues still move
// in fixed steps, while the poses and the punch history change once a drawn frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/constants/constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/vr/scripted_runtime.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "scenes/cues/cue_templates.h"
#include "scenes/rig/camera_rig_template.h"
#include "support/world_fixture.h"
#include "vr/input/body/simulated_body.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/platform/vr_host.h"
#include "vr/pointer/cp_ui_input_module.h"
#include "vr/rig/kordo_camera_rig.h"

namespace kordo::testing {

using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;
using CueEvent = Zentri::Kordo::MoveCueControllerBase::MoveCueEvent;

/// Counts what the cues award, for a player of a given height.
class TallySession : public Zentri::Kordo::CueSession {
 public:
  float height = 1.66f;
  int points = 0;
  void AddScore(int p) override { points += p; }
  float PlayerHeight() const override { return height; }
};

class CueRange {
 public:
  struct Tally {
    int spawned = 0;
    int hit = 0;
    int missed = 0;
    int punchesHit = 0;
    int points = 0;
  };

  /// `fps` is the headset's rate and the fixed step's; `drawnFps`, when set, the rate at which
  /// frames are drawn and poses read.
  CueRange(double fps, float height, double drawnFps = 0)
      : frameSeconds_(drawnFps > 0 ? 1.0 / drawnFps : 1.0 / fps),
        runtime_(
            platform::ScriptedRuntime::Config{.refreshRate = static_cast<float>(fps),
                                              .eyeHeight = Zentri::Body::EyeHeightFor(height)}),
        world_(std::make_unique<engine::World>(
            engine::World::Config{.clock = &clock_, .fixedDeltaTime = 1.0 / fps})) {
    session_.height = height;
    Zentri::Kordo::CueSession::current = &session_;
    world_->GetService<Vorta::VrHost>().SetRuntime(&runtime_);
    engine::CreateObject("Input").AddComponent<Vorta::InputController>();
    engine::CreateObject("Oculus").AddComponent<Vorta::InputOculus>();
    engine::CreateObject("EventSystem").AddComponent<Vorta::CPUIInputModule>();
    engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
    rig_ = world_->Instantiate(&Zentri::BuildCameraRig).GetComponent<Vorta::KordoCameraRig>();
    Zentri::Kordo::CueScene::BuildCueFactory();
    Zentri::Kordo::MoveCueControllerBase::onMoveCueEvent->Add(
        [this](CueEvent e, const Zentri::MusicActions::MoveAction& action) {
          const bool punch = action.moveType == MoveType::Boxing_Jab ||
                             action.moveType == MoveType::Boxing_Hook ||
                             action.moveType == MoveType::Boxing_UpperCut;
          if (e == CueEvent::spawned) ++tally_.spawned;
          if (e == CueEvent::hit) ++tally_.hit;
          if (e == CueEvent::hit && punch) ++tally_.punchesHit;
          if (e == CueEvent::missed) ++tally_.missed;
        });
    Frames(30);  // the rig readies itself and the pools fill
    rig_->controllerState(Vorta::KordoCameraRig::ControllerState::showGloves);
    Frames(2);
  }
  ~CueRange() {
    world_->GetService<Vorta::VrHost>().SetRuntime(nullptr);
    world_.reset();
    Zentri::Kordo::CueSession::current = nullptr;
  }

  /// What moves the body: called before each frame with the game time that frame will have.
  std::function<Zentri::Body::BodyPose(double)> body;

  double Now() const { return clock_.Now(); }
  double FrameSeconds() const { return frameSeconds_; }
  const engine::Transform& TrackingSpace() const { return *rig_->hmd->transform.Parent(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      if (body) {
        const auto pose = body(Now() + FrameSeconds());
        runtime_.SetHead(pose.head);
        runtime_.SetGrip(platform::VrHand::Left, pose.hands[0]);
        runtime_.SetGrip(platform::VrHand::Right, pose.hands[1]);
      }
      runtime_.BeginFrame();
      clock_.Advance(frameSeconds_);
      world_->Frame();
      runtime_.EndFrame();
    }
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds / FrameSeconds() + 0.5)); }

  /// Spawns one cue now; it reaches the player 2 s later, on its beat.
  double Spawn(MoveType type, MoveChannel channel) {
    (*Zentri::Kordo::MoveCueFactoryKordo::instance)->Spawn({type, channel});
    return Now() + 2.0;
  }

  /// Every kind of cue, for either hand and both heights, one after another `gap` seconds
  /// apart; then runs until the last has passed.
  Tally Class(double gap = 0.7) {
    const std::pair<MoveType, MoveChannel> cues[] = {
        {MoveType::Boxing_Jab, MoveChannel::Kordo_Front},
        {MoveType::Boxing_Jab, MoveChannel::Kordo_Back_Low},
        {MoveType::Boxing_Hook, MoveChannel::Kordo_Back},
        {MoveType::Boxing_Hook, MoveChannel::Kordo_Front_Low},
        {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front},
        {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Back_Low},
        {MoveType::Boxing_Block, MoveChannel::Kordo_Center},
        {MoveType::Boxing_Dodge, MoveChannel::Kordo_Front},
        {MoveType::Boxing_Jab, MoveChannel::Kordo_Back},
        {MoveType::Boxing_Hook, MoveChannel::Kordo_Front},
        {MoveType::Boxing_Squat, MoveChannel::Kordo_Center},
        {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Back},
        {MoveType::Boxing_Dodge, MoveChannel::Kordo_Back},
        {MoveType::Boxing_Jab, MoveChannel::Kordo_Front_Low},
        {MoveType::Boxing_Hook, MoveChannel::Kordo_Back_Low},
        {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front_Low},
    };
    tally_ = {};
    session_.points = 0;
    for (const auto& [type, channel] : cues) {
      Spawn(type, channel);
      Run(gap);
    }
    Run(3.5);
    tally_.points = session_.points;
    return tally_;
  }

  /// What the cues have awarded so far.
  Tally Counts() const {
    Tally tally = tally_;
    tally.points = session_.points;
    return tally;
  }

  engine::World& World() { return *world_; }
  Vorta::KordoCameraRig& Rig() { return *rig_; }

 private:
  engine::VirtualClock clock_;
  double frameSeconds_;
  platform::ScriptedRuntime runtime_;
  TallySession session_;
  std::unique_ptr<engine::World> world_;
  Vorta::KordoCameraRig* rig_ = nullptr;
  Tally tally_;
};

}  // namespace kordo::testing
