/*
 * Holds the switch table and what works from it: override names are stored first, and the
 * component's start then sets the switch fields in two passes, clearing and turning on. It also
 * raises the network event when that flag changes, and caches the version text.
 */
#include "core/constants/constants.h"

#include <algorithm>

#include "platform/log/log.h"

namespace Zentri {

// Each row ties a name to a member pointer, so the start can go through the fields in a loop. A
// bool without a row, such as enableRedCues, is left alone by the start. The table is built on the
// first call and the returned reference stays valid.
const std::vector<Constants::Switch>& Constants::Switches() {
  static const std::vector<Switch> switches = {
      {"writeDebugLog", &Constants::writeDebugLog, "write the session debug log"},
      {"ShowMotionCheckGates", &Constants::ShowMotionCheckGates,
       "draw the volumes of the punch motion gates"},
      {"optionsReset", &Constants::optionsReset, "set the stored account aside and start anew"},
      {"videoFlythrough", &Constants::videoFlythrough, "camera fly-through for video capture"},
      {"extraStuff", &Constants::extraStuff, "list classes without a style"},
      {"hdDesktopCamera", &Constants::hdDesktopCamera, "show the desktop spectator camera"},
      {"smoothFollow", &Constants::smoothFollow, "the spectator camera follows the head smoothly"},
      {"isLiveSession", &Constants::isLiveSession, "name rooms for a live session"},
      {"enablePluto", &Constants::enablePluto, "send presence to the social application"},
      {"arcadeClient", &Constants::arcadeClient, "send survival scores to an arcade scoreboard"},
      {"arcadeServer", &Constants::arcadeServer, "run the arcade scoreboard (no headset)"},
      {"testAvatar", &Constants::testAvatar, "add the test avatar to every environment"},
      {"tutorialSystem", &Constants::tutorialSystem, "list the behaviour-tree tutorials"},
      {"workoutEditor", &Constants::workoutEditor, "open the workout and song editors"},
      {"noInternalTracks", &Constants::noInternalTracks, "skip the tracks packed with the game"},
      {"showLocalisations", &Constants::showLocalisations, "show localised texts between ***"},
      {"generateDatabase", &Constants::generateDatabase, "collect texts for translators"},
      {"networkDisconnected", &Constants::networkDisconnected, "start as if offline"},
      {"hideParticles", &Constants::hideParticles, "no cue hit particles"},
      {"forceAudioFail", &Constants::forceAudioFail, "every track's audio fails to load"},
      {"forcecoddlc", &Constants::forcecoddlc, "force the class of the day to Dynamite"},
      {"constantHeight", &Constants::constantHeight, "place cues for a 1.6 m player"},
      {"hidegloves", &Constants::hidegloves, "hide the gloves"},
      {"cueShowcase", &Constants::cueShowcase, "fly every kind of cue at the player in each look"},
      {"exceptNowTheresAnError", &Constants::exceptNowTheresAnError,
       "raise a test exception as each class is prepared, for the error log"},
  };
  return switches;
}

// Replaces the earlier list and changes no field itself; the names take effect when Start next
// runs.
void Constants::SetSwitchOverrides(std::vector<std::string> names) {
  _overrides = std::move(names);
}

void Constants::Start() {
  instance = this;
  // The error-log test keeps what the scene gave it; the others start cleared.
  for (const auto& s : Switches()) {
    if (s.field != &Constants::exceptNowTheresAnError) this->*s.field = false;
  }
  // Runs after the clearing, which would otherwise undo it: with hideParticles in the list, the
  // field goes to false above and to true here. A name that matches no row is passed over.
  for (const auto& name : *_overrides) {
    const auto& all = Switches();
    auto it = std::find_if(all.begin(), all.end(), [&](const Switch& s) { return s.name == name; });
    if (it != all.end()) this->*it->field = true;
  }
}

void Constants::SetNetworkDisconnectedFlag(bool disconnected) {
  if (disconnected == networkDisconnected) return;
  // Stored before the event, so a callback that reads the field finds the new value.
  networkDisconnected = disconnected;
  onNetworkAvailibilityChange->Invoke(disconnected);
}

const std::string& VersionControl::Version() {
  // While the text is empty it is filled and logged; once it holds something, later calls only
  // return it.
  if (buildVersion->empty()) {
    buildVersion = std::string(KORDO_VERSION);
    platform::Log::Info("Version number:{}", *buildVersion);
  }
  return *buildVersion;
}

}  // namespace Zentri
