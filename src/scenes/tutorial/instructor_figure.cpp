#include "scenes/tutorial/instructor_figure.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/tools/data_folders.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/statics.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/ui/text.h"
#include "platform/audio_files/ogg_decoder.h"
#include "platform/log/log.h"
#include "rhythm/legacy/cue_hit_info_view.h"
#include "scenes/kit/panel.h"
#include "scenes/rooms/mesh_kit.h"
#include "session/tutorial/avatar_anchor.h"
#include "session/tutorial/avatar_controller.h"

namespace Zentri::Tutorial {

namespace {

using engine::GameObject;
using engine::Hex;
using engine::Transform;
using TutorialSystem::AvatarController;
using TutorialSystem::AvatarHand;

// The figure's measures, in metres: a coach of about 1.75 m whose chin is where the cues of a
// player of the default height arrive.
constexpr float kHipY = 0.93f;
constexpr float kSpineToShoulder = 0.43f;
constexpr float kShoulderX = 0.19f;
constexpr float kUpperArm = 0.28f;
constexpr float kForearm = 0.25f;
constexpr float kThigh = 0.44f;
constexpr float kShin = 0.43f;
constexpr float kNeck = 0.52f;

const glm::vec4 kJacket = Hex(0x1d2a3a);
const glm::vec4 kStripe = Hex(0xe8e4dc);
const glm::vec4 kTrousers = Hex(0x23252b);
const glm::vec4 kSkin = Hex(0xb57a55);
const glm::vec4 kCap = Hex(0xc8402e);
const glm::vec4 kGlove = Hex(0xb3261e);
const glm::vec4 kShoe = Hex(0xf0ece4);
const glm::vec4 kSole = Hex(0x2a2a2a);

/// The meshes, the moves and the voice, made once per world.
struct FigureArt {
  engine::Ref<engine::Mesh> pelvis, chest, head, upperArm, forearm, glove, thigh, shin, shoe;
  engine::Ref<engine::Material> paint;
  std::shared_ptr<engine::AnimatorController> controller;
  std::vector<engine::Ref<engine::AudioClip>> voice;
  bool Built() const { return paint && controller; }
};
engine::Static<FigureArt> art;

engine::Ref<engine::Mesh> Mesh(const std::function<void(MeshKit&)>& fill) {
  auto mesh = engine::World::Current().Own(std::make_unique<engine::Mesh>());
  MeshKit kit(*mesh);
  fill(kit);
  kit.Finish();
  return mesh;
}

void MakeMeshes(FigureArt& a) {
  a.pelvis =
      Mesh([](MeshKit& k) { k.Rounded({0, 0.02f, 0}, {0.34f, 0.2f, 0.22f}, 0.07f, kTrousers); });
  a.chest = Mesh([](MeshKit& k) {
    // Tapered from the shoulders to the waist, zipped up the front.
    k.Rounded({0, 0.3f, 0}, {0.42f, 0.22f, 0.24f}, 0.08f, kJacket);
    k.Rounded({0, 0.13f, 0}, {0.34f, 0.2f, 0.21f}, 0.07f, kJacket);
    k.Box({0, 0.22f, 0.118f}, {0.012f, 0.38f, 0.01f}, kStripe);
    k.Cylinder({0, 0.43f, 0}, 0.075f, 0.06f, kJacket);  // collar
    k.Cylinder({0, 0.48f, 0}, 0.05f, 0.08f, kSkin);     // neck
  });
  a.head = Mesh([](MeshKit& k) {
    k.Add([](engine::Mesh& m) { engine::shapes::Sphere(m, 0.105f, 20, 14); }, {0, 0.1f, 0}, kSkin);
    // The cap with its peak forward, and the eyes and ears below it.
    k.Add([](engine::Mesh& m) { engine::shapes::Sphere(m, 0.11f, 20, 10); }, {0, 0.14f, -0.005f},
          kCap);
    k.Rounded({0, 0.165f, 0.11f}, {0.17f, 0.018f, 0.1f}, 0.008f, kCap, {-8, 0, 0});
    k.Box({-0.038f, 0.11f, 0.097f}, {0.026f, 0.012f, 0.01f}, Hex(0x1a1412));
    k.Box({0.038f, 0.11f, 0.097f}, {0.026f, 0.012f, 0.01f}, Hex(0x1a1412));
    k.Box({0, 0.05f, 0.1f}, {0.05f, 0.008f, 0.01f}, Hex(0x6e3a2c));  // mouth
    k.Rounded({-0.105f, 0.09f, 0}, {0.02f, 0.05f, 0.035f}, 0.01f, kSkin);
    k.Rounded({0.105f, 0.09f, 0}, {0.02f, 0.05f, 0.035f}, 0.01f, kSkin);
  });
  a.upperArm = Mesh([](MeshKit& k) {
    k.Rounded({0, -kUpperArm * 0.5f, 0}, {0.11f, kUpperArm + 0.06f, 0.11f}, 0.05f, kJacket);
    k.Box({0.056f, -kUpperArm * 0.5f, 0}, {0.008f, kUpperArm, 0.03f}, kStripe);
  });
  a.forearm = Mesh([](MeshKit& k) {
    k.Rounded({0, -kForearm * 0.5f, 0}, {0.09f, kForearm + 0.04f, 0.09f}, 0.04f, kJacket);
  });
  a.glove = Mesh([](MeshKit& k) {
    // Padded fist ahead of the wrist, thumb on the inside, white cuff.
    k.Rounded({0, -0.07f, 0.02f}, {0.11f, 0.13f, 0.12f}, 0.05f, kGlove);
    k.Rounded({0, -0.01f, 0}, {0.1f, 0.06f, 0.1f}, 0.03f, kStripe);
  });
  a.thigh = Mesh([](MeshKit& k) {
    k.Rounded({0, -kThigh * 0.5f, 0}, {0.15f, kThigh + 0.05f, 0.16f}, 0.06f, kTrousers);
    k.Box({0.078f, -kThigh * 0.5f, 0}, {0.008f, kThigh, 0.03f}, kStripe);
  });
  a.shin = Mesh([](MeshKit& k) {
    k.Rounded({0, -kShin * 0.5f, 0}, {0.12f, kShin + 0.04f, 0.13f}, 0.05f, kTrousers);
    k.Box({0.063f, -kShin * 0.5f, 0}, {0.008f, kShin, 0.03f}, kStripe);
  });
  a.shoe = Mesh([](MeshKit& k) {
    k.Rounded({0, -0.035f, 0.05f}, {0.11f, 0.07f, 0.27f}, 0.03f, kShoe);
    k.Box({0, -0.068f, 0.05f}, {0.112f, 0.014f, 0.272f}, kSole);
  });
  a.paint = engine::World::Current().Own(std::make_unique<engine::Material>(engine::Shader::Lit));
  a.paint->SetColor("_Color", glm::vec4(1));
  a.paint->SetFloat("_Smoothness", 0.25f);
}

// A pose: the Euler angles of the joints and where the hips sit. Bones hang down (-y) at rest;
// a negative x angle swings a limb forward.
struct Pose {
  std::map<std::string, glm::vec3> euler;
  glm::vec3 hips{0, kHipY, 0};
};

const char* kJoints[] = {"Hips/Spine",           "Hips/Spine/Neck",
                         "Hips/Spine/ShoulderL", "Hips/Spine/ShoulderL/ElbowL",
                         "Hips/Spine/ShoulderR", "Hips/Spine/ShoulderR/ElbowR",
                         "Hips/ThighL",          "Hips/ThighL/KneeL",
                         "Hips/ThighR",          "Hips/ThighR/KneeR"};

std::string Arm(char side, const char* joint) {
  return std::string("Hips/Spine/Shoulder") + side + (joint[0] ? std::string("/") + joint : "");
}

/// Fists up by the chin, elbows in: the stance every move starts from and returns to.
Pose Guard(bool rightFoot, float bounce = 0) {
  Pose p;
  p.euler["Hips/Spine"] = {6, rightFoot ? -14.0f : 14.0f, 0};
  p.euler["Hips/Spine/Neck"] = {-6, rightFoot ? 12.0f : -12.0f, 0};
  p.euler[Arm('L', "")] = {-32, 0, 12};
  p.euler[Arm('L', "ElbowL")] = {-118, 0, 0};
  p.euler[Arm('R', "")] = {-32, 0, -12};
  p.euler[Arm('R', "ElbowR")] = {-118, 0, 0};
  const float lead = rightFoot ? -1.0f : 1.0f;  // +1: the left foot forward
  p.euler["Hips/ThighL"] = {-12 * lead - 4, 0, -4};
  p.euler["Hips/ThighL/KneeL"] = {14, 0, 0};
  p.euler["Hips/ThighR"] = {12 * lead - 4, 0, 4};
  p.euler["Hips/ThighR/KneeR"] = {14, 0, 0};
  p.hips.y = kHipY - 0.04f - bounce;
  return p;
}

Pose With(Pose p, const std::string& joint, glm::vec3 euler) {
  p.euler[joint] = euler;
  return p;
}

engine::Ref<engine::AnimationClip> Clip(const std::string& name,
                                        const std::vector<std::pair<float, Pose>>& keys,
                                        bool loop) {
  auto clip = std::make_unique<engine::AnimationClip>(name, loop);
  for (const char* joint : kJoints) {
    // A joint the first pose leaves out keeps whatever the guard gave it (the feet in a punch).
    if (!keys.front().second.euler.contains(joint)) continue;
    engine::AnimationCurve x, y, z;
    for (const auto& [time, pose] : keys) {
      auto it = pose.euler.find(joint);
      const glm::vec3 e = it == pose.euler.end() ? glm::vec3(0) : it->second;
      x.AddKey({time, e.x, 0, 0});
      y.AddKey({time, e.y, 0, 0});
      z.AddKey({time, e.z, 0, 0});
    }
    x.SmoothTangents();
    y.SmoothTangents();
    z.SmoothTangents();
    clip->SetEuler(joint, x, y, z);
  }
  engine::AnimationCurve x, y, z;
  for (const auto& [time, pose] : keys) {
    x.AddKey({time, pose.hips.x, 0, 0});
    y.AddKey({time, pose.hips.y, 0, 0});
    z.AddKey({time, pose.hips.z, 0, 0});
  }
  x.SmoothTangents();
  y.SmoothTangents();
  z.SmoothTangents();
  clip->SetPosition("Hips", x, y, z);
  return engine::World::Current().Own(std::move(clip));
}

/// A punch of one hand: out, held for a moment on the cue, and back to the guard.
engine::Ref<engine::AnimationClip> Punch(const std::string& name, Pose strike) {
  Pose guard = Guard(false);
  for (const char* leg : {"Hips/ThighL", "Hips/ThighL/KneeL", "Hips/ThighR", "Hips/ThighR/KneeR"}) {
    guard.euler.erase(leg);
    strike.euler.erase(leg);
  }
  return Clip(name, {{0, guard}, {0.16f, strike}, {0.34f, strike}, {0.6f, guard}}, false);
}

std::shared_ptr<engine::AnimatorController> MakeController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* trigger : {"Left-Jab", "Right-Jab", "Left-Hook", "Right-Hook", "Left-Uppercut",
                              "Right-Uppercut", "Both-Block"}) {
    controller->AddParameter(trigger, engine::ParameterType::Trigger);
  }
  controller->AddParameter("None-Squat", engine::ParameterType::Bool);
  controller->AddParameter("None-Dodge", engine::ParameterType::Bool);
  controller->AddParameter("rightFoot", engine::ParameterType::Bool);
  controller->AddParameter("dodgeSide", engine::ParameterType::Float);

  auto guardLoop = [](bool rightFoot) {
    return Clip(
        rightFoot ? "GuardRight" : "GuardLeft",
        {{0, Guard(rightFoot)}, {0.35f, Guard(rightFoot, 0.025f)}, {0.7f, Guard(rightFoot)}}, true);
  };
  controller->AddState("GuardLeft", guardLoop(false));
  controller->AddState("GuardRight", guardLoop(true));
  controller->AddTransition("GuardLeft", "GuardRight").If("rightFoot").Duration(0.3f);
  controller->AddTransition("GuardRight", "GuardLeft").IfNot("rightFoot").Duration(0.3f);

  const Pose g = Guard(false);
  const auto armL = Arm('L', "");
  const auto elbowL = Arm('L', "ElbowL");
  const auto armR = Arm('R', "");
  const auto elbowR = Arm('R', "ElbowR");
  auto both = [](Pose p, const std::string& a, glm::vec3 ea, const std::string& b, glm::vec3 eb) {
    return With(With(std::move(p), a, ea), b, eb);
  };
  const Pose twistL = With(g, "Hips/Spine", {6, -18, 0});
  const Pose twistR = With(g, "Hips/Spine", {6, 22, 0});
  struct Move {
    const char* trigger;
    const char* state;
    Pose strike;
  };
  const std::vector<Move> moves = {
      {"Left-Jab", "LeftJab", both(twistL, armL, {-86, 0, 4}, elbowL, {-6, 0, 0})},
      {"Right-Jab", "RightJab", both(twistR, armR, {-86, 0, -4}, elbowR, {-6, 0, 0})},
      {"Left-Hook", "LeftHook",
       both(With(g, "Hips/Spine", {4, 30, 0}), armL, {-20, 55, -78}, elbowL, {-95, 0, 0})},
      {"Right-Hook", "RightHook",
       both(With(g, "Hips/Spine", {4, -30, 0}), armR, {-20, -55, 78}, elbowR, {-95, 0, 0})},
      {"Left-Uppercut", "LeftUppercut",
       both(With(twistL, "Hips/Spine", {-4, -14, 0}), armL, {-42, 0, 6}, elbowL, {-112, 0, 0})},
      {"Right-Uppercut", "RightUppercut",
       both(With(twistR, "Hips/Spine", {-4, 14, 0}), armR, {-42, 0, -6}, elbowR, {-112, 0, 0})},
      {"Both-Block", "Block",
       both(both(g, armL, {-58, 0, 18}, elbowL, {-128, 0, 0}), armR, {-58, 0, -18}, elbowR,
            {-128, 0, 0})},
  };
  for (const auto& move : moves) {
    controller->AddState(move.state, Punch(move.state, move.strike));
    controller->AddAnyStateTransition(move.state).If(move.trigger).Duration(0.06f).ToSelf();
    controller->AddTransition(move.state, "GuardLeft").ExitTime(0.95f).Duration(0.12f);
  }

  // Held moves: down, or leaning aside, until the cue has gone by.
  Pose squat = g;
  squat.hips.y = kHipY - 0.36f;
  squat.hips.z = -0.08f;
  squat.euler["Hips/Spine"] = {22, 0, 0};
  squat.euler["Hips/ThighL"] = {-78, 0, -8};
  squat.euler["Hips/ThighL/KneeL"] = {104, 0, 0};
  squat.euler["Hips/ThighR"] = {-78, 0, 8};
  squat.euler["Hips/ThighR/KneeR"] = {104, 0, 0};
  controller->AddState("Squat", Clip("Squat", {{0, g}, {0.3f, squat}, {1, squat}}, false));
  controller->AddAnyStateTransition("Squat").If("None-Squat").Duration(0.08f);
  controller->AddTransition("Squat", "GuardLeft").IfNot("None-Squat").Duration(0.25f);
  for (float side : {-1.0f, 1.0f}) {
    Pose lean = g;
    lean.hips.x = side * 0.1f;
    lean.hips.y = kHipY - 0.1f;
    lean.euler["Hips/Spine"] = {8, 0, -side * 24};
    lean.euler["Hips/Spine/Neck"] = {0, 0, -side * 8};
    const char* state = side < 0 ? "DodgeLeft" : "DodgeRight";
    controller->AddState(state, Clip(state, {{0, g}, {0.25f, lean}, {1, lean}}, false));
    auto& in = controller->AddAnyStateTransition(state).If("None-Dodge").Duration(0.06f);
    if (side < 0) {
      in.Less("dodgeSide", 0);
    } else {
      in.Greater("dodgeSide", 0);
    }
    controller->AddTransition(state, "GuardLeft").IfNot("None-Dodge").Duration(0.25f);
  }
  return controller;
}

/// The spoken prompts the build made, each clip named after its file.
std::vector<engine::Ref<engine::AudioClip>> LoadVoice() {
  std::vector<engine::Ref<engine::AudioClip>> clips;
  const auto folder = ::Tools::DataFolders::Packed() / "Tutorial" / "Voice";
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    if (file.path().extension() != ".ogg") continue;
    auto decoded = platform::DecodeOggFile(file.path());
    if (!decoded) {
      platform::Log::Warning("The instructor's prompt {} does not play: {}",
                             file.path().filename().string(), decoded.error);
      continue;
    }
    auto& audio = decoded.audio;
    clips.push_back(engine::World::Current().Own(std::make_unique<engine::AudioClip>(
        file.path().stem().string(), audio.channels, audio.sampleRate, std::move(audio.samples))));
  }
  if (clips.empty()) platform::Log::Warning("The instructor has no voice prompts");
  return clips;
}

const FigureArt& Art() {
  if (art->Built()) return *art;
  FigureArt a;
  MakeMeshes(a);
  a.controller = MakeController();
  a.voice = LoadVoice();
  art = std::move(a);
  return *art;
}

GameObject& Part(const char* name, Transform& parent, glm::vec3 at,
                 const engine::Ref<engine::Mesh>& mesh = {}) {
  auto& object = engine::CreateObject(name, &parent);
  object.transform.SetLocalPosition(at);
  if (mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = Art().paint;
  }
  return object;
}

/// A contact volume that moves with the figure: a trigger on a body the figure carries.
template <class Shape>
Shape& Contact(GameObject& object) {
  auto& shape = object.AddComponent<Shape>();
  shape.isTrigger = true;
  object.AddComponent<engine::Rigidbody>();
  return shape;
}

}  // namespace

GameObject& BuildInstructor(Transform* parent) {
  const auto& a = Art();
  auto& root = engine::CreateObject("Instructor", parent);
  auto& controller = root.AddComponent<AvatarController>();

  auto& hips = Part("Hips", root.transform, {0, kHipY, 0}, a.pelvis);
  controller.avatarHips = hips;
  auto& spine = Part("Spine", hips.transform, {0, 0.1f, 0}, a.chest);
  auto& neck = Part("Neck", spine.transform, {0, kNeck, 0}, a.head);
  auto& face = Part("Head", neck.transform, {0, 0.1f, 0.02f});
  face.tag = "Head";
  Contact<engine::SphereCollider>(face).radius = 0.11f;
  auto& voice = face.AddComponent<engine::AudioSource>();
  voice.playOnAwake = false;

  auto& animator = root.AddComponent<engine::Animator>();
  for (char side : {'L', 'R'}) {
    const float s = side == 'L' ? -1.0f : 1.0f;
    auto& shoulder = Part(side == 'L' ? "ShoulderL" : "ShoulderR", spine.transform,
                          {s * kShoulderX, kSpineToShoulder, 0}, a.upperArm);
    auto& elbow =
        Part(side == 'L' ? "ElbowL" : "ElbowR", shoulder.transform, {0, -kUpperArm, 0}, a.forearm);
    auto& fist = Part(side == 'L' ? "FistL" : "FistR", elbow.transform, {0, -kForearm, 0}, a.glove);
    Contact<engine::SphereCollider>(fist).radius = 0.08f;
    fist.AddComponent<AvatarHand>().avatarController = controller;
    animator.SetIKChain(side == 'L' ? engine::IKGoal::LeftHand : engine::IKGoal::RightHand,
                        shoulder.transform, elbow.transform, fist.transform);

    auto& thigh =
        Part(side == 'L' ? "ThighL" : "ThighR", hips.transform, {s * 0.1f, -0.04f, 0}, a.thigh);
    auto& knee = Part(side == 'L' ? "KneeL" : "KneeR", thigh.transform, {0, -kThigh, 0}, a.shin);
    Part(side == 'L' ? "FootL" : "FootR", knee.transform, {0, -kShin, 0}, a.shoe);
  }
  animator.SetLookAtBone(neck.transform);
  animator.SetController(a.controller);
  controller.animator = animator;
  controller.headAudioSource = voice;

  // The name of each move, over the instructor's head as it throws it.
  auto& tag = engine::CreateObject("MoveLabel", &root.transform);
  // Seen from the mat, some five metres away: twice the size of a menu's words.
  tag.transform.SetLocalPosition({0, 2.15f, 0});
  tag.transform.SetLocalScale(glm::vec3(2.0f));
  auto panel = Kit::Panel::Create("MovePanel", {260, 0}, "", &tag.transform);
  auto& words = panel.Label("", Kit::TextRole::Headline);
  words.SetAlignment(engine::TextAnchor::MiddleCenter);
  words.SetColor(Kit::Theme::Current().palette.accentHover);
  auto& view = tag.AddComponent<CueHitInfoView>();
  view._label = words;
  view.scaleInTime = 0.6f;
  // The label turns to the player, who stands behind the instructor's left shoulder.
  tag.transform.SetLocalEulerAngles({0, 30, 0});
  tag.SetActive(false);
  controller.moveLabel = view;
  controller.voiceAudioClips = a.voice;
  return root;
}

GameObject& BuildInstructorAnchor(Transform& room, glm::vec3 at, float yaw) {
  auto& object = engine::CreateObject("AvatarAnchor", &room);
  object.transform.SetLocalPosition(at);
  object.transform.SetLocalEulerAngles({0, yaw, 0});
  auto& anchor = object.AddComponent<TutorialSystem::AvatarAnchor>();
  // Cues are caught a little over a metre before they reach the instructor's hands.
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.center = {0, 1.2f, 1.6f};
  box.size = {1.6f, 1.6f, 2.2f};
  object.AddComponent<engine::Rigidbody>();
  anchor.cueCollider = box;
  auto& lock = engine::CreateObject("PositionLock", &object.transform);
  anchor.avatarPositionLock = lock;
  // The hands' goals lie on the plane the cues stop at, in front of the instructor.
  for (const char* goal : {"LeftTarget", "RightTarget"}) {
    auto& target = engine::CreateObject(goal, &object.transform);
    target.transform.SetLocalPosition({0, 1.4f, 0.42f});
  }
  anchor.avatarTemplate = [](Transform* parent) -> GameObject& { return BuildInstructor(parent); };
  return object;
}

}  // namespace Zentri::Tutorial
