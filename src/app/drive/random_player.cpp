#include "app/drive/random_player.h"

#include <utility>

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
    : player_(player), seed_(seed), random_(seed) {}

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

void RandomPlayer::Toggle(bool& troubled, VrEvent off, VrEvent on) {
  troubled = !troubled;
  const VrEvent event = troubled ? off : on;
  Tell(std::string(platform::VrEventName(event)));
  player_.Host().Scripted()->Raise(event);
}

bool RandomPlayer::Act() {
  using Pick = std::uniform_int_distribution<int>;
  const int roll = Pick(0, 99)(random_);
  if (roll < 55) {
    // Whatever shows, as a hand wanders over the controls; a click that misses is a miss.
    const auto controls = player_.Controls();
    std::vector<std::size_t> offered;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].name != kExit) offered.push_back(i);
    }
    if (offered.empty()) return player_.Wait(0.2);
    const std::size_t index = offered[Pick(0, static_cast<int>(offered.size()) - 1)(random_)];
    Tell(fmt::format("click {} \"{}\"", controls[index].name, controls[index].text));
    player_.ClickControl(index);
  } else if (roll < 63) {
    Tell("back");
    player_.PressBack();
  } else if (roll < 78) {
    const double seconds = std::uniform_real_distribution<double>(0.1, 6)(random_);
    Tell(fmt::format("wait {:.1f}", seconds));
    player_.Wait(seconds);
  } else if (roll < 82) {
    Toggle(unfocused_, VrEvent::FocusLost, VrEvent::FocusGained);
  } else if (roll < 85) {
    Toggle(inputTaken_, VrEvent::InputFocusLost, VrEvent::InputFocusGained);
  } else if (roll < 89) {
    Toggle(headsetOff_, VrEvent::HeadsetRemoved, VrEvent::HeadsetMounted);
  } else if (roll < 91) {
    Toggle(untracked_, VrEvent::TrackingLost, VrEvent::TrackingAcquired);
  } else if (roll < 93) {
    Toggle(overlaid_, VrEvent::OverlayShown, VrEvent::OverlayHidden);
  } else {
    constexpr BoxerStyle kStyles[] = {BoxerStyle::Clean, BoxerStyle::Edge, BoxerStyle::WrongHand,
                                      BoxerStyle::Idle};
    const auto style = kStyles[Pick(0, 3)(random_)];
    constexpr const char* kNames[] = {"idle", "clean", "edge", "wrong-hand"};
    Tell(fmt::format("boxer {}", kNames[static_cast<int>(style)]));
    player_.Box(style);
  }
  return !player_.Ended();
}

bool RandomPlayer::Play(double seconds) {
  const double end = player_.CurrentStatus().seconds + seconds;
  while (player_.CurrentStatus().seconds < end) {
    if (!Act()) return Fail("the game ended");
    if (player_.LoggedError()) return Fail("the game logged an error");
  }
  return true;
}

bool RandomPlayer::BringHome(double seconds) {
  // First the headset back on, in focus and tracked, with nothing over the game.
  auto& headset = *player_.Host().Scripted();
  const std::pair<bool*, VrEvent> undone[] = {{&unfocused_, VrEvent::FocusGained},
                                              {&inputTaken_, VrEvent::InputFocusGained},
                                              {&headsetOff_, VrEvent::HeadsetMounted},
                                              {&untracked_, VrEvent::TrackingAcquired},
                                              {&overlaid_, VrEvent::OverlayHidden}};
  for (const auto& [troubled, on] : undone) {
    if (*troubled) headset.Raise(on);
    *troubled = false;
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
