// A player who does anything at any moment: clicks whatever shows, presses Back, looks away
// from the game, takes the headset off, loses the tracking, boxes well or badly or not at all,
// all drawn from one seed, so that a run repeats exactly. Like a player who came to box, it
// is drawn to what starts play, and once cues fly it boxes a while between its other doings;
// the headset's troubles pass after a while, as a player comes back. Afterwards one known way home
// (undo the headset's troubles, answer the popups, quit what plays, leave the results, touch
// the home button) must bring the menu's home panel back from wherever the run ended.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "platform/vr/vr_event.h"

namespace kordo {

class Player;

class RandomPlayer {
 public:
  RandomPlayer(Player& player, std::uint64_t seed);

  /// Acts at random for `seconds` of game time; false when the game ended or logged an error.
  bool Play(double seconds);
  /// Takes the known way home; false when the home panel is not back within `seconds`.
  bool BringHome(double seconds);
  /// Whether the menu stands on its home panel with no popup over it.
  bool AtHome() const;

  const std::string& Failure() const { return failure_; }
  /// The run's latest doings, oldest first, one line each: the way to follow a failure back.
  std::string Story() const;
  std::uint64_t Seed() const { return seed_; }

 private:
  /// Something that keeps the game from the player until it passes: the headset off, the
  /// focus elsewhere, the tracking lost, an overlay over the game.
  struct Trouble {
    platform::VrEvent off;
    platform::VrEvent on;
    bool troubled = false;
    /// The game time at which it passes by itself.
    double until = 0;
  };

  /// One thing a player does; false when the game ended.
  bool Act();
  /// Brings the trouble on for a drawn while, or ends it when it is on.
  void Toggle(Trouble& trouble);
  /// Ends the troubles whose while is over.
  void Recover();
  /// Plays on for `seconds`, the troubles passing on time; false when the game ended.
  bool Pass(double seconds);
  double Now();
  bool Fail(std::string why);
  void Tell(const std::string& line);

  Player& player_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::string failure_;
  std::deque<std::string> story_;
  std::array<Trouble, 5> troubles_;
  /// The game time at which the run in hand ends.
  double end_ = 0;
};

}  // namespace kordo
