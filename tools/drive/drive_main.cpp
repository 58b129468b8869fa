// kordo-drive: reads one command a line from standard input and plays it on the real game
// through the Player, answering each on one line of standard output. The game's log goes to
// standard error. At the end of the input the player quits the game; the exit status is 1 when
// a command failed or the game logged an error or an exception.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/drive/player.h"
#include "app/drive/random_player.h"
#include "app/game_host.h"
#include "app/options.h"
#include "app/settings.h"
#include "core/constants/constants.h"
#include "platform/vr/scripted_runtime.h"

namespace {

using kordo::Player;

// Cuts spaces, tabs and the carriage return that a script with CRLF endings leaves on each line: "
// key A\r" has its first kept character at 2 and its last at 6, so substr(2, 5) gives "key A".
// Text that is all blank returns early, since substr would throw on npos.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Takes the whole text or nothing: for "5s" stod stops after one character of two, so it is
// refused, as are negative numbers. Text that is no number, empty text included, makes stod throw,
// which is answered with false. A refused value may still have been stored in `seconds`, so
// callers use it only on true.
bool ParseSeconds(const std::string& text, double& seconds) {
  try {
    std::size_t used = 0;
    seconds = std::stod(text, &used);
    return used == text.size() && seconds >= 0;
  } catch (const std::exception&) {
    return false;
  }
}

/// A key of the keyboard by the name `key` takes: a letter, a digit, or one of a few names.
std::optional<platform::Key> KeyNamed(const std::string& name) {
  using platform::Key;
  // Counts on the enumerators A to Z lying in order without gaps, and on Num0 to Num9 doing the
  // same below: "C" is Key::A + 2. Lower-case letters match nothing.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
  }
  static const std::pair<const char*, Key> kNames[] = {
      {"Space", Key::Space},         {"Enter", Key::Enter},   {"Escape", Key::Escape},
      {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Tab", Key::Tab},
  };
  for (const auto& [text, key] : kNames) {
    if (name == text) return key;
  }
  return std::nullopt;
}

/// A headset notification by its log name, e.g. "HeadsetRemoved".
std::optional<platform::VrEvent> EventNamed(const std::string& name) {
  // The bound makes QuitRequested the last event that can be found; an enumerator added after it
  // needs a new bound here.
  for (int i = 0; i <= static_cast<int>(platform::VrEvent::QuitRequested); ++i) {
    const auto event = static_cast<platform::VrEvent>(i);
    if (platform::VrEventName(event) == name) return event;
  }
  return std::nullopt;
}

// Score, streak and lives stay in the object as null when the status has no value for them, so a
// reader finds the same keys each time. The ordered type keeps them in the order written here, and
// dump() without an indent keeps the answer to one line.
std::string StatusJson(const Player::Status& status) {
  nlohmann::ordered_json out;
  out["state"] = status.state;
  out["score"] = status.score ? nlohmann::ordered_json(*status.score) : nullptr;
  out["streak"] = status.streak ? nlohmann::ordered_json(*status.streak) : nullptr;
  out["lives"] = status.lives ? nlohmann::ordered_json(*status.lives) : nullptr;
  out["seconds"] = status.seconds;
  out["spawned"] = status.spawned;
  out["hit"] = status.hit;
  out["missed"] = status.missed;
  return out.dump();
}

/// Runs one command; false with `error` set when it failed.
bool Run(Player& player, std::unique_ptr<kordo::RandomPlayer>& wanderer, const std::string& line,
         std::string& answer, std::string& error) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  std::string rest;
  std::getline(words, rest);
  rest = Trim(rest);
  // The answer for commands that report nothing else. Below, a branch returns true on success and
  // false with its own message on bad arguments; a player call that fails drops out of the chain
  // to the shared exit at the end.
  answer = "ok";

  if (command == "until") {
    std::string what;
    std::string state;
    std::string limit;
    std::istringstream args(rest);
    args >> what >> state >> limit;
    double seconds = 120;
    // The limit may be left out, which keeps the 120 seconds set above, but one that is given has
    // to parse.
    if (what != "state" || state.empty() || (!limit.empty() && !ParseSeconds(limit, seconds))) {
      error = "usage: until state NAME [SECONDS]";
      return false;
    }
    if (player.UntilState(state, seconds)) return true;
  } else if (command == "wait") {
    double seconds = 0;
    if (!ParseSeconds(rest, seconds)) {
      error = "usage: wait SECONDS";
      return false;
    }
    if (player.Wait(seconds)) return true;
  } else if (command == "controls") {
    auto list = nlohmann::ordered_json::array();
    for (const auto& control : player.Controls()) {
      list.push_back({{"name", control.name}, {"text", control.text}});
    }
    answer = list.dump();
    return true;
  } else if (command == "click") {
    // All of `rest` is the target, so a control's text may contain spaces.
    if (rest.empty()) {
      error = "usage: click NAME|TEXT";
      return false;
    }
    if (player.Click(rest)) return true;
  } else if (command == "key") {
    const auto key = KeyNamed(rest);
    if (!key) {
      error = "usage: key A-Z|0-9|Space|Enter|Escape|Backspace|Delete|Tab";
      return false;
    }
    if (player.Tap(*key)) return true;
  } else if (command == "type") {
    if (player.Type(rest)) return true;
  } else if (command == "back") {
    if (player.PressBack()) return true;
  } else if (command == "boxer") {
    const auto style = kordo::ParseBoxerStyle(rest);
    if (!style) {
      error = "usage: boxer clean|edge|wrong-hand|idle";
      return false;
    }
    player.Box(*style);
    return true;
  } else if (command == "stand") {
    char* end = nullptr;
    const double cm = std::strtod(rest.c_str(), &end);
    // The negated range also refuses NaN, which strtod accepts and which fails both comparisons.
    if (rest.empty() || *end != '\0' || !(cm >= 120 && cm <= 220)) {
      error = "usage: stand CM (120 to 220)";
      return false;
    }
    player.Stand(static_cast<float>(cm / 100));
    return true;
  } else if (command == "shot") {
    if (rest.empty()) {
      error = "usage: shot FILE.png";
      return false;
    }
    if (player.Shot(rest)) return true;
  } else if (command == "event") {
    const auto event = EventNamed(rest);
    if (!event) {
      error = "usage: event FocusLost|FocusGained|HeadsetRemoved|HeadsetMounted|...";
      return false;
    }
    player.Host().Scripted()->Raise(*event);
    if (player.Wait(0.1)) return true;
  } else if (command == "random") {
    std::istringstream args(rest);
    std::string limit;
    unsigned long long seed = 1;
    args >> limit;
    double seconds = 0;
    // eof tells whether a seed follows. "30" is read up to the end, so the seed stays 1; "30 7"
    // leaves input and reads 7; "30 7x" stops before the x, short of the end, and gets the usage
    // message. This works because `rest` has no trailing blanks.
    if (!ParseSeconds(limit, seconds) || (!args.eof() && !(args >> seed)) || !args.eof()) {
      error = "usage: random SECONDS [SEED]";
      return false;
    }
    // One wanderer a run: the way home undoes what it did to the headset.
    if (!wanderer || wanderer->Seed() != seed) {
      wanderer = std::make_unique<kordo::RandomPlayer>(player, seed);
    }
    if (wanderer->Play(seconds)) return true;
    error = wanderer->Failure() + "\n" + wanderer->Story();
    return false;
  } else if (command == "home") {
    // The way a player goes home: the headset back on, then Back and Quit out of whatever plays
    // (a tutorial too, half-way or not), Continue past the results, the lobby's home button.
    double seconds = 600;
    if (!rest.empty() && !ParseSeconds(rest, seconds)) {
      error = "usage: home [SECONDS]";
      return false;
    }
    // An earlier wanderer is used whatever its seed; a new one gets seed 1, which a later `random`
    // without a seed then shares.
    if (!wanderer) wanderer = std::make_unique<kordo::RandomPlayer>(player, 1);
    if (wanderer->BringHome(seconds)) return true;
    error = wanderer->Failure() + "\n" + wanderer->Story();
    return false;
  } else if (command == "status") {
    answer = StatusJson(player.CurrentStatus());
    return true;
  } else if (command == "start") {
    std::istringstream args(rest);
    std::string mode;
    args >> mode;
    std::string name;
    std::getline(args, name);
    name = Trim(name);
    if (mode == "tutorial") {
      if (player.StartTutorial(name)) return true;
    } else if (mode == "survival") {
      if (player.StartSurvival()) return true;
    } else if (mode == "training") {
      // Each mode is tested before "class", so the last branch is reached for that mode alone,
      // with an empty name when none was given.
      if (player.StartTraining()) return true;
    } else if (mode != "class") {
      error = "usage: start class [NAME] | start survival | start training | start tutorial [NAME]";
      return false;
    } else if (player.StartClass(name)) {
      return true;
    }
  } else {
    error = "unknown command '" + command + "'";
    return false;
  }
  // Reached when a player call returned false; the player holds the reason.
  error = player.Failure();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = kordo::ParseOptions(argc, argv, "kordo-drive", kordo::KnownSets(), true);
  if (!parsed.options) return kordo::PrintParseMessage(parsed);
  const auto& options = *parsed.options;
  std::string error;
  auto player = Player::Open(
      {.home = options.home, .sets = options.sets, .pace = options.pace, .seed = 1}, error);
  if (!player) {
    std::fprintf(stderr, "kordo-drive: %s\n", error.c_str());
    return 1;
  }

  bool failed = false;
  // Kept across commands so that `home` can use the wanderer `random` made. Being declared after
  // `player`, it is destroyed first.
  std::unique_ptr<kordo::RandomPlayer> wanderer;
  std::string line;
  int number = 0;
  while (std::getline(std::cin, line)) {
    // Blank and comment lines count too, so the number in an error message matches the script.
    ++number;
    line = Trim(line);
    // The empty test has to come first, as front() needs a character. Skipped lines get no answer.
    if (line.empty() || line.front() == '#') continue;
    std::string answer;
    if (!Run(*player, wanderer, line, answer, error)) {
      std::fprintf(stderr, "kordo-drive: line %d: %s\n", number, error.c_str());
      failed = true;
      // The first failure ends the run: later commands stay unread, and the failed one has no line
      // on standard output.
      break;
    }
    std::printf("%s\n", answer.c_str());
    // Output to a pipe is buffered, so without the flush a caller that awaits each answer before
    // sending the next command would wait forever.
    std::fflush(stdout);
  }
  // Runs after a failed command as well, and before the log is checked, so that errors logged
  // while quitting also count.
  player->Quit();
  if (player->LoggedError()) {
    std::fprintf(stderr, "kordo-drive: the game logged an error\n");
    failed = true;
  }
  return failed ? 1 : 0;
}
