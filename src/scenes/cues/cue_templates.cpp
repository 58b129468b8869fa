#include "scenes/cues/cue_templates.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/fx/fx_assets.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "rhythm/cues/move_cue_kinds.h"
#include "rhythm/scoring/glove_gates.h"
#include "rhythm/scoring/move_cue_hit.h"
#include "rhythm/scoring/scoring_detector.h"
#include "rhythm/splines/bezier_spline.h"
#include "rhythm/visuals/cue_glow_look_at_target.h"
#include "rhythm/visuals/hint_glove.h"
#include "rhythm/visuals/hint_mesh_maker.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "rhythm/visuals/move_cue_effect_future.h"
#include "rhythm/visuals/move_cue_effect_particles.h"

namespace Zentri::Kordo::CueScene {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using MusicActions::MoveType;

namespace {

// Contact volumes, in metres. A punch cue has one volume, so that every contact is graded. A
// jab's is a slab facing the player: the glove meets it as it passes the cue's centre, so the
// distance measured then says how far off the centre the jab went. Hooks and uppercuts come in
// from the side or from below, at the cue's own closing speed, over a range of moments; their
// volume is a sphere, met at its shell, so their points come mostly from their speed. With the
// glove's own radius, each volume ends where a graze scores 2 of 10.
constexpr float kSlabHalfWidth = 0.2f;
constexpr float kSlabThickness = 0.05f;
constexpr float kScoringRadius = 0.17f;
// The height of the band a block's fists must be in; with the glove's radius it reaches from the
// brow to just above the chin.
constexpr float kBlockBandHeight = 0.2f;
// How deep a dodge or squat volume is along the flight: it sweeps over a head held in place.
constexpr float kHeadVolumeDepth = 0.6f;
// The block's and the head cues' volumes trail their cue by this much along the flight: they
// take a head or fists that are in place from the moment the cue reaches the player until a
// little after, not long before it comes.
constexpr float kBodyVolumeTrail = 0.15f;
// The motion-check gate just in front of a punch cue: a glove that crossed it came at the cue.
constexpr glm::vec3 kGateSize = {0.4f, 0.4f, 0.2f};

/// The meshes and materials every cue shares, made once per world.
class CueKit final : public engine::Service {
 public:
  explicit CueKit(engine::World& world) : world_(world) {
    ring = MakeMesh([](engine::Mesh& m) { engine::shapes::Torus(m, 0.15f, 0.03f, 40, 12); });
    idleRing = MakeMesh([](engine::Mesh& m) { engine::shapes::Torus(m, 0.2f, 0.006f, 48, 6); });
    disc = MakeMesh([](engine::Mesh& m) { engine::shapes::Cylinder(m, 0.075f, 0.03f, 32); });
    cone = MakeMesh([](engine::Mesh& m) {
      engine::shapes::Lathe(m, {{0, 0}, {0.07f, 0}, {0.07f, 0}, {0, 0.14f}}, 20);
    });
    shield = MakeMesh(
        [](engine::Mesh& m) { engine::shapes::RoundedBox(m, {0.6f, 0.42f, 0.05f}, 0.06f); });
    bar = MakeMesh([](engine::Mesh& m) { engine::shapes::Capsule(m, 0.05f, 1.0f, 16); });
    halo = MakeMesh([](engine::Mesh& m) { engine::shapes::Quad(m, {0.75f, 0.75f}); });
    shard = MakeMesh([](engine::Mesh& m) {
      engine::shapes::Lathe(m, {{0, -0.07f}, {0.018f, 0}, {0, 0.07f}}, 5);
    });
    wisp = MakeMesh([](engine::Mesh& m) { engine::shapes::Sphere(m, 0.018f, 8, 6); });
    fist = MakeMesh(
        [](engine::Mesh& m) { engine::shapes::RoundedBox(m, {0.1f, 0.1f, 0.12f}, 0.045f); });
    thumb = MakeMesh([](engine::Mesh& m) { engine::shapes::Capsule(m, 0.022f, 0.08f, 10); });
    cuff = MakeMesh([](engine::Mesh& m) { engine::shapes::Cylinder(m, 0.045f, 0.07f, 16); });
    gate = MakeMesh([](engine::Mesh& m) { engine::shapes::Box(m, kGateSize); });

    body = Material(engine::Shader::Lit);
    body->SetColor("_Color", glm::vec4(1));
    body->SetFloat("_Smoothness", 0.7f);
    frost = Material(engine::Shader::Lit);
    frost->SetColor("_Color", engine::Hex(0xdff3ff));
    frost->SetColor("_Emission", engine::Hex(0x3a6f99));
    frost->SetFloat("_Smoothness", 0.9f);
    glow = Additive(glm::vec4(1, 1, 1, 0.6f));
    ghost = Additive(glm::vec4(1, 1, 1, 0.14f));
    // Seen only from outside, so a volume passing over the eyes does not fog the view.
    gateGhost = Additive(glm::vec4(1, 1, 1, 0.14f));
    gateGhost->doubleSided = false;
    haloGlow = Additive(glm::vec4(1, 1, 1, 0.5f));
    haloGlow->SetTexture("_MainTex", engine::SoftSpriteTexture());
  }

  Ref<engine::Mesh> ring, idleRing, disc, cone, shield, bar, halo, shard, wisp, fist, thumb, cuff,
      gate;
  Ref<engine::Material> body, frost, glow, ghost, gateGhost, haloGlow;

 private:
  template <class Fill>
  Ref<engine::Mesh> MakeMesh(Fill fill) {
    auto mesh = world_.Own(std::make_unique<engine::Mesh>());
    fill(*mesh);
    return mesh;
  }
  Ref<engine::Material> Material(engine::Shader shader) {
    return world_.Own(std::make_unique<engine::Material>(shader));
  }
  Ref<engine::Material> Additive(glm::vec4 colour) {
    auto material = Material(engine::Shader::Additive);
    material->blend = engine::BlendMode::Additive;
    material->depthWrite = false;
    material->doubleSided = true;
    material->SetColor("_Color", colour);
    return material;
  }
  engine::World& world_;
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

/// The shape that tells the move: a target for a jab, a target pointing the way a hook or an
/// uppercut travels, a shield for a block, a slanted bar for a dodge and a level bar for a squat.
void BuildBody(Transform& body, MoveType moveType, CueHand hand) {
  auto& kit = Kit();
  const glm::vec3 facing{90, 0, 0};  // rings and discs face the player
  switch (moveType) {
    case MoveType::Boxing_Jab:
      Part("Ring", body, kit.ring, kit.body, {}, facing);
      Part("Core", body, kit.disc, kit.body, {}, facing);
      break;
    case MoveType::Boxing_Hook:
      Part("Ring", body, kit.ring, kit.body, {}, facing);
      // The arrow points the way the glove travels: inwards from the hand's side.
      Part("Arrow", body, kit.cone, kit.glow, {Side(hand) * 0.07f, 0, -0.02f},
           {0, 0, Side(hand) * 90.0f});
      break;
    case MoveType::Boxing_UpperCut:
      Part("Ring", body, kit.ring, kit.body, {}, facing);
      Part("Arrow", body, kit.cone, kit.glow, {0, -0.07f, -0.02f});
      break;
    case MoveType::Boxing_Block:
      Part("Shield", body, kit.shield, kit.body);
      Part("Rim", body, kit.ring, kit.body, {0, 0, -0.03f}, facing)
          .transform.SetLocalScale({1.6f, 1, 1.1f});
      break;
    case MoveType::Boxing_Dodge: {
      // The bar comes where a still head is; the head leans out from under it.
      const float side = -Side(hand);
      Part("Bar", body, kit.bar, kit.body, {side * DefaultLayout().dodgeX, 0.05f, 0},
           {0, 0, side * 35.0f});
      break;
    }
    case MoveType::Boxing_Squat:
      Part("Bar", body, kit.bar, kit.body, {0, DefaultLayout().squatDrop + 0.05f, 0}, {0, 0, 90});
      break;
    default:
      break;
  }
}

/// Where the halo and burst of a cue centre: on the bar for the head cues, else at the origin.
glm::vec3 BodyCentre(MoveType moveType, CueHand hand) {
  if (moveType == MoveType::Boxing_Dodge) return {-Side(hand) * DefaultLayout().dodgeX, 0.05f, 0};
  if (moveType == MoveType::Boxing_Squat) return {0, DefaultLayout().squatDrop + 0.05f, 0};
  return glm::vec3(0);
}

struct BurstStyle {
  int count = 20;
  engine::FloatRange speed{1.5f, 3.5f};
  engine::FloatRange size{0.03f, 0.06f};
  engine::FloatRange lifetime{0.3f, 0.5f};
  /// Two colours: the hand's main and ramp colours come in at each hand set.
  engine::ColorRange colour{glm::vec4(1), glm::vec4(0.5f, 0.5f, 0.5f, 1)};
  float gravity = 0;
};

engine::ParticleSystem& Burst(const std::string& name, Transform& parent, const BurstStyle& style) {
  auto& object = engine::CreateObject(name, &parent);
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.looping = false;
  system.duration = 0.6f;
  system.rateOverTime = 0;
  system.bursts = {{0, style.count, 1, 0.01f}};
  system.startSpeed = style.speed;
  system.startSize = style.size;
  system.startLifetime = style.lifetime;
  system.startColor = style.colour;
  system.gravityModifier = style.gravity;
  system.maxParticles = style.count;
  system.shape.kind = engine::EmitterShape::Kind::Sphere;
  system.shape.radius = 0.05f;
  system.colorOverLifetime =
      engine::Gradient({{glm::vec3(1), 0}, {glm::vec3(1), 1}}, {{1, 0}, {1, 0.5f}, {0, 1}});
  system.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
  return system;
}

/// The futuristic look: the body on shared materials, a halo that faces the player, a thin idle
/// ring, and a burst of a ring flash and sparks.
void FutureLook(GameObject& effect, MoveType moveType, CueHand hand) {
  auto& kit = Kit();
  effect.AddComponent<MoveCueEffectControllerFuture>();
  auto& target = engine::CreateObject("Target", &effect.transform);
  BuildBody(target.transform, moveType, hand);
  const glm::vec3 centre = BodyCentre(moveType, hand);
  auto& halo =
      Part("Glow", effect.transform, kit.halo, kit.haloGlow, centre + glm::vec3(0, 0, 0.04f));
  halo.AddComponent<CueGlowLookAtTarget>();
  if (moveType != MoveType::Boxing_Dodge && moveType != MoveType::Boxing_Squat) {
    Part("FX_Idle", effect.transform, kit.idleRing, kit.glow, centre, {90, 0, 0});
  }
  auto& burst = engine::CreateObject("FX_Hit", &effect.transform);
  burst.transform.SetLocalPosition(centre);
  // The hit object's own system carries the strength and draws nothing.
  auto& carrier = burst.AddComponent<engine::ParticleSystem>();
  carrier.playOnAwake = false;
  carrier.maxParticles = 0;
  BurstStyle ring;
  // The flash is small and brief: a hit lands within an arm's reach, in the middle of the view.
  ring.count = 3;
  ring.speed = {0, 0};
  ring.size = {0.05f, 0.06f};
  ring.lifetime = {0.12f, 0.16f};
  auto& flash = Burst("Hit_Ring", burst.transform, ring);
  flash.sizeOverLifetime = engine::AnimationCurve::Linear(0, 0.4f, 1, 1.6f);
  BurstStyle sparks;
  sparks.count = 28;
  sparks.speed = {1.2f, 3.0f};
  sparks.size = {0.012f, 0.025f};
  Burst("Hit_Sparks", burst.transform, sparks);
  BurstStyle glow;
  glow.count = 1;
  glow.speed = {0, 0};
  glow.size = {0.12f, 0.12f};
  glow.lifetime = {0.1f, 0.1f};
  glow.colour = {glm::vec4(1)};
  Burst("Hit_MeshGlow", burst.transform, glow);
}

/// The burst of the spooky and winter looks, below "Explosion".
void Explosion(GameObject& effect, glm::vec3 centre, glm::vec4 dustColour, float dustGravity) {
  auto& explosion = engine::CreateObject("Explosion", &effect.transform);
  explosion.transform.SetLocalPosition(centre);
  BurstStyle lines;
  lines.count = 12;
  lines.size = {0.015f, 0.025f};
  lines.lifetime = {0.2f, 0.3f};
  Burst("lines", explosion.transform, lines);
  BurstStyle trails;
  trails.count = 10;
  trails.size = {0.02f, 0.03f};
  Burst("sparks_trails", explosion.transform, trails);
  BurstStyle sparks;
  sparks.count = 24;
  Burst("sparks", explosion.transform, sparks);
  BurstStyle dust;
  dust.count = 14;
  dust.size = {0.05f, 0.09f};
  dust.lifetime = {0.5f, 0.8f};
  dust.colour = {dustColour};
  dust.gravity = dustGravity;
  Burst("dust", explosion.transform, dust);
  dust.count = 8;
  dust.size = {0.03f, 0.05f};
  Burst("dust (1)", explosion.transform, dust);
}

/// A streak that fades behind the cue in its hand's colour.
void Trail(GameObject& effect, glm::vec3 centre, float width) {
  auto& object = engine::CreateObject("Trail", &effect.transform);
  object.transform.SetLocalPosition(centre);
  auto& trail = object.AddComponent<engine::TrailRenderer>();
  trail.time = 0.35f;
  trail.widthMultiplier = width;
  trail.widthCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  trail.minVertexDistance = 0.05f;
}

/// The spooky look: a lantern body glowing in its own material, wisps circling it, a fading
/// trail, and a burst into sparks and violet smoke.
void SpookyLook(GameObject& effect, MoveType moveType, CueHand hand) {
  auto& kit = Kit();
  effect.AddComponent<MoveCueEffectControllerSpooky>();
  auto& sphere = engine::CreateObject("Sphere", &effect.transform);
  BuildBody(sphere.transform, moveType, hand);
  const glm::vec3 centre = BodyCentre(moveType, hand);
  if (moveType != MoveType::Boxing_Dodge && moveType != MoveType::Boxing_Squat) {
    auto& wisps = engine::CreateObject("FX_Idle", &effect.transform);
    wisps.transform.SetLocalPosition(centre);
    constexpr int kWisps = 7;
    for (int i = 0; i < kWisps; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kWisps;
      const float r = 0.21f + 0.02f * static_cast<float>(i % 2);
      Part("Wisp", wisps.transform, kit.wisp, kit.glow, {r * std::cos(a), r * std::sin(a), 0.02f});
    }
  }
  Trail(effect, centre, moveType == MoveType::Boxing_Block ? 0.35f : 0.18f);
  Explosion(effect, centre, engine::Hex(0x4a3566, 0.8f), -0.15f);
}

/// The winter look: the body glowing like lit ice, frost crystals around it that keep their own
/// colour, a trail, and a burst into sparks and falling snow.
void WinterLook(GameObject& effect, MoveType moveType, CueHand hand) {
  auto& kit = Kit();
  effect.AddComponent<MoveCueEffectControllerWinter>();
  auto& sphere = engine::CreateObject("Sphere", &effect.transform);
  BuildBody(sphere.transform, moveType, hand);
  const glm::vec3 centre = BodyCentre(moveType, hand);
  if (moveType != MoveType::Boxing_Dodge && moveType != MoveType::Boxing_Squat) {
    constexpr int kShards = 6;
    const float r = moveType == MoveType::Boxing_Block ? 0.34f : 0.2f;
    for (int i = 0; i < kShards; ++i) {
      const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / kShards;
      Part("Cylinder001", sphere.transform, kit.shard, kit.frost,
           centre + glm::vec3(r * std::cos(a), r * std::sin(a), 0.01f),
           {0, 0, glm::degrees(a) - 90.0f});
    }
  }
  Trail(effect, centre, moveType == MoveType::Boxing_Block ? 0.3f : 0.14f);
  Explosion(effect, centre, engine::Hex(0xf2f8ff, 0.9f), 0.25f);
}

/// The cue's look in `look`, below its cue.
engine::Template EffectTemplate(MoveType moveType, CueHand hand, CueLook look) {
  return [moveType, hand, look](Transform* parent) -> GameObject& {
    auto& effect = engine::CreateObject("Effect", parent);
    switch (look) {
      case CueLook::Future:
        FutureLook(effect, moveType, hand);
        break;
      case CueLook::Spooky:
        SpookyLook(effect, moveType, hand);
        break;
      case CueLook::Winter:
        WinterLook(effect, moveType, hand);
        break;
    }
    return effect;
  };
}

engine::Template PunchDetection(MoveType moveType) {
  return [moveType](Transform* parent) -> GameObject& {
    auto& detection = engine::CreateObject("HitDetection", parent);
    detection.tag = "Cue";
    if (moveType == MoveType::Boxing_Jab) {
      auto& slab = detection.AddComponent<engine::BoxCollider>();
      slab.isTrigger = true;
      slab.size = {2 * kSlabHalfWidth, 2 * kSlabHalfWidth, kSlabThickness};
    } else {
      auto& sphere = detection.AddComponent<engine::SphereCollider>();
      sphere.isTrigger = true;
      sphere.radius = kScoringRadius;
    }
    detection.AddComponent<ScoringDetector>();
    return detection;
  };
}

/// A volume of `size` that the body (fists or head) must be in, trailing its cue along the flight.
GameObject& BodyDetection(Transform* parent, glm::vec3 size) {
  auto& detection = engine::CreateObject("HitDetection", parent);
  detection.tag = "Cue";
  auto& box = detection.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  box.center = {0, 0, kBodyVolumeTrail};
  detection.AddComponent<MoveCueCollider>();
  return detection;
}

/// Where both fists must be for a block: in front of the face, fists together. It stops short of
/// the chin, so fists waiting in guard below it do not block; a block takes raising them.
GameObject& BlockDetection(Transform* parent) {
  return BodyDetection(parent, {0.5f, kBlockBandHeight, 0.3f});
}

/// Where the head must be: the cue's own origin, a head-sized volume along the flight.
GameObject& HeadDetection(Transform* parent) {
  return BodyDetection(parent, {0.24f, 0.26f, kHeadVolumeDepth});
}

BezierSpline Path(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
  BezierSpline spline;
  spline.points = {p0, p1, p2, p3};
  return spline;
}

/// A ghost boxing glove, knuckles along +z; `side` puts the thumb on the inner side.
void GhostGlove(Transform& parent, float side) {
  auto& kit = Kit();
  auto& glove = engine::CreateObject("GloveChild", &parent);
  Part("Fist", glove.transform, kit.fist, kit.ghost);
  Part("Thumb", glove.transform, kit.thumb, kit.ghost, {-side * 0.05f, -0.01f, 0.0f},
       {60, 0, -side * 20.0f});
  Part("Cuff", glove.transform, kit.cuff, kit.ghost, {0, 0, -0.09f}, {90, 0, 0});
}

/// One hint: a swoosh along `path` and, unless `withGlove` is off, a ghost glove playing it.
HintGlove& Hint(Transform& cue, const BezierSpline& path, float side, bool withGlove,
                float turns = 0) {
  auto& kit = Kit();
  auto& object = engine::CreateObject("Hint", &cue);
  auto& hint = object.AddComponent<HintGlove>();
  hint.animationTime = 0.8f;
  hint.modifierSpline = path;
  hint.rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, turns);
  if (withGlove) GhostGlove(object.transform, side);
  auto& swoosh = engine::CreateObject("Swoosh", &object.transform);
  auto& renderer = swoosh.AddComponent<engine::MeshRenderer>();
  renderer.material = kit.ghost;
  renderer.castShadows = false;
  auto& maker = swoosh.AddComponent<HintMeshMaker>();
  maker.dimX = 10;
  maker.dimZ = 24;
  maker.modifierSpline = path;
  maker.edgeCurve = engine::AnimationCurve::Linear(0, 0.004f, 1, 0.03f);
  return hint;
}

/// The hints of a cue: what the glove or the head must do to play it.
void AddHints(Transform& cue, MoveType moveType, CueHand hand) {
  const float s = Side(hand);
  const Layout& lane = DefaultLayout();
  switch (moveType) {
    case MoveType::Boxing_Jab:
      Hint(cue, Path({0, 0, -0.45f}, {0, 0, -0.3f}, {0, 0, -0.15f}, {0, 0, -0.05f}), s, true);
      break;
    case MoveType::Boxing_Hook:
      // In from the hand's own side, the glove turning a quarter as it comes round.
      Hint(cue,
           Path({s * 0.42f, 0, -0.25f}, {s * 0.4f, 0, -0.02f}, {s * 0.2f, 0, -0.05f},
                {s * 0.05f, 0, -0.04f}),
           s, true, -s * 0.25f);
      break;
    case MoveType::Boxing_UpperCut:
      Hint(cue,
           Path({0, -0.42f, -0.25f}, {0, -0.4f, -0.04f}, {0, -0.2f, -0.05f}, {0, -0.05f, -0.04f}),
           s, true, 0.25f);
      break;
    case MoveType::Boxing_Block:
      // Both gloves rise from the guard to cover the face behind the shield.
      for (float g : {-1.0f, 1.0f}) {
        Hint(cue,
             Path({g * 0.2f, -0.3f, -0.3f}, {g * 0.18f, -0.18f, -0.26f},
                  {g * 0.11f, -0.04f, -0.14f}, {g * 0.09f, 0, -0.08f}),
             g, true);
      }
      break;
    case MoveType::Boxing_Dodge: {
      // From under the bar, where a still head is, over to where the head must go.
      const float from = -s * lane.dodgeX;
      Hint(cue,
           Path({from, 0.02f, -0.12f}, {from * 0.6f, 0.1f, -0.12f}, {from * 0.25f, 0.08f, -0.12f},
                {0, 0, -0.12f}),
           s, false);
      break;
    }
    case MoveType::Boxing_Squat:
      Hint(cue,
           Path({0, lane.squatDrop, -0.12f}, {0.06f, lane.squatDrop * 0.6f, -0.12f},
                {0.04f, lane.squatDrop * 0.2f, -0.12f}, {0, 0, -0.12f}),
           s, false);
      break;
    default:
      break;
  }
}

template <class Kind>
Kind& CueRoot(const char* name, Transform* parent, MoveType moveType, CueHand hand, CueLook look) {
  auto& object = engine::CreateObject(name, parent);
  auto& cue = object.AddComponent<Kind>();
  cue.effectTemplate = EffectTemplate(moveType, hand, look);
  // In the tutorial a cue that waits for its punch shows the glove that throws it.
  cue.hintOnPlayerArrivalTutorial = true;
  return cue;
}

}  // namespace

const Layout& DefaultLayout() {
  static const Layout layout;
  return layout;
}

engine::Template CueTemplateFor(MoveType moveType, CueHand hand, CueLook look) {
  switch (moveType) {
    case MoveType::Boxing_Jab:
    case MoveType::Boxing_Hook:
    case MoveType::Boxing_UpperCut:
      return [moveType, hand, look](Transform* parent) -> GameObject& {
        auto& cue = CueRoot<MoveCueHit>("PunchCue", parent, moveType, hand, look);
        cue.moveType = moveType == MoveType::Boxing_Jab ? MoveCueControllerBase::MoveType::Jab
                       : moveType == MoveType::Boxing_Hook
                           ? MoveCueControllerBase::MoveType::Hook
                           : MoveCueControllerBase::MoveType::Uppercut;
        cue.hitDetectionTemplate = PunchDetection(moveType);
        // Its volume is drawn only for the developers (the gate hides or shows it as it resets).
        auto& gate =
            Part("MotionCheck", cue.transform, Kit().gate, Kit().gateGhost, {0, 0, -0.25f});
        gate.GetComponent<engine::MeshRenderer>()->SetEnabled(false);
        auto& box = gate.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = kGateSize;
        gate.AddComponent<MotionCheckGate>();
        AddHints(cue.transform, moveType, hand);
        return cue.gameObject;
      };
    case MoveType::Boxing_Block:
      return [look](Transform* parent) -> GameObject& {
        auto& cue =
            CueRoot<MoveCueBlock>("BlockCue", parent, MoveType::Boxing_Block, CueHand::Both, look);
        cue.moveType = MoveCueControllerBase::MoveType::Block;
        cue.hitDetectionTemplate = &BlockDetection;
        AddHints(cue.transform, MoveType::Boxing_Block, CueHand::Both);
        return cue.gameObject;
      };
    case MoveType::Boxing_Dodge:
    case MoveType::Boxing_Squat:
      return [moveType, hand, look](Transform* parent) -> GameObject& {
        auto& cue = CueRoot<MoveCueDodge>("HeadCue", parent, moveType, hand, look);
        cue.moveType = moveType == MoveType::Boxing_Dodge ? MoveCueControllerBase::MoveType::Dodge
                                                          : MoveCueControllerBase::MoveType::Squat;
        cue.hitDetectionTemplate = &HeadDetection;
        AddHints(cue.transform, moveType, hand);
        return cue.gameObject;
      };
    case MoveType::Rest:
    case MoveType::StanceChange:
      return [moveType](Transform* parent) -> GameObject& {
        auto& object = engine::CreateObject("PassCue", parent);
        object.tag = "Cue";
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

/// The ten shared cue materials the futuristic look switches between.
void BuildCueMaterials(Transform& parent) {
  auto& world = engine::World::Current();
  auto& object = engine::CreateObject("CueMaterials", &parent);
  auto& materials = object.AddComponent<KordoMoveCueMaterialManager>();
  const auto lit = [&world] {
    auto material = world.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
    material->SetFloat("_Smoothness", 0.75f);
    return material;
  };
  const auto glow = [&world] {
    auto material = world.Own(std::make_unique<engine::Material>(engine::Shader::Additive));
    material->blend = engine::BlendMode::Additive;
    material->depthWrite = false;
    material->doubleSided = true;
    material->SetTexture("_MainTex", engine::SoftSpriteTexture());
    return material;
  };
  materials.leftCue = lit();
  materials.rightCue = lit();
  materials.blockCue = lit();
  materials.squatCue = lit();
  materials.badhitCue = lit();
  materials.leftGlow = glow();
  materials.rightGlow = glow();
  materials.blockGlow = glow();
  materials.squatGlow = glow();
  materials.badhitGlow = glow();
}

MoveCueFactoryKordo& BuildCueFactory(Transform* parent, CueLook look) {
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
  BuildCueMaterials(object.transform);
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

  factory.cueMap.actionMap = CueTemplates(look);
  factory.cueLook = static_cast<int>(look);
  return factory;
}

std::vector<CueTemplate> CueTemplates(CueLook look) {
  std::vector<CueTemplate> templates;
  for (MoveType type : {MoveType::Boxing_Jab, MoveType::Boxing_Hook, MoveType::Boxing_UpperCut,
                        MoveType::Boxing_Dodge}) {
    for (CueHand hand : {CueHand::Left, CueHand::Right}) {
      templates.push_back({hand, type, CueTemplateFor(type, hand, look)});
    }
  }
  for (MoveType type :
       {MoveType::Boxing_Block, MoveType::Boxing_Squat, MoveType::Rest, MoveType::StanceChange}) {
    templates.push_back({CueHand::Both, type, CueTemplateFor(type, CueHand::Both, look)});
  }
  return templates;
}

}  // namespace Zentri::Kordo::CueScene
