/*
 * Sets up a dark practice floor and runs an endless round of cues on it, answered by two gloves
 * that move by themselves. BuildCueShowcaseScene makes the stage, the stance value, the gloves and
 * CueShowcase. CueShowcase::Run spawns the cues one by one, Spar plans strokes for the moment each
 * should arrive, and SparringGlove plays them back in the fixed step. Planning and playback share
 * the fixed-time clock. CueShowcaseStarter, apart from all this, decides whether the scene is
 * loaded.
 */
#include "scenes/cues/cue_showcase.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/constants.h"
#include "core/registry/global.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"
#include "rhythm/cues/cue_session.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/scoring/history_recorder.h"
#include "rhythm/visuals/move_cue_color_swatch.h"
#include "scenes/cues/cue_templates.h"
#include "scenes/cues/in_game_feedback.h"
#include "scenes/cues/scoring_glove.h"
#include "scenes/rig/glove_model.h"
#include "vr/events/global_events.h"
#include "vr/rig/hand_colours.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/setup_manager_quest.h"

namespace Zentri::Kordo::CueScene {

using engine::GameObject;
using MusicActions::MoveAction;
using MusicActions::MoveChannel;
using MusicActions::MoveType;
using Hand = Vorta::ControllerMotionTracker::Hand;

namespace {

// Seconds between two cues, so that every one can be seen on its own.
constexpr double kCueSpacing = 1.0;
// Added to the flight time after a look's last cue, so that cue can land before the pause begins.
constexpr double kBetweenLooks = 3.0;
// The gloves are timed by this number, not by the cue itself. It has to match the time a cue takes
// from spawn to reach, or the punches come early or late.
constexpr double kFlightSeconds = 2.0;

class StanceValue : public ObservableValue<Stance> {};

/// What the showcase keeps of the cues' requests: a streak and a score for the popups.
class ShowcaseSession final : public CueSession {
 public:
  // Not owned. While it is null, stance requests are dropped.
  StanceValue* stance = nullptr;
  int streak = 0;
  int score = 0;

  void AddHitStreak(int hits) override { streak += hits; }
  void ResetHitStreak() override { streak = 0; }
  void AddScore(int points) override { score += points; }
  void SetStance(Stance value) override {
    if (stance) stance->SetValue(value);
  }
  void DisplayMessage(const std::string& key, int position) override {
    if (auto* events = engine::World::Current().FindObjectOfType<GlobalEvents>(true)) {
      events->DisplayMessage(key, static_cast<MessagePosition>(position));
    }
  }
};

/// One eased move of a glove between two points over a span of game time.
struct Stroke {
  // Seconds of fixed time. `t1` must be later than `t0`, since Along divides by their difference.
  double t0, t1;
  glm::vec3 from, to;
};

glm::vec3 Along(const Stroke& s, double t) {
  const double u = std::clamp((t - s.t0) / (s.t1 - s.t0), 0.0, 1.0);
  const float e = static_cast<float>(u * u * (3 - 2 * u));
  return s.from + (s.to - s.from) * e;
}

/// Drives a glove through its strokes once per fixed step; between them it holds its guard.
class SparringGlove : public engine::Component {
 public:
  glm::vec3 guard{0};
  std::vector<Stroke> strokes;

  // The last stroke in the list that has begun wins, so strokes must be added in the order they
  // are to play. One that has ended still holds its end point until the next begins.
  void FixedUpdate() override {
    const double t = engine::Time().fixedTime;
    // Ended strokes are kept for another second because the glove may still be resting on one.
    // Each plan ends at the guard, so nothing jumps when its last stroke is dropped.
    std::erase_if(strokes, [t](const Stroke& s) { return s.t1 < t - 1; });
    glm::vec3 at = guard;
    for (const auto& s : strokes) {
      if (t >= s.t0) at = Along(s, t);
    }
    // Moving the rigidbody in the fixed step, rather than the transform, lets the physics see the
    // glove travel into a cue.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->MovePosition(at);
  }

  /// Out from guard to `start`, through to `end` as the cue arrives at `t`, and back.
  void Throw(double t, glm::vec3 start, glm::vec3 end, double lead = 0.16) {
    // For t = 10 and the default lead: out from 9.54 to 9.84, through the cue until 10.02, a rest
    // at `end` until 10.08, and back at the guard by 10.45. That is 0.91 s, which fits the one
    // second between cues.
    strokes.push_back({t - lead - 0.3, t - lead, guard, start});
    strokes.push_back({t - lead, t + 0.02, start, end});
    strokes.push_back({t + 0.08, t + 0.45, end, guard});
  }
};

/// The move a cue of the showcase asks of the sparring partner.
enum class Play { Clean, HookAtUppercut, None };

struct ShowCue {
  MoveType type;
  MoveChannel channel;
  Play play = Play::Clean;
};

// Every kind of cue, with both hands, high and low, a stance switch there and back, and one
// punch of the wrong shape; under the left stance the front lanes are the left hand's.
constexpr std::array<ShowCue, 17> kRound{{
    {MoveType::Boxing_Jab, MoveChannel::Kordo_Front},
    {MoveType::Boxing_Jab, MoveChannel::Kordo_Back},
    {MoveType::Boxing_Hook, MoveChannel::Kordo_Front},
    {MoveType::Boxing_Hook, MoveChannel::Kordo_Back},
    {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Front},
    {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Back},
    {MoveType::Boxing_Jab, MoveChannel::Kordo_Front_Low},
    {MoveType::Boxing_Hook, MoveChannel::Kordo_Back_Low},
    {MoveType::Boxing_Block, MoveChannel::Kordo_Center},
    {MoveType::Boxing_Dodge, MoveChannel::Kordo_Front, Play::None},
    {MoveType::Boxing_Dodge, MoveChannel::Kordo_Back, Play::None},
    {MoveType::Boxing_Squat, MoveChannel::Kordo_Center, Play::None},
    {MoveType::Boxing_UpperCut, MoveChannel::Kordo_Back_Low, Play::HookAtUppercut},
    {MoveType::StanceChange, MoveChannel::Kordo_Center, Play::None},
    {MoveType::Boxing_Jab, MoveChannel::Kordo_Front},
    {MoveType::StanceChange, MoveChannel::Kordo_Center, Play::None},
    {MoveType::Rest, MoveChannel::Kordo_Center, Play::None},
}};

// Owns the session that the cues report to and the one factory that makes them. The gloves and the
// stance value are references that the scene builder fills in before Start.
class CueShowcase : public engine::Component {
 public:
  ShowcaseSession session;
  engine::Ref<StanceValue> stance;
  engine::Ref<SparringGlove> left, right;
  engine::Ref<GameObject> factoryObject;
  CueLook look = CueLook::Future;

  void Start() override {
    session.stance = stance.Get();
    // Set before the feedback and the first factory are built, so whatever looks for the current
    // session finds this one.
    CueSession::current = &session;
    // Built once the scene stands: the canvases wake as they are made.
    FeedbackLinks links;
    links.stance = stance.Get();
    if (auto* glove = right.Get()) {
      auto* tracker = glove->GetComponent<Vorta::ControllerMotionTracker>();
      // The power display reads the right glove's history only, through a pointer into its
      // recorder. Without a glove, tracker or recorder the link stays unset.
      if (auto* path = tracker ? HistoryRecorder::For(*tracker) : nullptr) {
        links.powerHistory = &path->_positionHistory;
      }
    }
    BuildInGameFeedback(&transform, links);
    if (auto* rig = Vorta::CameraRigLink::Rig()) {
      if (auto* camera = rig->gameObject.GetComponentInChildren<engine::Camera>(true)) {
        AttachHeadHitEffects(camera->gameObject);
      }
    }
    StartRoutine(Run());
  }
  void OnDestroy() override {
    // The session lives inside this component, so the global pointer must not outlast it. The test
    // leaves a session alone that someone else has put in its place.
    if (*CueSession::current == &session) CueSession::current = nullptr;
  }

 private:
  // Replaces the factory, so `look` must be set first, and a reference from an earlier call must
  // not be used again.
  MoveCueFactoryKordo& Factory() {
    if (auto* old = factoryObject.Get()) engine::Destroy(*old);
    auto& factory = BuildCueFactory(&transform, look);
    factoryObject = factory.gameObject;
    return factory;
  }

  engine::Routine Run() {
    // The locker room and its menus step aside for the practice floor.
    auto& world = engine::World::Current();
    for (const char* name : {"LockerRoom", "MainMenu"}) {
      if (auto* object = world.Find(name)) object->SetActive(false);
    }
    *GlobalStateTracking::globalState = GlobalStateTracking::GlobalStates::Workout;
    // The sparring partner's gloves box in place of the player's; no laser while boxing.
    if (auto* rig = *Vorta::KordoCameraRig::instance) {
      rig->controllerState(Vorta::KordoCameraRig::ControllerState::hidden);
    }
    if (auto* constants = *Constants::instance) constants->enableRedCues = true;
    for (;;) {
      // One look takes 17 cues at 1 s each and then 2 + 3 s of waiting: about 22 s, plus the time
      // to fill the factory.
      for (CueLook next : {CueLook::Future, CueLook::Spooky, CueLook::Winter}) {
        look = next;
        auto* factory = &Factory();
        // The spooky round teaches: a failed punch flashes, tells why, and flies on.
        factory->_isTutorial = look == CueLook::Spooky;
        // This wait must come before the next one: until the fill has begun, IsFilling may already
        // say false and the round would start too soon.
        co_await engine::NextFrame();  // the factory starts, and starts its fill
        co_await engine::Until([&] { return !factory->IsFilling(); });
        for (const auto& cue : kRound) {
          const MoveAction action(cue.type, cue.channel);
          factory->Spawn(action);
          // A spawn need not leave an active cue, and latestCue is asked for only when there is
          // one.
          if (!factory->_activeMoveCues.empty()) Spar(factory->latestCue(), cue.play);
          co_await engine::Seconds(kCueSpacing);
        }
        co_await engine::Seconds(kFlightSeconds + kBetweenLooks);
        // Clears what is still in flight before the next turn of the loop destroys this factory.
        factory->DisableActiveCues();
        // The round switches stance twice and so should end where it began; setting it here starts
        // the next look on the left even if one of the switches did not take effect.
        if (stance) stance->SetValue(Stance::Left);
      }
    }
  }

  /// Plans the sparring partner's answer to a cue that has just been spawned.
  void Spar(MoveCueControllerBase& cue, Play play) {
    if (play == Play::None) return;
    // Read from fixedTime because SparringGlove compares its strokes with that clock.
    const double t = engine::Time().fixedTime + kFlightSeconds;
    // The meeting point: the x and y the cue was spawned at, at the depth where it reaches the
    // player.
    const glm::vec3 lane{cue.SpawnPosition.x, cue.SpawnPosition.y, cue.PlayerReach};
    const auto type = cue.moveAction.moveType;
    if (type == MoveType::Boxing_Block) {
      for (auto* glove : {left.Get(), right.Get()}) {
        if (!glove) continue;
        const float side = glove == left.Get() ? -1.0f : 1.0f;
        // The fists end up 0.24 m apart and 0.12 m on the player's side of the cue.
        const glm::vec3 up = lane + glm::vec3(side * 0.12f, 0, -0.12f);
        glove->strokes.push_back({t - 0.6, t - 0.3, glove->guard, up});
        // Both ends are the same point, so the fists stand still. For t = 10 they rise from 9.4 to
        // 9.7, hold until 10.2 and are down by 10.5, which covers an arrival a little early or
        // late.
        glove->strokes.push_back({t - 0.3, t + 0.2, up, up});
        glove->strokes.push_back({t + 0.2, t + 0.5, up, glove->guard});
      }
      return;
    }
    // Any cue that is not the left hand's goes to the right glove.
    auto* glove = cue.hand == CueHand::Left ? left.Get() : right.Get();
    if (!glove) return;
    const float s = cue.hand == CueHand::Left ? -1.0f : 1.0f;
    // The sideways sweep also answers an uppercut cue when the round asks for the wrong punch. The
    // glove covers 0.7 m in 0.15 + 0.02 s, about 4 m/s on average, and goes on 0.3 m past the cue
    // instead of stopping in it.
    if (play == Play::HookAtUppercut || type == MoveType::Boxing_Hook) {
      // In from the hand's side at the cue's height.
      glove->Throw(t, lane + glm::vec3(s * 0.4f, 0, 0.03f), lane + glm::vec3(-s * 0.3f, 0, 0.03f),
                   0.15);
    } else if (type == MoveType::Boxing_UpperCut) {
      // Rises from 0.34 m below the cue to 0.16 m above it, 0.5 m in 0.17 s.
      glove->Throw(t, lane + glm::vec3(0, -0.34f, -0.02f), lane + glm::vec3(0, 0.16f, 0.06f), 0.15);
    } else {
      // A jab starts from the guard itself, so the first of its three strokes stands still and the
      // punch is one straight line ending 0.16 m behind the cue.
      glove->Throw(t, glove->guard, lane + glm::vec3(0, 0, 0.16f), 0.16);
    }
  }
};

void Stage(engine::Transform& root) {
  auto& world = engine::World::Current();
  auto& settings = world.GetService<engine::RenderSettings>();
  settings.ambientSky = glm::vec3(engine::Hex(0x2a2430));
  settings.ambientEquator = glm::vec3(engine::Hex(0x1c1820));
  settings.ambientGround = glm::vec3(engine::Hex(0x0c0a0c));
  settings.fogMode = engine::FogMode::Linear;
  settings.fogColor = glm::vec3(engine::Hex(0x08070a));
  settings.fogStart = 4;
  // The floor's far edge, at z = 9 + 15 = 24, lies beyond the end of the fog for a viewer near the
  // origin. The fog has the sky's colour, so the floor fades into the dark without a visible edge.
  settings.fogEnd = 20;
  settings.skyTop = settings.skyHorizon = settings.skyGround = glm::vec3(engine::Hex(0x08070a));

  // Each call makes a mesh and a material of its own, both owned by the world. The renderer is
  // marked static, so the object should not be moved afterwards; it is returned for callers that
  // need to change more.
  const auto place = [&](const char* name, auto fill, glm::vec4 colour, glm::vec3 at,
                         engine::Shader shader) -> engine::MeshRenderer& {
    auto& object = engine::CreateObject(name, &root);
    object.transform.SetLocalPosition(at);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = world.Own(std::make_unique<engine::Mesh>());
    fill(*renderer.mesh);
    renderer.material = world.Own(std::make_unique<engine::Material>(shader));
    renderer.material->SetColor("_Color", colour);
    renderer.material->SetFloat("_Smoothness", 0.35f);
    renderer.isStatic = true;
    return renderer;
  };
  place(
      "Floor", [](engine::Mesh& m) { engine::shapes::Plane(m, {10, 30}, 4); },
      engine::Hex(0x1d1815), {0, 0, 9}, engine::Shader::Lit);
  place(
      "Mat", [](engine::Mesh& m) { engine::shapes::RoundedBox(m, {1.6f, 0.02f, 1.6f}, 0.01f); },
      engine::Hex(0x2b2622), {0, 0.01f, 0}, engine::Shader::Lit);
  // Low amber marks either side of the lanes lead the eye to where the cues come from.
  for (int i = 0; i < 8; ++i) {
    // The pairs stand 1.6 m apart, from z = 1.5 to 1.5 + 7 × 1.6 = 12.7.
    for (float side : {-1.0f, 1.0f}) {
      place(
          "Lane mark", [](engine::Mesh& m) { engine::shapes::Box(m, {0.05f, 0.02f, 0.5f}); },
          engine::Hex(0xb8772a), {side * 1.5f, 0.01f, 1.5f + 1.6f * static_cast<float>(i)},
          engine::Shader::Unlit)
          .castShadows = false;
    }
  }
  auto& key = engine::CreateObject("Key light", &root);
  key.transform.SetLocalEulerAngles({55, -20, 0});
  auto& light = key.AddComponent<engine::Light>();
  light.color = glm::vec3(engine::Hex(0xffe1c0));
  light.intensity = 0.7f;
  settings.sun = engine::Ref<engine::Light>(light);
}

SparringGlove& Glove(engine::Transform& space, GloveSide side, glm::vec3 guard) {
  const bool isLeft = side == GloveSide::Left;
  auto& glove =
      engine::CreateObject(isLeft ? "Sparring glove left" : "Sparring glove right", &space);
  glove.transform.SetLocalPosition(guard);
  auto material = engine::World::Current().Own(std::make_unique<engine::Material>());
  // The colours are read once, here; a later change of hand colours does not reach these gloves.
  const auto& colours = *Vorta::currentHandColours;
  material->SetColor("_Color", isLeft ? colours.left1 : colours.right1);
  material->SetFloat("_Smoothness", 0.45f);
  BuildGloveModel(glove, side, material);
  glove.AddComponent<engine::SphereCollider>().radius = 0.065f;
  glove.AddComponent<engine::Rigidbody>();
  EquipScoringGlove(glove, isLeft ? Hand::Left : Hand::Right, space);
  auto& driver = glove.AddComponent<SparringGlove>();
  // The same point the glove was placed at, so it does not move until its first stroke.
  driver.guard = guard;
  return driver;
}

}  // namespace

// The references set here after AddComponent are read in CueShowcase::Start, which therefore has
// to run after this function is done.
void BuildCueShowcaseScene(engine::Scene&) {
  auto& root = engine::CreateObject("CueShowcase");
  Stage(root.transform);
  auto& stance = engine::CreateObject("StanceValue", &root.transform).AddComponent<StanceValue>();
  stance.SetValue(Stance::Left);
  auto& show = root.AddComponent<CueShowcase>();
  show.stance = stance;
  auto& partner = engine::CreateObject("SparringPartner", &root.transform);
  show.left = Glove(partner.transform, GloveSide::Left, {-0.2f, 1.36f, 0.2f});
  show.right = Glove(partner.transform, GloveSide::Right, {0.2f, 1.36f, 0.2f});
}

void CueShowcaseStarter::Start() {
  StartRoutine(WaitAndLoad());
}

// The order matters: the switch cannot be read before Constants exists, and with it off the
// routine ends there instead of waiting for the setup. Only then is loading held back until the
// setup is complete.
engine::Routine CueShowcaseStarter::WaitAndLoad() {
  co_await engine::Until([] { return *Constants::instance != nullptr; });
  if (!(*Constants::instance)->cueShowcase) co_return;
  co_await engine::Until([] { return *Vorta::SetupManagerQuest::isComplete; });
  engine::World::Current().LoadSceneAsync(kCueShowcaseScene);
}

}  // namespace Zentri::Kordo::CueScene
