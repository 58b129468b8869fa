#include "scenes/cues/cue_templates.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "rhythm/cues/move_cue_kinds.h"
#include "rhythm/scoring/glove_gates.h"
#include "rhythm/scoring/move_cue_hit.h"
#include "rhythm/scoring/scoring_detector.h"
#include "rhythm/visuals/hint_glove.h"
#include "rhythm/visuals/move_cue_effect_controller.h"

namespace Zentri::Kordo::CueScene {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using MusicActions::MoveType;

namespace {

// Contact volumes, in metres. A punch cue has only its scoring sphere, so that every contact is
// graded: a glove and cue closing at up to 13 m/s cross a few centimetres of shell in one step,
// and a second, smaller volume would often be met in the same step and win. With the glove's own
// radius the sphere ends where a graze scores 2 of 10.
constexpr float kScoringRadius = 0.17f;
// How deep a dodge or squat volume is along the flight: it sweeps over a head held in place.
constexpr float kHeadVolumeDepth = 0.6f;

/// The meshes and materials every cue shares, made once per world.
class CueKit final : public engine::Service {
 public:
  explicit CueKit(engine::World& world) {
    const auto mesh = [&world](auto fill) {
      auto m = world.Own(std::make_unique<engine::Mesh>());
      fill(*m);
      return m;
    };
    ring = mesh([](engine::Mesh& m) { engine::shapes::Torus(m, 0.15f, 0.03f, 40, 12); });
    disc = mesh([](engine::Mesh& m) { engine::shapes::Cylinder(m, 0.11f, 0.03f, 32); });
    cone = mesh([](engine::Mesh& m) {
      engine::shapes::Lathe(m, {{0, 0}, {0.075f, 0}, {0.075f, 0}, {0, 0.15f}}, 20);
    });
    shield =
        mesh([](engine::Mesh& m) { engine::shapes::RoundedBox(m, {0.6f, 0.42f, 0.05f}, 0.06f); });
    bar = mesh([](engine::Mesh& m) { engine::shapes::Capsule(m, 0.05f, 1.0f, 16); });
    spark = mesh([](engine::Mesh& m) { engine::shapes::Sphere(m, 0.025f, 8, 6); });
    glove =
        mesh([](engine::Mesh& m) { engine::shapes::RoundedBox(m, {0.09f, 0.1f, 0.13f}, 0.04f); });
    swooshJab = mesh([](engine::Mesh& m) {
      engine::shapes::Tube(m, {{0, 0, -0.4f}, {0, 0, -0.2f}, {0, 0, -0.05f}},
                           {0.005f, 0.02f, 0.03f});
    });

    body = world.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
    body->SetColor("_Color", glm::vec4(1));
    glow = world.Own(std::make_unique<engine::Material>(engine::Shader::Additive));
    glow->blend = engine::BlendMode::Additive;
    glow->depthWrite = false;
    glow->SetColor("_Color", glm::vec4(1, 1, 1, 0.6f));
    ghost = world.Own(std::make_unique<engine::Material>(engine::Shader::Additive));
    ghost->blend = engine::BlendMode::Additive;
    ghost->depthWrite = false;
    ghost->SetColor("_Color", glm::vec4(1, 1, 1, 0.25f));
  }

  Ref<engine::Mesh> ring, disc, cone, shield, bar, spark, glove, swooshJab;
  Ref<engine::Material> body, glow, ghost;
};

CueKit& Kit() {
  return engine::World::Current().GetService<CueKit>();
}

GameObject& Part(const std::string& name, Transform& parent, const Ref<engine::Mesh>& mesh,
                 const Ref<engine::Material>& material, glm::vec3 position = glm::vec3(0),
                 glm::vec3 euler = glm::vec3(0)) {
  auto& object = engine::CreateObject(name, &parent);
  object.transform.SetLocalPosition(position);
  object.transform.SetLocalEulerAngles(euler);
  if (mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    renderer.castShadows = false;
  }
  return object;
}

/// +1 for the right hand, -1 for the left: hooks come in from the hand's own side.
float Side(CueHand hand) {
  return hand == CueHand::Left ? -1.0f : 1.0f;
}

/// The cue's look: "Target" holds the body, "FX_Hit" the burst of sparks and a ring.
engine::Template EffectTemplate(MoveType moveType, CueHand hand) {
  return [moveType, hand](Transform* parent) -> GameObject& {
    auto& kit = Kit();
    auto& effect = engine::CreateObject("Effect", parent);
    effect.AddComponent<MoveCueEffectController>();
    auto& target = engine::CreateObject("Target", &effect.transform);
    const glm::vec3 facing{90, 0, 0};  // rings and discs face the player
    switch (moveType) {
      case MoveType::Boxing_Jab:
        Part("Ring", target.transform, kit.ring, kit.body, {}, facing);
        Part("Core", target.transform, kit.disc, kit.glow, {}, facing);
        break;
      case MoveType::Boxing_Hook:
        Part("Ring", target.transform, kit.ring, kit.body, {}, facing);
        // The arrow points the way the glove travels: inwards from the hand's side.
        Part("Arrow", target.transform, kit.cone, kit.glow, {Side(hand) * 0.07f, 0, -0.02f},
             {0, 0, Side(hand) * 90.0f});
        break;
      case MoveType::Boxing_UpperCut:
        Part("Ring", target.transform, kit.ring, kit.body, {}, facing);
        Part("Arrow", target.transform, kit.cone, kit.glow, {0, -0.07f, -0.02f});
        break;
      case MoveType::Boxing_Block:
        Part("Shield", target.transform, kit.shield, kit.body);
        Part("Rim", target.transform, kit.ring, kit.glow, {0, 0, -0.03f}, facing);
        break;
      case MoveType::Boxing_Dodge: {
        // The bar comes where a still head is; the head leans out from under it.
        const float side = -Side(hand);
        Part("Bar", target.transform, kit.bar, kit.body, {side * DefaultLayout().dodgeX, 0.05f, 0},
             {0, 0, side * 35.0f});
        break;
      }
      case MoveType::Boxing_Squat:
        Part("Bar", target.transform, kit.bar, kit.body, {0, DefaultLayout().squatDrop + 0.05f, 0},
             {0, 0, 90});
        break;
      default:
        break;
    }
    auto& burst = engine::CreateObject("FX_Hit", &effect.transform);
    constexpr int kSparks = 14;
    for (int i = 0; i < kSparks; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kSparks;
      const float r = (i % 2 == 0) ? 0.3f : 0.2f;
      Part("Spark", burst.transform, kit.spark, kit.glow,
           {r * std::cos(a), r * std::sin(a), (i % 3) * -0.05f});
    }
    Part("Shock", burst.transform, kit.ring, kit.glow, {}, facing)
        .transform.SetLocalScale(glm::vec3(1.6f, 0.3f, 1.6f));
    return effect;
  };
}

GameObject& PunchDetection(Transform* parent) {
  auto& detection = engine::CreateObject("HitDetection", parent);
  auto& sphere = detection.AddComponent<engine::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = kScoringRadius;
  detection.AddComponent<ScoringDetector>();
  return detection;
}

GameObject& BlockDetection(Transform* parent) {
  auto& detection = engine::CreateObject("HitDetection", parent);
  auto& box = detection.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {0.7f, 0.5f, 0.3f};
  detection.AddComponent<MoveCueCollider>();
  return detection;
}

/// Where the head must be: the cue's own origin, a head-sized volume along the flight.
GameObject& HeadDetection(Transform* parent) {
  auto& detection = engine::CreateObject("HitDetection", parent);
  auto& box = detection.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {0.24f, 0.26f, kHeadVolumeDepth};
  detection.AddComponent<MoveCueCollider>();
  return detection;
}

void AddHint(Transform& cue, MoveType moveType, CueHand hand) {
  auto& kit = Kit();
  auto& hintObject = engine::CreateObject("Hint", &cue);
  auto& hint = hintObject.AddComponent<HintGlove>();
  hint.animationTime = 0.8f;
  hint.rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  switch (moveType) {
    case MoveType::Boxing_Hook:
      hint.pathStart = {Side(hand) * 0.35f, 0, -0.35f};
      hint.pathControl = {Side(hand) * 0.3f, 0, -0.05f};
      hint.rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, -Side(hand) * 0.25f);
      break;
    case MoveType::Boxing_UpperCut:
      hint.pathStart = {0, -0.35f, -0.3f};
      hint.pathControl = {0, -0.3f, -0.05f};
      break;
    default:
      hint.pathStart = {0, 0, -0.4f};
      hint.pathControl = {0, 0, -0.2f};
      break;
  }
  hint.pathEnd = {0, 0, -0.04f};
  Part("GloveChild", hintObject.transform, kit.glove, kit.ghost);
  std::vector<glm::vec3> path;
  for (int i = 0; i <= 10; ++i) path.push_back(hint.PathPoint(static_cast<float>(i) / 10));
  auto& world = engine::World::Current();
  auto swooshMesh = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Tube(*swooshMesh, path, {0.004f, 0.012f, 0.02f, 0.026f, 0.03f}, 10);
  Part("Swoosh", hintObject.transform, swooshMesh, kit.ghost);
}

template <class Kind>
Kind& CueRoot(const char* name, Transform* parent, MoveType moveType, CueHand hand) {
  auto& object = engine::CreateObject(name, parent);
  auto& cue = object.AddComponent<Kind>();
  cue.effectTemplate = EffectTemplate(moveType, hand);
  return cue;
}

}  // namespace

const Layout& DefaultLayout() {
  static const Layout layout;
  return layout;
}

engine::Template CueTemplateFor(MoveType moveType, CueHand hand) {
  switch (moveType) {
    case MoveType::Boxing_Jab:
    case MoveType::Boxing_Hook:
    case MoveType::Boxing_UpperCut:
      return [moveType, hand](Transform* parent) -> GameObject& {
        auto& cue = CueRoot<MoveCueHit>("PunchCue", parent, moveType, hand);
        cue.moveType = moveType == MoveType::Boxing_Jab ? MoveCueControllerBase::MoveType::Jab
                       : moveType == MoveType::Boxing_Hook
                           ? MoveCueControllerBase::MoveType::Hook
                           : MoveCueControllerBase::MoveType::Uppercut;
        cue.hitDetectionTemplate = &PunchDetection;
        // The gate sits just in front of the cue: a glove that crossed it came at the cue.
        auto& gate = engine::CreateObject("MotionCheck", &cue.transform);
        gate.transform.SetLocalPosition({0, 0, -0.25f});
        auto& box = gate.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.4f, 0.4f, 0.2f};
        gate.AddComponent<MotionCheckGate>();
        AddHint(cue.transform, moveType, hand);
        return cue.gameObject;
      };
    case MoveType::Boxing_Block:
      return [](Transform* parent) -> GameObject& {
        auto& cue =
            CueRoot<MoveCueBlock>("BlockCue", parent, MoveType::Boxing_Block, CueHand::Both);
        cue.moveType = MoveCueControllerBase::MoveType::Block;
        cue.hitDetectionTemplate = &BlockDetection;
        cue.autoActivateHintGlove = false;
        return cue.gameObject;
      };
    case MoveType::Boxing_Dodge:
    case MoveType::Boxing_Squat:
      return [moveType, hand](Transform* parent) -> GameObject& {
        auto& cue = CueRoot<MoveCueDodge>("HeadCue", parent, moveType, hand);
        cue.moveType = moveType == MoveType::Boxing_Dodge ? MoveCueControllerBase::MoveType::Dodge
                                                          : MoveCueControllerBase::MoveType::Squat;
        cue.hitDetectionTemplate = &HeadDetection;
        return cue.gameObject;
      };
    case MoveType::Rest:
    case MoveType::StanceChange:
      return [moveType](Transform* parent) -> GameObject& {
        auto& object = engine::CreateObject("PassCue", parent);
        if (moveType == MoveType::Rest) {
          object.AddComponent<MoveCueRest>();
        } else {
          object.AddComponent<MoveCueStance>();
        }
        // A wall the head passes through: nothing to see, it only has to arrive.
        auto& wall = object.AddComponent<engine::BoxCollider>();
        wall.isTrigger = true;
        wall.size = {1.6f, 1.2f, 0.4f};
        return object;
      };
    default:
      return nullptr;
  }
}

MoveCueFactoryKordo& BuildCueFactory(Transform* parent) {
  const Layout& lane = DefaultLayout();
  // The factory wakes once its markers exist.
  engine::World::BuildScope building(engine::World::Current());
  auto& object = engine::CreateObject("MoveCueFactory", parent);
  auto& factory = object.AddComponent<MoveCueFactoryKordo>();
  factory.playerReach = lane.playerReach;
  factory.spawnZ = lane.spawnZ;
  // The punch cues arc up and out a little on their way in, so that the next cue in the same
  // lane is not hidden behind the one before.
  factory.heightCurve = engine::AnimationCurve{{0, 0, 0, 0}, {0.45f, 0.22f, 0, 0}, {1, 0, 0, 0}};
  factory.heightCurve.SmoothTangents();
  engine::CreateObject("On", &object.transform);
  engine::CreateObject("Off", &object.transform);
  auto& targets = engine::CreateObject("CueTargets", &object.transform);

  const auto marker = [&](CueHand hand, MoveType type, CueTargetIdentifier::Height height,
                          glm::vec3 position) {
    auto& m = engine::CreateObject(MoveCueFactoryKordo::CueDataToString(hand, type, height),
                                   &targets.transform);
    m.transform.SetLocalPosition(position);
    auto& id = m.AddComponent<CueTargetIdentifier>();
    id.hand = hand;
    id.action = type;
    id.height = height;
  };
  using H = CueTargetIdentifier::Height;
  for (CueHand hand : {CueHand::Left, CueHand::Right}) {
    const float s = Side(hand);
    for (H height : {H::high, H::low}) {
      const float y = height == H::high ? lane.punchHighY : lane.punchLowY;
      marker(hand, MoveType::Boxing_Jab, height, {s * lane.jabX, y, lane.playerReach});
      marker(hand, MoveType::Boxing_Hook, height, {s * lane.hookX, y, lane.playerReach});
      marker(hand, MoveType::Boxing_UpperCut, height,
             {s * lane.uppercutX, y - 0.08f, lane.playerReach});
      // A dodge asks the head over to the hand's side.
      marker(hand, MoveType::Boxing_Dodge, height, {s * lane.dodgeX, lane.eyeY - 0.08f, 0});
    }
    for (MoveType pass : {MoveType::Rest, MoveType::StanceChange}) {
      marker(hand, pass, H::high, {0, lane.eyeY, 0});
      marker(hand, pass, H::low, {0, lane.eyeY, 0});
    }
  }
  for (H height : {H::high, H::low}) {
    marker(CueHand::Both, MoveType::Boxing_Block, height, {0, lane.blockY, lane.playerReach});
    marker(CueHand::Both, MoveType::Boxing_Squat, height, {0, lane.eyeY - lane.squatDrop, 0});
    marker(CueHand::Both, MoveType::Rest, height, {0, lane.eyeY, 0});
    marker(CueHand::Both, MoveType::StanceChange, height, {0, lane.eyeY, 0});
  }

  for (MoveType type : {MoveType::Boxing_Jab, MoveType::Boxing_Hook, MoveType::Boxing_UpperCut,
                        MoveType::Boxing_Dodge}) {
    for (CueHand hand : {CueHand::Left, CueHand::Right}) {
      factory.cueTemplates.push_back({type, hand, CueTemplateFor(type, hand)});
    }
  }
  for (MoveType type :
       {MoveType::Boxing_Block, MoveType::Boxing_Squat, MoveType::Rest, MoveType::StanceChange}) {
    factory.cueTemplates.push_back({type, CueHand::Both, CueTemplateFor(type, CueHand::Both)});
  }
  return factory;
}

}  // namespace Zentri::Kordo::CueScene
