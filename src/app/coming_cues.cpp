/*
 * Takes the live cue lists of both factories and turns the jabs, hooks and uppercuts still in
 * flight into straight-line predictions: a point, a velocity and a time. Nothing is kept between
 * calls, so a result describes only the moment it was asked for. Points and velocities come out in
 * the space the caller passes, so they match hand poses only if those use the same space.
 */
#include "app/coming_cues.h"

#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "vr/rig/kordo_camera_rig.h"

namespace kordo {

using Zentri::Body::Move;
using Zentri::Body::Side;
using Zentri::Kordo::CueHand;
using Zentri::Kordo::MoveCueControllerBase;
using Zentri::MusicActions::MoveType;

std::vector<Zentri::DesktopBody::Coming> ComingCues(const engine::Transform* space) {
  std::vector<engine::Ref<MoveCueControllerBase>> flying;
  if (auto* factory = *Zentri::Kordo::MoveCueFactoryKordo::instance) {
    flying = factory->_activeMoveCues;
  }
  if (auto* legacy = *Zentri::MoveCueFactory::instance) {
    flying.insert(flying.end(), legacy->_activeMoveCues.begin(), legacy->_activeMoveCues.end());
  }
  std::vector<Zentri::DesktopBody::Coming> coming;
  for (const auto& ref : flying) {
    const auto* cue = ref.Get();
    // The speed divides the time left further down, so a cue without forward speed is dropped
    // here, even a paused one.
    if (!cue || cue->triggered || cue->_speedNormalized <= 0) continue;
    // Past the reach plane a cue is still in flight, and a late punch may still meet it.
    if (cue->_movePhase != MoveCueControllerBase::MovePhase::Approach &&
        cue->_movePhase != MoveCueControllerBase::MovePhase::Halfway &&
        cue->_movePhase != MoveCueControllerBase::MovePhase::PlayerReach) {
      continue;
    }
    const auto type = cue->moveAction.moveType;
    Move move = Move::Jab;
    if (type == MoveType::Boxing_Hook) {
      move = Move::Hook;
    } else if (type == MoveType::Boxing_UpperCut) {
      move = Move::Uppercut;
    } else if (type != MoveType::Boxing_Jab) {
      continue;
    }
    // Where the cue will be on its beat, its lane's point on the reach plane, and a second
    // later along its flight.
    const auto* parent = cue->transform.Parent();
    // Cue positions are local to their parent; without one they already count as world positions.
    const auto tracked = [&](glm::vec3 local) {
      const glm::vec3 world = parent ? parent->TransformPoint(local) : local;
      return space ? space->InverseTransformPoint(world) : world;
    };
    const glm::vec3 local{cue->SpawnPosition.x, cue->SpawnPosition.y, cue->PlayerReach};
    // Speed is the share of the path flown per second: from z 10 to a reach of 0 at 0.5, this
    // gives -5 a second. At distance 0.75, 0.5 seconds remain; beyond 1 the time turns negative.
    const float perSecond = (cue->PlayerReach - cue->SpawnPosition.z) * cue->_speedNormalized;
    const glm::vec3 point = tracked(local);
    const bool waiting = cue->_paused;
    // Velocity is the difference of two converted points, so the spaces' rotation and scale apply
    // while their offsets cancel out.
    coming.push_back(
        {.move = move,
         .side = cue->hand == CueHand::Left ? Side::Left : Side::Right,
         .point = waiting ? tracked(cue->transform.LocalPosition()) : point,
         .velocity = waiting ? glm::vec3(0) : tracked(local + glm::vec3(0, 0, perSecond)) - point,
         .inSeconds = waiting ? 0.0 : (1.0 - cue->_distanceNormalized) / cue->_speedNormalized,
         .waiting = waiting});
  }
  return coming;
}

const engine::Transform* TrackingSpace() {
  auto* rig = *Vorta::KordoCameraRig::instance;
  // A null result makes ComingCues answer in world space.
  return rig && rig->hmd ? rig->hmd->transform.Parent() : nullptr;
}

bool GlovesOut() {
  auto* rig = *Vorta::KordoCameraRig::instance;
  return rig && rig->controllerState() == Vorta::KordoCameraRig::ControllerState::showGloves;
}

}  // namespace kordo
