// Plays the real game as a person in a headset would, on the virtual clock: it waits for game
// states, reads what can be clicked, aims the right hand's laser and pulls its trigger, presses
// Back, boxes with the scripted body and takes pictures of what the player sees. It acts only by
// poses and buttons; what the game makes of them is the game's. The journey tests and
// `kordo-drive` stand on it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/drive/boxer.h"
#include "app/options.h"
#include "platform/log/log.h"
#include "platform/vr/vr_controls.h"
#include "platform/window/input_state.h"
#include "vr/input/desktop_body.h"

namespace engine {
class Selectable;
}

namespace kordo {

class GameHost;

class Player {
 public:
  struct Config {
    std::filesystem::path home;
    std::vector<SetOption> sets;
    /// Times real time; 0 runs as fast as it can.
    double pace = 0;
    std::uint64_t seed = 1;
    /// What the player answers when the game first asks whether to play the tutorial: one who
    /// came to box says No.
    bool takesTheTutorialOffer = false;
    /// Frames drawn a second: 0 draws one for each fixed step, as a headset does; fewer, as a
    /// window on a slow machine does, and each frame runs several fixed steps.
    double frameRate = 0;
  };

  /// Something that can be clicked now: its object's name and the text it shows.
  struct Control {
    std::string name;
    std::string text;
  };

  /// The session's counters where the game keeps them, and since the start the seconds of
  /// game time and what the cues did.
  struct Status {
    std::string state;
    std::optional<long long> score;
    std::optional<int> streak;
    std::optional<int> lives;
    double seconds = 0;
    int spawned = 0;
    int hit = 0;
    int missed = 0;
  };

  /// Starts the game from its first scene; null with the reason in `error`.
  static std::unique_ptr<Player> Open(const Config& config, std::string& error);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Each command returns false when it failed, with the reason in Failure().
  /// Runs until `state` is the active game state with start-up and fades finished.
  bool UntilState(const std::string& state, double seconds = 120);
  bool Wait(double seconds);
  /// Plays on until `done` holds, as a player who waits for something to happen.
  bool Until(const std::function<bool()>& done, double seconds);
  std::vector<Control> Controls();
  /// Aims at the control of that name, or else of that text, and pulls the trigger.
  bool Click(const std::string& nameOrText);
  /// Clicks the control at that place in Controls().
  bool ClickControl(std::size_t index);
  /// Answers the question a popup asks: yes is its first option, no its second (or its only
  /// one); false when no popup asks.
  bool Answer(bool yes);
  bool PressBack();
  /// Points `hand`'s laser at a place in the world and holds it there for a few frames.
  bool Point(platform::VrHand hand, const glm::vec3& target);
  /// Reaches `hand` out to a place in the world, pulls its trigger and lets go there, as one
  /// presses a button in the room, and brings the hand back.
  bool Touch(platform::VrHand hand, const glm::vec3& target);
  /// Turns the head to look at a place in the world from now on; none looks ahead again.
  void Gaze(std::optional<glm::vec3> target);
  /// Holds `hand`'s index trigger at `value` (0 to 1) for `frames` frames.
  bool Pull(platform::VrHand hand, float value, int frames = 2);
  /// From the menu's home into a class by the clicks a player makes: Classes, the class of that
  /// title (the shortest when empty), the first room offered, Start class; true once it runs.
  bool StartClass(const std::string& name = {});
  /// From the menu's home into training by the clicks a player makes: My music, the first
  /// playlist (one made, with the library's first song, when there is none to train to), Train,
  /// the first room, Start; true once it runs.
  bool StartTraining();
  /// On the room picker: takes the first room offered and starts; true once `state` runs.
  bool ChooseRoomAndStart(const std::string& state);
  /// From the menu's home into survival: Classes, Survival, Yes, the first room offered, Start;
  /// true once it runs.
  bool StartSurvival();
  /// From the menu's home into a tutorial: the scripted one by its button, or the tutorial of
  /// that name among those the switch `tutorialSystem` lists; true once it runs.
  bool StartTutorial(const std::string& name = {});
  void Box(BoxerStyle style);
  /// Stands the scripted player `metres` tall from now on: its eyes, and so the head and the
  /// fists' lanes, move with it.
  void Stand(float metres);
  /// Presses a key of the desktop body now; from the first key on, the keys move the body
  /// instead of the scripted boxer, as they do for a player at a window, taking it from where
  /// the boxer left it. A held key stays down until released.
  void PressKey(platform::Key key);
  /// The keys move the body from now on, before any is pressed, as they do for a player at a
  /// window: the fists settle into the keys' rest and wait there.
  void UseKeys() { keysTook_ = true; }
  void ReleaseKey(platform::Key key);
  /// Makes one move now, whatever flies: a punch, a block, a dodge or a squat.
  void Throw(const Zentri::Body::Action& action);
  // At a desktop tool (the editors), with the mouse and keyboard. Points are window pixels
  // from the top-left corner.
  /// The centre of a control or object of that name on a screen canvas, if one shows.
  std::optional<glm::vec2> ScreenPoint(const std::string& name);
  bool MouseClick(glm::vec2 point);
  /// Presses at `from`, moves to `to` over a few frames and lets go there; with `shift` the
  /// left Shift key is held throughout.
  bool MouseDrag(glm::vec2 from, glm::vec2 to, bool shift = false);
  bool MouseWheel(glm::vec2 point, float notches);
  /// Types text into whatever has the keyboard.
  bool Type(const std::string& text);
  /// Presses a key of the keyboard and lets it go, as the desktop tools read it.
  bool Tap(platform::Key key);
  /// Saves what the player sees, 1280 x 720, as a PNG.
  bool Shot(const std::filesystem::path& file);
  Status CurrentStatus();
  /// Leaves the game as a player does, through the headset's own quit, and ends it.
  void Quit();

  const std::string& Failure() const { return failure_; }
  /// Whether the game has ended, by a quit or otherwise.
  bool Ended() const { return ended_; }
  /// Every point the laser was aimed at, in the headset's tracking space, oldest first: where a
  /// player's hand would point to make the same clicks.
  const std::vector<glm::vec3>& AimedAt() const { return aimedAt_; }
  /// Whether the game has logged an error or an exception since it started.
  bool LoggedError() const { return loggedErrors_ > 0; }
  /// The active game state's object name, or empty.
  std::string State() const;
  GameHost& Host() { return *host_; }

 private:
  Player() = default;
  bool Fail(std::string why);
  bool ClickOn(engine::Selectable& target, const std::string& called);
  /// Aims at the control and pulls the trigger, and no more.
  bool Press(engine::Selectable& target, const std::string& called);
  /// A control in a list that scrolls under a mask: steps the list with its arrows, as a
  /// person would, until the control is wholly in sight.
  bool BringIntoView(engine::Selectable& target, const std::string& called);
  /// One frame, with the body posed for it; false once the game has ended.
  bool Step();
  /// Steps until `done` or `seconds` of game time have passed.
  template <class Done>
  bool StepUntil(Done done, double seconds);
  bool Settled() const;
  /// The button of a shown popup's first (`yes`) or second option, if it takes clicks.
  static engine::Selectable* PopupOption(bool yes);
  /// Chooses the first room the picker offers and starts there.
  bool ChooseRoomAndStart();

  Config config_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<Boxer> boxer_;
  /// The window's body for the keys, which sees the cues coming all along; it moves the body
  /// once `keysTook_`.
  std::unique_ptr<Zentri::DesktopBody> keysBody_;
  bool keysTook_ = false;
  bool keysStarted_ = false;
  platform::InputState keys_;
  /// The body's last pose and the time it was for.
  Zentri::Body::BodyPose lastPose_{};
  double lastShown_ = 0;
  /// Where a hand is held instead of where the body puts it, in the tracking space.
  std::array<std::optional<glm::vec3>, 2> reach_;
  std::optional<glm::vec3> gaze_;
  std::string failure_;
  std::vector<glm::vec3> aimedAt_;
  platform::Log::HookId logHook_ = 0;
  int loggedErrors_ = 0;
  int spawned_ = 0;
  int hit_ = 0;
  int missed_ = 0;
  bool ended_ = false;
  double startTime_ = 0;
  double realStart_ = 0;
};

}  // namespace kordo
