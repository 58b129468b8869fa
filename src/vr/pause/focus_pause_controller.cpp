/*
 * Routes each headset notification to a handler that records it in two places.
 * GlobalPauseController gets the cause's own condition, which ends with the cause, while PauseStep
 * and ResumeStep keep the troubles word that decides whether the hands show. PauseStep also asks
 * for PlayerPaused, which ResumeStep leaves set. Application focus and suspension have no
 * condition of their own here and pause through PlayerPaused alone.
 */
#include "vr/pause/focus_pause_controller.h"

#include "core/tools/objects.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/pause/pause_links.h"
#include "vr/platform/vr_host.h"

namespace Vorta {
namespace {

using GPC = GlobalPauseController;

// Does nothing when the reference yields no object, so a rig without a canvas or a hand anchor
// still pauses.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void FocusPauseController::Start() {
  // Hides both canvases whatever state the scene gave them, until an event calls for one.
  Show(canvasUnmounted, false);
  Show(canvasDetached, false);
  engine::World::Current().GetService<VrHost>().onVrEvent.Add(*this,
                                                              &FocusPauseController::OnVrEvent);
  rightHand = Tools::Objects::FindChild(&gameObject, "RightHandAnchor", true);
  leftHand = Tools::Objects::FindChild(&gameObject, "LeftHandAnchor", true);
}

void FocusPauseController::OnVrEvent(platform::VrEvent event) {
  using platform::VrEvent;
  switch (event) {
    case VrEvent::HeadsetRemoved:
      OnHmdUnmounted();
      break;
    case VrEvent::HeadsetMounted:
      OnHmdMounted();
      break;
    case VrEvent::TrackingLost:
      OnHmdDetached();
      break;
    case VrEvent::TrackingAcquired:
      OnHmdAttached();
      break;
    case VrEvent::InputFocusGained:
      OnInputFocusAcquired();
      break;
    case VrEvent::InputFocusLost:
      OnInputFocusLost();
      break;
    case VrEvent::OverlayShown:
      OnSystemOverlayPresented();
      break;
    case VrEvent::OverlayHidden:
      OnSystemOverlayHide();
      break;
    case VrEvent::FocusGained:
      OnApplicationFocus(true);
      break;
    case VrEvent::FocusLost:
      OnApplicationFocus(false);
      break;
    // Quitting leaves the conditions, the hands and the account as they are.
    case VrEvent::QuitRequested:
      break;
  }
}

void FocusPauseController::PauseStep(Trouble trouble) {
  // Setting a bit twice changes nothing, so a repeated notification needs only one matching
  // resume.
  troubles |= trouble;
  GPC::Pause(GPC::PlayerPaused);
  Show(leftHand, false);
  Show(rightHand, false);
}

void FocusPauseController::ResumeStep(Trouble trouble) {
  // With Unmounted and Overlay on, the word is 1 + 8 = 9. Clearing Unmounted leaves 8 and the
  // hands stay hidden; clearing Overlay then leaves 0 and they return.
  troubles &= ~static_cast<unsigned>(trouble);
  if (troubles != 0) return;
  // The hands do not wait for the pause to end: PlayerPaused may still be set when they reappear.
  Show(leftHand, true);
  Show(rightHand, true);
}

void FocusPauseController::OnHmdUnmounted() {
  GPC::Pause(GPC::HmdRemoved);
  Show(canvasUnmounted, true);
  platform::Log::Info("HMD removed");
  PauseStep(Unmounted);
}

void FocusPauseController::OnHmdMounted() {
  // This also drops a condition held back by a screen fade, so a headset put on again before the
  // fade ends causes no HmdRemoved pause. A PlayerPaused held with it remains.
  GPC::UnPause(GPC::HmdRemoved);
  Show(canvasUnmounted, false);
  platform::Log::Info("HMD worn");
  ResumeStep(Unmounted);
}

void FocusPauseController::OnHmdDetached() {
  GPC::Pause(GPC::HmdLost);
  Show(canvasDetached, true);
  platform::Log::Info("HMD detached");
  PauseStep(Detached);
}

void FocusPauseController::OnHmdAttached() {
  GPC::UnPause(GPC::HmdLost);
  Show(canvasDetached, false);
  ResumeStep(Detached);
  platform::Log::Info("HMD attached");
}

void FocusPauseController::OnInputFocusAcquired() {
  GPC::UnPause(GPC::InputFocusLost);
  platform::Log::Info(
      "Input Focus Acquired, the application is the foreground application and should receive "
      "input");
  ResumeStep(NoInputFocus);
}

void FocusPauseController::OnInputFocusLost() {
  GPC::Pause(GPC::InputFocusLost);
  platform::Log::Info(
      "Input Focus Lost,  the application is in the background, should hide any input "
      "representations such as hands");
  PauseStep(NoInputFocus);
}

void FocusPauseController::OnSystemOverlayPresented() {
  GPC::Pause(GPC::HmdOverlay);
  platform::Log::Info(
      "System Overlay Presented, such as a dashboard. In this case the application  should pause "
      "while still drawing, avoid drawing near-field graphics so they do not visually fight with "
      "the system overlay, and consume fewer CPU and GPU resources.");
  PauseStep(Overlay);
}

void FocusPauseController::OnSystemOverlayHide() {
  GPC::UnPause(GPC::HmdOverlay);
  platform::Log::Info("System Overlay is invisible, resume the game");
  ResumeStep(Overlay);
}

void FocusPauseController::OnApplicationFocus(bool hasFocus) {
  platform::Log::Info("OnApplicationFocus {}", hasFocus);
  if (hasFocus) {
    // No UnPause goes with this, since losing focus set only PlayerPaused.
    ResumeStep(Background);
    return;
  }
  PauseStep(Background);
  PauseLinks::ForceAccountSave();
}

void FocusPauseController::OnApplicationPause(bool isPaused) {
  platform::Log::Info("OnApplicationPause {}", isPaused);
  if (!isPaused) {
    ResumeStep(Suspended);
    return;
  }
  PauseStep(Suspended);
  // Suspension saves separately from loss of focus; when both are reported, the save is requested
  // twice.
  PauseLinks::ForceAccountSave();
}

}  // namespace Vorta
