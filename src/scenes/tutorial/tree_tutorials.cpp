/*
 * Assembles the tutorials led by the instructor: a factory that makes cues by name, and a state
 * holding one behaviour tree per tutorial. Small helpers wrap the tutorial tasks into tree nodes,
 * and the two lessons string those together as sequences. Cue names are the link between the
 * halves: a string such as "Jab" in a lesson must also exist in the factory's collection and among
 * its spawn markers. Tree names link the lessons in the same way.
 */
#include "scenes/tutorial/tree_tutorials.h"

#include <memory>

#include "engine/anim/behaviour_tree_owner.h"
#include "engine/core/world.h"
#include "rhythm/legacy/game_calibration.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "scenes/cues/cue_templates.h"
#include "session/tutorial/tutorial_tasks.h"

namespace Zentri::Tutorial {

namespace {

using namespace TutorialSystem;
using engine::BehaviourNode;
using Kordo::CueHand;
using MusicActions::MoveType;

// Returns the task as a pointer to its base, so tasks of different types can be added to one
// composite.
template <class T, class... A>
std::unique_ptr<BehaviourNode> Make(A&&... args) {
  return std::make_unique<T>(std::forward<A>(args)...);
}

std::unique_ptr<BehaviourNode> Say(const char* prompt) {
  return Make<PlayerPrompt>(prompt);
}

// Takes the list by value and moves it into the task, so a caller that still needs its list has to
// pass a copy, as Drill does.
std::unique_ptr<BehaviourNode> Cues(float interval, std::vector<std::string> cues) {
  return Make<ExecuteCueSequence>(interval, std::move(cues));
}

/// The instructor boxes a sequence; whatever it makes of it, the lesson goes on.
std::unique_ptr<BehaviourNode> Show(float interval, std::vector<std::string> cues) {
  // A selector succeeds with its first successful child. If the cue sequence fails, the constant
  // true after it succeeds instead, so a missed cue can't end the surrounding lesson.
  auto root = std::make_unique<engine::Selector>();
  root->Add(Cues(interval, std::move(cues)));
  root->Add(std::make_unique<engine::Condition>([] { return true; }));
  return root;
}

/// The player boxes a sequence until every cue of it is met.
std::unique_ptr<BehaviourNode> Drill(float interval, std::vector<std::string> cues) {
  // On a miss the selector falls through to the second branch, which speaks the prompt and then
  // fails on purpose. That makes the whole attempt fail, and UntilSuccess runs it again; without
  // the constant false, one spoken prompt would count as a pass.
  auto attempt = std::make_unique<engine::Selector>();
  attempt->Add(Cues(interval, cues));
  auto again = std::make_unique<engine::Sequence>();
  again->Add(Say("TUTORIAL_COACH_AGAIN"));
  again->Add(std::make_unique<engine::Condition>([] { return false; }));
  attempt->Add(std::move(again));
  return std::make_unique<engine::UntilSuccess>(std::move(attempt));
}

// Each round has the same order: select the avatar, announce, show, select the player, drill. The
// selection has to come before the cues it is meant for. The last step starts the next tree by its
// object name, which must match the one given in BuildTutorialSystem.
std::unique_ptr<BehaviourNode> Punches() {
  auto lesson = std::make_unique<engine::Sequence>();
  lesson->Add(Make<SelectAvatar>());
  lesson->Add(Make<SetAvatarIK>(true));
  lesson->Add(Say("TUTORIAL_COACH_HELLO"));
  lesson->Add(Say("TUTORIAL_COACH_WATCH_STRAIGHT"));
  lesson->Add(Show(1.2f, {"Jab", "Cross", "Jab", "Cross"}));
  lesson->Add(Make<SelectPlayer>());
  lesson->Add(Say("TUTORIAL_COACH_YOUR_TURN"));
  lesson->Add(Drill(1.2f, {"Jab", "Cross", "Jab", "Cross"}));
  lesson->Add(Make<SelectAvatar>());
  lesson->Add(Say("TUTORIAL_COACH_WATCH_CURVED"));
  lesson->Add(Show(1.4f, {"Hook", "UpperCut", "Hook", "UpperCut"}));
  lesson->Add(Make<SelectPlayer>());
  lesson->Add(Say("TUTORIAL_COACH_YOUR_TURN"));
  lesson->Add(Drill(1.4f, {"Hook", "UpperCut", "Hook", "UpperCut"}));
  lesson->Add(Say("TUTORIAL_COACH_NEXT"));
  lesson->Add(Make<StartNewTutorial>("Tutorial2"));
  return lesson;
}

// The drill asks for one more block than the demonstration showed, and the lesson ends in the
// lobby instead of another tree.
std::unique_ptr<BehaviourNode> Defence() {
  auto lesson = std::make_unique<engine::Sequence>();
  lesson->Add(Make<SelectAvatar>());
  lesson->Add(Say("TUTORIAL_COACH_WATCH_DEFENCE"));
  lesson->Add(Show(1.6f, {"Block", "Dodge", "Squat"}));
  lesson->Add(Make<SelectPlayer>());
  lesson->Add(Say("TUTORIAL_COACH_YOUR_TURN"));
  lesson->Add(Drill(1.6f, {"Block", "Dodge", "Squat", "Block"}));
  lesson->Add(Say("TUTORIAL_COACH_DONE"));
  lesson->Add(Make<ReturnToLobby>());
  return lesson;
}

}  // namespace

// Reach, spawn depth and marker positions are all read from the default layout, so a change there
// moves them together.
engine::GameObject& BuildLegacyCueFactory(engine::Transform* parent) {
  using Kordo::CueScene::CueLook;
  using Kordo::CueScene::CueTemplateFor;
  const auto& lane = Kordo::CueScene::DefaultLayout();
  engine::World::BuildScope building(engine::World::Current());
  auto& object = engine::CreateObject("MoveCueFactory", parent);
  auto& factory = object.AddComponent<MoveCueFactory>();
  factory._playerReach = lane.playerReach;
  factory._spawnZ = lane.spawnZ;
  engine::CreateObject("On", &object.transform);
  engine::CreateObject("Off", &object.transform);

  auto& collection = object.AddComponent<MoveCueCollection>();
  collection.collectionName = "Tutorial";
  // The templates are stored left stance first, then right.
  auto entry = [&](const char* name, MoveType type, CueHand leftStance, CueHand rightStance) {
    collection.entries.push_back({name,
                                  {CueTemplateFor(type, leftStance, CueLook::Future),
                                   CueTemplateFor(type, rightStance, CueLook::Future)}});
  };
  // Jab and cross share one move type and differ only in the hand: in left stance the jab is the
  // left hand and the cross the right, and in right stance they swap.
  entry("Jab", MoveType::Boxing_Jab, CueHand::Left, CueHand::Right);
  entry("Cross", MoveType::Boxing_Jab, CueHand::Right, CueHand::Left);
  entry("Hook", MoveType::Boxing_Hook, CueHand::Left, CueHand::Right);
  entry("UpperCut", MoveType::Boxing_UpperCut, CueHand::Right, CueHand::Left);
  entry("Block", MoveType::Boxing_Block, CueHand::Both, CueHand::Both);
  entry("Dodge", MoveType::Boxing_Dodge, CueHand::Left, CueHand::Right);
  entry("Squat", MoveType::Boxing_Squat, CueHand::Both, CueHand::Both);
  factory.moveCueCollections.emplace_back(collection);

  // One marker per move and stance where its cue starts; the front hand leads in each stance.
  auto& markers = engine::CreateObject("GameCalibration", &object.transform);
  struct Marker {
    const char* move;
    float leftStanceX;
    float y;
  };
  // Written for left stance, where the left hand's side is negative x. The names repeat those of
  // the entries above.
  const Marker kMarkers[] = {
      {"Jab", -lane.jabX, lane.punchHighY},
      {"Cross", lane.jabX, lane.punchHighY},
      {"Hook", -lane.hookX, lane.punchHighY},
      {"UpperCut", lane.uppercutX, lane.punchHighY - 0.08f},
      {"Block", 0, lane.blockY},
      {"Dodge", -lane.dodgeX, lane.eyeY - 0.08f},
      {"Squat", 0, lane.eyeY - lane.squatDrop},
  };
  for (const auto& marker : kMarkers) {
    for (Stance stance : {Stance::Left, Stance::Right}) {
      const MoveId id(marker.move, stance);
      auto& node = engine::CreateObject(id.ToString(), &markers.transform);
      // Right stance mirrors left: a jab at -jabX moves to +jabX, while block and squat stay in
      // the middle at 0.
      const float x = stance == Stance::Left ? marker.leftStanceX : -marker.leftStanceX;
      node.transform.SetLocalPosition({x, marker.y, lane.spawnZ});
      auto& calibration = node.AddComponent<CalibrationNode>();
      calibration._moveId = id;
      calibration._adjustToUserHeight = true;
    }
  }
  // Added once all fourteen marker nodes, seven moves in two stances, are below it.
  markers.AddComponent<GameCalibration>();
  return object;
}

GameStateTutorialSystem& BuildTutorialSystem(engine::GameObject& machine) {
  auto& object = engine::CreateObject(GameStateTutorialSystem::kStateName, &machine.transform);
  auto& state = object.AddComponent<GameStateTutorialSystem>();
  state._usesLobby = false;
  state.manager = object.AddComponent<engine::BehaviourTreeManager>();
  auto tree = [&](const char* name, std::unique_ptr<BehaviourNode> root) {
    auto& holder = engine::CreateObject(name, &object.transform);
    auto& owner = holder.AddComponent<engine::BehaviourTreeOwner>();
    owner.SetRoot(std::move(root));
    // The holder is switched off once its root is set, so the tree waits until it is started.
    holder.SetActive(false);
    state.behaviorTrees.emplace_back(owner);
  };
  tree("Tutorial1", Punches());
  tree("Tutorial2", Defence());
  return state;
}

}  // namespace Zentri::Tutorial
