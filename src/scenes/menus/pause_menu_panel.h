// The in-game pause menu as the player sees it: the song being boxed, Resume, Restart, Adjust
// gloves and Quit class, and the glove adjustment panel that takes its place. It opens 2 m in
// front of the player, wherever they face, when the pause controller posts its show event.
#pragma once

namespace Zentri {
class EventHub;
}

namespace Kit {

/// Builds the menu with its controller and links its show and hide events on `hub`.
void BuildInGamePauseMenu(Zentri::EventHub& hub);

}  // namespace Kit
