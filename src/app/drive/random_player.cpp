#include "app/drive/random_player.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/drive/player.h"
#include "app/game_host.h"
#include "core/fade/screen_fade.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "platform/vr/scripted_runtime.h"
#include "services/popups/dialogue_popup_manager.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "vr/startup/setup_manager_quest.h"

namespace kordo {
namespace {

using platform::VrEvent;

// How many of the run's latest doings a failure tells.
constexpr std::size_t kStoryLines = 60;
// The menu's way out of the game: a player who takes it has left, so the run passes it by.
constexpr const char* kExit = "Exit";
// The known way home: the pause menu's quit, the results' way on, the locker room's button,
// found by their objects' names, which stay the same in every language and mode.
constexpr const char* kPauseQuit = "QuitButton";
constexpr const char* kResultsContinue = "Continue";
constexpr const char* kHomeButton = "HomeButton/Stand/Cap";
constexpr const char* kHomePanel = "Panel_HOME";
// How long a pause menu is given to come up after Back.
constexpr double kMenuSeconds = 3;
// A trouble passes by itself after a while drawn between these, in seconds.
constexpr double kTroubleShortest = 1;
constexpr double kTroubleLongest = 30;
// Once cues fly the player boxes a while drawn between these, in seconds, between other doings.
constexpr double kBoutShortest = 5;
constexpr double kBoutLongest = 45;

// The states in which the player boxes: a class, survival, training, a tutorial, and the
// count-in before each.
constexpr std::string_view kPlayStates[] = {
    "GameStateExercisePrepare", "GameStateExercise",         "GameStateSurvivalPrepare",
    "GameStateSurvival",        "GameStateTrainingPrepare",  "GameStateTraining",
    "GameStateTutorial",        "GameStateTutorial_original"};

// What a player reaches for, weighed against any other control's one: what starts play, and
// the steps on the way there (a room's name begins with "Environment ", a song's to pick with
// "PickTrack ").
constexpr int kStartWeight = 12;
constexpr int kStepWeight = 4;
constexpr std::string_view kStarts[] = {"StartButton", "TutorialButton", "Start",
                                        "Category Survival", "TrainingStartButton"};
constexpr std::string_view kSteps[] = {
    "Classes",           "TrainingButton",           "ClassTile", "Resume", "AddTrackButton",
    "NewPlaylistButton", "TrainingMusicPickedButton"};
constexpr std::string_view kStepPrefixes[] = {"Environment ", "PickTrack "};

int WeightOf(std::string_view name) {
  const auto among = [name](const auto& names) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
  };
  if (among(kStarts)) return kStartWeight;
  if (among(kSteps)) return kStepWeight;
  for (auto prefix : kStepPrefixes) {
    if (name.starts_with(prefix)) return kStepWeight;
  }
  return 1;
}

// What a player does next, and how often, out of a hundred: in the menus, and once in play.
enum class Doing { Click, Back, Wait, Focus, Input, Headset, Tracking, Overlay, Style, Bout };
constexpr std::array<int, 10> kMenuOdds = {55, 8, 15, 4, 3, 4, 2, 2, 7, 0};
constexpr std::array<int, 10> kPlayOdds = {20, 2, 10, 4, 3, 4, 2, 2, 7, 46};

bool Shown(const char* path) {
  auto* object = engine::World::Current().Find(path);
  return object && object->ActiveInHierarchy();
}

bool InMenu() {
  auto* machine = *Zentri::GameStateManager::instance;
  auto* menu = machine ? dynamic_cast<Zentri::GameStateMenu*>(machine->activeState()) : nullptr;
  return menu && menu->IsReady() && *Vorta::SetupManagerQuest::isComplete &&
         *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off;
}

bool PopupShown() {
  for (auto* popup :
       engine::World::Current().FindObjectsOfType<Zentri::Kordo::YesNoDialoguePopup>(false)) {
    auto* canvas = popup->canvas.Get();
    if (!canvas || canvas->IsEnabled()) return true;
  }
  return false;
}

}  // namespace

RandomPlayer::RandomPlayer(Player& player, std::uint64_t seed)
    : player_(player),
      seed_(seed),
      random_(seed),
      troubles_{{{VrEvent::FocusLost, VrEvent::FocusGained},
                 {VrEvent::InputFocusLost, VrEvent::InputFocusGained},
                 {VrEvent::HeadsetRemoved, VrEvent::HeadsetMounted},
                 {VrEvent::TrackingLost, VrEvent::TrackingAcquired},
                 {VrEvent::OverlayShown, VrEvent::OverlayHidden}}} {}

double RandomPlayer::Now() {
  return player_.CurrentStatus().seconds;
}

bool RandomPlayer::Fail(std::string why) {
  failure_ = fmt::format("seed {}: {} (state {})", seed_, why,
                         player_.State().empty() ? "none" : player_.State());
  return false;
}

void RandomPlayer::Tell(const std::string& line) {
  story_.push_back(fmt::format("{:9.2f} {}", player_.CurrentStatus().seconds, line));
  if (story_.size() > kStoryLines) story_.pop_front();
}

std::string RandomPlayer::Story() const {
  std::string all;
  for (const auto& line : story_) all += line + "\n";
  return all;
}

bool RandomPlayer::AtHome() const {
  return InMenu() && Shown(kHomePanel) && !PopupShown();
}

void RandomPlayer::Toggle(Trouble& trouble) {
  trouble.troubled = !trouble.troubled;
  if (trouble.troubled) {
    trouble.until =
        Now() + std::uniform_real_distribution<double>(kTroubleShortest, kTroubleLongest)(random_);
  }
  const VrEvent event = trouble.troubled ? trouble.off : trouble.on;
  Tell(std::string(platform::VrEventName(event)));
  player_.Host().Scripted()->Raise(event);
}

void RandomPlayer::Recover() {
  const double now = Now();
  for (auto& trouble : troubles_) {
    if (trouble.troubled && trouble.until <= now) Toggle(trouble);
  }
}

bool RandomPlayer::Pass(double seconds) {
  // Within the run: what it does last is cut short at its end.
  const double end = std::min(Now() + seconds, end_);
  for (;;) {
    Recover();
    const double now = Now();
    if (now >= end) return true;
    double until = end;
    for (const auto& trouble : troubles_) {
      if (trouble.troubled) until = std::min(until, trouble.until);
    }
    // At least a frame, so that a trouble due now cannot hold the clock still.
    if (!player_.Wait(std::max(until - now, 1.0 / 120))) return false;
  }
}

bool RandomPlayer::Act() {
  using Pick = std::uniform_int_distribution<int>;
  Recover();
  const std::string state = player_.State();
  const bool playing =
      std::find(std::begin(kPlayStates), std::end(kPlayStates), state) != std::end(kPlayStates);
  const auto& odds = playing ? kPlayOdds : kMenuOdds;
  const auto doing =
      static_cast<Doing>(std::discrete_distribution<int>(odds.begin(), odds.end())(random_));
  constexpr const char* kNames[] = {"idle", "clean", "edge", "wrong-hand"};
  switch (doing) {
    case Doing::Click: {
      // Whatever shows, as a hand wanders over the controls, drawn most to what starts play; a
      // click that misses is a miss.
      const auto controls = player_.Controls();
      std::vector<int> weights(controls.size(), 0);
      for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name != kExit) weights[i] = WeightOf(controls[i].name);
      }
      if (std::all_of(weights.begin(), weights.end(), [](int w) { return w == 0; })) {
        return Pass(0.2);
      }
      const auto index = static_cast<std::size_t>(
          std::discrete_distribution<int>(weights.begin(), weights.end())(random_));
      Tell(fmt::format("click {} \"{}\"", controls[index].name, controls[index].text));
      player_.ClickControl(index);
      break;
    }
    case Doing::Back:
      Tell("back");
      player_.PressBack();
      break;
    case Doing::Wait: {
      const double seconds = std::uniform_real_distribution<double>(0.1, 6)(random_);
      Tell(fmt::format("wait {:.1f}", seconds));
      Pass(seconds);
      break;
    }
    case Doing::Focus:
    case Doing::Input:
    case Doing::Headset:
    case Doing::Tracking:
    case Doing::Overlay:
      Toggle(troubles_[static_cast<int>(doing) - static_cast<int>(Doing::Focus)]);
      break;
    case Doing::Style: {
      const auto style = static_cast<BoxerStyle>(Pick(0, 3)(random_));
      Tell(fmt::format("boxer {}", kNames[static_cast<int>(style)]));
      player_.Box(style);
      break;
    }
    case Doing::Bout: {
      // Mostly well, now and then badly or not at all: idle, clean, edge, wrong hand.
      constexpr int kStyleOdds[] = {10, 50, 25, 15};
      const auto style = static_cast<BoxerStyle>(
          std::discrete_distribution<int>(std::begin(kStyleOdds), std::end(kStyleOdds))(random_));
      const double seconds =
          std::uniform_real_distribution<double>(kBoutShortest, kBoutLongest)(random_);
      Tell(fmt::format("box {} {:.1f}", kNames[static_cast<int>(style)], seconds));
      player_.Box(style);
      Pass(seconds);
      break;
    }
  }
  return !player_.Ended();
}

bool RandomPlayer::Play(double seconds) {
  end_ = Now() + seconds;
  while (Now() < end_) {
    if (!Act()) return Fail("the game ended");
    if (player_.LoggedError()) return Fail("the game logged an error");
  }
  return true;
}

bool RandomPlayer::BringHome(double seconds) {
  // First the headset back on, in focus and tracked, with nothing over the game.
  auto& headset = *player_.Host().Scripted();
  for (auto& trouble : troubles_) {
    if (trouble.troubled) headset.Raise(trouble.on);
    trouble.troubled = false;
  }
  // A player on the way home boxes what flies: a lesson waits for its moves to be made.
  player_.Box(BoxerStyle::Clean);
  Tell("home");
  const double end = player_.CurrentStatus().seconds + seconds;
  // Each way tried is told once while it is tried again and again.
  std::string tried;
  const auto Try = [&](const std::string& way) {
    if (way != tried) Tell(way);
    tried = way;
  };
  const auto offered = [this](const std::string& name) {
    for (const auto& control : player_.Controls()) {
      if (control.name == name) return true;
    }
    return false;
  };
  while (player_.CurrentStatus().seconds < end) {
    if (player_.Ended()) return Fail("the game ended on the way home");
    // Home once it stays: a panel that is closing may still show for a moment.
    if (AtHome() && player_.Wait(0.5) && AtHome()) return true;
    auto* home = engine::World::Current().Find(kHomeButton);
    if (PopupShown() && player_.Answer(false)) {
      Try("answer no");
    } else if (offered(kPauseQuit)) {
      Try("quit");
      player_.Click(kPauseQuit);
    } else if (offered(kResultsContinue)) {
      Try("continue");
      player_.Click(kResultsContinue);
    } else if (home && home->ActiveInHierarchy() && InMenu()) {
      Try("home button");
      player_.Gaze(home->transform.Position());
      player_.Wait(0.3);
      player_.Touch(platform::VrHand::Right, home->transform.Position());
      player_.Gaze(std::nullopt);
    } else {
      // Back pauses what plays; its menu takes a moment to come up, and a second Back would
      // take it away again.
      Try("back");
      player_.PressBack();
      player_.Until([&] { return offered(kPauseQuit) || AtHome(); }, kMenuSeconds);
    }
    player_.Wait(1);
  }
  auto* machine = *Zentri::GameStateManager::instance;
  auto* menu = machine ? dynamic_cast<Zentri::GameStateMenu*>(machine->activeState()) : nullptr;
  return Fail(fmt::format(
      "the home panel did not come back in {} s (menu ready {}, set up {}, fade {}, home panel "
      "{}, popup {})",
      seconds, menu && menu->IsReady(), *Vorta::SetupManagerQuest::isComplete,
      static_cast<int>(*Zentri::ScreenFade::fadeState), Shown(kHomePanel), PopupShown()));
}

}  // namespace kordo
