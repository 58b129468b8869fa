#include "app/drive/boxer.h"

#include <algorithm>
#include <cmath>

#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "vr/pause/global_pause_controller.h"

namespace kordo {

using Zentri::Body::Action;
using Zentri::Body::Manner;
using Zentri::Body::Move;
using Zentri::Body::Rest;
using Zentri::Body::Side;
using Zentri::Kordo::CueHand;
using Zentri::Kordo::MoveCueControllerBase;
using Zentri::MusicActions::MoveType;

namespace {

// An answer is renewed when the cue's arrival moves by more than this (a pause, a restart).
constexpr double kArrivalSlack = 0.05;
// A cue that waits in front of the player is punched this soon, and again after a while if the
// punch did not count.
constexpr double kWaitingLead = 0.4;
constexpr double kWaitingRetry = 1.2;

// The edge boxer: a little late, slower, and landing well off the cue's centre.
constexpr double kEdgeLate = 0.02;
constexpr float kEdgeSpeed = 0.8f;
constexpr float kEdgeOffset = 0.13f;
constexpr float kEdgeLeanShort = 0.07f;

std::optional<Move> MoveOf(MoveType type, CueHand hand) {
  switch (type) {
    case MoveType::Boxing_Jab:
      return Move::Jab;
    case MoveType::Boxing_Hook:
      return Move::Hook;
    case MoveType::Boxing_UpperCut:
      return Move::Uppercut;
    case MoveType::Boxing_Block:
      return Move::Block;
    case MoveType::Boxing_Dodge:
      return hand == CueHand::Left ? Move::DodgeLeft : Move::DodgeRight;
    case MoveType::Boxing_Squat:
      return Move::Squat;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<BoxerStyle> ParseBoxerStyle(std::string_view name) {
  if (name == "idle") return BoxerStyle::Idle;
  if (name == "clean") return BoxerStyle::Clean;
  if (name == "edge") return BoxerStyle::Edge;
  if (name == "wrong-hand") return BoxerStyle::WrongHand;
  return std::nullopt;
}

Boxer::Boxer(float eyeHeight) : body_(eyeHeight, Rest::Relaxed) {}

void Boxer::SetStyle(BoxerStyle style, double now) {
  style_ = style;
  body_.SetRest(style == BoxerStyle::Idle ? Rest::Relaxed : Rest::Guard, now);
}

Zentri::Body::BodyPose Boxer::Update(double now, const engine::Transform* space) {
  body_.Forget(now - 1);
  // Answers of cues that have left the flight are done with.
  std::erase_if(answers_, [](const struct Answer& a) {
    auto* cue = a.cue.Get();
    return !cue || !cue->gameObject.ActiveInHierarchy() ||
           cue->_movePhase == MoveCueControllerBase::MovePhase::Destroy;
  });
  // The cues in flight, whichever factory sent them.
  auto& flying = flying_;
  flying.clear();
  if (auto* factory = *Zentri::Kordo::MoveCueFactoryKordo::instance) {
    flying.assign(factory->_activeMoveCues.begin(), factory->_activeMoveCues.end());
  }
  if (auto* legacy = *Zentri::MoveCueFactory::instance) {
    flying.insert(flying.end(), legacy->_activeMoveCues.begin(), legacy->_activeMoveCues.end());
  }
  // While the instructor is the cues' target, the player watches it box.
  glm::vec3 instructor;
  const bool watching = Zentri::Kordo::CueSession::Get().AvatarHips(instructor);
  if (style_ != BoxerStyle::Idle && !watching) {
    for (const auto& ref : flying) {
      auto* cue = ref.Get();
      if (!cue || cue->triggered) continue;
      if (cue->_paused) {
        // A cue held still in front of the player waits for its punch: throw it again.
        if (cue->_movePhase == MoveCueControllerBase::MovePhase::PlayerReach &&
            !Vorta::GlobalPauseController::IsPaused()) {
          AnswerWaiting(*cue, now, space);
        }
        continue;
      }
      if (cue->_movePhase != MoveCueControllerBase::MovePhase::Approach &&
          cue->_movePhase != MoveCueControllerBase::MovePhase::Halfway) {
        continue;
      }
      const double arrival = now + (1.0 - cue->_distanceNormalized) / cue->_speedNormalized;
      auto known = std::find_if(answers_.begin(), answers_.end(),
                                [cue](const struct Answer& a) { return a.cue.Get() == cue; });
      if (known != answers_.end()) {
        if (std::abs(known->arrival - arrival) < kArrivalSlack) continue;
        known->arrival = arrival;
      } else {
        answers_.push_back({*cue, arrival});
      }
      Answer(*cue, arrival, now, space);
    }
  }
  return body_.PoseAt(now);
}

void Boxer::AnswerWaiting(MoveCueControllerBase& cue, double now, const engine::Transform* space) {
  auto known = std::find_if(answers_.begin(), answers_.end(),
                            [&cue](const struct Answer& a) { return a.cue.Get() == &cue; });
  if (known != answers_.end() && now < known->arrival + kWaitingRetry) return;
  const double arrival = now + kWaitingLead;
  if (known != answers_.end()) {
    known->arrival = arrival;
  } else {
    answers_.push_back({cue, arrival});
  }
  Answer(cue, arrival, now, space);
}

void Boxer::Answer(MoveCueControllerBase& cue, double arrival, double now,
                   const engine::Transform* space) {
  const auto move = MoveOf(cue.moveAction.moveType, cue.hand);
  if (!move) return;
  // Where the cue will be on its beat: its lane's point on the reach plane.
  const glm::vec3 local{cue.SpawnPosition.x, cue.SpawnPosition.y, cue.PlayerReach};
  const auto* parent = cue.transform.Parent();
  glm::vec3 point = parent ? parent->TransformPoint(local) : local;
  if (space) point = space->InverseTransformPoint(point);

  Action action{.move = *move};
  if (action.IsPunch()) {
    action.side = cue.hand == CueHand::Left ? Side::Left : Side::Right;
    if (style_ == BoxerStyle::WrongHand) {
      action.side = action.side == Side::Left ? Side::Right : Side::Left;
    }
  }
  Manner manner;
  double mark = arrival;
  if (action.MovesHead()) {
    point.z = 0;  // the head stays over the feet; the cue's volume sweeps over it
  }
  if (style_ == BoxerStyle::Edge) {
    mark += kEdgeLate;
    manner.speed = kEdgeSpeed;
    if (action.IsPunch()) {
      // Off the centre towards the punching hand's outside and a little high.
      manner.offset = {action.side == Side::Left ? -kEdgeOffset : kEdgeOffset, 0.04f, 0};
    } else if (action.MovesHead()) {
      // A dodge that leans less far, a squat that sinks less deep.
      manner.offset = action.move == Move::Squat
                          ? glm::vec3(0, kEdgeLeanShort, 0)
                          : glm::vec3(point.x < 0 ? kEdgeLeanShort : -kEdgeLeanShort, 0, 0);
    }
  }
  body_.Perform(action, mark, now, point, manner);
  ++answered_;
}

}  // namespace kordo
