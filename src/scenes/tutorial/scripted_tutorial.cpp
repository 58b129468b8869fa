#include "scenes/tutorial/scripted_tutorial.h"

#include "engine/core/world.h"

namespace Zentri::Tutorial {

namespace {

using MusicActions::MoveChannel;
using MusicActions::MoveType;

/// How an entry's cue comes in.
enum class Approach { Flies, WaitsAtPlayer, HaltsHalfway, WordsOnly };

MoveDemo Entry(MoveType type, MoveChannel channel, const char* words,
               Approach approach = Approach::Flies) {
  MoveDemo demo;
  demo.moveType = type;
  demo.moveChannel = channel;
  demo.displayName = words;
  demo._displayText = words;
  demo.PauseAtPlayer = approach == Approach::WaitsAtPlayer;
  demo.PauseAtMiddle = approach == Approach::HaltsHalfway;
  demo.TextOnly = approach == Approach::WordsOnly;
  return demo;
}

}  // namespace

void WriteLesson(GameStateTutorial& tutorial) {
  tutorial.musicTrackId = kLessonMusic;
  // One cue per entry: the cue that waits in front of the player is always the entry's first,
  // so every cue of the lesson can be punched. A move is repeated by the entries after it.
  // Only straight punches wait at the player: a hook or an uppercut needs its swing, so those
  // halt halfway to be looked at and come on as in a class.
  tutorial._demoCountPerMove = 1;
  tutorial.gameDelay = 1.5f;
  tutorial.delayBetweenMessages = 1.25f;
  tutorial.middlePausingTime = 1.2f;
  using P = MessagePosition;
  tutorial.welcomeMessages = {
      {"TUTORIAL_WELCOME", 3, P::LEFT},
      {"TUTORIAL_WELCOME_CUES", 3, P::RIGHT},
      {"TUTORIAL_WELCOME_MOVES", 3, P::LEFT},
      {"TUTORIAL_WELCOME_READY", 2, P::RIGHT},
  };

  constexpr auto Front = MoveChannel::Kordo_Front;
  constexpr auto Back = MoveChannel::Kordo_Back;
  constexpr auto Centre = MoveChannel::Kordo_Center;
  constexpr auto Waits = Approach::WaitsAtPlayer;
  constexpr auto Halts = Approach::HaltsHalfway;
  tutorial._moveDemo = {
      Entry(MoveType::Boxing_Jab, Front, "TUTORIAL_MOVE_JAB", Waits),
      Entry(MoveType::Boxing_Jab, Front, ""),
      Entry(MoveType::Boxing_Jab, Front, ""),
      Entry(MoveType::Boxing_Jab, Back, "TUTORIAL_MOVE_CROSS", Waits),
      Entry(MoveType::Boxing_Jab, Back, ""),
      Entry(MoveType::Boxing_Jab, Front, ""),
      Entry(MoveType::Boxing_Hook, Front, "TUTORIAL_MOVE_HOOK", Halts),
      Entry(MoveType::Boxing_Hook, Back, ""),
      Entry(MoveType::Boxing_Hook, Front, ""),
      Entry(MoveType::Boxing_UpperCut, Back, "TUTORIAL_MOVE_UPPERCUT", Halts),
      Entry(MoveType::Boxing_UpperCut, Front, ""),
      Entry(MoveType::Boxing_UpperCut, Back, ""),
      Entry(MoveType::Boxing_Jab, MoveChannel::Kordo_Front_Low, "TUTORIAL_MOVE_LOW", Halts),
      Entry(MoveType::Boxing_Jab, MoveChannel::Kordo_Back_Low, ""),
      Entry(MoveType::Boxing_Block, Centre, "TUTORIAL_MOVE_BLOCK", Halts),
      Entry(MoveType::Boxing_Block, Centre, ""),
      Entry(MoveType::Boxing_Dodge, Front, "TUTORIAL_MOVE_DODGE", Halts),
      Entry(MoveType::Boxing_Dodge, Back, ""),
      Entry(MoveType::Boxing_Squat, Centre, "TUTORIAL_MOVE_SQUAT", Halts),
      Entry(MoveType::Boxing_Squat, Centre, ""),
      Entry(MoveType::StanceChange, Centre, "TUTORIAL_MOVE_STANCE"),
      Entry(MoveType::Boxing_Jab, Front, "TUTORIAL_MOVE_NEWFRONT", Waits),
      Entry(MoveType::Boxing_Jab, Back, ""),
      Entry(MoveType::StanceChange, Centre, "TUTORIAL_MOVE_STANCEBACK"),
      Entry(MoveType::Boxing_Jab, Front, ""),
      Entry(MoveType::Rest, Centre, "TUTORIAL_DONE", Approach::WordsOnly),
  };
}

GameStateTutorial& BuildScriptedTutorial(engine::GameObject& machine) {
  auto& object = engine::CreateObject(GameStateTutorial::kStateName, &machine.transform);
  auto& tutorial = object.AddComponent<GameStateTutorial>();
  tutorial._usesLobby = false;
  WriteLesson(tutorial);
  return tutorial;
}

}  // namespace Zentri::Tutorial
