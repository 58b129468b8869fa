// What the simulated body can do and how a person does it: where the fists rest, where each punch
// lands for a player of a given eye height, and the paths of head and hands through every move
// at human speeds. Space is the tracking space: metres, y up, the player standing at the origin
// facing +z.
#pragma once

#include <glm/glm.hpp>

#include "vr/input/body/stroke.h"

namespace Zentri::Body {

enum class Side { Left = 0, Right = 1 };
enum class Level { High, Low };
enum class Move { Jab, Hook, Uppercut, Block, DodgeLeft, DodgeRight, Squat };

struct Action {
  Move move = Move::Jab;
  Side side = Side::Left;  // the punching hand; ignored by the moves of both hands or the head
  Level level = Level::High;

  bool IsPunch() const { return move == Move::Jab || move == Move::Hook || move == Move::Uppercut; }
  bool MovesHead() const {
    return move == Move::DodgeLeft || move == Move::DodgeRight || move == Move::Squat;
  }
};

/// How the fists wait between moves: up in a boxer's guard; covered, tucked up by the cheeks so
/// that a punch set off late has the whole way to its cue; in sight, a guard held low and
/// forward enough to show in a window's narrower picture; or hanging at the sides of someone
/// who is not playing.
enum class Rest { Guard, Covered, InSight, Relaxed };

/// How a move is thrown: `speed` scales its pace (1 is a brisk, clean punch) and `offset` moves
/// its mark away from the aimed point. With `drive` (metres a second) a punch goes through its
/// cue at that one speed, as a fist already at full pace does, instead of a reach's bell.
struct Manner {
  float speed = 1;
  glm::vec3 offset{0};
  float drive = 0;
};

/// The eyes of a player that tall, both in metres, as the cue lanes assume them.
inline float EyeHeightFor(float standingHeight) {
  return standingHeight - 0.11f;
}

glm::vec3 RestHand(Side side, Rest rest, float eyeHeight);
glm::vec3 RestHead(float eyeHeight);

/// Where the move asks the limb to be at its mark for a player of that eye height, as the cue
/// lanes lie: a punch's point of contact, the blocking fist's place, the head's dodge or squat.
glm::vec3 MarkOf(const Action& action, float eyeHeight, Side hand = Side::Left);

/// Where a fist waits, wound up, for the punch whose cue reaches `mark` on its beat: for a hook
/// or an uppercut out to the hand's side or dropped below, nearer the body than the mark, where
/// the cue passes in the moments after its beat; for a jab drawn back beside the head, on the
/// cue's line, behind where a cue can reach. A key throws from there.
/// For a cue that waits at `mark` instead of flying on, a hook or an uppercut is wound up at
/// the cue's own depth, to sweep through its centre.
glm::vec3 WoundUp(Move punch, Side hand, glm::vec3 mark, bool waiting = false);
/// Whether a fist at `fist` is wound up for that hook or uppercut at `mark`, to sweep across it.
bool IsWoundUp(Move punch, Side hand, glm::vec3 mark, glm::vec3 fist);

/// The punching fist's path from `from` through `mark` and back to `rest`. A hook or an
/// uppercut from a wound-up fist sweeps straight across at the fist's depth, meeting the cue
/// there.
Stroke PunchStroke(Move punch, Side hand, glm::vec3 from, glm::vec3 mark, glm::vec3 rest,
                   const Manner& manner = {});
/// A fist raised to `mark` (a block), held there `holdSeconds` after the mark, then back.
Stroke BlockStroke(glm::vec3 from, glm::vec3 mark, glm::vec3 rest, double holdSeconds,
                   const Manner& manner = {});
/// The head leaning or squatting to `mark`, held `holdSeconds` after the mark, then back.
Stroke HeadStroke(Move move, glm::vec3 from, glm::vec3 mark, glm::vec3 rest, double holdSeconds,
                  const Manner& manner = {});
/// A limb going from where it is to where it rests, unhurried at the manner's pace.
Stroke SettleStroke(glm::vec3 from, glm::vec3 rest, const Manner& manner = {});

}  // namespace Zentri::Body
